#include "ekscentr/eccentric_window.h"



#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/text.h"
#include "ekscentr/station_model.h"
#include "plan/eccentric_part.h"
#include "ekscentr/texts.h"
#include "plan/option_text.h"
#include "plan/refusal_words.h"
#include "widgets/message_box.h"
#include "widgets/shared_input.h"
#include "widgets/units_choice.h"
#include "widgets/window_keys.h"

namespace ekscentr {

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The size the window was laid out for.
constexpr QSize kLaidOutSize{1100, 720};
// The frame a window manager puts round the window, before the window is
// shown and its real frame known: a title bar and thin borders.
constexpr QMargins kAssumedFrame{4, 30, 4, 4};
// How often the window corrects its size and place for its real frame.
constexpr int kMostRefits = 3;
// A message as long as a pasted text is shortened in its middle to about
// this many lines of the narrowest column.
constexpr int kProblemLines = 8;
constexpr int kNarrowestColumn = 260;

QString Planning() { return QCoreApplication::translate("ekscentr::EccentricWindow", "считаю…"); }
constexpr int kPlanningShownAfterMs = 150;

}  // namespace

EccentricWindow::EccentricWindow(QWidget* parent) : EccentricWindow(boxMessages_, parent) {}

EccentricWindow::EccentricWindow(ui::Messages& messages, QWidget* parent)
    : QWidget(parent), messages_(messages), units_(ui::StoredUnits()) {
  setObjectName(QStringLiteral("FormEkscentr"));
  setWindowTitle(QCoreApplication::translate("ekscentr::EccentricWindow",
                                             "Kvo_EKSCENTR — развертка эксцентричного перехода"));

  QFormLayout* inputs = MakeInputs();
  // The starting lengths are in mm: in inches they are carried over as a
  // switch of units carries them, the same reducer.
  CarryFields(calc::Units::Mm, units_);
  QVBoxLayout* left = MakeResultsAndCommands(inputs);
  MakePreviewAndStations();
  auto* right = new QVBoxLayout;
  right->addWidget(PreviewPattern, 3);
  right->addWidget(TableStations, 2);
  auto* main = new QHBoxLayout(this);
  main->addLayout(left, 0);
  main->addLayout(right, 1);

  Connect();
  FitToScreen();
  Recalculate();
}

void EccentricWindow::Connect() {
  planningShown_.setSingleShot(true);
  planningShown_.setInterval(kPlanningShownAfterMs);
  connect(&planningShown_, &QTimer::timeout, this, [this] {
    if (planner_.Busy()) LabelResults->setText(Planning());
  });

  for (QLineEdit* edit : {EditS, EditDv, EditDn, EditH, EditOffset}) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this] {
      if (!settingOffset_) Recalculate();
    });
  }
  connect(CheckFlat, &QCheckBox::toggled, this, &EccentricWindow::FlatToggled);
  connect(ComboUnits, &QComboBox::activated, this, [this] { SetUnits(ui::UnitsOf(*ComboUnits)); });
  connect(ComboSeam, &QComboBox::currentIndexChanged, this, [this] { Recalculate(); });
  connect(SpinStations, &QSpinBox::valueChanged, this, [this] { Recalculate(); });
  connect(ButtonExport, &QPushButton::clicked, this, &EccentricWindow::ExportClicked);
  connect(ButtonHelp, &QPushButton::clicked, this, &EccentricWindow::ShowHelp);
  connect(ButtonAbout, &QPushButton::clicked, this, &EccentricWindow::ShowAbout);
  ui::UseWindowKeys(this, [this] { ShowHelp(); });
  // Tab and Shift+Tab leave the table for the next control, as do Ctrl+Tab
  // and Ctrl+Shift+Tab; the arrow keys move from cell to cell.
  TableStations->setTabKeyNavigation(false);
  TableStations->installEventFilter(this);
  // The keyboard goes through the inputs in the order they are shown, then
  // to the buttons, the units and the station table.
  QWidget* order[] = {EditS,       EditDv,     EditDn,       EditH,        EditOffset,
                      CheckFlat,   ComboSeam,  SpinStations, ButtonExport, ButtonHelp,
                      ButtonAbout, ComboUnits, TableStations};
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void EccentricWindow::ShowUnits() {
  const bool inches = units_ == calc::Units::In;
  const std::pair<QLineEdit*, QString> names[] = {
      {EditS,
       inches ? QCoreApplication::translate("ekscentr::EccentricWindow", "&Толщина листа S, дюймы")
              : QCoreApplication::translate("ekscentr::EccentricWindow", "&Толщина листа S, мм")},
      {EditDv,
       inches
           ? QCoreApplication::translate("ekscentr::EccentricWindow", "&Меньший диаметр Dv, дюймы")
           : QCoreApplication::translate("ekscentr::EccentricWindow", "&Меньший диаметр Dv, мм")},
      {EditDn,
       inches
           ? QCoreApplication::translate("ekscentr::EccentricWindow", "&Больший диаметр Dn, дюймы")
           : QCoreApplication::translate("ekscentr::EccentricWindow", "&Больший диаметр Dn, мм")},
      {EditH, inches ? QCoreApplication::translate("ekscentr::EccentricWindow", "&Высота H, дюймы")
                     : QCoreApplication::translate("ekscentr::EccentricWindow", "&Высота H, мм")},
      {EditOffset,
       inches ? QCoreApplication::translate("ekscentr::EccentricWindow", "Смещение &осей e, дюймы")
              : QCoreApplication::translate("ekscentr::EccentricWindow", "Смещение &осей e, мм")}};
  for (const auto& [edit, name] : names) {
    edit->setAccessibleName(ui::WithoutMnemonic(name));
    lengthLabels_.value(edit)->setText(name);
  }
  ComboUnits->setCurrentIndex(ComboUnits->findData(static_cast<int>(units_)));
}

