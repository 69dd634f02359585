/*
 * Shows a modal dialog that turns the user's fields into a pattern request, plans the pattern
 * afresh on each change and writes one file on OK. The constructor fills the widgets from the
 * caller's choices, and after that Update is the centre: it reads the fields, names refused
 * numbers beside them and leaves request_ and plan_ for accept to write. Browse and FormatChosen
 * change the file path, which leads back to Update. Closing by OK or Cancel passes through done,
 * where Keep copies the fields back into the choices for the next opening.
 */
#include "ui/export_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

#include "calc/errors.h"
#include "calc/number_text.h"
#include "pattern/option_text.h"
#include "ui/shared_input.h"

namespace ui {

namespace {

// Text crosses here between the QString of the widgets and the UTF-8 std::string of the calc,
// pattern and exporter code; Utf8 below goes the other way.
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Written by eventFilter into the label of whichever number field refused the key, so
// MakeReasonLabel counts it in the width of each label.
const QString kKeyRefused = QStringLiteral("вводятся только цифры и точка");

QString CountReason(pattern::Refusal refusal, int low, int high) {
  // An empty text means the number was accepted. The other refusals share one text, since the
  // range and the need for a whole number are told together.
  if (refusal == pattern::Refusal::None) return {};
  return QStringLiteral("нужно целое число от %1 до %2").arg(low).arg(high);
}

QString LengthReason(pattern::Refusal refusal) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point here
  // when a Refusal is added. NotWholeNumber and NotLength both leave the switch for the general
  // text at the end.
  switch (refusal) {
    case pattern::Refusal::None:
      return {};
    case pattern::Refusal::OutOfRange:
      return QStringLiteral("нужно больше 0 и не больше %1 мм")
          .arg(FromUtf8(calc::FixedText(pattern::kMaxLength, 9, 0)));
    case pattern::Refusal::NotWholeNumber:
    case pattern::Refusal::NotLength:
      break;
  }
  return QStringLiteral("нужна длина в мм: цифры и одна точка");
}

// An addition's refused number, after the name of its field.
QString AdditionReason(const QString& name, pattern::Refusal refusal, double most) {
  // Zero is allowed here, unlike in LengthReason, because an addition of 0 means there is none.
  // The range text therefore says "from 0" and takes its upper end from the caller, as each
  // addition has its own limit.
  if (refusal == pattern::Refusal::None) return {};
  if (refusal == pattern::Refusal::OutOfRange)
    return name + QStringLiteral(": нужно от 0 до %1 мм").arg(FromUtf8(calc::FixedText(most, 9, 0)));
  return name + QStringLiteral(": нужна длина в мм: цифры и одна точка");
}

// Begins with a field's name, like the texts of AdditionReason, because the four additions share
// one label and the user must see which field is meant.
const QString kGapAndLap = QStringLiteral("нахлест: не вместе с зазором под сварку");

std::string Utf8(const QString& text) { return text.toStdString(); }

// A label beside a number field, wide enough from the start for every reason
// it may show, so the dialog keeps its size while the user types.
QLabel* MakeReasonLabel(QWidget* parent, const QStringList& reasons) {
  // The label starts out empty and its width is fixed by measuring, not by showing, the longest
  // text. The layout has SetFixedSize, so a label that grew with its text would resize the whole
  // dialog. A reason that is not in the list given here can still do that.
  auto* label = new QLabel(parent);
  int widest = 0;
  for (const QString& reason : reasons + QStringList{kKeyRefused})
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(reason));
  label->setMinimumWidth(widest);
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
  label->setPalette(palette);
  return label;
}

QLineEdit* MakeNumberEdit(const QString& text, int width, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFixedWidth(width);
  return edit;
}

// The file's name as messages quote it.
QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

// Looks at the permission bits and not at whether this user may write: a file with mode 0644
// counts as writable even for someone who is not its owner, and one with 0444 does not. accept
// uses it to decide whether asking about replacement makes sense.
bool HasWritePermission(const QFileInfo& info) {
  return (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
}

}  // namespace

