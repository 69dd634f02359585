#include "ekscentr/eccentric_window.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calc/errors.h"
#include "calc/display_format.h"
#include "calc/number_text.h"
#include "export/point_tables.h"
#include "pattern/option_text.h"
#include "ui/shared_input.h"

namespace ekscentr {

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
QString Mm(double value) { return Q(calc::display::BlankMm(value)); }
QString Signed(double value) { return Q(calc::display::Closure(value)); }

QLineEdit* Field(QWidget* parent, const char* name, const char* text) {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

}  // namespace

EccentricWindow::EccentricWindow(QWidget* parent) : EccentricWindow(boxMessages_, parent) {}

EccentricWindow::EccentricWindow(ui::Messages& messages, QWidget* parent)
    : QWidget(parent), messages_(messages) {
  setObjectName(QStringLiteral("FormEkscentr"));
  setWindowTitle(QStringLiteral("Kvo_EKSCENTR — развертка эксцентричного перехода"));
  resize(1100, 720);

  EditS = Field(this, "EditS", "2");
  EditDv = Field(this, "EditDv", "300");
  EditDn = Field(this, "EditDn", "500");
  EditH = Field(this, "EditH", "400");
  EditOffset = Field(this, "EditOffset", "100");
  CheckFlat = new QCheckBox(QStringLiteral("плоский с одной стороны"), this);
  CheckFlat->setObjectName(QStringLiteral("CheckFlat"));
  ComboSeam = new QComboBox(this);
  ComboSeam->setObjectName(QStringLiteral("ComboSeam"));
  ComboSeam->addItem(QStringLiteral("по короткой образующей"));
  ComboSeam->addItem(QStringLiteral("по длинной образующей"));
  SpinStations = new QSpinBox(this);
  SpinStations->setObjectName(QStringLiteral("SpinStations"));
  SpinStations->setRange(eccentric::kMinStations, eccentric::kMaxStations);
  SpinStations->setValue(eccentric::kDefaultStations);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Толщина листа S, мм"), EditS);
  form->addRow(QStringLiteral("Меньший диаметр Dv, мм"), EditDv);
  form->addRow(QStringLiteral("Больший диаметр Dn, мм"), EditDn);
  form->addRow(QStringLiteral("Высота H, мм"), EditH);
  form->addRow(QStringLiteral("Смещение осей e, мм"), EditOffset);
  form->addRow(QString(), CheckFlat);
  form->addRow(QStringLiteral("Шов"), ComboSeam);
  form->addRow(QStringLiteral("Точек разметки"), SpinStations);

  LabelResults = new QLabel(this);
  LabelResults->setObjectName(QStringLiteral("LabelResults"));
  LabelResults->setWordWrap(true);
  LabelResults->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LabelProblem = new QLabel(this);
  LabelProblem->setObjectName(QStringLiteral("LabelProblem"));
  LabelProblem->setWordWrap(true);
  LabelProblem->setStyleSheet(QStringLiteral("color: #b00000"));
  ButtonExport = new QPushButton(QStringLiteral("&Экспорт…"), this);
  ButtonExport->setObjectName(QStringLiteral("ButtonExport"));

  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(LabelResults);
  left->addWidget(LabelProblem);
  left->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonExport);
  buttons->addStretch(1);
  left->addLayout(buttons);

  PreviewPattern = new ui::DrawingPreview(this);
  TableStations = new QTableWidget(0, 9, this);
  TableStations->setObjectName(QStringLiteral("TableStations"));
  QStringList heads;
  for (const std::string& head : exporter::StationHeads()) heads << Q(head);
  TableStations->setHorizontalHeaderLabels(heads);
  TableStations->verticalHeader()->setVisible(false);
  TableStations->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableStations->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  TableStations->horizontalHeader()->setStretchLastSection(true);

  auto* right = new QVBoxLayout;
  right->addWidget(PreviewPattern, 3);
  right->addWidget(TableStations, 2);
  auto* main = new QHBoxLayout(this);
  main->addLayout(left, 0);
  main->addLayout(right, 1);

  for (QLineEdit* edit : {EditS, EditDv, EditDn, EditH, EditOffset}) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this] { Recalculate(); });
  }
  connect(CheckFlat, &QCheckBox::toggled, this, [this](bool flat) {
    EditOffset->setEnabled(!flat);
    Recalculate();
  });
  connect(ComboSeam, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
  connect(SpinStations, &QSpinBox::valueChanged, this, [this] { Recalculate(); });
  connect(ButtonExport, &QPushButton::clicked, this, &EccentricWindow::ExportClicked);
  // The keyboard goes through the inputs in the order they are shown, then
  // to the export and the station table.
  QWidget* order[] = {EditS,     EditDv,    EditDn,       EditH,        EditOffset,
                      CheckFlat, ComboSeam, SpinStations, ButtonExport, TableStations};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  Recalculate();
}

