// The export dialog for the eccentric reducer: its summary, the name it
// suggests, and files equal to kvo-razv's with --offset or --flat.

#include <QFileInfo>
#include <QtTest>
#include <cstring>

#include "plan/eccentric_part.h"
#include "calc/number_text.h"
#include "eccentric/eccentric.h"
#include "export/case_export.h"
#include "export_dialog_fixture.h"
#include "widgets/export_dialog.h"

using namespace export_dialog_test;

// Opens the export dialog for an eccentric reducer, sets its controls as a user would and checks
// the suggested name, the summary and the written file. Each data row says the same thing twice,
// as texts for the dialog and as options for kvo-razv, so a change to one half needs the same
// change to the other. The two files have the same name and are written to two temporary folders,
// then compared byte for byte. A separate test gives an offset out of range and checks that no
// file appears.
class EccentricExportDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void FilesEqualKvoRazvs_data();
  void FilesEqualKvoRazvs();
  void OffsetBeyondTheLimitWritesNothing();
};

void EccentricExportDialogTest::FilesEqualKvoRazvs_data() {
  QTest::addColumn<QStringList>("texts");  // S, Dv, Dn, H
  QTest::addColumn<QString>("offset");     // empty: flat on one side
  QTest::addColumn<QString>("seam");
  QTest::addColumn<QString>("format");  // the kvo-razv option that names the file
  QTest::addColumn<QString>("pieces");  // empty: fit to the sheet
  QTest::addColumn<QString>("bendLines");
  QTest::addColumn<QString>("paper");
  QTest::addColumn<QString>("name");         // the name the dialog suggests
  QTest::addColumn<QStringList>("options");  // of kvo-razv, without the file's

  // The suggested name takes these texts in another order, Dn, Dv, H, S: this list becomes
  // 500x300x400x2.
  const QStringList usual = {"2", "300", "500", "400"};
  const QStringList small = {"0.5", "200", "400", "300"};
  // Only --flat is passed, so the seam, piece count, bend lines and paper of this row must equal
  // what kvo-razv takes when they are left out.
  QTest::newRow("flat, dxf as it opens") << usual << ""
                                         << "short"
                                         << "dxf"
                                         << "1"
                                         << "0"
                                         << "A4"
                                         << "500x300x400x2_flat.dxf" << QStringList{"--flat"};
  // A long seam adds _long to the name; a short one adds nothing, as the other rows show.
  QTest::newRow("offset, seam long, svg")
      << usual << "100"
      << "long"
      << "svg"
      << "1"
      << "0"
      << "A4"
      << "500x300x400x2_e100_long.svg" << QStringList{"--offset", "100", "--seam", "long"};
  // Neither the pieces nor the bend lines show in the name, while the offset keeps its fraction:
  // 60.5 becomes _e60.5.
  QTest::newRow("offset, 3 pieces, 4 bend lines, dxf")
      << small << "60.5"
      << "short"
      << "dxf"
      << "3"
      << "4"
      << "A4"
      << "400x200x300x0.5_e60.5.dxf"
      << QStringList{"--offset", "60.5", "--pieces", "3", "--bend-lines", "4"};
  QTest::newRow("flat, template on A3")
      << usual << ""
      << "short"
      << "template"
      << "1"
      << "0"
      << "A3"
      << "500x300x400x2_flat_template.pdf" << QStringList{"--flat", "--paper", "A3"};
  QTest::newRow("offset, seam long, 2 pieces, template on Letter")
      << small << "80"
      << "long"
      << "template"
      << "2"
      << "3"
      << "Letter"
      << "400x200x300x0.5_e80_long_template.pdf"
      << QStringList{"--offset", "80",      "--seam", "long",         "--pieces",
                     "2",        "--paper", "Letter", "--bend-lines", "3"};
  QTest::newRow("offset, 3 pieces, 4 bend lines, job sheet")
      << small << "60.5"
      << "short"
      << "job-sheet"
      << "3"
      << "4"
      << "A4"
      << "400x200x300x0.5_e60.5_job.pdf"
      << QStringList{"--offset", "60.5", "--pieces", "3", "--bend-lines", "4"};
  // With pieces empty the test picks the sheet fit and leaves the sheet's sides alone, so
  // --fit-sheet must repeat the size the dialog opens with. KvoRazv adds the nesting budget
  // itself.
  QTest::newRow("flat, fitted to 1250 x 2500, 2 bend lines, job sheet")
      << usual << ""
      << "short"
      << "job-sheet"
      << ""
      << "2"
      << "A4"
      << "500x300x400x2_flat_job.pdf"
      << QStringList{"--flat", "--fit-sheet", "1250x2500", "--bend-lines", "2"};
  // SetAdditions types the allowances, marks and DXF choices from these options, but passes over
  // --pieces and --bend-lines, which reach the dialog through their own columns.
  QTest::newRow("offset, 2 pieces, weld gap, allowances, notches, dxf R12 polylines")
      << small << "80"
      << "short"
      << "dxf"
      << "2"
      << "3"
      << "A4"
      << "400x200x300x0.5_e80.dxf"
      << QStringList{"--offset",          "80",      "--pieces",        "2",
                     "--bend-lines",      "3",       "--weld-gap",      "6",
                     "--allowance-large", "20",      "--allowance-small", "10",
                     "--marks",           "notches", "--dxf-version",   "R12",
                     "--outline",         "polyline"};
  // The lap has a row of its own because it is refused together with a weld gap.
  QTest::newRow("flat, lap and ticks, job sheet")
      << usual << ""
      << "short"
      << "job-sheet"
      << "3"
      << "0"
      << "A4"
      << "500x300x400x2_flat_job.pdf"
      << QStringList{"--flat", "--pieces", "3", "--lap", "20", "--marks", "ticks"};
}