// Order matters here. The widgets are created and given their starting values first, the signals
// are connected after that, and one Update at the end computes the first plan. Connected earlier,
// a setText or setChecked would run Update while some of the widgets it reads do not exist yet.
// exportCase is moved into case_, so the code below reads case_ and not the parameter.
ExportDialog::ExportDialog(ExportCase exportCase, ExportChoices& choices, Messages& messages,
                           QWidget* parent)
    : QDialog(parent),
      case_(std::move(exportCase)),
      choices_(choices),
      messages_(messages),
      shownFormat_(choices.format) {
  setObjectName(QStringLiteral("ExportDialog"));
  setWindowTitle(QStringLiteral("Экспорт развертки"));
  setModal(true);
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(kFontPixels10 + 1);
  setFont(font);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Format
  auto* formatBox = new QGroupBox(QStringLiteral("Формат"), this);
  auto* formatLayout = new QVBoxLayout(formatBox);
  formats_ = new QButtonGroup(this);
  FormatDxf = new QRadioButton(QStringLiteral("DXF — для резки на станке с ЧПУ"), formatBox);
  FormatSvg =
      new QRadioButton(QStringLiteral("SVG — для лазера и графических программ"), formatBox);
  FormatTemplate =
      new QRadioButton(QStringLiteral("PDF — шаблон в натуральную величину"), formatBox);
  FormatJobSheet = new QRadioButton(QStringLiteral("PDF — карта раскроя"), formatBox);
  // Each button's id is the value of its FileFormat, which lets Format cast checkedId back and
  // FormatButton find a button without a table.
  formats_->addButton(FormatDxf, static_cast<int>(exporter::FileFormat::Dxf));
  formats_->addButton(FormatSvg, static_cast<int>(exporter::FileFormat::Svg));
  formats_->addButton(FormatTemplate, static_cast<int>(exporter::FileFormat::Template));
  formats_->addButton(FormatJobSheet, static_cast<int>(exporter::FileFormat::JobSheet));
  for (QAbstractButton* button : formats_->buttons()) formatLayout->addWidget(button);
  layout->addWidget(formatBox);

  // Pieces and bend lines
  auto* piecesBox = new QGroupBox(QStringLiteral("Раскрой"), this);
  auto* grid = new QGridLayout(piecesBox);
  auto* piecesMode = new QButtonGroup(this);

  PiecesByCount = new QRadioButton(QStringLiteral("на"), piecesBox);
  EditPieces = MakeNumberEdit(choices.pieces, 60, piecesBox);
  LabelPiecesReason = MakeReasonLabel(
      piecesBox,
      {CountReason(pattern::Refusal::OutOfRange, pattern::kMinPieces, pattern::kMaxPieces)});
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(EditPieces);
  countRow->addWidget(new QLabel(QStringLiteral("частей"), piecesBox));
  countRow->addWidget(LabelPiecesReason, 1);
  grid->addWidget(PiecesByCount, 0, 0);
  grid->addLayout(countRow, 0, 1);

  PiecesBySheet = new QRadioButton(QStringLiteral("подобрать по листу"), piecesBox);
  EditSheetWidth = MakeNumberEdit(choices.sheetWidth, 70, piecesBox);
  EditSheetHeight = MakeNumberEdit(choices.sheetHeight, 70, piecesBox);
  // Two sides times two refusals give the four texts Update can build for the sheet.
  // NotWholeNumber is left out because LengthReason words it exactly as NotLength.
  QStringList sheetReasons;
  for (const QString& side : {QStringLiteral("ширина: "), QStringLiteral("высота: ")})
    for (pattern::Refusal refusal : {pattern::Refusal::NotLength, pattern::Refusal::OutOfRange})
      sheetReasons << side + LengthReason(refusal);
  LabelSheetReason = MakeReasonLabel(piecesBox, sheetReasons);
  auto* sheetRow = new QHBoxLayout;
  sheetRow->addWidget(EditSheetWidth);
  sheetRow->addWidget(new QLabel(QStringLiteral("×"), piecesBox));
  sheetRow->addWidget(EditSheetHeight);
  sheetRow->addWidget(new QLabel(QStringLiteral("мм"), piecesBox));
  sheetRow->addWidget(LabelSheetReason, 1);
  grid->addWidget(PiecesBySheet, 1, 0);
  grid->addLayout(sheetRow, 1, 1);
  // These two need a group of their own to exclude each other; it also keeps them independent of
  // the format buttons.
  piecesMode->addButton(PiecesByCount);
  piecesMode->addButton(PiecesBySheet);
  (choices.fitToSheet ? PiecesBySheet : PiecesByCount)->setChecked(true);

  LabelResult = new QLabel(piecesBox);
  LabelResult->setTextFormat(Qt::PlainText);
  LabelResult->setMinimumWidth(520);
  LabelResult->setWordWrap(true);
  LabelResult->setFrameShape(QFrame::StyledPanel);
  LabelResult->setMargin(4);
  grid->addWidget(LabelResult, 2, 0, 1, 2);

  EditBendLines = MakeNumberEdit(choices.bendLines, 60, piecesBox);
  LabelBendLinesReason = MakeReasonLabel(
      piecesBox,
      {CountReason(pattern::Refusal::OutOfRange, pattern::kMinBendLines, pattern::kMaxBendLines)});
  auto* bendRow = new QHBoxLayout;
  bendRow->addWidget(EditBendLines);
  bendRow->addWidget(LabelBendLinesReason, 1);
  grid->addWidget(new QLabel(QStringLiteral("Линий гиба на часть:"), piecesBox), 3, 0);
  grid->addLayout(bendRow, 3, 1);
  layout->addWidget(piecesBox);

  // Paper of the template
  auto* paperRow = new QHBoxLayout;
  paperRow->addWidget(new QLabel(QStringLiteral("Бумага для шаблона:"), this));
  ComboPaper = new QComboBox(this);
  // The paper is stored as item data and read back through currentData, so the order of the items
  // carries no meaning, unlike in the combos for marks and DXF below.
  for (exporter::Paper paper : {exporter::Paper::A4, exporter::Paper::A3, exporter::Paper::Letter})
    ComboPaper->addItem(QString::fromLatin1(exporter::PaperName(paper)), static_cast<int>(paper));
  ComboPaper->setCurrentIndex(ComboPaper->findData(static_cast<int>(choices.paper)));
  paperRow->addWidget(ComboPaper);
  paperRow->addStretch(1);
  layout->addLayout(paperRow);

  // What the shop adds before cutting, and the DXF's form
  auto* additionsBox = new QGroupBox(QStringLiteral("Припуски и метки"), this);
  auto* additions = new QGridLayout(additionsBox);
  // Takes three grid columns: name, field and unit. Fields placed at column 0 and column 3 thus
  // fill columns 0 to 5, which is why the reason label below them spans 6.
  const auto addNumber = [&](const QString& label, const QString& text, int row, int column) {
    auto* name = new QLabel(label, additionsBox);
    QLineEdit* edit = MakeNumberEdit(text, 60, additionsBox);
    edit->setAccessibleName(label);
    name->setBuddy(edit);
    additions->addWidget(name, row, column);
    additions->addWidget(edit, row, column + 1);
    additions->addWidget(new QLabel(QStringLiteral("мм"), additionsBox), row, column + 2);
    return edit;
  };
  EditWeldGap = addNumber(QStringLiteral("Зазор под сварку:"), choices.weldGap, 0, 0);
  EditLap = addNumber(QStringLiteral("Нахлест:"), choices.lap, 0, 3);
  EditAllowanceLarge =
      addNumber(QStringLiteral("Припуск большой кромки:"), choices.allowanceLarge, 1, 0);
  EditAllowanceSmall =
      addNumber(QStringLiteral("Припуск малой кромки:"), choices.allowanceSmall, 1, 3);
  // Column 2 holds the unit of the left-hand fields; its extra width keeps them apart from the
  // names starting in column 3.
  additions->setColumnMinimumWidth(2, 30);
  QStringList additionReasons{kGapAndLap};
  // Names and limits repeat those Update passes to its addition lambda. Change them in both
  // places, or the label is measured for texts other than the ones it shows.
  for (const auto& [name, most] :
       {std::pair{QStringLiteral("зазор под сварку"), pattern::kMaxWeldGap},
        {QStringLiteral("нахлест"), pattern::kMaxLap},
        {QStringLiteral("припуск большой кромки"), pattern::kMaxAllowance},
        {QStringLiteral("припуск малой кромки"), pattern::kMaxAllowance}})
    for (pattern::Refusal refusal : {pattern::Refusal::NotLength, pattern::Refusal::OutOfRange})
      additionReasons << AdditionReason(name, refusal, most);
  LabelAllowancesReason = MakeReasonLabel(additionsBox, additionReasons);
  additions->addWidget(LabelAllowancesReason, 2, 0, 1, 6);
  // The span makes a combo cover both the field and the unit column of addNumber: at column 3 with
  // span 2 the name is in column 3 and the combo in columns 4 and 5.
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
  ComboMarks = addCombo(QStringLiteral("Метки совмещения:"),
                        {QStringLiteral("нет"), QStringLiteral("риски"), QStringLiteral("надрезы")},
                        3, 0, 2);
  // The index is used directly as the value of pattern::Marks, here and in the casts in Update and
  // Keep, so the items must stay in the order of that enum.
  ComboMarks->setCurrentIndex(static_cast<int>(choices.marks));
  ComboDxfVersion = addCombo(QStringLiteral("Версия DXF:"),
                             {QStringLiteral("2000"), QStringLiteral("R12")}, 3, 3, 2);
  // Index 1 stands for R12, and for the polyline in the outline combo; ChosenDxf relies on the
  // same positions.
  ComboDxfVersion->setCurrentIndex(choices.dxf.version == exporter::DxfVersion::R12 ? 1 : 0);
  ComboDxfOutline = addCombo(QStringLiteral("Контур в DXF:"),
                             {QStringLiteral("дуги и отрезки"), QStringLiteral("одна полилиния")},
                             4, 3, 2);
  ComboDxfOutline->setCurrentIndex(choices.dxf.outline == exporter::OutlineStyle::Polyline ? 1 : 0);
  layout->addWidget(additionsBox);

  // File
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(new QLabel(QStringLiteral("Файл:"), this));
  // Without a remembered folder the suggested name is placed in the current directory, so the
  // field starts with a full path.
  const QString folder = choices.folder.isEmpty() ? QDir::currentPath() : choices.folder;
  EditFile = new QLineEdit(QDir(folder).filePath(FromUtf8(exporter::SuggestedFileName(
                               case_.texts, case_.eccentric, choices.format))),
                           this);
  EditFile->setMinimumWidth(420);
  ButtonBrowse = new QPushButton(QStringLiteral("Обзор…"), this);
  fileRow->addWidget(EditFile, 1);
  fileRow->addWidget(ButtonBrowse);
  layout->addLayout(fileRow);

  // OK and Cancel. Enter means OK wherever the focus is; Esc means Cancel.
  auto* buttons = new QHBoxLayout;
  ButtonOk = new QPushButton(QStringLiteral("OK"), this);
  ButtonCancel = new QPushButton(QStringLiteral("Отмена"), this);
  ButtonOk->setDefault(true);
  // Push buttons in a dialog are auto-default unless told otherwise, and one that has the focus
  // would then take Enter away from OK.
  for (QPushButton* button : {ButtonBrowse, ButtonCancel}) button->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(ButtonOk);
  buttons->addWidget(ButtonCancel);
  layout->addLayout(buttons);

  // Checked before idToggled is connected, so FormatChosen does not run for the format the dialog
  // opens with.
  FormatButton(choices.format)->setChecked(true);
  for (QLineEdit* edit : NumberEdits()) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &ExportDialog::Update);
  }
  // The combos for paper and DXF are not connected: their values do not enter the plan and are
  // read when the file is written or the choices are kept.
  connect(ComboMarks, &QComboBox::currentIndexChanged, this, &ExportDialog::Update);
  // A switch between formats toggles two buttons, the old one off and the new one on. The test
  // lets the new one alone through, so the path is changed once.
  connect(formats_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) FormatChosen(static_cast<exporter::FileFormat>(id));
  });
  // One of the pair is enough: the buttons exclude each other, so choosing either one toggles
  // PiecesByCount.
  connect(PiecesByCount, &QRadioButton::toggled, this, &ExportDialog::Update);
  connect(EditFile, &QLineEdit::textChanged, this, &ExportDialog::Update);
  connect(ButtonBrowse, &QPushButton::clicked, this, &ExportDialog::Browse);
  connect(ButtonOk, &QPushButton::clicked, this, &ExportDialog::accept);
  connect(ButtonCancel, &QPushButton::clicked, this, &ExportDialog::reject);
  Update();
  FormatButton(choices.format)->setFocus();
}

