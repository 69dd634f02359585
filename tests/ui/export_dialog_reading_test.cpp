// The export dialog's choices read by the one option reader: the reasons
// beside its fields, worked out without widgets, and the request the
// dialog's fields make, the same as kvo-razv's for the same texts.

#include "widgets/export_dialog_reading.h"

#include <QMutex>
#include <QtTest>
#include <memory>
#include <optional>

#include "cli/pattern_options.h"
#include "export_dialog_fixture.h"
#include "plan/request_checks.h"

namespace {

using export_dialog_test::Q;
using namespace dialog_controls;

// Checks that the export dialog's choices mean the same as kvo-razv's options. One test works on
// plain ExportChoices without a dialog, comparing the reasons ReadChoices gives for each group of
// fields and whether it refuses the request. The other turns one list of options into both dialog
// fields and kvo-razv arguments, catches the request the dialog hands its planner and compares it
// with the one read from the arguments. The caught request is shared with the planner callback
// under a mutex.
class ExportDialogReadingTest : public QObject {
  Q_OBJECT
 private slots:
  void ReasonsBesideTheFields_data();
  void ReasonsBesideTheFields();
  void TheDialogAsksWhatKvoRazvAsks_data();
  void TheDialogAsksWhatKvoRazvAsks();
};

using Change = std::function<void(ui::ExportChoices&)>;

// A row carries a function that alters freshly made choices, then the reason expected beside each
// of four groups of fields. An empty text means that the group must show no reason, so a reason
// landing in the wrong group fails as well.
void ExportDialogReadingTest::ReasonsBesideTheFields_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<QString>("pieces");
  QTest::addColumn<QString>("sheet");
  QTest::addColumn<QString>("bendLines");
  QTest::addColumn<QString>("additions");
  const QString count64 = Q("нужно целое число от 1 до 64");
  // The untouched choices must give no reason; otherwise the other rows could not put theirs down
  // to their own change.
  QTest::newRow("the first choices") << Change([](ui::ExportChoices&) {}) << ""
                                     << ""
                                     << ""
                                     << "";
  QTest::newRow("pieces") << Change([](ui::ExportChoices& c) { c.pieces = "65"; }) << count64 << ""
                          << ""
                          << "";
  // The count is not used when fitting to a sheet, so even a text that is no number must not hold
  // the request back.
  QTest::newRow("pieces of a sheet fit count not") << Change([](ui::ExportChoices& c) {
    c.pieces = "abc";
    c.fitToSheet = true;
  }) << ""
                                                   << ""
                                                   << ""
                                                   << "";
  // Both sides share one reason, so it begins with the side it is about.
  QTest::newRow("the sheet's height") << Change([](ui::ExportChoices& c) {
    c.fitToSheet = true;
    c.sheetHeight = "0";
  }) << "" << Q("высота: нужно больше 0 и не больше 100000 мм")
                                      << ""
                                      << "";
  // Both sides are wrong here, yet one reason is shown, the width's. An empty text is refused as
  // not being a length, unlike 0, which is a length out of range.
  QTest::newRow("the width first") << Change([](ui::ExportChoices& c) {
    c.fitToSheet = true;
    c.sheetWidth = "";
    c.sheetHeight = "0";
  }) << "" << Q("ширина: нужна длина в мм: цифры и одна точка")
                                   << ""
                                   << "";
  // With a sheet fit only, as kvo-razv's --quantity, and named where the
  // sheet's sides are.
  QTest::newRow("a quantity of a sheet fit") << Change([](ui::ExportChoices& c) {
    c.fitToSheet = true;
    c.quantity = "1001";
  }) << "" << Q("количество: нужно целое число от 1 до 1000")
                                             << ""
                                             << "";
  // The width and the quantity are both refused, and the side is the one named.
  QTest::newRow("a sheet's side before the quantity") << Change([](ui::ExportChoices& c) {
    c.fitToSheet = true;
    c.sheetWidth = "0";
    c.quantity = "0";
  }) << "" << Q("ширина: нужно больше 0 и не больше 100000 мм")
                                                      << ""
                                                      << "";
  // The same 0 is refused when a sheet is fitted; here it is not read, so no reason appears.
  QTest::newRow("a quantity without a sheet counts not")
      << Change([](ui::ExportChoices& c) { c.quantity = "0"; }) << ""
      << ""
      << ""
      << "";
  // One past the limit of 360. Unlike the piece count, 0 is allowed.
  QTest::newRow("bend lines") << Change([](ui::ExportChoices& c) { c.bendLines = "361"; }) << ""
                              << "" << Q("нужно целое число от 0 до 360") << "";
  // Either value would do alone; the pair is refused, and the reason is put on the lap.
  QTest::newRow("weld gap with lap") << Change([](ui::ExportChoices& c) {
    c.weldGap = "2";
    c.lap = "3";
  }) << ""
                                     << ""
                                     << "" << Q("нахлест: не вместе с зазором под сварку");
  // Two things are wrong at once: the pair of the row above, and 1001, one past the limit of 1000.
  // The number out of range is reported.
  QTest::newRow("a refused number before the two seams")
      << Change([](ui::ExportChoices& c) {
           c.weldGap = "2";
           c.lap = "3";
           c.allowanceSmall = "1001";
         })
      << ""
      << ""
      << "" << Q("припуск малой кромки: нужно от 0 до 1000 мм");
}

