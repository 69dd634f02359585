// The export dialog driven through its widgets, and the window's export
// button. Files are compared with what kvo-razv writes for the same options.

#include "widgets/export_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMutex>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>
#include <QThread>
#include <QWaitCondition>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calc/calculate.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "export/case_export.h"
#include "plan/refusal_words.h"
#include "accessible_names.h"
#include "eccentric/eccentric.h"
#include "export_dialog_fixture.h"
#include "keyboard.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "ui/form1.h"
#include "widgets/messages.h"
#include "i18n/language.h"

using ui::ExportDialog;

using namespace export_dialog_test;

class ExportDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void Defaults();
  void QtTextsAreRussian();
  void NameFollowsFormat_data();
  void NameFollowsFormat();
  void ResultsOfThePatternModel_data();
  void ResultsOfThePatternModel();
  void BendAngleSaidOnceWhenTheFoldsAreEqual_data();
  void BendAngleSaidOnceWhenTheFoldsAreEqual();
  void RefusedNumbers_data();
  void RefusedNumbers();
  void AdditionsAreCheckedAndKept();
  void RefusedKeyNamedBesideItsField();
  void CommaTypesThePoint();
  void CoursesGapAndSheetMargin();
  void UnitsKeepTheDialogsWidth();
  void PiecesWordFollowsTheNumber_data();
  void PiecesWordFollowsTheNumber();
  void ResultKeepsTheDialogsSize();
  void PatternIsWorkedOutOffTheUserInterfaceThread();
  void NestingLeavesTheEventLoopRunning();
  void NestingStops_data();
  void NestingStops();
  void QuantityIsKeptForTheNextOpening();
  void CancelDiscardsWhatOkDidNotWrite_data();
  void CancelDiscardsWhatOkDidNotWrite();
  void AccessibleNames();
  void FailedWriteKeepsTheDialogOpen_data();
  void FailedWriteKeepsTheDialogOpen();
  void WrittenPathIsCopiedAsWritten_data();
  void WrittenPathIsCopiedAsWritten();
  void TemplateOfTooManyPagesKeepsTheDialogOpen();
  void ReplacingAsksFirst();
  void EnterIsOkEscapeIsCancel();
  void MnemonicsOnEitherLayout_data();
  void MnemonicsOnEitherLayout();
  void BrowseChoosesThePath();
  void RealReplaceQuestion_data();
  void RealReplaceQuestion();
  void FilesEqualKvoRazvs_data();
  void FilesEqualKvoRazvs();

  void ButtonInTheWindow();
  void ExportFromTheWindowKeepsChoices();
};

void ExportDialogTest::Defaults() {
  Dialog t;
  ExportDialog& d = *t.d;
  QVERIFY(d.isModal());
  QVERIFY(FormatDxf(d)->isChecked());
  for (QRadioButton* other : {FormatSvg(d), FormatTemplate(d), FormatJobSheet(d)})
    QVERIFY(!other->isChecked());
  QCOMPARE(FormatDxf(d)->text(), Q("DXF — для резки на станке с ЧПУ"));
  QCOMPARE(FormatSvg(d)->text(), Q("SVG — для лазера и графических программ"));
  QCOMPARE(FormatTemplate(d)->text(), Q("PDF — шаблон в натуральную величину"));
  QCOMPARE(FormatJobSheet(d)->text(), Q("PDF — карта раскроя"));
  QCOMPARE(ComboPaper(d)->count(), 3);
  QCOMPARE(ComboPaper(d)->currentText(), QStringLiteral("A4"));
  QCOMPARE(ComboPaper(d)->itemText(1), QStringLiteral("A3"));
  QCOMPARE(ComboPaper(d)->itemText(2), QStringLiteral("Letter"));
  // The paper is the template's alone.
  QVERIFY(!ComboPaper(d)->isEnabled());
  FormatTemplate(d)->click();
  QVERIFY(ComboPaper(d)->isEnabled());
  FormatJobSheet(d)->click();
  QVERIFY(!ComboPaper(d)->isEnabled());
  FormatDxf(d)->click();
  t.Settle();
  QVERIFY(PiecesByCount(d)->isChecked());
  QCOMPARE(EditPieces(d)->text(), QStringLiteral("1"));
  QVERIFY(EditPieces(d)->isEnabled());
  QCOMPARE(EditSheetWidth(d)->text(), QStringLiteral("1250"));
  QCOMPARE(EditSheetHeight(d)->text(), QStringLiteral("2500"));
  QVERIFY(!EditSheetWidth(d)->isEnabled());
  QVERIFY(!EditSheetHeight(d)->isEnabled());
  // One of the reducer, for a sheet fit only; stop only while one nests.
  QCOMPARE(EditQuantity(d)->text(), QStringLiteral("1"));
  QVERIFY(!EditQuantity(d)->isEnabled());
  QVERIFY(ButtonStop(d)->isHidden());
  QCOMPARE(EditBendLines(d)->text(), QStringLiteral("0"));
  QCOMPARE(EditFile(d)->text(), QDir(QDir::currentPath()).filePath("400x200x300x0.5.dxf"));
  for (QLabel* reason : {LabelPiecesReason(d), LabelSheetReason(d), LabelBendLinesReason(d)})
    QVERIFY(reason->text().isEmpty());
  QVERIFY(ButtonOk(d)->isEnabled());
  QVERIFY(ButtonOk(d)->isDefault());
  QVERIFY(!ButtonBrowse(d)->autoDefault());
  QVERIFY(!ButtonCancel(d)->autoDefault());
  QCOMPARE(ButtonBrowse(d)->text(), Q("&Обзор…"));
  QCOMPARE(ButtonCancel(d)->text(), Q("Отмена"));
  QVERIFY(LabelWritten(d)->text().isEmpty());
  // One whole development.
  QVERIFY(d.CurrentPlan() && d.CurrentPlan()->status == plan::PlannedPattern::Status::Built);
  QCOMPARE(d.CurrentPlan()->drawing.pieces.size(), size_t{1});
  QVERIFY(LabelResult(d)->text().startsWith(Q("Частей: 1, угол части: ")));
  QVERIFY(d.WrittenFile().isEmpty());
  QVERIFY(t.messages.shown.empty());
}

void ExportDialogTest::NameFollowsFormat_data() {
  QTest::addColumn<QString>("typed");  // empty: the name the dialog gives
  QTest::addColumn<QString>("svg");    // the name after choosing SVG
  QTest::addColumn<QString>("temp");   // the template
  QTest::addColumn<QString>("job");    // the job sheet
  QTest::addColumn<QString>("dxf");    // and after choosing DXF again
  QTest::newRow("prefilled") << ""
                             << "400x200x300x0.5.svg"
                             << "400x200x300x0.5_template.pdf"
                             << "400x200x300x0.5_job.pdf"
                             << "400x200x300x0.5.dxf";
  // The dialog's name in a folder of the user's: the folder stays.
  QTest::newRow("prefilled name in another folder") << "cut/400x200x300x0.5.dxf"
                                                    << "cut/400x200x300x0.5.svg"
                                                    << "cut/400x200x300x0.5_template.pdf"
                                                    << "cut/400x200x300x0.5_job.pdf"
                                                    << "cut/400x200x300x0.5.dxf";
  QTest::newRow("typed with capitals") << "cut/part.DXF"
                                       << "cut/part.svg"
                                       << "cut/part.pdf"
                                       << "cut/part.pdf"
                                       << "cut/part.dxf";
  QTest::newRow("typed without extension") << "cut/400x200"
                                           << "cut/400x200.svg"
                                           << "cut/400x200.pdf"
                                           << "cut/400x200.pdf"
                                           << "cut/400x200.dxf";
  QTest::newRow("other extension kept") << "part.txt"
                                        << "part.txt.svg"
                                        << "part.txt.pdf"
                                        << "part.txt.pdf"
                                        << "part.txt.dxf";
}

void ExportDialogTest::NameFollowsFormat() {
  QFETCH(QString, typed);
  QFETCH(QString, svg);
  QFETCH(QString, temp);
  QFETCH(QString, job);
  QFETCH(QString, dxf);
  Dialog t;
  ExportDialog& d = *t.d;
  const QString folder = typed.isEmpty() ? QDir::currentPath() + QLatin1Char('/') : QString();
  if (!typed.isEmpty()) EditFile(d)->setText(typed);
  FormatSvg(d)->click();
  QCOMPARE(EditFile(d)->text(), folder + svg);
  FormatTemplate(d)->click();
  QCOMPARE(EditFile(d)->text(), folder + temp);
  FormatJobSheet(d)->click();
  QCOMPARE(EditFile(d)->text(), folder + job);
  FormatDxf(d)->click();
  QCOMPARE(EditFile(d)->text(), folder + dxf);

  // OK writes a name without the format's extension with it, and says so in
  // the field; the format's extension in capitals stays as typed.
  FormatSvg(d)->click();
  EditFile(d)->setText(t.Path("part"));
  t.Enter();
  QCOMPARE(EditFile(d)->text(), t.Path("part.svg"));
  QCOMPARE(d.WrittenFile(), t.Path("part.svg"));
  QVERIFY(Contents(t.Path("part.svg")).startsWith("<?xml"));
  EditFile(d)->setText(t.Path("upper.SVG"));
  t.Enter();
  QCOMPARE(d.WrittenFile(), t.Path("upper.SVG"));
  QVERIFY(QFile::exists(t.Path("upper.SVG")));
}

void ExportDialogTest::ResultsOfThePatternModel_data() {
  QTest::addColumn<QStringList>("texts");  // S, Dv, Dn, H
  QTest::addColumn<QString>("pieces");     // empty: fit to the sheet
  QTest::addColumn<QString>("sheet");      // W, H
  QTest::addColumn<QString>("bendLines");
  QTest::addColumn<bool>("fits");

  const QStringList usual = {"0.5", "200", "400", "300"};
  const QStringList large = {"4", "3000", "4000", "1500"};
  QTest::newRow("three pieces, eight bend lines") << usual << "3"
                                                  << ""
                                                  << "8" << true;
  QTest::newRow("64 pieces, layout 2") << QStringList{"1", "200", "400", "100"} << "64"
                                       << ""
                                       << "360" << true;
  QTest::newRow("whole development on a sheet") << usual << ""
                                                << "1250x2500"
                                                << "0" << true;
  QTest::newRow("4 m cone fitted to a sheet") << large << ""
                                              << "1250x2500"
                                              << "2" << true;
  QTest::newRow("sheet lower than the cone's wall") << large << ""
                                                    << "3000x100"
                                                    << "0" << false;
}

