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

#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/text.h"
#include "pattern/option_text.h"
#include "plan/refusal_words.h"
#include "script/atomic_file.h"
#include "widgets/export_dialog_parts.h"
#include "widgets/message_box.h"
#include "widgets/shared_input.h"
#include "widgets/units_choice.h"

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
  if (firstSheet) {
    choices.sheetWidth = units == calc::Units::In ? feet4 : first.sheetWidth;
    choices.sheetHeight = units == calc::Units::In ? feet8 : first.sheetHeight;
  }
  choices.units = units;
  return choices;
}

ExportDialog::ExportDialog(ExportCase exportCase, ExportChoices& choices, Messages& messages,
                           QWidget* parent)
    : QDialog(parent),
      case_(std::move(exportCase)),
      choices_(choices),
      messages_(messages),
      shownFormat_(choices.format),
      planFunction_(plan::PlanPattern) {
  // The lengths kept from before in the units chosen now.
  const ExportChoices shown = ChoicesIn(choices, calc::display::CurrentUnits());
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
  ShowUnits();
  Update();
  FormatButton(choices.format)->setFocus();
}

void ExportDialog::Connect(const ExportChoices& choices) {
  planningShown_.setSingleShot(true);
  planningShown_.setInterval(kPlanningShownAfterMs);
  connect(&planningShown_, &QTimer::timeout, this, [this] {
    if (planner_.Busy()) LabelResult->setText(Planning());
  });

  FormatButton(choices.format)->setChecked(true);
  for (QLineEdit* edit : NumberEdits()) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &ExportDialog::Update);
  }
  connect(ComboMarks, &QComboBox::currentIndexChanged, this, &ExportDialog::Update);
  connect(ComboUnits, &QComboBox::activated, this, [this] { UnitsChosen(UnitsOf(*ComboUnits)); });
  connect(formats_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) FormatChosen(static_cast<exporter::FileFormat>(id));
  });
  connect(PiecesByCount, &QRadioButton::toggled, this, &ExportDialog::Update);
  connect(EditFile, &QLineEdit::textChanged, this, &ExportDialog::UpdateOk);
  connect(ButtonBrowse, &QPushButton::clicked, this, &ExportDialog::Browse);
  connect(ButtonOk, &QPushButton::clicked, this, &ExportDialog::accept);
  connect(ButtonCancel, &QPushButton::clicked, this, &ExportDialog::reject);
}

void ExportDialog::ShowUnits() {
  const bool inches = Inches();
  EditSheetWidth->setAccessibleName(
      inches ? QCoreApplication::translate("ui::ExportDialog", "Ширина листа, дюймы")
             : QCoreApplication::translate("ui::ExportDialog", "Ширина листа, мм"));
  EditSheetHeight->setAccessibleName(
      inches ? QCoreApplication::translate("ui::ExportDialog", "Высота листа, дюймы")
             : QCoreApplication::translate("ui::ExportDialog", "Высота листа, мм"));
  LabelSheetUnit->setText(Unit());
  for (QLabel* unit : additionUnits_) unit->setText(Unit());
  // Wide enough from the start for every reason they may show in these
  // units, so the dialog keeps its size while the user types.
  QStringList sheetReasons;
  for (bool width : {true, false})
    for (pattern::Refusal refusal : {pattern::Refusal::NotLength, pattern::Refusal::OutOfRange})
      sheetReasons << SheetReason(width, refusal);
  FitReasonLabel(LabelSheetReason, sheetReasons);
  QStringList additionReasons{GapAndLap()};
  for (const auto& [name, most] : {std::pair{WeldGapName(), pattern::kMaxWeldGap},
                                   {LapName(), pattern::kMaxLap},
                                   {LargeAllowanceName(), pattern::kMaxAllowance},
                                   {SmallAllowanceName(), pattern::kMaxAllowance}})
    for (pattern::Refusal refusal : {pattern::Refusal::NotLength, pattern::Refusal::OutOfRange})
      additionReasons << AdditionReason(name, refusal, most);
  FitReasonLabel(LabelAllowancesReason, additionReasons);
  ComboUnits->setCurrentIndex(
      ComboUnits->findData(static_cast<int>(calc::display::CurrentUnits())));
}