// checkedId would be -1 with nothing checked. That does not arise after the constructor has
// checked a button, since an exclusive group does not let the user uncheck it again.
exporter::FileFormat ExportDialog::Format() const {
  return static_cast<exporter::FileFormat>(formats_->checkedId());
}

// The cast holds because formats_ contains nothing but the four radio buttons made in the
// constructor.
QRadioButton* ExportDialog::FormatButton(exporter::FileFormat format) const {
  return static_cast<QRadioButton*>(formats_->button(static_cast<int>(format)));
}

// A field in this list gets the key filter and a new plan on each change of its text. A field
// added here also needs its label in ReasonOf, which otherwise sends its messages to the label of
// the additions.
QList<QLineEdit*> ExportDialog::NumberEdits() const {
  return {EditPieces,  EditSheetWidth,     EditSheetHeight,   EditBendLines,
          EditWeldGap, EditLap,            EditAllowanceLarge, EditAllowanceSmall};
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
  // shownFormat_ is the format the path in EditFile was last made for. If it has not changed, the
  // path is left as the user typed it.
  if (format == shownFormat_) return;
  shownFormat_ = format;
  EditFile->setText(FromUtf8(exporter::PathForFormat(Utf8(EditFile->text()), format)));
  // setText already leads to Update when the path differs. If the new format gives the same path,
  // textChanged is not sent, and this call is what still switches the paper and DXF combos on or
  // off.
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
    // The filter judges one key without seeing the text, so "1.2.3" gets through key by key, and a
    // paste from the context menu sends no key press at all. That is why Update reads and checks
    // the whole text again.
    for (QLineEdit* edit : NumberEdits()) {
      if (watched != edit) continue;
      if (dialogKey || KeyEventPasses(*key)) break;
      ReasonOf(edit)->setText(kKeyRefused);
      // Swallows the key. The text stays as it was, textChanged is not sent, and the note just set
      // remains until the next Update writes the label anew.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Reads the fields in turn into a fresh request while valid collects the refusals. It goes on
// after the first refusal, so each label shows its own state at the same time: a bad piece count
// and a bad bend line count are both named.
void ExportDialog::Update() {
  ComboPaper->setEnabled(Format() == exporter::FileFormat::Template);
  ComboDxfVersion->setEnabled(Format() == exporter::FileFormat::Dxf);
  ComboDxfOutline->setEnabled(Format() == exporter::FileFormat::Dxf);
  const bool bySheet = PiecesBySheet->isChecked();
  EditPieces->setEnabled(!bySheet);
  EditSheetWidth->setEnabled(bySheet);
  EditSheetHeight->setEnabled(bySheet);

  exporter::PatternRequest request;
  request.eccentric = case_.eccentric;
  bool valid = true;

  QString piecesReason;
  // The fields of the mode not chosen are disabled and not read, so a bad number left in them does
  // not block OK. By sheet, options.pieces keeps its default and the request carries a sheet
  // instead.
  if (!bySheet) {
    const pattern::CountReading pieces = pattern::ReadPieces(Utf8(EditPieces->text()));
    piecesReason = CountReason(pieces.refusal, pattern::kMinPieces, pattern::kMaxPieces);
    request.options.pieces = pieces.value;
    valid = valid && pieces.refusal == pattern::Refusal::None;
  }
  LabelPiecesReason->setText(piecesReason);

  QString sheetReason;
  if (bySheet) {
    const pattern::LengthReading width = pattern::ReadSheetSide(Utf8(EditSheetWidth->text()));
    const pattern::LengthReading height = pattern::ReadSheetSide(Utf8(EditSheetHeight->text()));
    // One label serves both sides, so the width is named first, and a bad height appears once the
    // width is right.
    if (width.refusal != pattern::Refusal::None)
      sheetReason = QStringLiteral("ширина: ") + LengthReason(width.refusal);
    else if (height.refusal != pattern::Refusal::None)
      sheetReason = QStringLiteral("высота: ") + LengthReason(height.refusal);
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
  // Each field is read even after a refusal, but the first reason stays: with a bad weld gap and a
  // bad lap the label names the gap, then the lap when the gap is corrected.
  const auto addition = [&](QLineEdit* edit, const QString& name, double most,
                            pattern::LengthReading (*read)(std::string_view)) {
    const pattern::LengthReading reading = read(Utf8(edit->text()));
    if (additionReason.isEmpty()) additionReason = AdditionReason(name, reading.refusal, most);
    return reading.value;
  };
  pattern::Allowances& a = request.allowances;
  a.weldGap = addition(EditWeldGap, QStringLiteral("зазор под сварку"), pattern::kMaxWeldGap,
                       pattern::ReadWeldGap);
  a.lap = addition(EditLap, QStringLiteral("нахлест"), pattern::kMaxLap, pattern::ReadLap);
  a.large = addition(EditAllowanceLarge, QStringLiteral("припуск большой кромки"),
                     pattern::kMaxAllowance, pattern::ReadAllowance);
  a.small = addition(EditAllowanceSmall, QStringLiteral("припуск малой кромки"),
                     pattern::kMaxAllowance, pattern::ReadAllowance);
  a.marks = static_cast<pattern::Marks>(ComboMarks->currentIndex());
  // Checked after the single numbers, so a refused number is named first. A gap of 2 with a lap of
  // 5 is refused here though each is in range; a gap of 2 with a lap of 0 passes.
  if (additionReason.isEmpty() && a.weldGap != 0 && a.lap != 0) additionReason = kGapAndLap;
  LabelAllowancesReason->setText(additionReason);
  valid = valid && additionReason.isEmpty();

  // The printed files list the pattern once the choices differ from the
  // whole development without bend lines, as kvo-razv's do once a pattern
  // option is given.
  request.listed = bySheet || request.options.pieces != pattern::kMinPieces ||
                   request.options.bendLines != pattern::kMinBendLines || a.Any();

  // The old plan goes first, so refused input leaves none behind. request_ is replaced only
  // together with plan_, which keeps the two a matching pair for accept.
  plan_.reset();
  if (valid) {
    request_ = request;
    plan_ = exporter::PlanPattern(case_.development, request);
    if (plan_->status == exporter::PlannedPattern::Status::Built) {
      QStringList lines;
      for (const std::string& line : exporter::PatternSummary(*plan_)) lines << FromUtf8(line);
      LabelResult->setText(lines.join(QLatin1Char('\n')));
    } else {
      // Numbers that are each valid may still give no pattern; the planner's own message then
      // takes the place of the summary, and OK stays disabled.
      LabelResult->setText(DisplayText(FromUtf8(plan_->message)));
    }
  } else {
    LabelResult->setText(QStringLiteral("Раскрой не рассчитан: исправьте число."));
  }
  // accept takes this enabled state as its proof that plan_ holds a built pattern, so the
  // condition must not be loosened without changing accept too.
  ButtonOk->setEnabled(plan_ && plan_->status == exporter::PlannedPattern::Status::Built &&
                       !EditFile->text().isEmpty());
}

void ExportDialog::Browse() {
  const exporter::FileFormat format = Format();
  // The extension comes with its point, which mid(1) takes off: ".dxf" gives the filter "DXF
  // (*.dxf)" and the default suffix "dxf".
  const QString extension = QString::fromLatin1(exporter::FileExtension(format));
  QFileDialog dialog(this, QStringLiteral("Сохранить как"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(extension.mid(1).toUpper() + QStringLiteral(" (*") + extension +
                       QLatin1Char(')'));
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
  // Plans again from the fields as they stand now, then uses the state of OK as the guard for
  // dereferencing plan_ below.
  Update();
  if (!ButtonOk->isEnabled()) return;
  const QString path = EditFile->text();
  const std::filesystem::path file(Utf8(path));
  // Catches a path that ends in a separator, such as "out/", which is not empty and so passed the
  // test in Update.
  if (file.filename().empty()) {
    messages_.Error(QStringLiteral("Не указано имя файла: \"") + path + QStringLiteral("\"."));
    return;
  }
  // The question is asked for an existing, writable, ordinary file, unless Browse has already
  // confirmed this very path. The comparison is by whole text, so editing the path after browsing
  // brings the question back.
  const QFileInfo existing(path);
  // A read-only file is never replaced: the writer refuses it and says so.
  if (existing.exists() && existing.isFile() && HasWritePermission(existing) &&
      path != confirmed_) {
    if (!messages_.Question(QStringLiteral("Файл \"") + FileNameOf(path) +
                            QStringLiteral("\" уже существует.\rЗаменить его?")))
      return;
  }
  // A failure is shown and the dialog stays open with its fields untouched, so the user can choose
  // another path. CommandError brings the text of its own box; other exceptions have their message
  // wrapped by ErrorBoxText.
  try {
    const auto paper = static_cast<exporter::Paper>(ComboPaper->currentData().toInt());
    exporter::WriteCaseFile({Format(), file, paper, ChosenDxf()}, case_.development, case_.texts, request_,
                            *plan_);
  } catch (const calc::CommandError& error) {
    messages_.Error(FromUtf8(error.BoxText()));
    return;
  } catch (const std::exception& error) {
    messages_.Error(FromUtf8(calc::ErrorBoxText(error.what())));
    return;
  }
  // Reached after a successful write alone: the folder is remembered here and not in Keep, so a
  // cancelled dialog does not change where the next one starts.
  written_ = path;
  choices_.folder = QFileInfo(path).absolutePath();
  QDialog::accept();
}

// QDialog's accept and reject both end in done, so overriding it catches OK, Cancel and Esc in one
// place, before the dialog closes.
void ExportDialog::done(int result) {
  Keep();
  QDialog::done(result);
}

// Number fields are kept as typed, even when refused; an unfinished number comes back at the next
// opening with its reason beside it.
void ExportDialog::Keep() {
  choices_.format = Format();
  choices_.fitToSheet = PiecesBySheet->isChecked();
  choices_.pieces = EditPieces->text();
  choices_.sheetWidth = EditSheetWidth->text();
  choices_.sheetHeight = EditSheetHeight->text();
  choices_.bendLines = EditBendLines->text();
  choices_.paper = static_cast<exporter::Paper>(ComboPaper->currentData().toInt());
  choices_.weldGap = EditWeldGap->text();
  choices_.lap = EditLap->text();
  choices_.allowanceLarge = EditAllowanceLarge->text();
  choices_.allowanceSmall = EditAllowanceSmall->text();
  choices_.marks = static_cast<pattern::Marks>(ComboMarks->currentIndex());
  choices_.dxf = ChosenDxf();
}

}  // namespace ui