void ExportDialogTest::ResultsOfThePatternModel() {
  QFETCH(QStringList, texts);
  QFETCH(QString, pieces);
  QFETCH(QString, sheet);
  QFETCH(QString, bendLines);
  QFETCH(bool, fits);
  Dialog t(texts);
  ExportDialog& d = *t.d;
  const calc::Calculation& v = Developed(t.texts).values;
  const pattern::Development development{v.Rk, v.Rkm, v.Fi};

  EditBendLines(d)->setText(bendLines);
  pattern::Options options;
  options.bendLines = bendLines.toInt();
  std::optional<pattern::SheetFit> fit;
  plan::PlannedPattern nested;
  if (pieces.isEmpty()) {
    PiecesBySheet(d)->click();
    const QStringList sides = sheet.split(QLatin1Char('x'));
    EditSheetWidth(d)->setText(sides[0]);
    EditSheetHeight(d)->setText(sides[1]);
    // The split is the nesting's: the plan of the same request on the same
    // budget, as kvo-razv makes it.
    plan::PatternRequest asked;
    asked.sheet = pattern::Sheet{sides[0].toDouble(), sides[1].toDouble()};
    asked.options.bendLines = options.bendLines;
    asked.nestSeconds = kNestSeconds;
    nested = plan::PlanPattern(Developed(t.texts), asked);
    fit = nested.fit;
    QVERIFY(fit);
    QCOMPARE(fit->fits, fits);
    options.pieces = fit->pieces;
  } else {
    EditPieces(d)->setText(pieces);
    options.pieces = pieces.toInt();
  }
  t.Settle();

  QVERIFY(d.CurrentPlan());
  if (!fits) {
    // The reason, with its numbers, in place of the result; nothing to write.
    QCOMPARE(d.CurrentPlan()->status, plan::PlannedPattern::Status::NoFit);
    QCOMPARE(LabelResult(d)->text(), ui::DisplayText(QString::fromStdString(plan::Words(*fit->refused, calc::display::Format()))));
    QVERIFY(LabelResult(d)->text().contains(Q("мм")));
    QVERIFY(!ButtonOk(d)->isEnabled());
    return;
  }
  const pattern::Drawing& shown = d.CurrentPlan()->drawing;
  const QString text = LabelResult(d)->text();
  if (fit) {
    // The nested plan's split, and its sheets in words.
    QCOMPARE(shown.courses, nested.drawing.courses);
    QCOMPARE(shown.pieces.size(), nested.drawing.pieces.size());
    QCOMPARE(shown.bendLinesPerPiece, nested.drawing.bendLinesPerPiece);
    QCOMPARE(shown.LargestBlankWidth(), nested.drawing.LargestBlankWidth());
    QCOMPARE(shown.LargestBlankHeight(), nested.drawing.LargestBlankHeight());
    QVERIFY2(text.contains(Q("на листе до %1,").arg(fit->perSheet)), qPrintable(text));
    QVERIFY2(text.contains(Q("листов %1,").arg(fit->sheets)), qPrintable(text));
    QVERIFY2(text.contains(Q("использование %1\u00a0%")
                               .arg(QString::fromStdString(calc::FixedText(
                                   static_cast<calc::Extended>(fit->utilisation) * 100, 9, 1)))),
             qPrintable(text));
    QVERIFY(ButtonOk(d)->isEnabled());
    return;
  }
  // The dialog's pattern is the model's, and its words say so.
  const pattern::SectorPieces expected = pattern::BuildPattern(development, options);
  QCOMPARE(static_cast<int>(shown.pieces.size()), expected.pieces);
  QCOMPARE(shown.bendLinesPerPiece, expected.bendLines);
  QCOMPARE(shown.LargestBlankWidth(), expected.pieceWidth);
  QCOMPARE(shown.LargestBlankHeight(), expected.pieceHeight);
  QVERIFY2(text.contains(Q("Частей: %1,").arg(expected.pieces)), qPrintable(text));
  QVERIFY2(
      text.contains(Q("Заготовка части: %1 x %2 мм")
                        .arg(QString::fromStdString(calc::FixedText(expected.pieceWidth, 9, 2)),
                             QString::fromStdString(calc::FixedText(expected.pieceHeight, 9, 2)))),
      qPrintable(text));
  QVERIFY2(text.contains(Q("Линий гиба на часть: %1").arg(expected.bendLines)), qPrintable(text));
  QVERIFY(!text.contains(Q("Лист")));
  QVERIFY(ButtonOk(d)->isEnabled());
}

// The folds of the bend lines as the result states them: one angle when
// they are the same to the angles' decimals (a hair's offset), a range when
// they differ.
void ExportDialogTest::BendAngleSaidOnceWhenTheFoldsAreEqual_data() {
  QTest::addColumn<QStringList>("texts");
  QTest::addColumn<double>("offset");  // negative: flat on one side
  QTest::addColumn<QString>("said");
  QTest::newRow("offset of a hundredth") << QStringList{"0.5", "200", "400", "300"} << 0.01
                                         << Q("Линий гиба на часть: 5, гиб 57.19°");
  QTest::newRow("flat") << QStringList{"2", "300", "500", "400"} << -1.0
                        << Q("Линий гиба на часть: 5, гиб от 56.51° до 59.49°");
}

void ExportDialogTest::BendAngleSaidOnceWhenTheFoldsAreEqual() {
  QFETCH(QStringList, texts);
  QFETCH(double, offset);
  QFETCH(QString, said);
  plan::EccentricRequest eccentric;
  eccentric.flat = offset < 0;
  eccentric.offset = std::max(offset, 0.0);
  eccentric.offsetText = QString::number(eccentric.offset).toStdString();
  Dialog t(texts, eccentric);
  ExportDialog& d = *t.d;
  EditBendLines(d)->setText(QStringLiteral("5"));
  t.Settle();
  const QStringList lines = LabelResult(d)->text().split(QLatin1Char('\n'));
  QVERIFY2(lines.contains(said), qPrintable(LabelResult(d)->text()));
}

void ExportDialogTest::RefusedNumbers_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("reason");
  const QString pieces = Q("нужно целое число от 1 до 64");
  const QString bend = Q("нужно целое число от 0 до 360");
  QTest::newRow("no pieces") << "pieces"
                             << "0" << pieces;
  QTest::newRow("65 pieces") << "pieces"
                             << "65" << pieces;
  QTest::newRow("pieces with a point") << "pieces"
                                       << "2.5" << pieces;
  QTest::newRow("pieces empty") << "pieces"
                                << "" << pieces;
  QTest::newRow("361 bend lines") << "bend"
                                  << "361" << bend;
  QTest::newRow("pasted sign") << "bend"
                               << "-1" << bend;
  QTest::newRow("sheet width 0") << "width"
                                 << "0" << Q("ширина: нужно больше 0 и не больше 100000 мм");
  QTest::newRow("sheet width two points")
      << "width"
      << "1.2.5" << Q("ширина: нужна длина в мм: цифры и одна точка");
  QTest::newRow("sheet height too large")
      << "height"
      << "100000.1" << Q("высота: нужно больше 0 и не больше 100000 мм");
  QTest::newRow("sheet height with a comma")
      << "height"
      << "2500,5" << Q("высота: нужна длина в мм: цифры и одна точка");
  QTest::newRow("weld gap beyond 50") << "weld"
                                      << "50.01" << Q("зазор под сварку: нужно от 0 до 50 мм");
  QTest::newRow("lap beyond 100") << "lap"
                                  << "101" << Q("нахлест: нужно от 0 до 100 мм");
  QTest::newRow("lap empty") << "lap"
                             << "" << Q("нахлест: нужна длина в мм: цифры и одна точка");
  QTest::newRow("large edge's allowance beyond 1000")
      << "large"
      << "1000.5" << Q("припуск большой кромки: нужно от 0 до 1000 мм");
  QTest::newRow("small edge's allowance, two points")
      << "small"
      << "1.2.3" << Q("припуск малой кромки: нужна длина в мм: цифры и одна точка");
  // The gap and the sheet's margin are named where the additions are.
  QTest::newRow("gap beyond 100000")
      << "gap"
      << "100001" << Q("зазор между заготовками: нужно от 0 до 100000 мм");
  QTest::newRow("gap empty") << "gap"
                             << ""
                             << Q("зазор между заготовками: нужна длина в мм: цифры и одна точка");
  QTest::newRow("margin beyond 500") << "margin"
                                     << "500.5" << Q("поле листа: нужно от 0 до 500 мм");
  QTest::newRow("margin with an exponent sign")
      << "margin"
      << "1e" << Q("поле листа: нужна длина в мм: цифры и одна точка");
  // The quantity is named where the sheet's sides are, beside it.
  const QString quantity = Q("количество: нужно целое число от 1 до 1000");
  QTest::newRow("no quantity") << "quantity"
                               << "0" << quantity;
  QTest::newRow("1001 of the reducer") << "quantity"
                                       << "1001" << quantity;
  QTest::newRow("quantity with a point") << "quantity"
                                         << "2.5" << quantity;
  QTest::newRow("quantity empty") << "quantity"
                                  << "" << quantity;
}

void ExportDialogTest::RefusedNumbers() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, reason);
  Dialog t;
  ExportDialog& d = *t.d;
  QLineEdit* edit = field == "pieces"     ? EditPieces(d)
                    : field == "bend"     ? EditBendLines(d)
                    : field == "width"    ? EditSheetWidth(d)
                    : field == "height"   ? EditSheetHeight(d)
                    : field == "weld"     ? EditWeldGap(d)
                    : field == "lap"      ? EditLap(d)
                    : field == "large"    ? EditAllowanceLarge(d)
                    : field == "gap"      ? EditGap(d)
                    : field == "margin"   ? EditSheetMargin(d)
                    : field == "quantity" ? EditQuantity(d)
                                          : EditAllowanceSmall(d);
  const bool addition = field == "weld" || field == "lap" || field == "large" || field == "small" ||
                        field == "gap" || field == "margin";
  QLabel* label = field == "pieces" ? LabelPiecesReason(d)
                  : field == "bend" ? LabelBendLinesReason(d)
                  : addition        ? LabelAllowancesReason(d)
                                    : LabelSheetReason(d);
  if (field == "width" || field == "height" || field == "margin" || field == "quantity")
    PiecesBySheet(d)->click();
  d.layout()->activate();
  const QSize size = d.size();
  edit->setText(text);
  QCOMPARE(label->text(), reason);
  // The reason had its room from the start: nothing moves while the user
  // types.
  QVERIFY(label->minimumWidth() >= label->fontMetrics().horizontalAdvance(reason));
  d.layout()->activate();
  QCOMPARE(d.size(), size);
  QVERIFY(!d.CurrentPlan());
  QVERIFY(!ButtonOk(d)->isEnabled());
  // Enter writes nothing while a number is refused.
  t.Enter();
  QVERIFY(d.isVisible());
  QVERIFY(QDir().entryList(QDir::Files).isEmpty());

  // A good number again, and the reason goes.
  edit->setText(field == "bend"                            ? "4"
                : field == "pieces" || field == "quantity" ? "2"
                : addition                                 ? "5"
                                                           : "1000");
  QVERIFY(label->text().isEmpty());
  t.Settle();
  QVERIFY(ButtonOk(d)->isEnabled());
}

