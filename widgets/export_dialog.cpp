#include "widgets/export_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/text.h"
#include "pattern/sheets.h"
#include "plan/option_text.h"
#include "plan/refusal_words.h"
#include "script/atomic_file.h"
#include "widgets/export_dialog_parts.h"
#include "widgets/export_dialog_reading.h"
#include "widgets/message_box.h"
#include "widgets/shared_input.h"
#include "widgets/units_choice.h"
#include "widgets/window_keys.h"

namespace ui {

using namespace export_dialog;

ExportChoices ChoicesIn(ExportChoices choices, calc::Units units) {
  if (choices.units == units) return choices;
  const ExportChoices first;
  const QString feet4 = QStringLiteral("48"), feet8 = QStringLiteral("96");
  const bool firstSheet =
      choices.units == calc::Units::Mm
          ? choices.sheetWidth == first.sheetWidth && choices.sheetHeight == first.sheetHeight
          : choices.sheetWidth == feet4 && choices.sheetHeight == feet8;
  for (QString* length : {&choices.sheetWidth, &choices.sheetHeight, &choices.weldGap, &choices.lap,
                          &choices.allowanceLarge, &choices.allowanceSmall})
    *length = ConvertedLength(*length, choices.units, units);
  // A default that no decimal in inches states exactly: shown as the files
  // write it, it asks for the default itself, in either units.
  for (const auto& [length, mm] : {std::pair{&choices.gap, pattern::kDefaultGap},
                                   {&choices.sheetMargin, pattern::kDefaultSheetMargin}})
    *length = *length == DefaultLength(mm, choices.units)
                  ? DefaultLength(mm, units)
                  : ConvertedLength(*length, choices.units, units);
  if (firstSheet) {
    choices.sheetWidth = units == calc::Units::In ? feet4 : first.sheetWidth;
    choices.sheetHeight = units == calc::Units::In ? feet8 : first.sheetHeight;
  }
  choices.units = units;
  return choices;
}

ExportDialog::ExportDialog(ExportCase exportCase, ExportChoices& choices, calc::Units units,
                           Messages& messages, QWidget* parent)
    : QDialog(parent),
      case_(std::move(exportCase)),
      choices_(choices),
      units_(units),
      messages_(messages),
      shownFormat_(choices.format),
      planFunction_(plan::PlanPattern),
      nestSeconds_(plan::kDefaultNestSeconds) {
  // The lengths kept from before in the units chosen now.
  const ExportChoices shown = ChoicesIn(choices, units_);
  setObjectName(QStringLiteral("ExportDialog"));
  setWindowTitle(QCoreApplication::translate("ui::ExportDialog", "Экспорт развертки"));
  setModal(true);
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(kFontPixels10 + 1);
  setFont(font);
  const QFontMetrics metrics(font);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  MakeUnitsRow(layout);
  MakeFormatBox(layout, choices);
  MakePiecesBox(layout, choices, shown, metrics);
  MakeAdditionsBox(layout, choices, shown);
  MakeFileAndButtons(layout, choices, metrics);
  Connect(choices);
  UseMnemonicsOfEitherLayout(this);
  ShowUnits();
  Update();
  FormatButton(choices.format)->setFocus();
}

ExportDialog::~ExportDialog() {
  // The worker posts its progress to this dialog: it is stopped and waited
  // for before the dialog goes.
  StopNesting();
  planner_.Wait();
}

void ExportDialog::Connect(const ExportChoices& choices) {
  planningShown_.setSingleShot(true);
  planningShown_.setInterval(kPlanningShownAfterMs);
  connect(&planningShown_, &QTimer::timeout, this, [this] {
    if (!planner_.Busy()) return;
    if (progress_)
      ShowProgress(*progress_);
    else
      LabelResult->setText(Planning());
  });

  FormatButton(choices.format)->setChecked(true);
  for (QLineEdit* edit : NumberEdits()) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &ExportDialog::Update);
  }
  connect(ComboMarks, &QComboBox::currentIndexChanged, this, &ExportDialog::Update);
  connect(ComboCourses, &QComboBox::currentIndexChanged, this, &ExportDialog::Update);
  connect(ComboUnits, &QComboBox::activated, this, [this] { UnitsChosen(UnitsOf(*ComboUnits)); });
  connect(formats_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) FormatChosen(static_cast<exporter::FileFormat>(id));
  });
  connect(PiecesByCount, &QRadioButton::toggled, this, &ExportDialog::Update);
  connect(EditFile, &QLineEdit::textChanged, this, &ExportDialog::UpdateOk);
  connect(ButtonBrowse, &QPushButton::clicked, this, &ExportDialog::Browse);
  connect(ButtonStop, &QPushButton::clicked, this, [this] {
    // The plan comes back with the best nesting so far; the run is kept
    // until then, so that nothing else starts.
    if (nesting_) nesting_->Stop();
    ButtonStop->setEnabled(false);
  });
  connect(ButtonOk, &QPushButton::clicked, this, &ExportDialog::accept);
  connect(ButtonCancel, &QPushButton::clicked, this, &ExportDialog::reject);
}