void EccentricWindow::SetUnits(calc::Units units) {
  const calc::Units from = units_;
  if (units == from) return;
  ui::StoreUnits(units);
  units_ = units;
  CarryFields(from, units);
  ShowUnits();
  Recalculate();
}

void EccentricWindow::CarryFields(calc::Units from, calc::Units to) {
  if (from == to) return;
  // The typed lengths keep their meaning; one recalculation for them all.
  const bool wasSetting = settingOffset_;
  settingOffset_ = true;
  for (QLineEdit* edit : {EditS, EditDv, EditDn, EditH})
    edit->setText(typed_.Carry(edit, edit->text(), from, to));
  if (CheckFlat->isChecked())
    typedOffset_ = typed_.Carry(EditOffset, typedOffset_, from, to);
  else
    EditOffset->setText(typed_.Carry(EditOffset, EditOffset->text(), from, to));
  settingOffset_ = wasSetting;
}

void EccentricWindow::FitToScreen() {
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    resize(kLaidOutSize);
    return;
  }
  const QRect area = screen->availableGeometry();
  const QSize room = area.size().shrunkBy(kAssumedFrame);
  const QSize size = kLaidOutSize.boundedTo(room).expandedTo(minimumSizeHint());
  resize(size);
  // The frame in the middle of the free area (a window's position is its
  // frame's); a window manager may place it itself.
  const QSize outer = size.grownBy(kAssumedFrame);
  move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
       area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

bool EccentricWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  // Once the window manager has framed the window, a frame larger than the
  // one assumed may push it off the free area: it is made smaller and moved
  // back, a few times at most (a window manager may keep changing it).
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
      if (isVisible() && refits_ < kMostRefits && screen()) {
        const QRect area = screen()->availableGeometry();
        const QRect outer = frameGeometry();
        const QMargins frame = ui::FrameOf(*this);
        if (!frame.isNull() && !area.contains(outer)) {
          ++refits_;
          const QSize room = area.size().shrunkBy(frame);
          resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
          const QSize grown = size().grownBy(frame);
          move(
              std::clamp(outer.x(), area.x(), std::max(area.x(), area.right() + 1 - grown.width())),
              std::clamp(outer.y(), area.y(),
                         std::max(area.y(), area.bottom() + 1 - grown.height())));
        }
      }
      break;
    default:
      break;
  }
  return handled;
}

bool EccentricWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (watched == TableStations) {
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (!tab || !(key.modifiers() & Qt::ControlModifier)) return false;
    return focusNextPrevChild(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
  }
  // The first program's keystroke filter: digits, the point (a comma typed
  // as the point) and editing keys.
  return ui::RetypeCommaAsPoint(watched, key) || !ui::KeyEventPasses(key);
}