// A weld gap and a lap are two kinds of seam: the pair is refused in red
// and OK stays off until one is 0. The additions and the DXF's form are
// kept for the next opening, and the DXF's form is offered for DXF only.
void ExportDialogTest::AdditionsAreCheckedAndKept() {
  Dialog t;
  ExportDialog& d = *t.d;
  QCOMPARE(EditWeldGap(d)->accessibleName(), Q("Зазор под сварку:"));
  QCOMPARE(ComboMarks(d)->accessibleName(), Q("Метки совмещения:"));
  EditWeldGap(d)->setText("2");
  EditLap(d)->setText("3");
  QCOMPARE(LabelAllowancesReason(d)->text(), Q("нахлест: не вместе с зазором под сварку"));
  QVERIFY(!ButtonOk(d)->isEnabled());
  EditWeldGap(d)->setText("0");
  QVERIFY(LabelAllowancesReason(d)->text().isEmpty());
  t.Settle();
  QVERIFY(ButtonOk(d)->isEnabled());
  QVERIFY(d.CurrentPlan() && d.CurrentPlan()->allowances.lap == 3);
  QVERIFY(LabelResult(d)->text().contains(Q("Припуски: нахлест 3.00 мм")));
  // A lap that the small edge continued cannot reach: the plan's reason.
  EditLap(d)->setText("100");
  EditPieces(d)->setText("1");
  EditAllowanceSmall(d)->setText("250");
  t.Settle();
  QVERIFY(LabelResult(d)->text().contains(Q("Нахлест 100 мм не помещается у части 1/1")));
  QVERIFY(!ButtonOk(d)->isEnabled());
  EditAllowanceSmall(d)->setText("10");
  ComboMarks(d)->setCurrentText(Q("надрезы"));
  ComboDxfVersion(d)->setCurrentText("R12");
  ComboDxfOutline(d)->setCurrentText(Q("одна полилиния"));
  ComboDxfLayers(d)->setCurrentText(Q("только резка"));
  QVERIFY(ComboDxfVersion(d)->isEnabled() && ComboDxfLayers(d)->isEnabled());
  FormatSvg(d)->click();
  QVERIFY(!ComboDxfVersion(d)->isEnabled() && !ComboDxfOutline(d)->isEnabled() &&
          !ComboDxfLayers(d)->isEnabled());
  FormatDxf(d)->click();
  t.Enter();
  QVERIFY(t.messages.shown.empty());
  const QByteArray dxf = Contents(d.WrittenFile());
  QVERIFY(dxf.contains("AC1009"));
  QVERIFY(dxf.contains("POLYLINE"));
  QVERIFY(!dxf.contains("\r\nMARK\r\n"));  // only what is cut

  t.Open();
  ExportDialog& again = *t.d;
  QCOMPARE(EditWeldGap(again)->text(), QStringLiteral("0"));
  QCOMPARE(EditLap(again)->text(), QStringLiteral("100"));
  QCOMPARE(EditAllowanceSmall(again)->text(), QStringLiteral("10"));
  QCOMPARE(ComboMarks(again)->currentText(), Q("надрезы"));
  QCOMPARE(ComboDxfVersion(again)->currentText(), QStringLiteral("R12"));
  QCOMPARE(ComboDxfOutline(again)->currentText(), Q("одна полилиния"));
  QCOMPARE(ComboDxfLayers(again)->currentText(), Q("только резка"));
}

void ExportDialogTest::RefusedKeyNamedBesideItsField() {
  Dialog t;
  ExportDialog& d = *t.d;
  EditPieces(d)->selectAll();
  QTest::keyClicks(EditPieces(d), "1a2-");
  QCOMPARE(EditPieces(d)->text(), QStringLiteral("12"));
  QCOMPARE(LabelPiecesReason(d)->text(), Q("вводятся только цифры и точка"));
  QTest::keyClick(EditPieces(d), Qt::Key_Backspace);
  QCOMPARE(EditPieces(d)->text(), QStringLiteral("1"));
  QVERIFY(LabelPiecesReason(d)->text().isEmpty());

  PiecesBySheet(d)->click();
  EditSheetHeight(d)->selectAll();
  QTest::keyClicks(EditSheetHeight(d), "2500e");
  QCOMPARE(EditSheetHeight(d)->text(), QStringLiteral("2500"));
  QCOMPARE(LabelSheetReason(d)->text(), Q("вводятся только цифры и точка"));
  QTest::keyClicks(EditSheetHeight(d), "-3");
  QCOMPARE(EditSheetHeight(d)->text(), QStringLiteral("25003"));
  QVERIFY(LabelSheetReason(d)->text().isEmpty());
  t.Settle();
  QVERIFY(ButtonOk(d)->isEnabled());
}

// A comma typed into any number field is the point, also as the Russian
// layout's keypad decimal key types it (Num Lock on: the keypad's comma): the
// field shows the point where the comma was typed, and no key is named as
// refused beside it.
void ExportDialogTest::CommaTypesThePoint() {
  Dialog t;
  ExportDialog& d = *t.d;
  struct Field {
    QLineEdit* edit;
    QLabel* reason;
    bool bySheet;  // the field is open with the pieces fitted to a sheet
  };
  const Field fields[] = {{EditPieces(d), LabelPiecesReason(d), false},
                          {EditSheetWidth(d), LabelSheetReason(d), true},
                          {EditSheetHeight(d), LabelSheetReason(d), true},
                          {EditBendLines(d), LabelBendLinesReason(d), false},
                          {EditWeldGap(d), LabelAllowancesReason(d), false},
                          {EditLap(d), LabelAllowancesReason(d), false},
                          {EditAllowanceLarge(d), LabelAllowancesReason(d), false},
                          {EditAllowanceSmall(d), LabelAllowancesReason(d), false},
                          {EditGap(d), LabelAllowancesReason(d), false},
                          {EditSheetMargin(d), LabelAllowancesReason(d), true}};
  for (const Field& field : fields) {
    (field.bySheet ? PiecesBySheet(d) : PiecesByCount(d))->click();
    field.edit->setFocus();
    field.edit->setText(QStringLiteral("25"));
    field.edit->setCursorPosition(1);
    for (const auto& [key, text] : {std::pair{Qt::Key_Comma, ","}, {Qt::Key_7, "7"}})
      QTest::sendKeyEvent(QTest::Click, field.edit, key, QString::fromLatin1(text),
                          Qt::KeypadModifier);
    const QString name = AccessibleName(field.edit);
    QVERIFY2(field.edit->text() == QStringLiteral("2.75"),
             qPrintable(name + QStringLiteral(": ") + field.edit->text()));
    QVERIFY2(field.reason->text() != Q("вводятся только цифры и точка"), qPrintable(name));
  }
  t.Settle();
}

void ExportDialogTest::FailedWriteKeepsTheDialogOpen_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<bool>("readOnly");  // an earlier read-only file stands there
  QTest::addColumn<QString>("box");
  // The box names the file by the whole path of the file field; "%1" is it.
  QTest::newRow("read-only earlier file")
      << "kept.dxf" << true << Q("Не удалось записать файл \"%1\":\nфайл защищен от записи");
  QTest::newRow("missing folder") << "no folder/p.dxf" << false
                                  << Q("Не удалось записать файл \"%1\":\nпапка не найдена");
  // The folder is there but takes no new file: the system's reason, not a
  // missing folder.
  QTest::newRow("folder that takes no file")
      << "/proc/p.dxf" << false
      << Q("Не удалось записать файл \"%1\":\nв папке \"/proc\" нельзя создать файл (система: "
           "нет такого файла или папки)");
}

void ExportDialogTest::FailedWriteKeepsTheDialogOpen() {
  QFETCH(QString, name);
  QFETCH(bool, readOnly);
  QFETCH(QString, box);
  Dialog t;
  ExportDialog& d = *t.d;
  const QString path = QDir(t.folder.path()).filePath(name);
  if (readOnly) {
    Put(path, "earlier");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
  }
  FormatSvg(d)->click();
  EditPieces(d)->setText("3");
  EditBendLines(d)->setText("5");
  FormatDxf(d)->click();
  EditFile(d)->setText(path);

  t.Enter();
  QCOMPARE(int(t.messages.shown.size()), 1);
  QCOMPARE(t.messages.shown[0].kind, Shown::Error);  // no question for a read-only file
  QCOMPARE(ui::DisplayText(t.messages.shown[0].text), box.arg(path));
  // Still open, nothing lost, nothing written.
  QVERIFY(d.isVisible());
  QVERIFY(d.WrittenFile().isEmpty());
  QVERIFY(FormatDxf(d)->isChecked());
  QCOMPARE(EditPieces(d)->text(), QStringLiteral("3"));
  QCOMPARE(EditBendLines(d)->text(), QStringLiteral("5"));
  QCOMPARE(EditFile(d)->text(), path);
  if (readOnly) QCOMPARE(Contents(path), QByteArray("earlier"));
  QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files | QDir::Hidden),
           readOnly ? QStringList{QStringLiteral("kept.dxf")} : QStringList{});

  QVERIFY(LabelWritten(d)->text().isEmpty());
  QCOMPARE(ButtonCancel(d)->text(), Q("Отмена"));

  // Another name, and the same choices write it; the dialog names it under
  // its buttons and stays for another file.
  EditFile(d)->setText(t.Path("other.dxf"));
  t.Enter();
  QVERIFY(d.isVisible());
  QCOMPARE(d.WrittenFile(), t.Path("other.dxf"));
  QVERIFY(Contents(t.Path("other.dxf")).contains("ENTITIES"));
  QCOMPARE(LabelWritten(d)->toolTip(), Q("Записан файл: ") + t.Path("other.dxf"));
  QCOMPARE(LabelWritten(d)->text(), LabelWritten(d)->toolTip());
  QCOMPARE(ButtonCancel(d)->text(), Q("Закрыть"));
}

