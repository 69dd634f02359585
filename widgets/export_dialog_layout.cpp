// The export dialog's controls and their layout, built box by box.

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <algorithm>

#include "pattern/sheets.h"
#include "widgets/export_dialog.h"
#include "widgets/export_dialog_parts.h"
#include "widgets/units_choice.h"
#include "widgets/window_keys.h"

namespace ui {

using namespace export_dialog;

// The units of every length typed and shown here: the user's choice,
// shared with the windows.
void ExportDialog::MakeUnitsRow(QVBoxLayout* layout) {
  auto* unitsRow = new QHBoxLayout;
  auto* unitsName =
      new QLabel(QCoreApplication::translate("ui::ExportDialog", "&Единицы длины:"), this);
  // The combo is made before the label gets its buddy, because setBuddy() needs the widget that
  // the label's shortcut will focus.
  ComboUnits = MakeUnitsCombo(units_, this);
  unitsName->setBuddy(ComboUnits);
  unitsRow->addWidget(unitsName);
  unitsRow->addWidget(ComboUnits);
  unitsRow->addStretch(1);
  // Each box method that takes this layout appends its part at the end, so the order in which
  // those methods are called is the dialog's order from top to bottom.
  layout->addLayout(unitsRow);
}

// Format, in two columns, with the template's paper.
void ExportDialog::MakeFormatBox(QVBoxLayout* layout, const ExportChoices& choices) {
  auto* formatBox = new QGroupBox(QCoreApplication::translate("ui::ExportDialog", "Формат"), this);
  auto* formatLayout = new QGridLayout(formatBox);
  // The group is a member so that the chosen format can be read from it as one value. This method
  // checks none of its buttons.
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
  // A button's id in the group is its format's enum value, so checkedId() converts straight back
  // to a FileFormat; it is -1 while no button is checked. A new format needs its own button and id
  // here.
  formats_->addButton(FormatDxf, static_cast<int>(exporter::FileFormat::Dxf));
  formats_->addButton(FormatSvg, static_cast<int>(exporter::FileFormat::Svg));
  formats_->addButton(FormatTemplate, static_cast<int>(exporter::FileFormat::Template));
  formats_->addButton(FormatJobSheet, static_cast<int>(exporter::FileFormat::JobSheet));
  // Column 0 holds the two drawing formats and column 1 the two PDFs. The paper row goes in column
  // 1 too, at row 2, so that it stands under the PDFs.
  formatLayout->addWidget(FormatDxf, 0, 0);
  formatLayout->addWidget(FormatSvg, 1, 0);
  formatLayout->addWidget(FormatTemplate, 0, 1);
  formatLayout->addWidget(FormatJobSheet, 1, 1);
  auto* paperRow = new QHBoxLayout;
  auto* paperName = new QLabel(
      QCoreApplication::translate("ui::ExportDialog", "&Бумага для шаблона:"), formatBox);
  paperRow->addWidget(paperName);
  ComboPaper = new QComboBox(formatBox);
  // The name is spelled out again without the ampersand, which in the visible label only marks the
  // shortcut letter.
  ComboPaper->setAccessibleName(
      QCoreApplication::translate("ui::ExportDialog", "Бумага для шаблона"));
  paperName->setBuddy(ComboPaper);
  // The item's data is the enum value, so the order of this list may change without touching the
  // code that reads the paper.
  for (exporter::Paper paper : {exporter::Paper::A4, exporter::Paper::A3, exporter::Paper::Letter})
    ComboPaper->addItem(QString::fromLatin1(exporter::PaperName(paper)), static_cast<int>(paper));
  // The paper is looked up by its data and not by position. findData() gives -1 for a paper that
  // the list above lacks, and the combo would then show nothing, so a new paper must be added to
  // that list.
  ComboPaper->setCurrentIndex(ComboPaper->findData(static_cast<int>(choices.paper)));
  paperRow->addWidget(ComboPaper);
  paperRow->addStretch(1);
  formatLayout->addLayout(paperRow, 2, 1);
  layout->addWidget(formatBox);
}

// Pieces, or the sheet they are fitted to; the pattern in words; bend lines.
void ExportDialog::MakePiecesBox(QVBoxLayout* layout, const ExportChoices& choices,
                                 const ExportChoices& shown, const QFontMetrics& metrics) {
  auto* piecesBox = new QGroupBox(QCoreApplication::translate("ui::ExportDialog", "Раскрой"), this);
  auto* grid = new QGridLayout(piecesBox);
  // No member keeps this group: the dialog owns it as its parent, and it lives on after this
  // method to keep the two modes exclusive. Its buttons get no ids, so the mode is read from the
  // radio buttons themselves.
  auto* piecesMode = new QButtonGroup(this);

  // The third argument tells translators which «на» this is. The word alone says nothing to a
  // screen reader, hence the full accessible name below.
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
  // The word is picked from the starting count, and the label is made as wide as the widest of the
  // forms for 1, 2 and 5. Going from 5 to 1 therefore does not shift the reason beside it.
  LabelPiecesWord = MakePiecesWordLabel(choices.pieces, metrics, piecesBox);
  // One text is enough to measure here: CountReason gives the same sentence for every refusal
  // except None, which gives an empty one. The refused key's message is added by FitReasonLabel.
  LabelPiecesReason = MakeReasonLabel(
      piecesBox, QCoreApplication::translate("ui::ExportDialog", "Замечание к числу частей"),
      {CountReason(plan::Refusal::OutOfRange, pattern::kMinPieces, pattern::kMaxPieces)});
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(EditPieces);
  countRow->addWidget(LabelPiecesWord);
  countRow->addWidget(LabelPiecesReason, 1);
  grid->addWidget(PiecesByCount, 0, 0);
  grid->addLayout(countRow, 0, 1);

  PiecesBySheet = new QRadioButton(
      QCoreApplication::translate("ui::ExportDialog", "подобрать по листу"), piecesBox);
  // Texts that are lengths come from `shown`, while counts and modes come from `choices`. A new
  // field has to keep to this split.
  EditSheetWidth = MakeNumberEdit(shown.sheetWidth, 70, piecesBox);

  EditSheetHeight = MakeNumberEdit(shown.sheetHeight, 70, piecesBox);
  // With an empty list the label is only as wide as the refused key's message, so it has to be
  // fitted again once the units are known.
  LabelSheetReason = MakeReasonLabel(
      piecesBox, QCoreApplication::translate("ui::ExportDialog", "Замечание к размерам листа"),
      {});  // fitted by ShowUnits
  auto* sheetRow = new QHBoxLayout;
  sheetRow->addWidget(EditSheetWidth);
  sheetRow->addWidget(new QLabel(QStringLiteral("×"), piecesBox));
  sheetRow->addWidget(EditSheetHeight);
  // MakeUnitLabel returns the label empty, with room for the wider of the two unit names; its text
  // is set later. This one has its own member and is not put in additionUnits_.
  LabelSheetUnit = MakeUnitLabel(piecesBox);
  LabelSheetUnit->setAccessibleDescription(
      QCoreApplication::translate("ui::ExportDialog", "Единица размеров листа"));
  sheetRow->addWidget(LabelSheetUnit);
  // The quantity is added between the unit and the reason, so this call has to stay before the
  // reason's addWidget().
  MakeQuantity(sheetRow, piecesBox, choices);
  sheetRow->addWidget(LabelSheetReason, 1);
  grid->addWidget(PiecesBySheet, 1, 0);
  // Its reason runs on under the courses and the gap.
  grid->addLayout(sheetRow, 1, 1, 1, 3);
  piecesMode->addButton(PiecesByCount);
  piecesMode->addButton(PiecesBySheet);
  (choices.fitToSheet ? PiecesBySheet : PiecesByCount)->setChecked(true);

  // A column span of -1 reaches the grid's last column, so the result also runs under columns 2
  // and 3, which are filled only afterwards.
  grid->addWidget(MakeResultArea(piecesBox, metrics), 2, 0, 1, -1);

  EditBendLines = MakeNumberEdit(choices.bendLines, 60, piecesBox);
  EditBendLines->setAccessibleName(
      QCoreApplication::translate("ui::ExportDialog", "Линий гиба на часть"));
  EditBendLines->setToolTip(QCoreApplication::translate(
                                "ui::ExportDialog", "Линий гиба на часть: целое число от %1 до %2")
                                .arg(pattern::kMinBendLines)
                                .arg(pattern::kMaxBendLines));
  LabelBendLinesReason = MakeReasonLabel(
      piecesBox, QCoreApplication::translate("ui::ExportDialog", "Замечание к линиям гиба"),
      {CountReason(plan::Refusal::OutOfRange, pattern::kMinBendLines, pattern::kMaxBendLines)});
  auto* bendRow = new QHBoxLayout;
  bendRow->addWidget(EditBendLines);
  bendRow->addWidget(LabelBendLinesReason, 1);
  auto* bendName = new QLabel(
      QCoreApplication::translate("ui::ExportDialog", "&Линий гиба на часть:"), piecesBox);
  bendName->setBuddy(EditBendLines);
  // The bend lines take columns 0 and 1 of row 3; columns 2 and 3 are left for the gap between
  // blanks.
  grid->addWidget(bendName, 3, 0);
  grid->addLayout(bendRow, 3, 1);
  // This comes after EditPieces is made, because the Tab order set there starts from that field.
  MakeCoursesAndGap(grid, choices, shown);
  layout->addWidget(piecesBox);
}

// How many of the whole reducer are nested on the sheets: beside the
// sheet's sides, for a sheet fit as they are. Its refusal is named where
// theirs are, after it.
void ExportDialog::MakeQuantity(QHBoxLayout* sheetRow, QWidget* box, const ExportChoices& choices) {
  auto* name = new QLabel(QCoreApplication::translate("ui::ExportDialog", "Коли&чество:"), box);
  EditQuantity = MakeNumberEdit(choices.quantity, 50, box);
  // QLabel::text() still holds the ampersand of the shortcut, so it is stripped before a screen
  // reader gets the name.
  EditQuantity->setAccessibleName(WithoutMnemonic(name->text()));
  EditQuantity->setToolTip(
      QCoreApplication::translate("ui::ExportDialog", "Количество: целое число от %1 до %2")
          .arg(plan::kMinQuantity)
          .arg(plan::kMaxQuantity));
  name->setBuddy(EditQuantity);
  // The space sets the quantity apart from the sheet's unit, which would otherwise read as
  // belonging to it.
  sheetRow->addSpacing(12);
  sheetRow->addWidget(name);
  sheetRow->addWidget(EditQuantity);
}

// Fills columns 2 and 3 of the pieces grid: the courses in row 0, beside the number of pieces, and
// the gap in row 3, beside the bend lines. The grid must already be set on its box, which is taken
// from it as the parent of the new widgets.
void ExportDialog::MakeCoursesAndGap(QGridLayout* grid, const ExportChoices& choices,
                                     const ExportChoices& shown) {
  QWidget* box = grid->parentWidget();
  auto* coursesName = new QLabel(QCoreApplication::translate("ui::ExportDialog", "К&урсов:"), box);
  ComboCourses = new QComboBox(box);
  ComboCourses->setAccessibleName(WithoutMnemonic(coursesName->text()));
  // «авто»: the sheet fit chooses them, and without a sheet there is one.
  ComboCourses->addItem(QCoreApplication::translate("ui::ExportDialog", "авто", "courses"),
                        QString());
  // The data is the number as text, the same kind of value that «авто» carries as an empty string,
  // so a single findData() covers both.
  for (int n = pattern::kMinCourses; n <= pattern::kMaxCourses; ++n)
    ComboCourses->addItem(QString::number(n), QString::number(n));
  // For a value that is not in the list findData() returns -1, which would leave the combo blank;
  // max() turns it into 0, the «авто» item.
  ComboCourses->setCurrentIndex(std::max(0, ComboCourses->findData(choices.courses)));
  coursesName->setBuddy(ComboCourses);
  grid->addWidget(coursesName, 0, 2);
  auto* coursesRow = new QHBoxLayout;
  coursesRow->addWidget(ComboCourses);
  coursesRow->addStretch(1);
  grid->addLayout(coursesRow, 0, 3);
  // In the Tab order where it stands: after the number of pieces.
  setTabOrder(EditPieces, ComboCourses);

  EditGap = MakeLengthRow(
      grid, QCoreApplication::translate("ui::ExportDialog", "Зазор между за&готовками:"), shown.gap,
      3, 2);
}

// Puts the name in `column` and the field together with its unit in the one cell after it, so a
// row takes two columns where addNumber in the additions box takes three. The caller keeps the
// returned field. The grid must already be set on a widget, or the new widgets would have no
// parent.
QLineEdit* ExportDialog::MakeLengthRow(QGridLayout* grid, const QString& label, const QString& text,
                                       int row, int column) {
  QWidget* box = grid->parentWidget();
  auto* name = new QLabel(label, box);
  QLineEdit* edit = MakeNumberEdit(text, 60, box);
  edit->setAccessibleName(WithoutMnemonic(label));
  name->setBuddy(edit);
  auto* fieldRow = new QHBoxLayout;
  fieldRow->addWidget(edit);
  auto* unit = MakeUnitLabel(box);
  // No member names this label and it starts empty, so the list is the way to reach it when the
  // unit's text is set. The gap's unit is listed here too, although it stands in the pieces box.
  additionUnits_ << unit;
  fieldRow->addWidget(unit);
  fieldRow->addStretch(1);
  grid->addWidget(name, row, column);
  grid->addLayout(fieldRow, row, column + 1);
  return edit;
}

// The pattern in words, in a box of a fixed height: the dialog keeps its
// size whatever the text (a text longer than the box scrolls in it).
QScrollArea* ExportDialog::MakeResultArea(QWidget* box, const QFontMetrics& metrics) {
  // Made without a parent: setWidget() below hands it to the scroll area, which then owns it.
  LabelResult = new QLabel;
  LabelResult->setAccessibleDescription(
      QCoreApplication::translate("ui::ExportDialog", "Итог раскроя"));
  // Plain text keeps a character such as < from being taken for markup.
  LabelResult->setTextFormat(Qt::PlainText);
  LabelResult->setWordWrap(true);
  LabelResult->setMargin(4);
  LabelResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ResultArea = new QScrollArea(box);
  ResultArea->setWidget(LabelResult);
  // The label follows the width of the area, so its words wrap there; that is why no horizontal
  // scroll bar is needed.
  ResultArea->setWidgetResizable(true);
  ResultArea->setFrameShape(QFrame::StyledPanel);
  ResultArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab passes over the area, which holds nothing to type in.
  ResultArea->setFocusPolicy(Qt::NoFocus);
  ResultArea->setMinimumWidth(520);
  // The margin and the frame are read back here, so both must be set before this line. With a line
  // spacing of 16, a margin of 4 and a frame of 1, nine lines give 9 * 16 + 2 * 4 + 2 * 1 = 154
  // pixels.
  ResultArea->setFixedHeight(kResultLines * metrics.lineSpacing() + 2 * LabelResult->margin() +
                             2 * ResultArea->frameWidth());
  return ResultArea;
}

// What the shop adds before cutting, and the DXF's form.
void ExportDialog::MakeAdditionsBox(QVBoxLayout* layout, const ExportChoices& choices,
                                    const ExportChoices& shown) {
  auto* additionsBox =
      new QGroupBox(QCoreApplication::translate("ui::ExportDialog", "Припуски и метки"), this);
  auto* additions = new QGridLayout(additionsBox);
  // Each number takes three columns: name, field and unit. Groups therefore start at columns 0 and
  // 3, and the third group, with the margin and two of the DXF combos, starts at 6.
  const auto addNumber = [&](const QString& label, const QString& text, int row, int column) {
    auto* name = new QLabel(label, additionsBox);
    QLineEdit* edit = MakeNumberEdit(text, 60, additionsBox);
    edit->setAccessibleName(WithoutMnemonic(label));
    name->setBuddy(edit);
    additions->addWidget(name, row, column);
    additions->addWidget(edit, row, column + 1);
    auto* unit = MakeUnitLabel(additionsBox);
    additionUnits_ << unit;
    additions->addWidget(unit, row, column + 2);
    return edit;
  };
  EditWeldGap = addNumber(QCoreApplication::translate("ui::ExportDialog", "&Зазор под сварку:"),
                          shown.weldGap, 0, 0);
  EditLap =
      addNumber(QCoreApplication::translate("ui::ExportDialog", "&Нахлест:"), shown.lap, 0, 3);
  // Called between the two rows of numbers because Qt's default Tab order is the order of
  // creation: Tab goes along row 0 to the margin before it enters row 1.
  MakeSheetMargin(additions, shown);
  EditAllowanceLarge =
      addNumber(QCoreApplication::translate("ui::ExportDialog", "&Припуск большой кромки:"),
                shown.allowanceLarge, 1, 0);
  EditAllowanceSmall =
      addNumber(QCoreApplication::translate("ui::ExportDialog", "Припуск &малой кромки:"),
                shown.allowanceSmall, 1, 3);
  additions->setColumnMinimumWidth(2, 30);
  // One label serves all the numbers here and the gap between blanks as well. AdditionReasons
  // lists 13 texts for a unit: the weld gap with a lap, and two refusals for each of six names.
  LabelAllowancesReason = MakeReasonLabel(
      additionsBox,
      QCoreApplication::translate("ui::ExportDialog",
                                  "Замечание к припускам, нахлесту, зазору и полю листа"),
      {});  // fitted by ShowUnits
  additions->addWidget(LabelAllowancesReason, 2, 0, 1, -1);
  // `span` lets a combo cover the field and unit columns of the numbers above it: 2 in the groups
  // at columns 0 and 3, and 1 in the last group, which has no separate unit column.
  const auto addCombo = [&](const QString& label, const QStringList& items, int row, int column,
                            int span) {
    auto* name = new QLabel(label, additionsBox);
    auto* combo = new QComboBox(additionsBox);
    combo->addItems(items);
    combo->setAccessibleName(WithoutMnemonic(label));
    name->setBuddy(combo);
    additions->addWidget(name, row, column);
    additions->addWidget(combo, row, column + 1, 1, span);
    return combo;
  };
  ComboMarks = addCombo(QCoreApplication::translate("ui::ExportDialog", "Ме&тки совмещения:"),
                        {QCoreApplication::translate("ui::ExportDialog", "нет", "match marks"),
                         QCoreApplication::translate("ui::ExportDialog", "риски"),
                         QCoreApplication::translate("ui::ExportDialog", "надрезы")},
                        3, 0, 2);
  // The index is the enum value itself, so the three items must stay in the order of the enum
  // behind choices.marks.
  ComboMarks->setCurrentIndex(static_cast<int>(choices.marks));
  ComboDxfVersion = addCombo(QCoreApplication::translate("ui::ExportDialog", "&Версия DXF:"),
                             {QStringLiteral("2000"), QStringLiteral("R12")}, 3, 3, 2);
  // The DXF combos compare with one named value instead: that value selects item 1 and anything
  // else item 0. Here only the order of the items matters, not the numbers of the enum.
  ComboDxfVersion->setCurrentIndex(choices.dxf.version == exporter::DxfVersion::R12 ? 1 : 0);
  ComboDxfOutline = addCombo(QCoreApplication::translate("ui::ExportDialog", "&Контур в DXF:"),
                             {QCoreApplication::translate("ui::ExportDialog", "дуги и отрезки"),
                              QCoreApplication::translate("ui::ExportDialog", "одна полилиния")},
                             3, 6, 1);
  ComboDxfOutline->setCurrentIndex(choices.dxf.outline == exporter::OutlineStyle::Polyline ? 1 : 0);
  // Above the outline's combo, in the columns the numbers leave free: the
  // dialog keeps its height.
  ComboDxfLayers = addCombo(QCoreApplication::translate("ui::ExportDialog", "&Слои DXF:"),
                            {QCoreApplication::translate("ui::ExportDialog", "все", "DXF layers"),
                             QCoreApplication::translate("ui::ExportDialog", "только резка")},
                            1, 6, 1);
  ComboDxfLayers->setCurrentIndex(choices.dxf.layers == exporter::DxfLayers::Cut ? 1 : 0);
  layout->addWidget(additionsBox);
}

// The sheet's margin, for a sheet fit only, in the columns of the DXF's
// combos, which leave the first row free: the dialog keeps its size.
void ExportDialog::MakeSheetMargin(QGridLayout* additions, const ExportChoices& shown) {
  // MakeLengthRow keeps the field and its unit in one cell, column 7, above the combo of the DXF
  // layers. With addNumber the unit would need a further column and widen the grid.
  EditSheetMargin =
      MakeLengthRow(additions, QCoreApplication::translate("ui::ExportDialog", "Поле л&иста:"),
                    shown.sheetMargin, 0, 6);
}

// The file, OK and Cancel, and the note of where the last file went.
void ExportDialog::MakeFileAndButtons(QVBoxLayout* layout, const ExportChoices& choices,
                                      const QFontMetrics& metrics) {
  auto* fileRow = new QHBoxLayout;
  auto* fileName = new QLabel(QCoreApplication::translate("ui::ExportDialog", "&Файл:"), this);
  fileRow->addWidget(fileName);
  // Without a folder in the choices the file is offered in the process's current directory.
  const QString folder = choices.folder.isEmpty() ? QDir::currentPath() : choices.folder;
  // filePath() only joins the two and checks nothing on disk: folder "/work" and name "a.dxf" give
  // "/work/a.dxf". The suggested name depends on the format and the units, so units_ must be set
  // by now.
  EditFile = new QLineEdit(QDir(folder).filePath(SuggestedName(choices.format, units_)), this);
  EditFile->setMinimumWidth(420);
  EditFile->setAccessibleName(QCoreApplication::translate("ui::ExportDialog", "Файл"));
  fileName->setBuddy(EditFile);
  ButtonBrowse = new QPushButton(QCoreApplication::translate("ui::ExportDialog", "&Обзор…"), this);
  fileRow->addWidget(EditFile, 1);
  fileRow->addWidget(ButtonBrowse);
  layout->addLayout(fileRow);

  // Stop (while a sheet fit nests), OK and Cancel. Enter means OK wherever
  // the focus is; Esc means Cancel.
  auto* buttons = new QHBoxLayout;
  ButtonStop = new QPushButton(QCoreApplication::translate("ui::ExportDialog", "Стоп"), this);
  ButtonStop->setToolTip(QCoreApplication::translate(
      "ui::ExportDialog", "Остановить раскладку: берется лучший результат, найденный до сих пор"));
  // Its room is kept while it is hidden: nothing moves when it shows.
  QSizePolicy stopPolicy = ButtonStop->sizePolicy();
  stopPolicy.setRetainSizeWhenHidden(true);
  ButtonStop->setSizePolicy(stopPolicy);
  ButtonStop->hide();
  ButtonOk = new QPushButton(QStringLiteral("OK"), this);
  ButtonCancel = new QPushButton(QCoreApplication::translate("ui::ExportDialog", "Отмена"), this);
  ButtonOk->setDefault(true);
  // In a QDialog a push button is auto-default, and Enter would press whichever of these had the
  // focus. With that off, OK stays the default button.
  for (QPushButton* button : {ButtonBrowse, ButtonStop, ButtonCancel})
    button->setAutoDefault(false);
  buttons->addWidget(ButtonStop);
  // The stretch keeps Stop at the left edge, away from OK and Cancel at the right.
  buttons->addStretch(1);
  buttons->addWidget(ButtonOk);
  buttons->addWidget(ButtonCancel);
  layout->addLayout(buttons);

  // Where the last file went, in room kept for it from the start.
  // The path wraps inside its words without anything put into it, so that
  // it is copied and read as written.
  LabelWritten = new WrappedText(this);
  LabelWritten->setObjectName(QStringLiteral("LabelWritten"));
  LabelWritten->setAccessibleDescription(
      QCoreApplication::translate("ui::ExportDialog", "Записанный файл"));
  // The height is fixed at two lines, whether the note is empty or holds a long path, so that
  // showing it does not resize the dialog.
  LabelWritten->setFixedHeight(kWrittenLines * metrics.lineSpacing());
  layout->addWidget(LabelWritten);
}

}  // namespace ui
