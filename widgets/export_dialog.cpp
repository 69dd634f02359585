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
#include "script/atomic_file.h"
#include "widgets/message_box.h"
#include "widgets/shared_input.h"
#include "widgets/units_choice.h"

namespace ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString KeyRefused() {
  return QCoreApplication::translate("ui::ExportDialog", "вводятся только цифры и точка");
}

QString CountReason(pattern::Refusal refusal, int low, int high) {
  if (refusal == pattern::Refusal::None) return {};
  return QCoreApplication::translate("ui::ExportDialog", "нужно целое число от %1 до %2")
      .arg(low)
      .arg(high);
}

bool Inches() { return calc::display::CurrentUnits() == calc::Units::In; }

// The most a length may be, in the display units: whole mm, or inches with
// the trailing zeros dropped.
QString MostLength(double mm) {
  return FromUtf8(Inches() ? calc::display::ShortLength(mm) : calc::FixedText(mm, 9, 0));
}

QString Unit() { return FromUtf8(calc::display::Unit()); }

QString NotLength() {
  return Inches() ? QCoreApplication::translate("ui::ExportDialog",
                                                "нужна длина в дюймах: цифры и одна точка")
                  : QCoreApplication::translate("ui::ExportDialog",
                                                "нужна длина в мм: цифры и одна точка");
}

QString LengthReason(pattern::Refusal refusal) {
  switch (refusal) {
    case pattern::Refusal::None:
      return {};
    case pattern::Refusal::OutOfRange:
      return QCoreApplication::translate("ui::ExportDialog", "нужно больше 0 и не больше %1 %2")
          .arg(MostLength(pattern::kMaxLength), Unit());
    case pattern::Refusal::NotWholeNumber:
    case pattern::Refusal::NotLength:
      break;
  }
  return NotLength();
}

// A refused side of the sheet: "ширина" or "высота", then why.
QString SheetReason(bool width, pattern::Refusal refusal) {
  return (width ? QCoreApplication::translate("ui::ExportDialog", "ширина: %1")
                : QCoreApplication::translate("ui::ExportDialog", "высота: %1"))
      .arg(LengthReason(refusal));
}

// An addition's refused number, after the name of its field.
QString AdditionReason(const QString& name, pattern::Refusal refusal, double most) {
  if (refusal == pattern::Refusal::None) return {};
  if (refusal == pattern::Refusal::OutOfRange)
    return QCoreApplication::translate("ui::ExportDialog", "%1: нужно от 0 до %2 %3")
        .arg(name, MostLength(most), Unit());
  return QCoreApplication::translate("ui::ExportDialog", "%1: %2").arg(name, NotLength());
}

QString GapAndLap() {
  return QCoreApplication::translate("ui::ExportDialog", "нахлест: не вместе с зазором под сварку");
}

// The additions' names as their refusals name them.
QString WeldGapName() {
  return QCoreApplication::translate("ui::ExportDialog", "зазор под сварку");
}
QString LapName() { return QCoreApplication::translate("ui::ExportDialog", "нахлест"); }
QString LargeAllowanceName() {
  return QCoreApplication::translate("ui::ExportDialog", "припуск большой кромки");
}
QString SmallAllowanceName() {
  return QCoreApplication::translate("ui::ExportDialog", "припуск малой кромки");
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// A reason label as wide as the widest of `reasons` (and the refused key's).
void FitReasonLabel(QLabel* label, const QStringList& reasons) {
  int widest = 0;
  for (const QString& reason : reasons + QStringList{KeyRefused()})
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(reason));
  label->setMinimumWidth(widest);
}

// A label beside a number field, wide enough from the start for every reason
// it may show, so the dialog keeps its size while the user types.
QLabel* MakeReasonLabel(QWidget* parent, const QStringList& reasons) {
  auto* label = new QLabel(parent);
  FitReasonLabel(label, reasons);
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
  label->setPalette(palette);
  return label;
}

QLineEdit* MakeNumberEdit(const QString& text, int width, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFixedWidth(width);
  UsePlainContextMenu(edit);
  return edit;
}