void ExportDialog::ShowUnits() {
  const bool inches = units_ == calc::Units::In;
  EditSheetWidth->setAccessibleName(
      inches ? QCoreApplication::translate("ui::ExportDialog", "Ширина листа, дюймы")
             : QCoreApplication::translate("ui::ExportDialog", "Ширина листа, мм"));
  EditSheetHeight->setAccessibleName(
      inches ? QCoreApplication::translate("ui::ExportDialog", "Высота листа, дюймы")
             : QCoreApplication::translate("ui::ExportDialog", "Высота листа, мм"));
  LabelSheetUnit->setText(Unit(units_));
  for (QLabel* unit : additionUnits_) unit->setText(Unit(units_));
  // Wide enough from the start for every reason they may show in either
  // units, so the dialog keeps its size while the user types and when the
  // units change.
  QStringList sheetReasons, additionReasons;
  for (calc::Units units : {calc::Units::Mm, calc::Units::In}) {
    for (bool width : {true, false})
      for (plan::Refusal refusal : {plan::Refusal::NotLength, plan::Refusal::OutOfRange})
        sheetReasons << SheetReason(width, refusal, units);
    sheetReasons << QuantityReason(plan::Refusal::OutOfRange);
    additionReasons << AdditionReasons(units);
  }
  FitReasonLabel(LabelSheetReason, sheetReasons);
  FitReasonLabel(LabelAllowancesReason, additionReasons);
  ComboUnits->setCurrentIndex(ComboUnits->findData(static_cast<int>(units_)));
}

void ExportDialog::UnitsChosen(calc::Units units) {
  const calc::Units from = units_;
  if (units == from) return;
  // Kept for the next start; the window follows when the dialog closes.
  StoreUnits(units);
  units_ = units;
  // The lengths typed here keep their meaning in the new units.
  ExportChoices typed = Chosen();
  typed.units = from;
  const ExportChoices converted = ChoicesIn(typed, units);
  const std::pair<QLineEdit*, QString> lengths[] = {{EditSheetWidth, converted.sheetWidth},
                                                    {EditSheetHeight, converted.sheetHeight},
                                                    {EditWeldGap, converted.weldGap},
                                                    {EditLap, converted.lap},
                                                    {EditAllowanceLarge, converted.allowanceLarge},
                                                    {EditAllowanceSmall, converted.allowanceSmall},
                                                    {EditGap, converted.gap},
                                                    {EditSheetMargin, converted.sheetMargin}};
  for (const auto& [edit, text] : lengths) {
    const QSignalBlocker quiet(edit);
    edit->setText(text);
  }
  // The name suggested gives way to the one of the sizes in the new units;
  // a name of the user's own stays.
  FollowSuggestion(SuggestedName(shownFormat_, from), SuggestedName(shownFormat_, units));
  ShowUnits();
  Update();
}

void ExportDialog::SetPlanner(Planner planner) {
  planFunction_ = std::move(planner);
  Update();
}

void ExportDialog::SetNestSeconds(double seconds) {
  nestSeconds_ = seconds;
  Update();
}

exporter::FileFormat ExportDialog::Format() const {
  return static_cast<exporter::FileFormat>(formats_->checkedId());
}

QRadioButton* ExportDialog::FormatButton(exporter::FileFormat format) const {
  return static_cast<QRadioButton*>(formats_->button(static_cast<int>(format)));
}

QString ExportDialog::SuggestedName(exporter::FileFormat format, calc::Units units) const {
  // The sizes as they read in the file's units, so that its name states
  // them in those (with "_in" for inches), whatever they were typed in.
  plan::PatternRequest shape;
  shape.eccentric = case_.eccentric;
  return FromUtf8(exporter::SuggestedFileName(case_.texts, shape, format, units));
}

bool ExportDialog::FollowSuggestion(const QString& before, const QString& after) {
  const QString path = EditFile->text();
  const QString name = QFileInfo(path).fileName();
  if (name.isEmpty() || name != before) return false;
  EditFile->setText(path.left(path.size() - name.size()) + after);
  return true;
}