// The path under the buttons is shown whole and wraps inside its long
// words within the dialog, yet what the mouse selects and copies, and what a
// screen reader reads, is the path as written: pasted into a file manager
// it opens the file.
void ExportDialogTest::WrittenPathIsCopiedAsWritten_data() {
  QTest::addColumn<QString>("folder");  // under the test's working folder
  QTest::addColumn<bool>("wraps");
  QTest::newRow("short") << QString() << false;
  QTest::newRow("a folder name wider than the dialog")
      << QStringLiteral("cutting_programs_for_the_second_workshop_of_the_ventilation_plant_"
                        "and_its_roof_extractor_ducts")
      << true;
  QTest::newRow("blanks and Cyrillic") << Q("Заказ 2024-117 Эксцентричные переходы/Вытяжка цеха "
                                            "номер два, секция Б, кровля и шахты корпуса")
                                       << true;
}

void ExportDialogTest::WrittenPathIsCopiedAsWritten() {
  QFETCH(QString, folder);
  QFETCH(bool, wraps);
  Dialog t;
  ExportDialog& d = *t.d;
  d.layout()->activate();
  const QSize size = d.size();
  QVERIFY(QDir(t.folder.path()).mkpath(folder.isEmpty() ? QStringLiteral(".") : folder));
  const QString path = QDir(t.folder.filePath(folder)).filePath(QStringLiteral("p.dxf"));
  EditFile(d)->setText(path);
  t.Enter();
  QCOMPARE(d.WrittenFile(), path);

  ui::WrappedText* written = LabelWritten(d);
  const QString note = Q("Записан файл: ") + path;
  QCOMPARE(written->text(), note);
  QCOMPARE(AccessibleName(written), note);
  // Shown in the room kept for it: the dialog keeps its size, and a long
  // path takes more than one line.
  d.layout()->activate();
  QCOMPARE(d.size(), size);
  QTextLayout* lines = written->document()->firstBlock().layout();
  QVERIFY2((lines->lineCount() > 1) == wraps, qPrintable(QString::number(lines->lineCount())));
  for (int i = 0; i < lines->lineCount(); ++i)
    QVERIFY(lines->lineAt(i).naturalTextWidth() <= written->viewport()->width());

  // Selected with the mouse, from the first character to the last line's
  // end (a click, then Shift and a click), and copied with Ctrl+C.
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  QWidget* view = written->viewport();
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(1, 2));
  const QTextLine last = lines->lineAt(lines->lineCount() - 1);
  const QPoint end(int(last.naturalTextWidth()) + 1, int(last.y() + last.height() / 2));
  QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, end);
  QCOMPARE(written->textCursor().selectedText(), note);
  QTest::keyClick(written, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(clipboard->text(), note);
  if (clipboard->supportsSelection()) QCOMPARE(clipboard->text(QClipboard::Selection), note);
}

// A template on A4 of more pages than anyone tapes together is refused with
// the reason; on A3 the same development prints.
void ExportDialogTest::TemplateOfTooManyPagesKeepsTheDialogOpen() {
  Dialog t({"1", "4000", "8000", "3000"});
  ExportDialog& d = *t.d;
  FormatTemplate(d)->click();
  t.Enter();
  QCOMPARE(int(t.messages.shown.size()), 1);
  QCOMPARE(t.messages.shown[0].kind, Shown::Error);
  for (const char* hint : {"250", "DXF"})
    QVERIFY2(t.messages.shown[0].text.contains(Q(hint)), qPrintable(t.messages.shown[0].text));
  QVERIFY(d.isVisible());
  QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());

  QVERIFY(d.WrittenFile().isEmpty());

  ComboPaper(d)->setCurrentText(QStringLiteral("A3"));
  t.Enter();
  QCOMPARE(int(t.messages.shown.size()), 1);
  QVERIFY(Contents(d.WrittenFile()).startsWith("%PDF"));
}

void ExportDialogTest::ReplacingAsksFirst() {
  Dialog t;
  ExportDialog& d = *t.d;
  const QString path = t.Path("400x200x300x0.5.dxf");
  Put(path, "earlier");

  t.messages.answer = false;
  t.Enter();
  QCOMPARE(int(t.messages.shown.size()), 1);
  QCOMPARE(t.messages.shown[0].kind, Shown::Question);
  QCOMPARE(ui::DisplayText(t.messages.shown[0].text),
           Q("Файл \"400x200x300x0.5.dxf\" уже существует.\nЗаменить его?"));
  QVERIFY(d.isVisible());
  QCOMPARE(Contents(path), QByteArray("earlier"));

  t.messages.answer = true;
  t.Enter();
  QCOMPARE(int(t.messages.shown.size()), 2);
  QCOMPARE(d.WrittenFile(), path);
  QVERIFY(Contents(path).contains("ENTITIES"));
}

void ExportDialogTest::EnterIsOkEscapeIsCancel() {
  Dialog t;
  QTest::keyClick(t.d.get(), Qt::Key_Escape);
  QVERIFY(!t.d->isVisible());
  QCOMPARE(t.d->result(), int(QDialog::Rejected));
  QVERIFY(QDir().entryList(QDir::Files).isEmpty());

  // Enter from any control, the browse button included, is OK.
  const std::vector<std::function<QWidget*(ExportDialog&)>> focused = {
      [](ExportDialog& d) -> QWidget* { return EditFile(d); },
      [](ExportDialog& d) -> QWidget* { return FormatSvg(d); },
      [](ExportDialog& d) -> QWidget* { return ButtonBrowse(d); },
  };
  for (const auto& widget : focused) {
    t.Open();
    t.d->activateWindow();
    QWidget* target = widget(*t.d);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    t.Settle();
    QVERIFY2(QFile::exists(t.d->WrittenFile()), qPrintable(target->metaObject()->className()));
    QVERIFY(QFile::remove(t.d->WrittenFile()));
  }
}

void ExportDialogTest::MnemonicsOnEitherLayout_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("active");
  QTest::addColumn<QString>("focused");  // the label's buddy, as a screen reader names it
  const QString gap = Q("Зазор под сварку:"), file = Q("Файл"), paper = Q("Бумага для шаблона");
  QTest::newRow("Alt+З") << 0x417 << true << gap;
  QTest::newRow("Alt+P (the same key, Latin layout)") << int(Qt::Key_P) << true << gap;
  QTest::newRow("Alt+Ф") << 0x424 << true << file;
  QTest::newRow("Alt+A (Latin layout), dialog not active") << int(Qt::Key_A) << false << file;
  QTest::newRow("Alt+, (Б on the Latin layout)") << int(Qt::Key_Comma) << true << paper;
  QTest::newRow("Alt+Q: no mnemonic") << int(Qt::Key_Q) << true << Q("Число частей");
}

// Alt with a label's letter puts the focus on its field, whichever layout
// is active; in a number field the key is no refused keystroke, and Alt
// with a key no label has changes nothing there.
void ExportDialogTest::MnemonicsOnEitherLayout() {
  QFETCH(int, key);
  QFETCH(bool, active);
  QFETCH(QString, focused);
  Dialog t;
  ExportDialog& d = *t.d;
  d.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&d));
  FormatTemplate(d)->click();  // the paper is for the template only
  EditPieces(d)->setFocus();
  std::optional<kvo_test::OtherWindowActive> other;
  if (!active) other.emplace();
  kvo_test::Key(d, key, Qt::AltModifier);
  QCOMPARE(kvo_test::NameOf(d.focusWidget()), focused);
  QCOMPARE(EditPieces(d)->text(), QStringLiteral("1"));
  if (key != Qt::Key_Q) QVERIFY(LabelPiecesReason(d)->text().isEmpty());
}

void ExportDialogTest::BrowseChoosesThePath() {
  Dialog t;
  ExportDialog& d = *t.d;
  FormatSvg(d)->click();
  QDir(t.folder.path()).mkdir(QStringLiteral("cut"));
  bool seen = false;
  WhenModal([&](QWidget* modal) {
    auto* files = qobject_cast<QFileDialog*>(modal);
    if (!files) return;
    seen = files->acceptMode() == QFileDialog::AcceptSave &&
           files->selectedFiles().value(0) == t.Path("400x200x300x0.5.svg");
    // A name without its extension: the save dialog adds the format's.
    files->setDirectory(t.Path("cut"));
    files->selectFile(QStringLiteral("part"));
    static_cast<QDialog*>(files)->accept();  // the save button
  });
  ButtonBrowse(d)->click();
  QVERIFY(seen);
  QCOMPARE(EditFile(d)->text(), t.Path("cut/part.svg"));
  t.Enter();
  QCOMPARE(d.WrittenFile(), t.Path("cut/part.svg"));
  QVERIFY(Contents(t.Path("cut/part.svg")).startsWith("<?xml"));
}

void ExportDialogTest::RealReplaceQuestion_data() {
  QTest::addColumn<QString>("answer");  // how the user answers
  QTest::addColumn<bool>("replace");
  QTest::newRow("Да") << "yes" << true;
  QTest::newRow("Нет") << "no" << false;
  QTest::newRow("Enter: the default") << "enter" << false;
  QTest::newRow("Esc") << "escape" << false;
}

// The question as the program shows it, answered on its buttons and keys.
void ExportDialogTest::RealReplaceQuestion() {
  QFETCH(QString, answer);
  QFETCH(bool, replace);
  ui::BoxMessages messages;
  QStringList buttons;
  QString text, title;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) return;
    text = box->text();
    title = box->windowTitle();
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == QMessageBox::YesRole) yes = qobject_cast<QPushButton*>(button);
      if (box->buttonRole(button) == QMessageBox::NoRole) no = qobject_cast<QPushButton*>(button);
    }
    if (!yes || !no || box->defaultButton() != no) return;
    if (answer == "yes") yes->click();
    if (answer == "no") no->click();
    if (answer == "enter") QTest::keyClick(box, Qt::Key_Return);
    if (answer == "escape") QTest::keyClick(box, Qt::Key_Escape);
  });
  const bool replaced = messages.Question(Q("Файл \"p.dxf\" уже существует.\rЗаменить его?"));
  buttons.sort();
  QCOMPARE(buttons, (QStringList{Q("Да"), Q("Нет")}));
  QCOMPARE(text, Q("Файл \"p.dxf\" уже существует.\nЗаменить его?"));
  QCOMPARE(title, ui::ApplicationTitle(QCoreApplication::applicationFilePath()));
  QCOMPARE(replaced, replace);
}