// The word after "на N": "часть" for 1, 21, 31 ..., "части" for 2 to 4, 22
// to 24 ..., "частей" otherwise (5 to 20, 25 to 30 ...); "частей" for what is
// no whole number.
// In another language the catalogue's plural forms of the count decide.
QString PiecesWord(const QString& typed) {
  bool whole = false;
  const qlonglong n = typed.toLongLong(&whole);
  if (calc::text::Translated()) {
    // What is no count (or too large a one) takes the form of many.
    const int count = whole && n >= 0 && n <= 1000000 ? static_cast<int>(n) : 5;
    return QCoreApplication::translate("ui::ExportDialog", "частей",
                                       "the word after the number of pieces", count);
  }
  if (!whole || n < 0) return QStringLiteral("частей");
  const qlonglong ones = n % 10, tens = n % 100;
  if (ones == 1 && tens != 11) return QStringLiteral("часть");
  if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return QStringLiteral("части");
  return QStringLiteral("частей");
}

// Lines the result keeps room for: the summary's most (the offset and seam,
// the pieces, the blank, the bend lines, the gap, the allowances, the sheet
// over two lines and the closure), so that the dialog keeps its size as the
// text changes. A longer text scrolls.
constexpr int kResultLines = 9;
// Lines of the note under the buttons.
constexpr int kWrittenLines = 2;

QString Planning() { return QCoreApplication::translate("ui::ExportDialog", "считаю…"); }
// How long a pattern may take before the result says it is being worked
// out; a quicker one replaces the result without a flicker in between.
constexpr int kPlanningShownAfterMs = 150;

// The format's extension, in any case of letters, ends the file's name: it
// stays as typed. Otherwise another format's gives way to it, and a name
// without one gets it.
QString PathWithExtension(const QString& path, exporter::FileFormat format) {
  const QString extension = QString::fromLatin1(exporter::FileExtension(format));
  const QString name = QFileInfo(path).fileName();
  if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive)) return path;
  return FromUtf8(exporter::PathForFormat(Utf8(path), format));
}

// The file's name as messages quote it.
QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