QList<QLineEdit*> ExportDialog::NumberEdits() const {
  return {EditPieces,  EditSheetWidth, EditSheetHeight,    EditBendLines,      EditGap,
          EditWeldGap, EditLap,        EditAllowanceLarge, EditAllowanceSmall, EditSheetMargin,
          EditQuantity};
}

QLabel* ExportDialog::ReasonOf(QLineEdit* edit) const {
  if (edit == EditPieces) return LabelPiecesReason;
  if (edit == EditBendLines) return LabelBendLinesReason;
  if (edit == EditSheetWidth || edit == EditSheetHeight || edit == EditQuantity)
    return LabelSheetReason;
  return LabelAllowancesReason;
}

exporter::DxfFormat ExportDialog::ChosenDxf() const {
  return {ComboDxfVersion->currentIndex() == 1 ? exporter::DxfVersion::R12
                                               : exporter::DxfVersion::R2000,
          ComboDxfOutline->currentIndex() == 1 ? exporter::OutlineStyle::Polyline
                                               : exporter::OutlineStyle::Arcs,
          ComboDxfLayers->currentIndex() == 1 ? exporter::DxfLayers::Cut
                                              : exporter::DxfLayers::All};
}

void ExportDialog::FormatChosen(exporter::FileFormat format) {
  if (format == shownFormat_) return;
  // The name the dialog suggested for the format shown gives way to the
  // one it suggests for the new format, in the same folder; a name of the
  // user's own keeps its name and takes the format's extension.
  if (!FollowSuggestion(SuggestedName(shownFormat_, units_), SuggestedName(format, units_)))
    EditFile->setText(FromUtf8(exporter::PathForFormat(Utf8(EditFile->text()), format)));
  shownFormat_ = format;
  Update();
}

