// The eccentric window's controls and their layout: the inputs with their
// labels, the results and commands in the left column, the preview and the
// station table on the right.

#include <QCoreApplication>
#include <QHeaderView>

#include "ekscentr/eccentric_window.h"
#include "ekscentr/station_model.h"
#include "widgets/shared_input.h"
#include "widgets/units_choice.h"
#include "widgets/window_keys.h"

namespace ekscentr {

namespace {

QLineEdit* Field(QWidget* parent, const char* name, const char* text) {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  ui::UsePlainContextMenu(edit);
  return edit;
}

// A label that wraps within the width its column gives it and never asks
// for more: no text it shows widens the window.
QLabel* WrappingLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  label->setSizePolicy(policy);
  return label;
}

}  // namespace

// The inputs with their labels, in the order they are shown.
QFormLayout* EccentricWindow::MakeInputs() {
  EditS = Field(this, "EditS", "2");
  EditDv = Field(this, "EditDv", "300");
  EditDn = Field(this, "EditDn", "500");
  EditH = Field(this, "EditH", "400");
  EditOffset = Field(this, "EditOffset", "100");
  CheckFlat = new QCheckBox(
      QCoreApplication::translate("ekscentr::EccentricWindow", "&плоский с одной стороны"), this);
  CheckFlat->setObjectName(QStringLiteral("CheckFlat"));
  ComboSeam = new QComboBox(this);
  ComboSeam->setObjectName(QStringLiteral("ComboSeam"));
  ComboSeam->addItem(
      QCoreApplication::translate("ekscentr::EccentricWindow", "по короткой образующей"));
  ComboSeam->addItem(
      QCoreApplication::translate("ekscentr::EccentricWindow", "по длинной образующей"));
  SpinStations = new QSpinBox(this);
  SpinStations->setObjectName(QStringLiteral("SpinStations"));
  SpinStations->setRange(eccentric::kMinStations, eccentric::kMaxStations);
  SpinStations->setValue(eccentric::kDefaultStations);

  // Each field is named by its label (the label's buddy) for screen readers.
  ComboUnits = ui::MakeUnitsCombo(units_, this);
  auto* form = new QFormLayout;
  const auto row = [&](const QString& label, QWidget* field) {
    form->addRow(label, field);
    field->setAccessibleName(ui::WithoutMnemonic(label));
  };
  // The lengths' labels name their units: ShowUnits writes them.
  for (QLineEdit* edit : {EditS, EditDv, EditDn, EditH, EditOffset}) {
    auto* label = new QLabel(this);
    label->setBuddy(edit);
    lengthLabels_.insert(edit, label);
    form->addRow(label, edit);
  }
  form->addRow(QString(), CheckFlat);
  row(QCoreApplication::translate("ekscentr::EccentricWindow", "&Шов"), ComboSeam);
  row(QCoreApplication::translate("ekscentr::EccentricWindow", "Точек &разметки"), SpinStations);
  row(QCoreApplication::translate("ekscentr::EccentricWindow", "&Единицы длины"), ComboUnits);
  ShowUnits();
  return form;
}

// The left column: the inputs, the results, a problem's message and the
// commands.
QVBoxLayout* EccentricWindow::MakeResultsAndCommands(QFormLayout* inputs) {
  LabelResults = WrappingLabel(this, "LabelResults");
  LabelResults->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LabelProblem = WrappingLabel(this, "LabelProblem");
  LabelProblem->setStyleSheet(QStringLiteral("color: #b00000"));
  ButtonExport =
      new QPushButton(QCoreApplication::translate("ekscentr::EccentricWindow", "&Экспорт…"), this);
  ButtonExport->setObjectName(QStringLiteral("ButtonExport"));
  ButtonHelp =
      new QPushButton(QCoreApplication::translate("ekscentr::EccentricWindow", "&Справка"), this);
  ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
  ButtonHelp->setToolTip(QCoreApplication::translate("ekscentr::EccentricWindow", "Справка (F1)"));
  ButtonAbout = new QPushButton(
      QCoreApplication::translate("ekscentr::EccentricWindow", "О программе"), this);
  ButtonAbout->setObjectName(QStringLiteral("ButtonAbout"));

  auto* left = new QVBoxLayout;
  left->addLayout(inputs);
  left->addWidget(LabelResults);
  left->addWidget(LabelProblem);
  left->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonExport);
  buttons->addStretch(1);
  buttons->addWidget(ButtonHelp);
  buttons->addWidget(ButtonAbout);
  left->addLayout(buttons);

  return left;
}

void EccentricWindow::MakePreviewAndStations() {
  PreviewPattern = new ui::DrawingPreview(this);
  stations_ = new StationModel(this);
  TableStations = new QTableView(this);
  TableStations->setObjectName(QStringLiteral("TableStations"));
  TableStations->setAccessibleName(
      QCoreApplication::translate("ekscentr::EccentricWindow", "Таблица точек разметки"));
  TableStations->setModel(stations_);
  TableStations->verticalHeader()->setVisible(false);
  TableStations->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableStations->setCornerButtonEnabled(false);
  // The widths follow the rows in view and a few hundred more: the numbers
  // of one column are alike, and 3600 rows need not all be measured.
  TableStations->horizontalHeader()->setResizeContentsPrecision(200);
  TableStations->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TableStations->horizontalHeader()->setStretchLastSection(true);
}

}  // namespace ekscentr