bool HasWritePermission(const QFileInfo& info) {
  return (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
}

}  // namespace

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
      planFunction_(exporter::PlanPattern) {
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

  // Format, in two columns, with the template's paper
  // The units of every length typed and shown here: the user's choice,
  // shared with the windows.
  auto* unitsRow = new QHBoxLayout;
  auto* unitsName =
      new QLabel(QCoreApplication::translate("ui::ExportDialog", "Единицы длины:"), this);
  ComboUnits = MakeUnitsCombo(calc::display::CurrentUnits(), this);
  unitsName->setBuddy(ComboUnits);
  unitsRow->addWidget(unitsName);
  unitsRow->addWidget(ComboUnits);
  unitsRow->addStretch(1);
  layout->addLayout(unitsRow);

  auto* formatBox = new QGroupBox(QCoreApplication::translate("ui::ExportDialog", "Формат"), this);
  auto* formatLayout = new QGridLayout(formatBox);
  formats_ = new QButtonGroup(this);
  FormatDxf = new QRadioButton(
      QCoreApplication::translate("ui::ExportDialog", "DXF — для резки на станке с ЧПУ"),
      formatBox);
  FormatSvg = new QRadioButton(
      QCoreApplication::translate("ui::ExportDialog", "SVG — для лазера и графических программ"),
      formatBox);
  FormatTemplate = new QRadioButton(
      QCoreApplication::translate("ui::ExportDialog", "PDF — шаблон в натуральную величину"),
      formatBox);
  FormatJobSheet = new QRadioButton(
      QCoreApplication::translate("ui::ExportDialog", "PDF — карта раскроя"), formatBox);
  formats_->addButton(FormatDxf, static_cast<int>(exporter::FileFormat::Dxf));
  formats_->addButton(FormatSvg, static_cast<int>(exporter::FileFormat::Svg));
  formats_->addButton(FormatTemplate, static_cast<int>(exporter::FileFormat::Template));
  formats_->addButton(FormatJobSheet, static_cast<int>(exporter::FileFormat::JobSheet));
  formatLayout->addWidget(FormatDxf, 0, 0);
  formatLayout->addWidget(FormatSvg, 1, 0);
  formatLayout->addWidget(FormatTemplate, 0, 1);
  formatLayout->addWidget(FormatJobSheet, 1, 1);
  auto* paperRow = new QHBoxLayout;
  auto* paperName =
      new QLabel(QCoreApplication::translate("ui::ExportDialog", "Бумага для шаблона:"), formatBox);
  paperRow->addWidget(paperName);
  ComboPaper = new QComboBox(formatBox);
  ComboPaper->setAccessibleName(
      QCoreApplication::translate("ui::ExportDialog", "Бумага для шаблона"));
  paperName->setBuddy(ComboPaper);
  for (exporter::Paper paper : {exporter::Paper::A4, exporter::Paper::A3, exporter::Paper::Letter})
    ComboPaper->addItem(QString::fromLatin1(exporter::PaperName(paper)), static_cast<int>(paper));
  ComboPaper->setCurrentIndex(ComboPaper->findData(static_cast<int>(choices.paper)));
  paperRow->addWidget(ComboPaper);
  paperRow->addStretch(1);
  formatLayout->addLayout(paperRow, 2, 1);
  layout->addWidget(formatBox);

  // Pieces and bend lines
  auto* piecesBox = new QGroupBox(QCoreApplication::translate("ui::ExportDialog", "Раскрой"), this);
  auto* grid = new QGridLayout(piecesBox);
  auto* piecesMode = new QButtonGroup(this);

  PiecesByCount = new QRadioButton(
      QCoreApplication::translate("ui::ExportDialog", "на", "split into N pieces"), piecesBox);
  PiecesByCount->setAccessibleName(
      QCoreApplication::translate("ui::ExportDialog", "Разделить на равные части"));
  EditPieces = MakeNumberEdit(choices.pieces, 60, piecesBox);
  EditPieces->setAccessibleName(QCoreApplication::translate("ui::ExportDialog", "Число частей"));
  EditPieces->setToolTip(
      QCoreApplication::translate("ui::ExportDialog", "Число частей: целое число от %1 до %2")
          .arg(pattern::kMinPieces)
          .arg(pattern::kMaxPieces));
  EditPieces->setPlaceholderText(
      QStringLiteral("%1–%2").arg(pattern::kMinPieces).arg(pattern::kMaxPieces));
  // As wide as its longest word, so that the row keeps its place.
  LabelPiecesWord = new QLabel(PiecesWord(choices.pieces), piecesBox);
  LabelPiecesWord->setMinimumWidth(
      std::max({metrics.horizontalAdvance(PiecesWord(QStringLiteral("1"))),
                metrics.horizontalAdvance(PiecesWord(QStringLiteral("2"))),
                metrics.horizontalAdvance(PiecesWord(QStringLiteral("5")))}));
  LabelPiecesReason = MakeReasonLabel(
      piecesBox,
      {CountReason(pattern::Refusal::OutOfRange, pattern::kMinPieces, pattern::kMaxPieces)});
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(EditPieces);
  countRow->addWidget(LabelPiecesWord);
  countRow->addWidget(LabelPiecesReason, 1);
  grid->addWidget(PiecesByCount, 0, 0);
  grid->addLayout(countRow, 0, 1);

  PiecesBySheet = new QRadioButton(
      QCoreApplication::translate("ui::ExportDialog", "подобрать по листу"), piecesBox);
  EditSheetWidth = MakeNumberEdit(shown.sheetWidth, 70, piecesBox);

  EditSheetHeight = MakeNumberEdit(shown.sheetHeight, 70, piecesBox);
  LabelSheetReason = MakeReasonLabel(piecesBox, {});  // fitted by ShowUnits
  auto* sheetRow = new QHBoxLayout;
  sheetRow->addWidget(EditSheetWidth);
  sheetRow->addWidget(new QLabel(QStringLiteral("×"), piecesBox));
  sheetRow->addWidget(EditSheetHeight);
  LabelSheetUnit = new QLabel(piecesBox);
  sheetRow->addWidget(LabelSheetUnit);
  sheetRow->addWidget(LabelSheetReason, 1);
  grid->addWidget(PiecesBySheet, 1, 0);
  grid->addLayout(sheetRow, 1, 1);
  piecesMode->addButton(PiecesByCount);
  piecesMode->addButton(PiecesBySheet);
  (choices.fitToSheet ? PiecesBySheet : PiecesByCount)->setChecked(true);

  // The result in a box of a fixed height: the dialog keeps its size
  // whatever the text (a text longer than the box scrolls in it).
  LabelResult = new QLabel;
  LabelResult->setTextFormat(Qt::PlainText);
  LabelResult->setWordWrap(true);
  LabelResult->setMargin(4);
  LabelResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ResultArea = new QScrollArea(piecesBox);
  ResultArea->setWidget(LabelResult);
  ResultArea->setWidgetResizable(true);
  ResultArea->setFrameShape(QFrame::StyledPanel);
  ResultArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ResultArea->setFocusPolicy(Qt::NoFocus);
  ResultArea->setMinimumWidth(520);
  ResultArea->setFixedHeight(kResultLines * metrics.lineSpacing() + 2 * LabelResult->margin() +
                             2 * ResultArea->frameWidth());
  grid->addWidget(ResultArea, 2, 0, 1, 2);

  EditBendLines = MakeNumberEdit(choices.bendLines, 60, piecesBox);
  EditBendLines->setAccessibleName(
      QCoreApplication::translate("ui::ExportDialog", "Линий гиба на часть"));
  EditBendLines->setToolTip(QCoreApplication::translate(
                                "ui::ExportDialog", "Линий гиба на часть: целое число от %1 до %2")
                                .arg(pattern::kMinBendLines)
                                .arg(pattern::kMaxBendLines));
  LabelBendLinesReason = MakeReasonLabel(
      piecesBox,
      {CountReason(pattern::Refusal::OutOfRange, pattern::kMinBendLines, pattern::kMaxBendLines)});
  auto* bendRow = new QHBoxLayout;
  bendRow->addWidget(EditBendLines);
  bendRow->addWidget(LabelBendLinesReason, 1);
  auto* bendName = new QLabel(
      QCoreApplication::translate("ui::ExportDialog", "Линий гиба на часть:"), piecesBox);
  bendName->setBuddy(EditBendLines);
  grid->addWidget(bendName, 3, 0);
  grid->addLayout(bendRow, 3, 1);
  layout->addWidget(piecesBox);

  // What the shop adds before cutting, and the DXF's form
  auto* additionsBox =
      new QGroupBox(QCoreApplication::translate("ui::ExportDialog", "Припуски и метки"), this);
  auto* additions = new QGridLayout(additionsBox);
  const auto addNumber = [&](const QString& label, const QString& text, int row, int column) {
    auto* name = new QLabel(label, additionsBox);
    QLineEdit* edit = MakeNumberEdit(text, 60, additionsBox);
    edit->setAccessibleName(label);
    name->setBuddy(edit);
    additions->addWidget(name, row, column);
    additions->addWidget(edit, row, column + 1);
    auto* unit = new QLabel(additionsBox);
    additionUnits_ << unit;
    additions->addWidget(unit, row, column + 2);
    return edit;
  };
  EditWeldGap = addNumber(QCoreApplication::translate("ui::ExportDialog", "Зазор под сварку:"),
                          shown.weldGap, 0, 0);
  EditLap = addNumber(QCoreApplication::translate("ui::ExportDialog", "Нахлест:"), shown.lap, 0, 3);
  EditAllowanceLarge =
      addNumber(QCoreApplication::translate("ui::ExportDialog", "Припуск большой кромки:"),
                shown.allowanceLarge, 1, 0);
  EditAllowanceSmall =
      addNumber(QCoreApplication::translate("ui::ExportDialog", "Припуск малой кромки:"),
                shown.allowanceSmall, 1, 3);
  additions->setColumnMinimumWidth(2, 30);
  LabelAllowancesReason = MakeReasonLabel(additionsBox, {});  // fitted by ShowUnits
  additions->addWidget(LabelAllowancesReason, 2, 0, 1, -1);
  const auto addCombo = [&](const QString& label, const QStringList& items, int row, int column,
                            int span) {
    auto* name = new QLabel(label, additionsBox);
    auto* combo = new QComboBox(additionsBox);
    combo->addItems(items);
    combo->setAccessibleName(label);
    name->setBuddy(combo);
    additions->addWidget(name, row, column);
    additions->addWidget(combo, row, column + 1, 1, span);
    return combo;
  };
  ComboMarks = addCombo(QCoreApplication::translate("ui::ExportDialog", "Метки совмещения:"),
                        {QCoreApplication::translate("ui::ExportDialog", "нет", "match marks"),
                         QCoreApplication::translate("ui::ExportDialog", "риски"),
                         QCoreApplication::translate("ui::ExportDialog", "надрезы")},
                        3, 0, 2);
  ComboMarks->setCurrentIndex(static_cast<int>(choices.marks));
  ComboDxfVersion = addCombo(QCoreApplication::translate("ui::ExportDialog", "Версия DXF:"),
                             {QStringLiteral("2000"), QStringLiteral("R12")}, 3, 3, 2);
  ComboDxfVersion->setCurrentIndex(choices.dxf.version == exporter::DxfVersion::R12 ? 1 : 0);
  ComboDxfOutline = addCombo(QCoreApplication::translate("ui::ExportDialog", "Контур в DXF:"),
                             {QCoreApplication::translate("ui::ExportDialog", "дуги и отрезки"),
                              QCoreApplication::translate("ui::ExportDialog", "одна полилиния")},
                             3, 6, 1);
  ComboDxfOutline->setCurrentIndex(choices.dxf.outline == exporter::OutlineStyle::Polyline ? 1 : 0);
  layout->addWidget(additionsBox);

  // File
  auto* fileRow = new QHBoxLayout;
  auto* fileName = new QLabel(QCoreApplication::translate("ui::ExportDialog", "Файл:"), this);
  fileRow->addWidget(fileName);
  const QString folder = choices.folder.isEmpty() ? QDir::currentPath() : choices.folder;
  EditFile = new QLineEdit(QDir(folder).filePath(SuggestedName(choices.format)), this);
  EditFile->setMinimumWidth(420);
  EditFile->setAccessibleName(QCoreApplication::translate("ui::ExportDialog", "Файл"));
  fileName->setBuddy(EditFile);
  ButtonBrowse = new QPushButton(QCoreApplication::translate("ui::ExportDialog", "Обзор…"), this);
  fileRow->addWidget(EditFile, 1);
  fileRow->addWidget(ButtonBrowse);
  layout->addLayout(fileRow);

  // OK and Cancel. Enter means OK wherever the focus is; Esc means Cancel.
  auto* buttons = new QHBoxLayout;
  ButtonOk = new QPushButton(QStringLiteral("OK"), this);
  ButtonCancel = new QPushButton(QCoreApplication::translate("ui::ExportDialog", "Отмена"), this);
  ButtonOk->setDefault(true);
  for (QPushButton* button : {ButtonBrowse, ButtonCancel}) button->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(ButtonOk);
  buttons->addWidget(ButtonCancel);
  layout->addLayout(buttons);

  // Where the last file went, in room kept for it from the start.
  LabelWritten = new QLabel(this);
  LabelWritten->setObjectName(QStringLiteral("LabelWritten"));
  LabelWritten->setTextFormat(Qt::PlainText);
  LabelWritten->setWordWrap(true);
  LabelWritten->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelWritten->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LabelWritten->setFixedHeight(kWrittenLines * metrics.lineSpacing());
  layout->addWidget(LabelWritten);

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
  ShowUnits();
  Update();
  FormatButton(choices.format)->setFocus();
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

  exporter::PatternRequest request;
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

  // A change takes back an OK that waited for the pattern of the choices
  // before it.
  acceptWaiting_ = false;
  plan_.reset();
  if (!valid) {
    request_.reset();
    planner_.Drop();
    planningShown_.stop();
    LabelResult->setText(
        QCoreApplication::translate("ui::ExportDialog", "Раскрой не рассчитан: исправьте число."));
    UpdateOk();
    return;
  }
  request_ = request;
  // Off the user-interface thread with copies of what it reads; the result
  // label keeps the last pattern for a moment, then says it is counting.
  planner_.Start(
      [plan = planFunction_, development = case_.development, request,
       units = calc::display::CurrentUnits()] {
        const calc::display::UnitsScope scope(units);  // its messages in the units asked
        try {
          return plan(development, request);
        } catch (const std::exception& error) {
          exporter::PlannedPattern failed;
          failed.status = exporter::PlannedPattern::Status::Failed;
          failed.message = calc::ErrorBoxText(error.what());
          return failed;
        }
      },
      [this](exporter::PlannedPattern plan) { ShowPlan(std::move(plan)); });
  // Keys typed quicker than the pattern comes do not put «считаю…» off.
  if (!planningShown_.isActive() && LabelResult->text() != Planning()) planningShown_.start();
  UpdateOk();
}