calc::FieldTexts EccentricWindow::Texts() const {
  calc::FieldTexts texts{EditS->text().toStdString(), EditDv->text().toStdString(),
                         EditDn->text().toStdString(), EditH->text().toStdString(), units_};
  // By calc::Field.
  const QLineEdit* const fields[] = {EditS, EditDv, EditDn, EditH};
  for (size_t i = 0; i < std::size(fields); ++i)
    texts.carried[i] = typed_.CarriedFrom(fields[i], fields[i]->text(), units_);
  return texts;
}

std::optional<plan::EccentricRequest> EccentricWindow::Request() const {
  plan::EccentricRequest eccentric;
  eccentric.flat = CheckFlat->isChecked();
  if (!eccentric.flat) {
    // The offset text as kvo-razv's --offset takes it.
    eccentric.offsetText = EditOffset->text().toStdString();
    const plan::LengthReading reading = plan::ReadOffset(eccentric.offsetText, units_);
    if (reading.refusal != plan::Refusal::None) return std::nullopt;
    eccentric.offset = reading.value;
    // An offset carried over from the other units is the length typed there.
    if (const auto carried = typed_.CarriedFrom(EditOffset, EditOffset->text(), units_))
      eccentric.offset = plan::ReadOffset(carried->text, carried->units).value;
  }
  eccentric.seam = ComboSeam->currentIndex() == 0 ? pattern::Seam::Short : pattern::Seam::Long;
  eccentric.stations = SpinStations->value();
  eccentric.dnText = EditDn->text().toStdString();  // the offset's limit, as typed
  return eccentric;
}

void EccentricWindow::FlatToggled(bool flat) {
  // The typed offset goes aside while the field shows the one in use, and
  // comes back when the box is cleared.
  const bool wasSetting = settingOffset_;
  settingOffset_ = true;
  if (flat)
    typedOffset_ = EditOffset->text();
  else
    EditOffset->setText(typedOffset_);
  settingOffset_ = wasSetting;
  EditOffset->setEnabled(!flat);
  Recalculate();
}

void EccentricWindow::ShowFlatOffset(const std::optional<calc::Development>& development) {
  if (!CheckFlat->isChecked()) return;
  const QString shown = development
                            ? Q(calc::display::Format(units_).ShortLength(eccentric::FlatOffset(
                                  development->values.Dn, development->values.Dv)))
                            : QString();
  const bool wasSetting = settingOffset_;
  settingOffset_ = true;
  EditOffset->setText(shown);
  EditOffset->setCursorPosition(0);
  settingOffset_ = wasSetting;
}

void EccentricWindow::Recalculate() {
  case_.reset();
  ButtonExport->setEnabled(false);
  ButtonExport->setToolTip(QString());
  QString problem;
  std::optional<calc::Development> development;
  try {
    calc::CalculateResult calculated = calc::Calculate(Texts());
    if (const auto* failure = std::get_if<calc::CheckFailure>(&calculated))
      problem = Q(calc::ReplaceLineBreaks(failure->message));
    else
      development = std::get<calc::Development>(std::move(calculated));
  } catch (const calc::ConversionError& e) {
    // The first program shows the system's own English words here; this
    // window names the field in the user's language.
    problem =
        QCoreApplication::translate("ekscentr::EccentricWindow",
                                    "«%1» - не число: размеры вводятся цифрами с одной точкой.")
            .arg(Q(e.FieldText()));
    for (const QLineEdit* edit : {EditS, EditDv, EditDn, EditH})
      if (edit->text().toStdString() == e.FieldText()) {
        problem = QCoreApplication::translate("ekscentr::EccentricWindow", "%1: %2")
                      .arg(edit->accessibleName(), problem);
        break;
      }
  } catch (const calc::CommandError& e) {
    problem = Q(e.BoxText());
  }
  ShowFlatOffset(development);
  std::optional<plan::EccentricRequest> eccentric;
  if (development) {
    eccentric = Request();
    if (!eccentric)
      problem =
          units_ == calc::Units::In
              ? QCoreApplication::translate(
                    "ekscentr::EccentricWindow",
                    "Смещение: введите число дюймов (цифры и одна точка) от 0 до 10·Dn.")
              : QCoreApplication::translate(
                    "ekscentr::EccentricWindow",
                    "Смещение: введите число миллиметров (цифры и одна точка) от 0 до 10·Dn.");
  }
  if (!problem.isEmpty()) {
    planner_.Drop();
    ShowProblem(problem);
    return;
  }

  // The whole pattern and its table, off the user-interface thread; pieces
  // and bend lines are chosen in the export. The last pattern stays in view
  // until the new one is there.
  LabelProblem->clear();
  const ui::ExportCase asked{Texts(), *development, eccentric};
  planner_.Start(
      [development = *development, eccentric, units = units_] {
        Worked worked;
        try {
          plan::PatternRequest request;
          request.units = units;  // the words of the pattern and its table
          request.eccentric = eccentric;
          worked.plan = plan::PlanPattern(development, request);
          if (worked.plan.status == plan::PlannedPattern::Status::Built)
            worked.rows = plan::StationTable(*plan::EccentricPatternOf(worked.plan),
                                            calc::display::Format(units));
        } catch (const std::exception& error) {
          worked.plan.status = plan::PlannedPattern::Status::Failed;
          worked.plan.message =
              calc::ErrorBoxText(plan::Words(error, calc::display::Format(units)));
        }
        return worked;
      },
      [this, asked](Worked worked) { Show(asked, std::move(worked)); });
  // Keys typed quicker than the pattern comes do not put «считаю…» off.
  if (!planningShown_.isActive() && LabelResults->text() != Planning()) planningShown_.start();
}