void ExportDialog::UnitsChosen(calc::Units units) {
  const calc::Units from = calc::display::CurrentUnits();
  if (units == from) return;
  StoreUnits(units);
  // The lengths typed here keep their meaning in the new units.
  ExportChoices typed = Chosen();
  typed.units = from;
  const ExportChoices converted = ChoicesIn(typed, units);
  const std::pair<QLineEdit*, QString> lengths[] = {{EditSheetWidth, converted.sheetWidth},
                                                    {EditSheetHeight, converted.sheetHeight},
                                                    {EditWeldGap, converted.weldGap},
                                                    {EditLap, converted.lap},
                                                    {EditAllowanceLarge, converted.allowanceLarge},
                                                    {EditAllowanceSmall, converted.allowanceSmall}};
  for (const auto& [edit, text] : lengths) {
    const QSignalBlocker quiet(edit);
    edit->setText(text);
  }
  ShowUnits();
  Update();
}

void ExportDialog::SetPlanner(Planner planner) {
  planFunction_ = std::move(planner);
  Update();
}

exporter::FileFormat ExportDialog::Format() const {
  return static_cast<exporter::FileFormat>(formats_->checkedId());
}

QRadioButton* ExportDialog::FormatButton(exporter::FileFormat format) const {
  return static_cast<QRadioButton*>(formats_->button(static_cast<int>(format)));
}

QString ExportDialog::SuggestedName(exporter::FileFormat format) const {
  return FromUtf8(exporter::SuggestedFileName(case_.texts, case_.eccentric, format));
}

QList<QLineEdit*> ExportDialog::NumberEdits() const {
  return {EditPieces,  EditSheetWidth, EditSheetHeight,    EditBendLines,
          EditWeldGap, EditLap,        EditAllowanceLarge, EditAllowanceSmall};
}

QLabel* ExportDialog::ReasonOf(QLineEdit* edit) const {
  if (edit == EditPieces) return LabelPiecesReason;
  if (edit == EditBendLines) return LabelBendLinesReason;
  if (edit == EditSheetWidth || edit == EditSheetHeight) return LabelSheetReason;
  return LabelAllowancesReason;
}

exporter::DxfFormat ExportDialog::ChosenDxf() const {
  return {ComboDxfVersion->currentIndex() == 1 ? exporter::DxfVersion::R12
                                               : exporter::DxfVersion::R2000,
          ComboDxfOutline->currentIndex() == 1 ? exporter::OutlineStyle::Polyline
                                               : exporter::OutlineStyle::Arcs};
}

void ExportDialog::FormatChosen(exporter::FileFormat format) {
  if (format == shownFormat_) return;
  // The name the dialog suggested for the format shown gives way to the
  // one it suggests for the new format, in the same folder; a name of the
  // user's own keeps its name and takes the format's extension.
  const QString path = EditFile->text();
  const QString name = QFileInfo(path).fileName();
  if (!name.isEmpty() && name == SuggestedName(shownFormat_))
    EditFile->setText(path.left(path.size() - name.size()) + SuggestedName(format));
  else
    EditFile->setText(FromUtf8(exporter::PathForFormat(Utf8(path), format)));
  shownFormat_ = format;
  Update();
}