bool EccentricWindow::eventFilter(QObject* watched, QEvent* event) {
  // The first program's keystroke filter: digits, the point and editing keys.
  if (event->type() == QEvent::KeyPress)
    return !ui::KeyEventPasses(*static_cast<QKeyEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

calc::FieldTexts EccentricWindow::Texts() const {
  return {EditS->text().toStdString(), EditDv->text().toStdString(), EditDn->text().toStdString(),
          EditH->text().toStdString()};
}

std::optional<exporter::EccentricRequest> EccentricWindow::Request() const {
  exporter::EccentricRequest eccentric;
  eccentric.flat = CheckFlat->isChecked();
  if (!eccentric.flat) {
    // The offset text as kvo-razv's --offset takes it.
    eccentric.offsetText = EditOffset->text().toStdString();
    const pattern::LengthReading reading = pattern::ReadOffset(eccentric.offsetText);
    if (reading.refusal != pattern::Refusal::None) return std::nullopt;
    eccentric.offset = reading.value;
  }
  eccentric.seam = ComboSeam->currentIndex() == 0 ? pattern::Seam::Short : pattern::Seam::Long;
  eccentric.stations = SpinStations->value();
  return eccentric;
}

void EccentricWindow::Recalculate() {
  case_.reset();
  plan_.reset();
  QString problem;
  std::optional<calc::Development> development;
  try {
    calc::CalculateResult calculated = calc::Calculate(Texts());
    if (const auto* failure = std::get_if<calc::CheckFailure>(&calculated))
      problem = Q(calc::ReplaceLineBreaks(failure->message));
    else
      development = std::get<calc::Development>(std::move(calculated));
  } catch (const calc::CommandError& e) {
    problem = Q(e.BoxText());
  }
  if (development) {
    if (const std::optional<exporter::EccentricRequest> eccentric = Request()) {
      // The whole pattern; pieces and bend lines are chosen in the export.
      exporter::PatternRequest request;
      request.eccentric = eccentric;
      exporter::PlannedPattern plan = exporter::PlanPattern(*development, request);
      if (plan.status == exporter::PlannedPattern::Status::Built) {
        plan_ = std::move(plan);
        case_ = ui::ExportCase{Texts(), *development, eccentric};
      } else {
        problem = Q(calc::ReplaceLineBreaks(plan.message));
      }
    } else {
      problem =
          QStringLiteral("Смещение: введите число миллиметров (цифры и одна точка) от 0 до 10·Dn.");
    }
  }

  LabelProblem->setText(problem);
  ButtonExport->setEnabled(plan_.has_value());
  ButtonExport->setToolTip(QString());
  PreviewPattern->Show(plan_ ? &plan_->drawing : nullptr);
  TableStations->setRowCount(0);
  if (!plan_) {
    LabelResults->clear();
    return;
  }
  const eccentric::Pattern& p = *plan_->eccentric;
  LabelResults->setText(
      QStringLiteral("Смещение осей: ") + Mm(plan_->offset) + QStringLiteral(" мм\n") +
      QStringLiteral("Угол развертки: ") + Q(calc::display::Angle(p.patternAngleDeg)) + QStringLiteral("°\n") +
      QStringLiteral("Заготовка: ") + Mm(p.width) + QStringLiteral(" x ") + Mm(p.height) +
      QStringLiteral(" мм\n") + QStringLiteral("Образующие: от ") + Mm(p.shortestGenerator) +
      QStringLiteral(" до ") + Mm(p.longestGenerator) + QStringLiteral(" мм\n") +
      QStringLiteral("Замыкание кромок (длина − π·D): большая ") + Signed(p.checks.closureOuter) +
      QStringLiteral(" мм, малая ") + Signed(p.checks.closureInner) + QStringLiteral(" мм"));
  const std::vector<exporter::StationRow> rows = exporter::StationTable(p);
  TableStations->setRowCount(static_cast<int>(rows.size()));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const exporter::StationRow& r = rows[static_cast<size_t>(i)];
    const std::string cells[9] = {r.number, r.angle,  r.trueLength, r.outerX,    r.outerY,
                                  r.innerX, r.innerY, r.chordOuter, r.chordInner};
    for (int c = 0; c < 9; ++c) TableStations->setItem(i, c, new QTableWidgetItem(Q(cells[c])));
  }
}

void EccentricWindow::ExportClicked() {
  if (!case_) return;
  ui::ExportDialog dialog(*case_, exportChoices_, messages_, this);
  if (dialog.exec() != QDialog::Accepted) return;
  ButtonExport->setToolTip(QStringLiteral("Записан файл: ") +
                           QFileInfo(dialog.WrittenFile()).absoluteFilePath());
}

}  // namespace ekscentr