void ExportDialog::ShowPlan(exporter::PlannedPattern plan) {
  planningShown_.stop();
  plan_ = std::move(plan);
  if (plan_->status == exporter::PlannedPattern::Status::Built) {
    QStringList lines;
    for (const std::string& line : exporter::PatternSummary(*plan_)) lines << FromUtf8(line);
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
                       plan_->status == exporter::PlannedPattern::Status::Built &&
                       !EditFile->text().isEmpty());
}

void ExportDialog::Browse() {
  const exporter::FileFormat format = Format();
  const QString extension = QString::fromLatin1(exporter::FileExtension(format));
  QFileDialog dialog(this, QCoreApplication::translate("ui::ExportDialog", "Сохранить как"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("%1 (*%2)").arg(extension.mid(1).toUpper(), extension));
  dialog.setDefaultSuffix(extension.mid(1));
  const QFileInfo current(EditFile->text());
  dialog.setDirectory(current.absolutePath());
  dialog.selectFile(current.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString chosen = dialog.selectedFiles().constFirst();
  EditFile->setText(chosen);
  // The save dialog has asked whether to replace an existing file.
  confirmed_ = chosen;
}

void ExportDialog::accept() {
  if (writing_ || !request_) return;  // a file is being written, or a number is refused
  if (planner_.Busy()) {
    // The file is written with the pattern of these choices, once it is there.
    acceptWaiting_ = true;
    return;
  }
  if (!ButtonOk->isEnabled()) return;
  QString path = EditFile->text();
  if (std::filesystem::path(Utf8(path)).filename().empty()) {
    messages_.Error(
        QCoreApplication::translate("ui::ExportDialog", "Не указано имя файла: \"%1\".").arg(path));
    return;
  }
  // A name typed without the format's extension gets it, in the field too.
  const QString withExtension = PathWithExtension(path, Format());
  if (withExtension != path) {
    path = withExtension;
    EditFile->setText(path);
  }
  const QFileInfo existing(path);
  // A read-only file is never replaced: the writer refuses it and says so.
  if (existing.exists() && existing.isFile() && HasWritePermission(existing) &&
      path != confirmed_) {
    if (!messages_.Question(QCoreApplication::translate(
                                "ui::ExportDialog", "Файл \"%1\" уже существует.\rЗаменить его?")
                                .arg(FileNameOf(path))))
      return;
  }

  // The file is made off the user-interface thread from copies of the case
  // and the pattern, then written here by the atomic writer.
  const ExportChoices chosen = Chosen();
  const exporter::FileRequest file{Format(), std::filesystem::path(Utf8(path)), chosen.paper,
                                   chosen.dxf};
  writing_ = true;
  UpdateOk();
  LabelWritten->setText(QCoreApplication::translate("ui::ExportDialog", "записываю %1…")
                            .arg(BreakableText(FileNameOf(path))));
  composer_.Start(
      [file, development = case_.development, texts = case_.texts, request = *request_,
       plan = *plan_, units = calc::display::CurrentUnits()] {
        // The file in the units it was asked in, whatever the user chooses
        // while it is made: a file never mixes units.
        const calc::display::UnitsScope scope(units);
        Composed composed;
        try {
          composed.bytes = exporter::ComposeCaseFile(file, development, texts, request, plan).bytes;
        } catch (const calc::CommandError& error) {
          composed.error = error.BoxText();
        } catch (const std::exception& error) {
          composed.error = calc::ErrorBoxText(error.what());
        }
        return composed;
      },
      [this, path, chosen](Composed composed) { Written(path, chosen, std::move(composed)); });
}

void ExportDialog::Written(const QString& path, const ExportChoices& chosen, Composed composed) {
  writing_ = false;
  QString failure;
  if (!composed.error.empty()) {
    failure = FromUtf8(composed.error);
  } else {
    try {
      script::WriteFileAtomically(std::filesystem::path(Utf8(path)), composed.bytes);
    } catch (const calc::CommandError& error) {
      failure = FromUtf8(error.BoxText());
    } catch (const std::exception& error) {
      failure = FromUtf8(calc::ErrorBoxText(error.what()));
    }
  }
  if (failure.isEmpty()) {
    written_ = path;
    // The choices this file was written with are kept for the run, and the
    // folder it went into.
    choices_ = chosen;
    choices_.folder = QFileInfo(path).absolutePath();
    ButtonCancel->setText(QCoreApplication::translate("ui::ExportDialog", "Закрыть"));
  }
  ShowWritten();
  UpdateOk();
  if (!failure.isEmpty()) messages_.Error(failure);
}

void ExportDialog::ShowWritten() {
  if (written_.isEmpty()) {
    LabelWritten->clear();
    return;
  }
  const QString note = QCoreApplication::translate("ui::ExportDialog", "Записан файл: %1")
                           .arg(QFileInfo(written_).absoluteFilePath());
  LabelWritten->setToolTip(note);
  // In the lines kept for it: a path longer than they hold loses its middle,
  // which the tooltip shows.
  const int width = LabelWritten->width() > 0 ? LabelWritten->width() : ResultArea->width();
  LabelWritten->setText(BreakableText(
      ShortenWideLines(note, QFontMetricsF(LabelWritten->font()), 0.9 * width * kWrittenLines)));
}

void ExportDialog::done(int result) {
  // A file being made is written before the dialog closes.
  if (writing_) return;
  acceptWaiting_ = false;
  QDialog::done(result);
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