void ExportDialogTest::FilesEqualKvoRazvs_data() {
  QTest::addColumn<QStringList>("texts");  // S, Dv, Dn, H
  QTest::addColumn<QString>("format");     // the kvo-razv option that names the file
  QTest::addColumn<QString>("pieces");     // empty: fit to the sheet
  QTest::addColumn<QString>("bendLines");
  QTest::addColumn<QString>("paper");
  QTest::addColumn<QStringList>("options");  // of kvo-razv, without the file's

  const QStringList usual = {"0.5", "200", "400", "300"};
  const QStringList large = {"4", "3000", "4000", "1500"};
  const QStringList layout2 = {"1.5", "250", "500.5", "100"};
  QTest::newRow("dxf as it opens") << usual << "dxf"
                                   << "1"
                                   << "0"
                                   << "A4" << QStringList{};
  QTest::newRow("svg as it opens") << usual << "svg"
                                   << "1"
                                   << "0"
                                   << "A4" << QStringList{};
  QTest::newRow("dxf, 3 pieces, 8 bend lines")
      << usual << "dxf"
      << "3"
      << "8"
      << "A4" << QStringList{"--pieces", "3", "--bend-lines", "8"};
  QTest::newRow("svg, layout 2, 2 pieces") << layout2 << "svg"
                                           << "2"
                                           << "0"
                                           << "A4" << QStringList{"--pieces", "2"};
  QTest::newRow("dxf, 4 m cone fitted to 1250 x 2500")
      << large << "dxf"
      << ""
      << "12"
      << "A4" << QStringList{"--fit-sheet", "1250x2500", "--bend-lines", "12"};
  QTest::newRow("template as it opens") << usual << "template"
                                        << "1"
                                        << "0"
                                        << "A4" << QStringList{};
  QTest::newRow("template on A3, 3 pieces, 4 bend lines")
      << usual << "template"
      << "3"
      << "4"
      << "A3" << QStringList{"--paper", "A3", "--pieces", "3", "--bend-lines", "4"};
  QTest::newRow("template on Letter, layout 2") << layout2 << "template"
                                                << "1"
                                                << "0"
                                                << "Letter" << QStringList{"--paper", "Letter"};
  QTest::newRow("job sheet as it opens") << usual << "job-sheet"
                                         << "1"
                                         << "0"
                                         << "A4" << QStringList{};
  QTest::newRow("job sheet, 4 m cone fitted to 1250 x 2500")
      << large << "job-sheet"
      << ""
      << "0"
      << "A4" << QStringList{"--fit-sheet", "1250x2500"};
  QTest::newRow("dxf R12 polylines, 2 pieces, weld gap, allowances, notches")
      << usual << "dxf"
      << "2"
      << "0"
      << "A4"
      << QStringList{"--pieces",          "2",        "--weld-gap",      "2",
                     "--allowance-large", "20",       "--allowance-small", "10.5",
                     "--marks",           "notches",  "--dxf-version",   "R12",
                     "--outline",         "polyline"};
  // Only what is cut: the outlines, without the sheets of the cutting plan.
  QTest::newRow("dxf cut layer only, fitted to 1250 x 2500, bend lines, ticks")
      << large << "dxf"
      << ""
      << "6"
      << "A4"
      << QStringList{"--fit-sheet", "1250x2500", "--bend-lines", "6", "--marks", "ticks",
                     "--dxf-layers", "cut"};
  QTest::newRow("dxf R12 polylines, cut layer only, lap")
      << usual << "dxf"
      << "2"
      << "0"
      << "A4" << QStringList{"--pieces", "2",         "--lap",    "15",           "--dxf-version",
                             "R12",      "--outline", "polyline", "--dxf-layers", "cut"};
  QTest::newRow("svg, lap and ticks")
      << usual << "svg"
      << "3"
      << "0"
      << "A4" << QStringList{"--pieces", "3", "--lap", "15", "--marks", "ticks"};
  // Courses, the gap between blanks and the sheet's margin, as kvo-razv's
  // --courses, --gap and --sheet-margin.
  QTest::newRow("dxf, 2 courses of 3 pieces, gap 25")
      << usual << "dxf"
      << "3"
      << "2"
      << "A4" << QStringList{"--pieces", "3", "--bend-lines", "2", "--courses", "2", "--gap", "25"};
  QTest::newRow("template, 3 courses, gap 0")
      << usual << "template"
      << "1"
      << "0"
      << "A4" << QStringList{"--courses", "3", "--gap", "0"};
  QTest::newRow("job sheet, 4 m cone fitted to 1250 x 2500, margin 40, gap 4.5")
      << large << "job-sheet"
      << ""
      << "0"
      << "A4" << QStringList{"--fit-sheet", "1250x2500", "--sheet-margin", "40", "--gap", "4.5"};
  QTest::newRow("dxf, 4 m cone fitted to 1250 x 2500 in 2 courses, margin 0")
      << large << "dxf"
      << ""
      << "0"
      << "A4" << QStringList{"--fit-sheet", "1250x2500", "--courses", "2", "--sheet-margin", "0"};
  // In inches the defaults of 10 mm, which no decimal inch states, ask
  // for nothing, as the options left out.
  const QStringList inches = {"0.125", "12", "20", "16"};
  QTest::newRow("svg in inches, 3 pieces, the gap as it opens")
      << inches << "svg"
      << "3"
      << "0"
      << "A4" << QStringList{"--units", "in", "--pieces", "3"};
  QTest::newRow("job sheet in inches fitted to 48 x 96, the margin as it opens")
      << QStringList{"0.25", "100", "160", "60"} << "job-sheet"
      << ""
      << "0"
      << "A4" << QStringList{"--units", "in", "--fit-sheet", "48x96"};
  QTest::newRow("job sheet in inches fitted to 48 x 96, 2 courses, margin 1, gap 0.5")
      << QStringList{"0.25", "100", "160", "60"} << "job-sheet"
      << ""
      << "0"
      << "A4" << QStringList{"--units",        "in", "--fit-sheet", "48x96", "--courses", "2",
                             "--sheet-margin", "1",  "--gap",       "0.5"};
  // Three of the reducer nested on one sheet, on kvo-razv's budget.
  QTest::newRow("dxf, 3 of the reducer nested on 1250 x 2500")
      << usual << "dxf"
      << ""
      << "0"
      << "A4" << QStringList{"--fit-sheet", "1250x2500",      "--quantity",
                             "3",           "--nest-seconds", kNestSecondsText};
  QTest::newRow("job sheet, 3 of the reducer on 1000 x 1000, 2 courses")
      << usual << "job-sheet"
      << ""
      << "0"
      << "A4" << QStringList{"--fit-sheet", "1000x1000", "--quantity",     "3",
                             "--courses",   "2",         "--nest-seconds", kNestSecondsText};
  QTest::newRow("job sheet, lap, fitted to a sheet the lap outgrows")
      << usual << "job-sheet"
      << ""
      << "4"
      << "A4"
      << QStringList{"--fit-sheet", "1060x500", "--bend-lines", "4", "--lap", "15"};
}

void ExportDialogTest::FilesEqualKvoRazvs() {
  QFETCH(QStringList, texts);
  QFETCH(QString, format);
  QFETCH(QString, pieces);
  QFETCH(QString, bendLines);
  QFETCH(QString, paper);
  QFETCH(QStringList, options);
  Dialog t(texts);
  if (options.contains("--units")) {  // the sizes typed in inches, the dialog in them
    t.texts.units = t.units = calc::Units::In;
    t.Open();
  }
  ExportDialog& d = *t.d;
  QRadioButton* button = format == "svg"         ? FormatSvg(d)
                         : format == "template"  ? FormatTemplate(d)
                         : format == "job-sheet" ? FormatJobSheet(d)
                                                 : FormatDxf(d);
  button->click();
  if (pieces.isEmpty()) {
    PiecesBySheet(d)->click();  // the sheet as it opens, 1250 x 2500, or as asked
    const qsizetype sheet = options.indexOf("--fit-sheet");
    if (sheet >= 0) {
      EditSheetWidth(d)->setText(options[sheet + 1].section('x', 0, 0));
      EditSheetHeight(d)->setText(options[sheet + 1].section('x', 1, 1));
    }
  } else {
    EditPieces(d)->setText(pieces);
  }
  EditBendLines(d)->setText(bendLines);
  SetAdditions(d, options);
  ComboPaper(d)->setCurrentText(paper);
  QCOMPARE(ComboPaper(d)->currentText(), paper);
  const QString written = EditFile(d)->text();
  t.Enter();
  QVERIFY(t.messages.shown.empty());
  QCOMPARE(d.WrittenFile(), written);

  QTemporaryDir reference;
  const QString name = QFileInfo(written).fileName();
  QCOMPARE(KvoRazv(reference.path(), options + QStringList{"--" + format, name} + texts), 0);
  const QByteArray expected = Contents(reference.filePath(name));
  QVERIFY(!expected.isEmpty());
  QVERIFY(Contents(written) == expected);
}