void EccentricExportDialogTest::FilesEqualKvoRazvs() {
  QFETCH(QStringList, texts);
  QFETCH(QString, offset);
  QFETCH(QString, seam);
  QFETCH(QString, format);
  QFETCH(QString, pieces);
  QFETCH(QString, bendLines);
  QFETCH(QString, paper);
  QFETCH(QString, name);
  QFETCH(QStringList, options);
  plan::EccentricRequest eccentric;
  eccentric.flat = offset.isEmpty();
  eccentric.offset = offset.toDouble();
  eccentric.offsetText = offset.toStdString();
  eccentric.seam = seam == "long" ? eccentric::Seam::Long : eccentric::Seam::Short;
  Dialog t(texts, eccentric);
  ExportDialog& d = *t.d;
  // The name of the eccentric case follows the format as the concentric one:
  // the DXF's is the same without the PDF's kind.
  QString dxfName = QFileInfo(name).completeBaseName();
  // completeBaseName cuts at the last dot only, which keeps the fractions:
  // 400x200x300x0.5_e60.5_job.pdf gives 400x200x300x0.5_e60.5_job, and dropping _job leaves the
  // DXF's name.
  for (const char* kind : {"_template", "_job"})
    if (dxfName.endsWith(QLatin1String(kind))) dxfName.chop(qsizetype(std::strlen(kind)));
  // Checked before any click, so it also shows that the dialog opens on DXF.
  QCOMPARE(EditFile(d)->text(), t.folder.filePath(dxfName + ".dxf"));
  QRadioButton* button = format == "svg"         ? FormatSvg(d)
                         : format == "template"  ? FormatTemplate(d)
                         : format == "job-sheet" ? FormatJobSheet(d)
                                                 : FormatDxf(d);
  button->click();
  QCOMPARE(EditFile(d)->text(), t.Path(name.toUtf8().constData()));
  ComboPaper(d)->setCurrentText(paper);
  // A combo box that is not editable ignores a text it does not list, so a wrong paper would
  // otherwise pass unnoticed.
  QCOMPARE(ComboPaper(d)->currentText(), paper);
  if (pieces.isEmpty())
    PiecesBySheet(d)->click();  // the sheet as it opens, 1250 x 2500
  else
    EditPieces(d)->setText(pieces);
  EditBendLines(d)->setText(bendLines);
  SetAdditions(d, options);
  // The changes above are planned while the dialog is busy; read earlier, the plan and summary
  // could still be those of former choices.
  t.Settle();

  // The summary is the eccentric pattern's.
  QVERIFY(d.CurrentPlan() && plan::EccentricPatternOf(*d.CurrentPlan()));
  // A failed QVERIFY leaves the test, so this is reached only with an eccentric pattern in hand.
  const eccentric::Developed& p = *plan::EccentricPatternOf(*d.CurrentPlan());
  const QString summary = LabelResult(d)->text();
  // Taken from the pattern, not the row, as a flat row has no offset text. The piece count below
  // is too, since a sheet fit leaves its column empty.
  const QString offsetShown =
      QString::fromStdString(calc::FixedText(p.offset, 9, 2)) + Q(" мм");
  for (const QString& part :
       {Q("Смещение осей: ") + offsetShown,
        Q(seam == "long" ? "шов по длинной образующей" : "шов по короткой образующей"),
        Q("Частей: %1, угол части: ").arg(p.pieces.size()),
        Q("Линий гиба на часть: ") + bendLines, Q("Замыкание кромок (длина − π·D): большая ")})
    QVERIFY2(summary.contains(part), qPrintable(summary + "\n" + part));
  // The sheet is mentioned for a sheet fit and must be absent for a fixed count.
  QCOMPARE(summary.contains(Q("на листе до")), pieces.isEmpty());
  QVERIFY(ButtonOk(d)->isEnabled());

  t.Enter();
  // A recorded error or question here would mean the export did not go straight through.
  QVERIFY(t.messages.shown.empty());
  QCOMPARE(d.WrittenFile(), t.Path(name.toUtf8().constData()));

  QTemporaryDir reference;
  // The name is relative, so kvo-razv writes it in the reference folder, its working folder.
  QCOMPARE(KvoRazv(reference.path(), options + QStringList{"--" + format, name} + texts), 0);
  const QByteArray expected = Contents(reference.filePath(name));
  // Contents returns nothing for a file it cannot open, so without this two missing files would
  // compare equal.
  QVERIFY(expected.size() > 1000);
  QVERIFY(Contents(d.WrittenFile()) == expected);
}