void ExportDialogReadingTest::ReasonsBesideTheFields() {
  QFETCH(Change, change);
  ui::ExportChoices choices;
  change(choices);
  const ui::export_dialog::ChoicesReading read = ui::export_dialog::ReadChoices(choices);
  QFETCH(QString, pieces);
  QFETCH(QString, sheet);
  QFETCH(QString, bendLines);
  QFETCH(QString, additions);
  QCOMPARE(read.reasons.pieces, pieces);
  QCOMPARE(read.reasons.sheet, sheet);
  QCOMPARE(read.reasons.bendLines, bendLines);
  QCOMPARE(read.reasons.additions, additions);
  // A refused field keeps the request back; the first choices make one.
  QCOMPARE(read.reading.Refused(), !(pieces + sheet + bendLines + additions).isEmpty());
}

// The dialog's fields set to what kvo-razv's options say, by the options'
// names.
using Fields = QList<std::pair<QString, QString>>;

// Handles the piece count, bend lines and sheet itself and leaves the rest to SetAdditions. An
// option known to neither is dropped without a word, so a new one in the rows needs a branch here
// or there, and one in ArgumentsOf.
void SetFields(ui::ExportDialog& d, const Fields& fields) {
  for (const auto& [option, value] : fields) {
    if (option == "--pieces") EditPieces(d)->setText(value);
    if (option == "--bend-lines") EditBendLines(d)->setText(value);
    if (option == "--fit-sheet") {
      PiecesBySheet(d)->setChecked(true);
      // The text is split at the x: 1250x2500 gives a width of 1250 and a height of 2500.
      EditSheetWidth(d)->setText(value.section('x', 0, 0));
      EditSheetHeight(d)->setText(value.section('x', 1, 1));
    }
  }
  // SetAdditions wants one flat list, each option followed by its value, and skips those already
  // set above.
  QStringList additions;
  for (const auto& [option, value] : fields) additions << option << value;
  export_dialog_test::SetAdditions(d, additions);
}

// The kvo-razv half of the comparison. Options a row does not name stay unset, leaving their
// defaults to the reader. SetAdditions also knows options not copied here, such as --gap and
// --courses; a row using one would change the dialog's side alone.
cli::PatternArguments ArgumentsOf(const Fields& fields) {
  cli::PatternArguments a;
  for (const auto& [option, value] : fields) {
    const std::string text = value.toStdString();
    if (option == "--pieces") a.pieces = text;
    if (option == "--bend-lines") a.bendLines = text;
    if (option == "--fit-sheet") a.fitSheet = text;
    if (option == "--weld-gap") a.weldGap = text;
    if (option == "--lap") a.lap = text;
    if (option == "--allowance-large") a.allowanceLarge = text;
    if (option == "--allowance-small") a.allowanceSmall = text;
    if (option == "--marks") a.marks = text;
    if (option == "--quantity") a.quantity = text;
  }
  // A sheet fit nests on the tests' budget, the dialog's.
  if (a.fitSheet) a.nestSeconds = export_dialog_test::kNestSecondsText.toStdString();
  return a;
}