// Courses are «авто» or 1 to the most there are; the gap counts with either
// split and the sheet's margin with a sheet only, as in kvo-razv, where
// --sheet-margin without a sheet is refused.
void ExportDialogTest::CoursesGapAndSheetMargin() {
  Dialog t;
  ExportDialog& d = *t.d;
  QStringList courses{Q("авто")};
  for (int n = pattern::kMinCourses; n <= pattern::kMaxCourses; ++n) courses << QString::number(n);
  QStringList offered;
  for (int i = 0; i < ComboCourses(d)->count(); ++i) offered << ComboCourses(d)->itemText(i);
  QCOMPARE(offered, courses);
  QCOMPARE(ComboCourses(d)->currentText(), Q("авто"));
  QCOMPARE(EditGap(d)->text(), Q("10"));
  QCOMPARE(EditSheetMargin(d)->text(), Q("10"));
  QVERIFY(EditGap(d)->isEnabled());
  QVERIFY(!EditSheetMargin(d)->isEnabled());

  EditPieces(d)->setText("3");
  ComboCourses(d)->setCurrentText("2");
  EditGap(d)->setText("25");
  t.Settle();
  QVERIFY(d.CurrentPlan());
  QCOMPARE(d.CurrentPlan()->drawing.courses, 2);
  QCOMPARE(d.CurrentPlan()->drawing.gap, 25.0);
  QVERIFY2(LabelResult(d)->text().contains(Q("Курсов: 2, частей в курсе: 3")),
           qPrintable(LabelResult(d)->text()));
  QVERIFY2(LabelResult(d)->text().contains(Q("Зазор между заготовками: 25.00 мм")),
           qPrintable(LabelResult(d)->text()));

  // A margin out of range counts only once a sheet is fitted to.
  EditSheetMargin(d)->setText("600");
  t.Settle();
  QVERIFY(LabelAllowancesReason(d)->text().isEmpty());
  QVERIFY(ButtonOk(d)->isEnabled());
  PiecesBySheet(d)->click();
  QVERIFY(EditSheetMargin(d)->isEnabled());
  QCOMPARE(LabelAllowancesReason(d)->text(), Q("поле листа: нужно от 0 до 500 мм"));
  QVERIFY(!ButtonOk(d)->isEnabled());
  EditSheetMargin(d)->setText("35");
  t.Settle();
  QVERIFY(d.CurrentPlan() && d.CurrentPlan()->fit);
  QCOMPARE(d.CurrentPlan()->fit->margin, 35.0);
  QVERIFY2(LabelResult(d)->text().contains(Q("поле 35.00 мм")), qPrintable(LabelResult(d)->text()));
  // Refused keys are named where the gap's and the margin's reasons are.
  EditGap(d)->selectAll();
  QTest::keyClicks(EditGap(d), "5-");
  QCOMPARE(EditGap(d)->text(), Q("5"));
  QCOMPARE(LabelAllowancesReason(d)->text(), Q("вводятся только цифры и точка"));
}

// The dialog keeps its width and height when its units change either way,
// and the gap and margin left at their 10 mm come back as 10 mm.
void ExportDialogTest::UnitsKeepTheDialogsWidth() {
  Dialog t;
  ExportDialog& d = *t.d;
  d.layout()->activate();
  const QSize size = d.size();
  EditGap(d)->setText("25.4");
  const auto choose = [&](calc::Units units) {
    QComboBox* box = ComboUnits(d);
    box->setCurrentIndex(box->findData(static_cast<int>(units)));
    emit box->activated(box->currentIndex());
    t.Settle();
    d.layout()->activate();
  };
  choose(calc::Units::In);
  QCOMPARE(d.Units(), calc::Units::In);
  QCOMPARE(d.size(), size);
  QCOMPARE(EditGap(d)->text(), Q("1"));
  QCOMPARE(EditSheetMargin(d)->text(), Q("0.394"));
  choose(calc::Units::Mm);
  QCOMPARE(d.size(), size);
  QCOMPARE(EditGap(d)->text(), Q("25.4"));
  QCOMPARE(EditSheetMargin(d)->text(), Q("10"));
  // Opened in inches, it has the same size.
  Dialog inches;
  inches.units = calc::Units::In;
  inches.Open();
  inches.d->layout()->activate();
  QCOMPARE(inches.d->size(), size);
}

void ExportDialogTest::PiecesWordFollowsTheNumber_data() {
  QTest::addColumn<QString>("pieces");
  QTest::addColumn<QString>("word");
  for (const char* one : {"1", "21", "31", "61"}) QTest::newRow(one) << one << Q("часть");
  for (const char* few : {"2", "3", "4", "22", "34", "64"}) QTest::newRow(few) << few << Q("части");
  for (const char* many : {"5", "11", "12", "13", "14", "20", "25", "0", "65", "111"})
    QTest::newRow(many) << many << Q("частей");
  QTest::newRow("empty") << "" << Q("частей");
  QTest::newRow("with a point") << "2.5" << Q("частей");
}

// "на 1 часть", "на 2 части", "на 5 частей": the word after the field
// follows the number as it is typed; the field says it takes whole numbers.
void ExportDialogTest::PiecesWordFollowsTheNumber() {
  QFETCH(QString, pieces);
  QFETCH(QString, word);
  Dialog t;
  ExportDialog& d = *t.d;
  QCOMPARE(PiecesByCount(d)->text(), Q("на"));
  QCOMPARE(LabelPiecesWord(d)->text(), Q("часть"));
  d.layout()->activate();
  const QSize size = d.size();
  EditPieces(d)->setText(pieces);
  QCOMPARE(LabelPiecesWord(d)->text(), word);
  d.layout()->activate();
  QCOMPARE(d.size(), size);
  QVERIFY2(EditPieces(d)->toolTip().contains(Q("целое число от 1 до 64")),
           qPrintable(EditPieces(d)->toolTip()));
  QCOMPARE(EditPieces(d)->placeholderText(), Q("1–64"));
}

// The result's box keeps its height whatever it shows, from one line to the
// most the summary has (an eccentric reducer in many pieces with allowances
// on a sheet) and a sheet that fits no split: the dialog does not jump, and
// the longest summary needs no scrolling. The dialog with its frame fits a
// screen of 1024 x 768.
void ExportDialogTest::ResultKeepsTheDialogsSize() {
  plan::EccentricRequest flat;
  flat.flat = true;
  flat.seam = eccentric::Seam::Long;
  Dialog t({"2", "300", "500", "400"}, flat);
  ExportDialog& d = *t.d;
  d.layout()->activate();
  const QSize size = d.size();
  QVERIFY2(size.width() <= 1024 - 10 && size.height() <= 768 - 40,
           qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
  int longest = 0;
  const auto check = [&](const char* what) {
    t.Settle();
    d.layout()->activate();
    QVERIFY2(d.size() == size, what);
    longest = std::max(longest, int(LabelResult(d)->text().count(QLatin1Char('\n'))) + 1);
    // The result box holds every summary without a scroll bar, but for the
    // list of sheets of a fit, which scrolls within the same box.
    if (d.CurrentPlan() && d.CurrentPlan()->status == plan::PlannedPattern::Status::Built &&
        !d.CurrentPlan()->fit)
      QVERIFY2(!ResultArea(d)->verticalScrollBar()->isVisible() &&
                   LabelResult(d)->heightForWidth(ResultArea(d)->viewport()->width()) <=
                       ResultArea(d)->viewport()->height(),
               qPrintable(LabelResult(d)->text()));
  };
  check("whole pattern");
  EditPieces(d)->setText("7");
  EditBendLines(d)->setText("12");
  EditWeldGap(d)->setText("2");
  EditAllowanceLarge(d)->setText("20");
  EditAllowanceSmall(d)->setText("10.5");
  ComboMarks(d)->setCurrentIndex(2);
  check("7 pieces with everything");
  PiecesBySheet(d)->click();
  EditSheetWidth(d)->setText("1000");
  EditSheetHeight(d)->setText("1000");
  check("fitted to a sheet in pieces");
  QVERIFY2(LabelResult(d)->text().contains(Q("на листе до")), qPrintable(LabelResult(d)->text()));
  QVERIFY2(longest >= 8, qPrintable(LabelResult(d)->text()));
  EditSheetWidth(d)->setText("10");
  EditSheetHeight(d)->setText("10");
  check("no split fits");
  QCOMPARE(d.CurrentPlan()->status, plan::PlannedPattern::Status::NoFit);
  EditSheetHeight(d)->setText("0");
  check("a refused number");
}

// The pattern is worked out off the user-interface thread. The planner here
// waits until the test lets it go, so the order is the test's: «считаю…»
// while it counts, OK off, a result that a newer change has made stale is
// dropped, a change made while another runs waits and only the newest
// does, and Enter writes with the pattern of the choices once it is there.
void ExportDialogTest::PatternIsWorkedOutOffTheUserInterfaceThread() {
  struct Held {
    QMutex mutex;
    QWaitCondition released;
    QList<int> asked;  // the pieces of each request, as the planner got them
    int letGo = 0;     // how many the test has let go
    QSet<QThread*> threads;
  };
  auto held = std::make_shared<Held>();
  Dialog t;
  ExportDialog& d = *t.d;
  d.SetPlanner([held](const calc::Development& development, const plan::PatternRequest& r) {
    QMutexLocker lock(&held->mutex);
    held->threads.insert(QThread::currentThread());
    held->asked << r.options.pieces;
    const qsizetype number = held->asked.size();
    while (held->letGo < number) held->released.wait(&held->mutex);
    return plan::PlanPattern(development, r);
  });
  const auto letGo = [&] {
    QMutexLocker lock(&held->mutex);
    ++held->letGo;
    held->released.wakeAll();
  };
  const auto asked = [&] {
    QMutexLocker lock(&held->mutex);
    return held->asked;
  };
  QTRY_COMPARE(asked(), QList<int>{1});  // SetPlanner asks again
  QVERIFY(d.Busy());
  QTRY_COMPARE(LabelResult(d)->text(), Q("считаю…"));
  QVERIFY(!ButtonOk(d)->isEnabled());
  letGo();
  QTRY_VERIFY(!d.Busy());
  QVERIFY(LabelResult(d)->text().startsWith(Q("Частей: 1,")));
  QVERIFY(ButtonOk(d)->isEnabled());

  // 2 starts; 3 and 4 come while it runs: 3 is passed over, and 2 is stale.
  EditPieces(d)->setText("2");
  QTRY_COMPARE(asked(), (QList<int>{1, 2}));
  EditPieces(d)->setText("3");
  EditPieces(d)->setText("4");
  QVERIFY(!ButtonOk(d)->isEnabled());
  // Enter now writes with the pattern of 4 pieces once it is there.
  t.messages.answer = true;
  QTest::keyClick(EditPieces(d), Qt::Key_Return);
  letGo();
  QTRY_COMPARE(asked(), (QList<int>{1, 2, 4}));
  QTest::qWait(50);
  QVERIFY(!d.CurrentPlan());
  QVERIFY(d.WrittenFile().isEmpty());
  QVERIFY(!LabelResult(d)->text().contains(Q("Частей: 2")));
  letGo();
  t.Settle();
  QVERIFY(LabelResult(d)->text().startsWith(Q("Частей: 4,")));
  QCOMPARE(asked(), (QList<int>{1, 2, 4}));
  QVERIFY(!held->threads.contains(QThread::currentThread()));
  QCOMPARE(d.WrittenFile(), t.Path("400x200x300x0.5.dxf"));
  QTemporaryDir reference;
  QCOMPARE(KvoRazv(reference.path(), {"--pieces", "4", "--dxf", "p.dxf", "0.5", "200", "400", "300"}), 0);
  QVERIFY(Contents(d.WrittenFile()) == Contents(reference.filePath("p.dxf")));

  // A change after Enter takes the waiting OK back: nothing is written.
  EditPieces(d)->setText("5");
  QTest::keyClick(EditPieces(d), Qt::Key_Return);
  EditPieces(d)->setText("6");
  letGo();
  letGo();
  t.Settle();
  QVERIFY(LabelResult(d)->text().startsWith(Q("Частей: 6,")));
  QCOMPARE(int(t.messages.shown.size()), 0);  // no question about replacing
  QVERIFY(Contents(d.WrittenFile()) == Contents(reference.filePath("p.dxf")));
}

// A sheet fit nests off the user-interface thread: while the 4 m cone's
// splits are nested, a timer of the dialog's thread keeps firing, the
// result shows how far the nesting has got, with the stop button, and the
// dialog keeps its size; then the plan replaces the progress.
void ExportDialogTest::NestingLeavesTheEventLoopRunning() {
  Dialog t({"4", "3000", "4000", "1500"});
  ExportDialog& d = *t.d;
  d.layout()->activate();
  const QSize size = d.size();
  int ticks = 0;
  bool progressShown = false;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (!d.Busy()) return;
    ++ticks;
    if (LabelResult(d)->text().startsWith(Q("Раскладка: вариантов ")) &&
        ButtonStop(d)->isVisible() && !ButtonOk(d)->isEnabled()) {
      progressShown = true;
      d.layout()->activate();
      QCOMPARE(d.size(), size);
    }
  });
  timer.start();
  PiecesBySheet(d)->click();
  QVERIFY(d.Busy());
  QVERIFY(d.Nesting());
  t.Settle();
  timer.stop();
  QVERIFY2(ticks > 0, "the timer never fired while the sheet fit was nested");
  QVERIFY2(progressShown, qPrintable(LabelResult(d)->text()));
  QVERIFY(!d.Nesting());
  QVERIFY(ButtonStop(d)->isHidden());
  QVERIFY(d.CurrentPlan() && d.CurrentPlan()->status == plan::PlannedPattern::Status::Built);
  QVERIFY(d.CurrentPlan()->fit && d.CurrentPlan()->fit->nested);
  QVERIFY2(LabelResult(d)->text().contains(Q("на листе до")), qPrintable(LabelResult(d)->text()));
  QVERIFY(ButtonOk(d)->isEnabled());
}