// An offset beyond ten times the larger diameter: the range in place of the
// pattern, OK disabled, Enter writes nothing.
void EccentricExportDialogTest::OffsetBeyondTheLimitWritesNothing() {
  plan::EccentricRequest eccentric;
  // Dn is 400 below, so the limit is 10 · 400 = 4000 and this is just past it.
  eccentric.offset = 4000.5;
  eccentric.offsetText = "4000.5";
  Dialog t({"0.5", "200", "400", "300"}, eccentric);
  ExportDialog& d = *t.d;
  // A refused offset still yields a plan; the refusal is in its status, not in a missing plan.
  QVERIFY(d.CurrentPlan());
  QCOMPARE(d.CurrentPlan()->status, plan::PlannedPattern::Status::Failed);
  QCOMPARE(LabelResult(d)->text(), Q("Смещение осей должно быть от 0 до 10·Dn = 4000.00 мм."));
  QVERIFY(!ButtonOk(d)->isEnabled());
  t.Enter();
  QVERIFY(d.isVisible());
  // QDir() is the current folder, which the fixture has set to its new, empty one. Hidden files
  // are listed too, so a leftover whose name starts with a dot also fails.
  QVERIFY(QDir().entryList(QDir::Files | QDir::Hidden).isEmpty());
}

QTEST_MAIN(EccentricExportDialogTest)
#include "eccentric_export_dialog_test.moc"