void ExportDialogReadingTest::TheDialogAsksWhatKvoRazvAsks_data() {
  QTest::addColumn<Fields>("fields");
  QTest::newRow("the first choices") << Fields{};
  // Values that ask for nothing extra, but given outright: both sides must still agree on the
  // request.
  QTest::newRow("defaults typed") << Fields{
      {"--pieces", "1"}, {"--bend-lines", "0"}, {"--weld-gap", "0"}, {"--allowance-large", "0"}};
  QTest::newRow("pieces and additions") << Fields{{"--pieces", "3"},
                                                  {"--bend-lines", "4"},
                                                  {"--weld-gap", "2"},
                                                  {"--allowance-small", "7.5"},
                                                  {"--marks", "ticks"}};
  QTest::newRow("a sheet") << Fields{{"--fit-sheet", "1000x2000"},
                                     {"--lap", "15"},
                                     {"--allowance-large", "20"},
                                     {"--marks", "notches"}};
  // The quantity is read with a sheet only, so the two go together.
  QTest::newRow("a sheet, 7 of the reducer")
      << Fields{{"--fit-sheet", "1250x2500"}, {"--quantity", "7"}};
}

// The request the dialog hands to its planner against kvo-razv's of the
// same texts: one reader, one meaning, `listed` included.
void ExportDialogReadingTest::TheDialogAsksWhatKvoRazvAsks() {
  QFETCH(Fields, fields);
  export_dialog_test::Dialog dialog;
  // Shared and captured by value because the dialog, declared first, is destroyed last: its
  // planner still exists when these locals are gone, and captured references would dangle.
  auto asked = std::make_shared<std::optional<plan::PatternRequest>>();
  auto mutex = std::make_shared<QMutex>();
  // The dialog has already planned once on opening. In the row without fields no control changes
  // after this, so the request has to come from the dialog planning again when given a planner.
  dialog.d->SetPlanner(
      [asked, mutex](const calc::Development& development, const plan::PatternRequest& request) {
        {
          // Held only for the copy, so a long nesting does not keep the mutex. Requests made while
          // the fields are set one by one overwrite each other, and the last remains.
          const QMutexLocker lock(mutex.get());
          *asked = request;
        }
        // The real planner's result is returned, so the dialog goes on as usual and Settle can see
        // it finish.
        return plan::PlanPattern(development, request);
      });
  SetFields(*dialog.d, fields);
  dialog.Settle();
  // Kept to the end of the test, as the request is read in place. Being declared after the dialog,
  // it is released before the dialog is destroyed, so a planner still running then could take it.
  const QMutexLocker lock(mutex.get());
  QVERIFY(asked->has_value());
  const plan::PatternRequest kvoRazv =
      cli::PatternRequestOf(cli::ReadPatternOptions(ArgumentsOf(fields), false));
  const testing::AssertionResult same = plan_test::SameRequest(**asked, kvoRazv);
  QVERIFY2(same, same.message());
  // Compared one by one, so that a failure prints both values.
  QCOMPARE((*asked)->quantity, kvoRazv.quantity);
  QCOMPARE((*asked)->nestSeconds, kvoRazv.nestSeconds);
  QCOMPARE((*asked)->piecesFixed, kvoRazv.piecesFixed);
  // The dialog's nesting reports its progress; kvo-razv's here has no one to tell.
  QCOMPARE(bool((*asked)->nestProgress), (*asked)->sheet.has_value());
}

}  // namespace

// The class is declared in a source file, so the moc output has to be included below for its slots
// to be found and linked.
QTEST_MAIN(ExportDialogReadingTest)
#include "export_dialog_reading_test.moc"