void ExportDialogTest::NestingStops_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("stop button") << "stop button";
  QTest::newRow("newer choices") << "newer choices";
  QTest::newRow("dialog closed") << "dialog closed";
}

// A nesting ends at its next report once the user presses stop, with the
// best plan found so far, which OK writes; once newer choices make it
// stale, its plan dropped for theirs; and once the dialog closes, which
// waits for its worker. The planner here holds the nesting at its first
// report until the test lets it go, and records what the dialog answers.
void ExportDialogTest::NestingStops() {
  QFETCH(QString, how);
  struct Held {
    QMutex mutex;
    QWaitCondition changed;
    bool holding = true;  // the first report waits until the test lets it go
    bool reported = false;
    QList<int> quantities;  // of each request nested
    QList<bool> goOn;       // the dialog's last answer to each
    QList<bool> returned;   // each nesting has returned its plan
  };
  auto held = std::make_shared<Held>();
  auto t = std::make_unique<Dialog>();
  ExportDialog& d = *t->d;
  PiecesBySheet(d)->click();
  EditQuantity(d)->setText("3");
  t->Settle();
  d.SetPlanner([held](const calc::Development& development, const plan::PatternRequest& r) {
    qsizetype job = 0;
    {
      QMutexLocker lock(&held->mutex);
      job = held->quantities.size();
      held->quantities << r.quantity;
      held->goOn << true;
      held->returned << false;
    }
    plan::PatternRequest watched = r;
    watched.nestProgress = [held, job, dialogs = r.nestProgress](const nest::Progress& p) {
      dialogs(p);  // the progress shown
      {
        QMutexLocker lock(&held->mutex);
        held->reported = true;
        held->changed.wakeAll();
        while (held->holding) held->changed.wait(&held->mutex);
      }
      const bool go = dialogs(p);
      QMutexLocker lock(&held->mutex);
      held->goOn[job] = held->goOn[job] && go;
      return go;
    };
    plan::PlannedPattern plan = plan::PlanPattern(development, watched);
    QMutexLocker lock(&held->mutex);
    held->returned[job] = true;
    return plan;
  });
  const auto letGo = [&] {
    QMutexLocker lock(&held->mutex);
    held->holding = false;
    held->changed.wakeAll();
  };
  const auto state = [&](auto read) {
    QMutexLocker lock(&held->mutex);
    return read(*held);
  };
  QTRY_VERIFY(state([](Held& h) { return h.reported; }));
  QTRY_VERIFY(ButtonStop(d)->isVisible());
  QVERIFY(ButtonStop(d)->isEnabled());
  QVERIFY2(LabelResult(d)->text().startsWith(Q("Раскладка: вариантов ")),
           qPrintable(LabelResult(d)->text()));
  QVERIFY(!ButtonOk(d)->isEnabled());

  if (how == "stop button") {
    ButtonStop(d)->click();
    QVERIFY(!ButtonStop(d)->isEnabled());
    letGo();
    t->Settle();
    QCOMPARE(state([](Held& h) { return h.goOn; }), QList<bool>{false});
    // The best plan so far: every copy of the part placed, shown and written.
    QVERIFY(d.CurrentPlan() && d.CurrentPlan()->status == plan::PlannedPattern::Status::Built);
    const pattern::SheetFit& fit = *d.CurrentPlan()->fit;
    QVERIFY(fit.nested);
    QCOMPARE(fit.quantity, 3);
    QCOMPARE(fit.placements.size(), size_t(3 * fit.courses * fit.pieces));
    QVERIFY(ButtonStop(d)->isHidden());
    QVERIFY2(LabelResult(d)->text().contains(Q("на листе до")), qPrintable(LabelResult(d)->text()));
    t->Enter();
    QCOMPARE(d.WrittenFile(), t->Path("400x200x300x0.5.dxf"));
    QVERIFY(!Contents(d.WrittenFile()).isEmpty());
  } else if (how == "newer choices") {
    EditQuantity(d)->setText("2");
    letGo();
    t->Settle();
    // The stale nesting was told to stop, not run out; the newer one was not.
    QCOMPARE(state([](Held& h) { return h.quantities; }), (QList<int>{3, 2}));
    QCOMPARE(state([](Held& h) { return h.goOn; }), (QList<bool>{false, true}));
    QVERIFY(d.CurrentPlan() && d.CurrentPlan()->fit);
    QCOMPARE(d.CurrentPlan()->fit->quantity, 2);
    const pattern::SheetFit& fit = *d.CurrentPlan()->fit;
    QCOMPARE(fit.placements.size(), size_t(2 * fit.courses * fit.pieces));
  } else {
    d.reject();
    QVERIFY(!d.isVisible());
    letGo();
    t.reset();  // the dialog goes once its worker has returned
    QCOMPARE(held->goOn, QList<bool>{false});
    QCOMPARE(held->returned, QList<bool>{true});
  }
}

// The quantity written with is kept for the next opening, with the sheet
// fit; one changed and cancelled is not.
void ExportDialogTest::QuantityIsKeptForTheNextOpening() {
  Dialog t;
  PiecesBySheet(*t.d)->click();
  EditQuantity(*t.d)->setText("3");
  t.Enter();
  QCOMPARE(t.d->WrittenFile(), t.Path("400x200x300x0.5.dxf"));
  QCOMPARE(t.d->CurrentPlan()->fit->quantity, 3);
  QCOMPARE(t.choices.quantity, Q("3"));
  t.Open();
  QVERIFY(PiecesBySheet(*t.d)->isChecked());
  QVERIFY(EditQuantity(*t.d)->isEnabled());
  QCOMPARE(EditQuantity(*t.d)->text(), Q("3"));
  t.Settle();
  QCOMPARE(t.d->CurrentPlan()->fit->quantity, 3);
  EditQuantity(*t.d)->setText("5");
  t.Settle();
  ButtonCancel(*t.d)->click();
  t.Open();
  QCOMPARE(EditQuantity(*t.d)->text(), Q("3"));
}

void ExportDialogTest::CancelDiscardsWhatOkDidNotWrite_data() {
  QTest::addColumn<QString>("close");  // how the dialog is left
  QTest::addColumn<bool>("writeFirst");  // OK writes a file before the changes
  for (bool writeFirst : {false, true})
    for (const char* close : {"escape", "cancel button", "window closed"})
      QTest::addRow("%s%s", close, writeFirst ? " after a file was written" : "")
          << close << writeFirst;
}