bool ExportDialog::eventFilter(QObject* watched, QEvent* event) {
  // The number fields take what the dimension fields take: digits, the
  // point and the editing keys; Enter and Esc stay the dialog's. A refused
  // key is named beside its field until the text changes.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool dialogKey =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
    for (QLineEdit* edit : NumberEdits()) {
      if (watched != edit) continue;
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
  const bool bySheet = PiecesBySheet->isChecked();
  EditPieces->setEnabled(!bySheet);
  EditSheetWidth->setEnabled(bySheet);
  EditSheetHeight->setEnabled(bySheet);
  LabelPiecesWord->setText(PiecesWord(EditPieces->text()));

  const std::optional<plan::PatternRequest> request = ReadRequest(bySheet);
  // A change takes back an OK that waited for the pattern of the choices
  // before it.
  acceptWaiting_ = false;
  plan_.reset();
  if (!request) {
    request_.reset();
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
  plan::PatternRequest request;
  request.eccentric = case_.eccentric;
  bool valid = true;

  QString piecesReason;
  if (!bySheet) {
    const pattern::CountReading pieces = pattern::ReadPieces(Utf8(EditPieces->text()));
    piecesReason = CountReason(pieces.refusal, pattern::kMinPieces, pattern::kMaxPieces);
    request.options.pieces = pieces.value;
    valid = valid && pieces.refusal == pattern::Refusal::None;
  }
  LabelPiecesReason->setText(piecesReason);

  QString sheetReason;
  if (bySheet) {
    const calc::Units units = calc::display::CurrentUnits();
    const pattern::LengthReading width =
        pattern::ReadSheetSide(Utf8(EditSheetWidth->text()), units);
    const pattern::LengthReading height =
        pattern::ReadSheetSide(Utf8(EditSheetHeight->text()), units);
    if (width.refusal != pattern::Refusal::None)
      sheetReason = SheetReason(true, width.refusal);
    else if (height.refusal != pattern::Refusal::None)
      sheetReason = SheetReason(false, height.refusal);
    request.sheet = pattern::Sheet{width.value, height.value};
    valid = valid && sheetReason.isEmpty();
  }
  LabelSheetReason->setText(sheetReason);

  const pattern::CountReading bendLines = pattern::ReadBendLines(Utf8(EditBendLines->text()));
  LabelBendLinesReason->setText(
      CountReason(bendLines.refusal, pattern::kMinBendLines, pattern::kMaxBendLines));
  request.options.bendLines = bendLines.value;
  valid = valid && bendLines.refusal == pattern::Refusal::None;

  // The additions: the first refused number is named, as for the sheet.
  QString additionReason;
  const auto addition = [&](QLineEdit* edit, const QString& name, double most,
                            pattern::LengthReading (*read)(std::string_view, calc::Units)) {
    const pattern::LengthReading reading = read(Utf8(edit->text()), calc::display::CurrentUnits());
    if (additionReason.isEmpty()) additionReason = AdditionReason(name, reading.refusal, most);
    return reading.value;
  };
  pattern::Allowances& a = request.allowances;
  a.weldGap = addition(EditWeldGap, WeldGapName(), pattern::kMaxWeldGap, pattern::ReadWeldGap);
  a.lap = addition(EditLap, LapName(), pattern::kMaxLap, pattern::ReadLap);
  a.large = addition(EditAllowanceLarge, LargeAllowanceName(), pattern::kMaxAllowance,
                     pattern::ReadAllowance);
  a.small = addition(EditAllowanceSmall, SmallAllowanceName(), pattern::kMaxAllowance,
                     pattern::ReadAllowance);
  a.marks = static_cast<pattern::Marks>(ComboMarks->currentIndex());
  if (additionReason.isEmpty() && a.weldGap != 0 && a.lap != 0) additionReason = GapAndLap();
  LabelAllowancesReason->setText(additionReason);
  valid = valid && additionReason.isEmpty();

  // The printed files list the pattern once the choices differ from the
  // whole development without bend lines, as kvo-razv's do once a pattern
  // option is given.
  request.listed = bySheet || request.options.pieces != pattern::kMinPieces ||
                   request.options.bendLines != pattern::kMinBendLines || a.Any();

  if (!valid) return std::nullopt;
  return request;
}

void ExportDialog::Plan(const plan::PatternRequest& request) {
  // Off the user-interface thread with copies of what it reads; the result
  // label keeps the last pattern for a moment, then says it is counting.
  planner_.Start(
      [plan = planFunction_, development = case_.development, request,
       units = calc::display::CurrentUnits()] {
        const calc::display::UnitsScope scope(units);  // its messages in the units asked
        try {
          return plan(development, request);
        } catch (const std::exception& error) {
          plan::PlannedPattern failed;
          failed.status = plan::PlannedPattern::Status::Failed;
          failed.message = calc::ErrorBoxText(plan::Words(error, calc::display::Format(units)));
          return failed;
        }
      },
      [this](plan::PlannedPattern plan) { ShowPlan(std::move(plan)); });
  // Keys typed quicker than the pattern comes do not put «считаю…» off.
  if (!planningShown_.isActive() && LabelResult->text() != Planning()) planningShown_.start();
}

void ExportDialog::ShowPlan(plan::PlannedPattern plan) {
  planningShown_.stop();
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
  chosen.paper = static_cast<exporter::Paper>(ComboPaper->currentData().toInt());
  chosen.weldGap = EditWeldGap->text();
  chosen.lap = EditLap->text();
  chosen.allowanceLarge = EditAllowanceLarge->text();
  chosen.allowanceSmall = EditAllowanceSmall->text();
  chosen.marks = static_cast<pattern::Marks>(ComboMarks->currentIndex());
  chosen.dxf = ChosenDxf();
  chosen.units = calc::display::CurrentUnits();
  return chosen;
}

}  // namespace ui