void EccentricWindow::ShowProblem(const QString& problem) {
  planningShown_.stop();
  plan_.reset();
  // A message quoting a pasted text is shortened in its middle, and its
  // long words may break anywhere.
  LabelProblem->setText(ui::BreakableText(ui::ShortenWideLines(
      problem, QFontMetricsF(LabelProblem->font()), kNarrowestColumn * kProblemLines)));
  PreviewPattern->Show(nullptr);
  stations_->SetRows({});
  LabelResults->clear();
}

void EccentricWindow::Show(const ui::ExportCase& asked, Worked worked) {
  if (worked.plan.status != plan::PlannedPattern::Status::Built) {
    ShowProblem(Q(calc::ReplaceLineBreaks(worked.plan.message)));
    return;
  }
  planningShown_.stop();
  plan_ = std::move(worked.plan);
  case_ = asked;
  LabelProblem->clear();
  ButtonExport->setEnabled(true);
  PreviewPattern->Show(&plan_->drawing, units_);
  stations_->SetRows(std::move(worked.rows));
  const eccentric::Developed& p = *plan::EccentricPatternOf(*plan_);
  const calc::display::Format format(units_);
  const auto length = [&](double mm) { return Q(format.BlankLength(mm)); };
  const auto closure = [&](double mm) { return Q(format.Closure(mm)); };
  // %9 is the unit of every length.
  LabelResults->setText(
      QCoreApplication::translate("ekscentr::EccentricWindow",
                                  "Смещение осей: %1 %9\n"
                                  "Угол развертки: %2°\n"
                                  "Заготовка: %3 x %4 %9\n"
                                  "Образующие: от %5 до %6 %9\n"
                                  "Замыкание кромок (длина − π·D): большая %7 %9, малая %8 %9")
          .arg(length(p.offset), Q(calc::display::Angle(p.patternAngleDeg)), length(p.width),
               length(p.height), length(p.shortestGenerator), length(p.longestGenerator),
               closure(p.checks.closureOuter), closure(p.checks.closureInner), Q(format.Unit())));
}

void EccentricWindow::ExportClicked() {
  if (!case_) return;
  ui::ExportDialog dialog(*case_, exportChoices_, units_, messages_, this);
  dialog.exec();
  // The dialog may have changed the units: the window follows.
  SetUnits(dialog.Units());
  if (dialog.WrittenFile().isEmpty()) return;
  ButtonExport->setToolTip(
      QCoreApplication::translate("ekscentr::EccentricWindow", "Записан файл: %1")
          .arg(QFileInfo(dialog.WrittenFile()).absoluteFilePath()));
}

void EccentricWindow::ShowHelp() { messages_.Info(HelpText()); }

void EccentricWindow::ShowAbout() { messages_.Info(AboutText()); }

}  // namespace ekscentr