// Cancel, Esc and closing the window keep nothing that was changed since
// the dialog opened or since OK last wrote a file; what OK wrote with is
// kept for the next opening.
void ExportDialogTest::CancelDiscardsWhatOkDidNotWrite() {
  QFETCH(QString, close);
  QFETCH(bool, writeFirst);
  Dialog t;
  if (writeFirst) {
    FormatSvg(*t.d)->click();
    EditPieces(*t.d)->setText("3");
    EditLap(*t.d)->setText("15");
    ComboCourses(*t.d)->setCurrentText("2");
    EditGap(*t.d)->setText("25");
    t.Enter();
    QVERIFY(QFile::exists(t.Path("400x200x300x0.5.svg")));
    QCOMPARE(ButtonCancel(*t.d)->text(), Q("Закрыть"));
  }
  const ui::ExportChoices before = t.choices;
  ExportDialog& d = *t.d;
  FormatJobSheet(d)->click();
  EditPieces(d)->setText("5");
  PiecesBySheet(d)->click();
  EditSheetWidth(d)->setText("2000");
  EditQuantity(d)->setText("4");
  EditBendLines(d)->setText("7");
  ComboPaper(d)->setCurrentText("A3");
  EditLap(d)->setText("0");
  EditWeldGap(d)->setText("3");
  ComboMarks(d)->setCurrentIndex(1);
  ComboDxfVersion(d)->setCurrentIndex(1);
  ComboCourses(d)->setCurrentText("4");
  EditGap(d)->setText("30");
  EditSheetMargin(d)->setText("20");
  t.Settle();
  if (close == "escape") QTest::keyClick(&d, Qt::Key_Escape);
  if (close == "cancel button") ButtonCancel(d)->click();
  if (close == "window closed") d.close();
  QVERIFY(!d.isVisible());
  QCOMPARE(t.choices.format, before.format);
  QCOMPARE(t.choices.fitToSheet, before.fitToSheet);
  QCOMPARE(t.choices.pieces, before.pieces);
  QCOMPARE(t.choices.sheetWidth, before.sheetWidth);
  QCOMPARE(t.choices.bendLines, before.bendLines);
  QCOMPARE(t.choices.paper, before.paper);
  QCOMPARE(t.choices.lap, before.lap);
  QCOMPARE(t.choices.weldGap, before.weldGap);
  QCOMPARE(t.choices.marks, before.marks);
  QCOMPARE(t.choices.dxf.version, before.dxf.version);
  QCOMPARE(t.choices.folder, before.folder);
  QCOMPARE(t.choices.courses, before.courses);
  QCOMPARE(t.choices.gap, before.gap);
  QCOMPARE(t.choices.sheetMargin, before.sheetMargin);
  QCOMPARE(t.choices.quantity, before.quantity);

  t.Open();
  ExportDialog& again = *t.d;
  QCOMPARE(FormatSvg(again)->isChecked(), writeFirst);
  QCOMPARE(FormatDxf(again)->isChecked(), !writeFirst);
  QCOMPARE(EditPieces(again)->text(), writeFirst ? Q("3") : Q("1"));
  QCOMPARE(EditLap(again)->text(), writeFirst ? Q("15") : Q("0"));
  QVERIFY(PiecesByCount(again)->isChecked());
  QCOMPARE(EditBendLines(again)->text(), Q("0"));
  QCOMPARE(ComboPaper(again)->currentText(), Q("A4"));
  QCOMPARE(EditWeldGap(again)->text(), Q("0"));
  QCOMPARE(ComboMarks(again)->currentIndex(), 0);
  QCOMPARE(ComboDxfVersion(again)->currentIndex(), 0);
  QCOMPARE(ComboCourses(again)->currentText(), writeFirst ? Q("2") : Q("авто"));
  QCOMPARE(EditGap(again)->text(), writeFirst ? Q("25") : Q("10"));
  QCOMPARE(EditSheetMargin(again)->text(), Q("10"));
  QCOMPARE(EditQuantity(again)->text(), Q("1"));
}

void ExportDialogTest::AccessibleNames() {
  Dialog t;
  VerifyAccessibleNames(*t.d);
  // Each number field says what it holds, not the name of its group.
  QCOMPARE(AccessibleName(EditPieces(*t.d)), Q("Число частей"));
  QCOMPARE(AccessibleName(EditSheetWidth(*t.d)), Q("Ширина листа, мм"));
  QCOMPARE(AccessibleName(EditSheetHeight(*t.d)), Q("Высота листа, мм"));
  QCOMPARE(AccessibleName(EditBendLines(*t.d)), Q("Линий гиба на часть"));
  QCOMPARE(AccessibleName(EditFile(*t.d)), Q("Файл"));
}

// Qt's own texts in Russian: a field's context menu, without the shortcuts
// that the number fields discard, and the save dialog.
void ExportDialogTest::QtTextsAreRussian() {
  QVERIFY2(i18n::Install(*QCoreApplication::instance(), i18n::Language::Russian),
           "qtbase_ru.qm of qt6-translations-l10n is not installed");
  Dialog t;
  // The items of the menu a right click opens in the field.
  const auto menuOf = [](QLineEdit* edit) -> QStringList {
    QStringList items;
    QTimer::singleShot(0, [&items] {
      for (QWidget* popup : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(popup); menu && menu->isVisible()) {
          for (QAction* action : menu->actions())
            if (!action->isSeparator()) items << action->text();
          menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    if (!QTest::qWaitFor([&items] { return !items.isEmpty(); })) return {};
    return items;
  };
  const QStringList numberMenu = menuOf(EditPieces(*t.d));
  QVERIFY2(numberMenu.contains(Q("&Копировать")) && numberMenu.contains(Q("В&ставить")),
           qPrintable(numberMenu.join(" | ")));
  for (const QString& item : numberMenu)
    QVERIFY2(!item.contains(QLatin1Char('\t')) && !item.contains(Q("Ctrl")), qPrintable(item));
  // The file's name takes every key: its menu names the shortcuts.
  QVERIFY(menuOf(EditFile(*t.d)).join(" ").contains(Q("Ctrl+V")));

  QString cancel;
  WhenModal([&cancel](QWidget* modal) {
    if (auto* files = qobject_cast<QFileDialog*>(modal))
      for (QAbstractButton* button : files->findChildren<QAbstractButton*>())
        if (button->text() == Q("Отмена")) cancel = button->text();
  });
  ButtonBrowse(*t.d)->click();
  QCOMPARE(cancel, Q("Отмена"));
}

// ---------------------------------------------------------------------------
// The window

struct Window {
  QTemporaryDir folder;
  QString previousFolder = QDir::currentPath();
  RecordingMessages messages;
  std::unique_ptr<ui::TForm1> form;

  Window() {
    QDir::setCurrent(folder.path());
    Put(folder.filePath(QStringLiteral("Kvo_ini.txt")), "15359\r\n");
    form = std::make_unique<ui::TForm1>(messages);
    form->show();
    QTest::qWait(0);
    QCoreApplication::processEvents();
  }
  ~Window() {
    form.reset();
    QDir::setCurrent(previousFolder);
  }
};

void ExportDialogTest::ButtonInTheWindow() {
  Window w;
  ui::TForm1& f = *w.form;
  QPushButton* button = f.ButtonExport;
  QCOMPARE(button->objectName(), QStringLiteral("ButtonExport"));
  QCOMPARE(button->text(), Q("Экспорт…"));
  QCOMPARE(button->geometry(), QRect(438, 4, 140, 25));
  // In line with the about button, as a screen reader finds the two: the
  // same top and height.
  QPushButton* shown = Control<QPushButton>(f, Q("Экспорт…"));
  QPushButton* about = Control<QPushButton>(f, Q("О программе"));
  QCOMPARE(shown, button);
  QCOMPARE(shown->y(), about->y());
  QCOMPARE(shown->height(), about->height());
  QCOMPARE(button->font(), f.ButtonAboutProgram->font());
  QVERIFY(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width() - 8);
  QVERIFY(button->toolTip().isEmpty());
  // The top row from left to right: after new calculation, before the about
  // button, then the units (as Tab goes through them: form_test).
  QWidget* next = f.ButtonNewRaschet->nextInFocusChain();
  QCOMPARE(next, button);
  QCOMPARE(button->nextInFocusChain(), f.ButtonAboutProgram);
  QVERIFY(button->x() < f.ButtonAboutProgram->x());
  next = f.ButtonAboutProgram;
  // (as Tab goes: past what takes no focus from the keyboard)
  while (!((next = next->nextInFocusChain())->focusPolicy() & Qt::TabFocus)) {
  }
  QCOMPARE(next, f.RadioMm);

  // It lies over no other control and takes no press from the transition
  // sketch, in either state; with the script button it is enabled.
  for (bool calculated : {false, true, false}) {
    if (calculated) {
      f.ButtonRaschetRazv->click();
    } else if (f.ButtonNewRaschet->isEnabled()) {
      f.ButtonNewRaschet->click();
    }
    QCOMPARE(button->isEnabled(), calculated);
    QCOMPARE(button->isEnabled(), f.ButtonFileSCR->isEnabled());
    // Only the development's sketch's first row lies under it, as under the
    // about button; the button takes the press there.
    for (QWidget* other : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == button || !other->isVisible()) continue;
      const QRect under = other->geometry() & button->geometry();
      QVERIFY2(
          under.isEmpty() || (other == f.ImageRazv1 && under.height() == 1 &&
                              under.height() == (other->geometry() & about->geometry()).height()),
          qPrintable(other->objectName()));
      if (!under.isEmpty()) QCOMPARE(f.childAt(under.center()), button);
    }
    QCOMPARE(f.childAt(button->geometry().center()), button);
    QCOMPARE(f.childAt(396, 10), static_cast<QWidget*>(f.ImagePerexod));
  }
  QVERIFY(w.messages.shown.empty());
}

void ExportDialogTest::ExportFromTheWindowKeepsChoices() {
  Window w;
  ui::TForm1& f = *w.form;
  f.ButtonRaschetRazv->click();
  QVERIFY(f.ButtonExport->isEnabled());

  // First time: the defaults; choose SVG in 3 pieces and write it, then
  // close the dialog.
  bool opened = false;
  WhenModal([&](QWidget* modal) {
    auto* d = qobject_cast<ExportDialog*>(modal);
    if (!d) return;
    opened = FormatDxf(*d)->isChecked() && EditPieces(*d)->text() == "1";
    FormatSvg(*d)->click();
    EditPieces(*d)->setText("3");
    QTest::keyClick(EditPieces(*d), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!d->Busy(), 60000);
  });
  f.ButtonExport->click();
  QVERIFY(opened);
  const QString written = w.folder.filePath(QStringLiteral("400x200x300x0.5.svg"));
  QVERIFY(QFile::exists(written));
  QCOMPARE(f.ButtonExport->toolTip(), Q("Записан файл: ") + written);

  // Again, after a new calculation of another case: the choices are kept,
  // the name follows the case. Esc closes it; the tooltip went with the
  // new calculation.
  f.ButtonNewRaschet->click();
  QVERIFY(!f.ButtonExport->isEnabled());
  QVERIFY(f.ButtonExport->toolTip().isEmpty());
  f.EditH->setText("100");
  f.ButtonRaschetRazv->click();
  QString name;
  bool kept = false;
  WhenModal([&](QWidget* modal) {
    auto* d = qobject_cast<ExportDialog*>(modal);
    if (!d) return;
    kept = FormatSvg(*d)->isChecked() && EditPieces(*d)->text() == "3";
    name = EditFile(*d)->text();
    QTest::keyClick(d, Qt::Key_Escape);
  });
  f.ButtonExport->click();
  QVERIFY(kept);
  QCOMPARE(name, w.folder.filePath(QStringLiteral("400x200x100x0.5.svg")));
  // Esc kept nothing of that opening; no file, no tooltip.
  QVERIFY(!QFile::exists(name));
  QVERIFY(f.ButtonExport->toolTip().isEmpty());
  QCOMPARE(f.Choices().pieces, QStringLiteral("3"));
  QVERIFY(w.messages.shown.empty());
}

QTEST_MAIN(ExportDialogTest)
#include "export_dialog_test.moc"