bool ExportDialog::eventFilter(QObject* watched, QEvent* event) {
  // The number fields take what the dimension fields take: digits, the
  // point (a comma typed as the point) and the editing keys; Enter and Esc
  // stay the dialog's. A refused key is named beside its field until the
  // text changes.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool dialogKey =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
    for (QLineEdit* edit : NumberEdits()) {
      if (watched != edit) continue;
      if (RetypeCommaAsPoint(edit, *key)) return true;
      if (dialogKey || KeyEventPasses(*key)) break;
      ReasonOf(edit)->setText(KeyRefused());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ExportDialog::keyPressEvent(QKeyEvent* event) {
  // Enter is OK wherever the focus is, as QDialog has it, and also while
  // the pattern of the latest choices is still being worked out and OK is
  // off: the file is then written as soon as the pattern is there.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (!event->modifiers() ||
                (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter))) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ExportDialog::Update() {
  ComboPaper->setEnabled(Format() == exporter::FileFormat::Template);
  ComboDxfVersion->setEnabled(Format() == exporter::FileFormat::Dxf);
  ComboDxfOutline->setEnabled(Format() == exporter::FileFormat::Dxf);
  ComboDxfLayers->setEnabled(Format() == exporter::FileFormat::Dxf);
  const bool bySheet = PiecesBySheet->isChecked();
  EditPieces->setEnabled(!bySheet);
  EditSheetWidth->setEnabled(bySheet);
  EditSheetHeight->setEnabled(bySheet);
  EditSheetMargin->setEnabled(bySheet);
  EditQuantity->setEnabled(bySheet);
  LabelPiecesWord->setText(PiecesWord(EditPieces->text()));

  const std::optional<plan::PatternRequest> request = ReadRequest(bySheet);
  // A change takes back an OK that waited for the pattern of the choices
  // before it.
  acceptWaiting_ = false;
  plan_.reset();
  if (!request) {
    request_.reset();
    StopNesting();
    planner_.Drop();
    planningShown_.stop();
    LabelResult->setText(
        QCoreApplication::translate("ui::ExportDialog", "Раскрой не рассчитан: исправьте число."));
    UpdateOk();
    return;
  }
  request_ = request;
  Plan(*request);
  UpdateOk();
}

std::optional<plan::PatternRequest> ExportDialog::ReadRequest(bool bySheet) {
  // The fields read by the one reader of the pattern options, as
  // kvo-razv's options are: the printed files list the pattern once a value
  // differs from its default (one piece without bend lines or additions).
  ExportChoices chosen = Chosen();
  chosen.fitToSheet = bySheet;
  const ChoicesReading read = ReadChoices(chosen);
  LabelPiecesReason->setText(read.reasons.pieces);
  LabelSheetReason->setText(read.reasons.sheet);
  LabelBendLinesReason->setText(read.reasons.bendLines);
  LabelAllowancesReason->setText(read.reasons.additions);
  if (read.reading.Refused()) return std::nullopt;
  plan::PatternRequest request = read.reading.request;
  request.eccentric = case_.eccentric;
  if (request.sheet) request.nestSeconds = nestSeconds_;
  return request;
}

void ExportDialog::Plan(const plan::PatternRequest& asked) {
  // Off the user-interface thread with copies of what it reads, its words
  // in the request's units; the result label keeps the last pattern for a
  // moment, then says it is counting, or how far the nesting has got. A
  // nesting of older choices is stopped: its plan would be dropped.
  StopNesting();
  plan::PatternRequest request = asked;
  if (request.sheet) {
    nesting_ = NestingRun::Make(this, [this](const nest::Progress& p) { ShowProgress(p); });
    request.nestProgress = nesting_->Callback();
  }
  planner_.Start(
      [plan = planFunction_, development = case_.development, request] {
        try {
          return plan(development, request);
        } catch (const std::exception& error) {
          plan::PlannedPattern failed;
          failed.status = plan::PlannedPattern::Status::Failed;
          failed.message =
              calc::ErrorBoxText(plan::Words(error, calc::display::Format(request.units)));
          return failed;
        }
      },
      [this](plan::PlannedPattern plan) { ShowPlan(std::move(plan)); });
  // Keys typed quicker than the pattern comes do not put «считаю…» off.
  if (!planningShown_.isActive() && LabelResult->text() != Planning()) planningShown_.start();
}

void ExportDialog::StopNesting() {
  if (nesting_) nesting_->Stop();
  nesting_.reset();
  progress_.reset();
  ButtonStop->hide();
}

void ExportDialog::ShowProgress(const nest::Progress& progress) {
  progress_ = progress;
  // A quick nesting replaces the result without the progress in between.
  if (planningShown_.isActive()) return;
  LabelResult->setText(
      QCoreApplication::translate("ui::ExportDialog",
                                  "Раскладка: вариантов %1, лучший результат: листов %2")
          .arg(progress.trials)
          .arg(progress.bestSheets > 0 ? QString::number(progress.bestSheets)
                                       : QStringLiteral("—")));
  if (ButtonStop->isHidden()) {
    ButtonStop->setEnabled(true);
    ButtonStop->show();
  }
}

void ExportDialog::ShowPlan(plan::PlannedPattern plan) {
  planningShown_.stop();
  // The nesting has ended: the plan is its best.
  nesting_.reset();
  progress_.reset();
  ButtonStop->hide();
  plan_ = std::move(plan);
  if (plan_->status == plan::PlannedPattern::Status::Built) {
    QStringList lines;
    for (const std::string& line : plan::PatternSummary(*plan_)) lines << FromUtf8(line);
    LabelResult->setText(lines.join(QLatin1Char('\n')));
  } else {
    LabelResult->setText(DisplayText(FromUtf8(plan_->message)));
  }
  UpdateOk();
  if (acceptWaiting_) {
    acceptWaiting_ = false;
    accept();
  }
}

void ExportDialog::UpdateOk() {
  ButtonOk->setEnabled(!writing_ && plan_ &&
                       plan_->status == plan::PlannedPattern::Status::Built &&
                       !EditFile->text().isEmpty());
}

ExportChoices ExportDialog::Chosen() const {
  ExportChoices chosen = choices_;
  chosen.format = Format();
  chosen.fitToSheet = PiecesBySheet->isChecked();
  chosen.pieces = EditPieces->text();
  chosen.sheetWidth = EditSheetWidth->text();
  chosen.sheetHeight = EditSheetHeight->text();
  chosen.bendLines = EditBendLines->text();
  chosen.courses = ComboCourses->currentData().toString();
  chosen.gap = EditGap->text();
  chosen.sheetMargin = EditSheetMargin->text();
  chosen.quantity = EditQuantity->text();
  chosen.paper = static_cast<exporter::Paper>(ComboPaper->currentData().toInt());
  chosen.weldGap = EditWeldGap->text();
  chosen.lap = EditLap->text();
  chosen.allowanceLarge = EditAllowanceLarge->text();
  chosen.allowanceSmall = EditAllowanceSmall->text();
  chosen.marks = static_cast<pattern::Marks>(ComboMarks->currentIndex());
  chosen.dxf = ChosenDxf();
  chosen.units = units_;
  return chosen;
}

}  // namespace ui
