// The refusals of pattern/ and eccentric/ in words: each triggered through
// the public function that refuses, worded in mm and in inches, in Russian
// and in English, and the plan's message of a refused request.

#include "plan/refusal_words.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <variant>

#include "calc/calculate.h"
#include "calc/display_format.h"
#include "calc/extended.h"
#include "calc/geometry.h"
#include "eccentric/eccentric.h"
#include "i18n/language.h"
#include "pattern/drawing.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "pattern/shop_additions.h"
#include "plan/plan.h"

namespace {

using calc::Units;
using calc::display::Format;
using pattern::Refused;

// The facts of what `refuse` throws, or of the sheet fit it returns.
using Trigger = std::function<Refused()>;

// Runs `refuse` and returns the facts of the `Error` it throws. An exception of another type
// passes through uncaught. An `Error` without facts, or no throw at all, becomes a `logic_error`,
// so a row whose trigger stops refusing fails its test instead of wording facts that are not
// there.
template <typename Error>
Refused Thrown(const std::function<void()>& refuse) {
  try {
    refuse();
  } catch (const Error& e) {
    // The facts are returned by value, copied out before the caught error is destroyed at the end
    // of the handler.
    if (e.refused() != nullptr) return *e.refused();
    throw std::logic_error(std::string("refused in words only: ") + e.what());
  }
  throw std::logic_error("nothing was refused");
}

// The sheet fits report a refusal in their result instead of throwing it, so `Thrown` cannot serve
// them. `refused` is tested before it is dereferenced: a fit that failed without facts ends in the
// `logic_error`.
Refused FitRefused(const pattern::SheetFit& fit) {
  if (fit.fits || !fit.refused) throw std::logic_error("the sheet fit was not refused");
  return *fit.refused;
}

calc::Calculation Geometry(double s, double dv, double dn, double h) {
  calc::Calculation in;
  in.S = s, in.Dv = dv, in.Dn = dn, in.H = h;
  return calc::ComputeGeometry(in);
}

// One refusal and its expected texts. The trigger is stored as a function and called inside the
// test, so whatever it throws is reported under the row's name. `mm` and `inches` are compared for
// every row and must not be null.
struct Row {
  const char* name;
  Trigger trigger;
  const char* mm;       // Russian, mm
  const char* inches;   // Russian, inches
  const char* english;  // English, inches; null: not checked
};

// Triggers give their lengths in mm whichever text is checked; the inch texts hold the same facts
// converted, such as 100 mm / 25.4 = 3.937.
const Row kRows[] = {
    {"small edge's allowance beyond Rkm",
     [] {
       pattern::Allowances a;
       // 127 mm exceeds the small radius of 100 mm, so the allowance would pass the apex. It is
       // also exactly 5 x 25.4, which shows that the inch text drops trailing zeros: "5", not
       // "5.000".
       a.small = 127;
       return Thrown<pattern::PatternError>([&] { pattern::AsCut({1000, 100, 0.5}, a); });
     },
     "Припуск малой кромки 127 мм не меньше радиуса Rkm = 100 мм: он доходит до вершины конуса.",
     "Припуск малой кромки 5 дюйм не меньше радиуса Rkm = 3.937 дюйм: он доходит до вершины "
     "конуса.",
     nullptr},
    {"weld gap wider than the piece, which it names",
     [] {
       // The third number acts as half the opening angle: the small edge is 2·400·sin(0.05) =
       // 39.98 mm across, less than the 50 mm gap, while the large edge is 99.96 mm. Left in one
       // piece, the pattern has the part named 1/1.
       const pattern::Development d{1000, 400, 0.05};
       pattern::Drawing drawing = pattern::DrawingOf(d, pattern::BuildPattern(d, {}));
       return Thrown<pattern::PatternError>([&] { pattern::ApplyWeldGap(drawing, 50); });
     },
     "Зазор под сварку 50 мм не оставляет материала: он шире части 1/1.",
     "Зазор под сварку 1.969 дюйм не оставляет материала: он шире части 1/1.",
     "A weld gap of 1.969 in leaves no material: it is wider than piece 1/1."},
    {"drawing beyond the limit, one side without a size",
     [] {
       // An infinite side is worded as a word in place of digits, while the finite one keeps its
       // usual decimals. The "(100 m)" in the text stays metric in inches too.
       return Thrown<pattern::DrawingTooLarge>(
           [] { pattern::CheckDrawingSize(std::numeric_limits<double>::infinity(), 5); });
     },
     "Заготовка бесконечность x 5.00 мм больше наибольшей, которую строят чертежи: 100000.00 мм "
     "(100 м) в каждую сторону.",
     "Заготовка бесконечность x 0.197 дюйм больше наибольшей, которую строят чертежи: 3937.008 "
     "дюйм (100 м) в каждую сторону.",
     "The blank of infinity x 0.197 in is larger than the largest the drawings make: 3937.008 in "
     "(100 m) each way."},
    {"bend lines of a fitted split, counts alone",
     [] {
       // 16 x 64 x 23 = 23552 is over the limit of 23040; 22 lines would give 22528 and pass. The
       // text holds no length, so both units expect the same words.
       return Thrown<pattern::PatternError>([] { pattern::CheckBendLinesInAll(16, 64, 23, true); });
     },
     "Линий гиба во всех частях развертки не больше 23040, а раскрой по листу дает 23552 (курсов "
     "16 x частей 64 x линий гиба 23).",
     "Линий гиба во всех частях развертки не больше 23040, а раскрой по листу дает 23552 (курсов "
     "16 x частей 64 x линий гиба 23).",
     nullptr},
    {"sheet below the least blank of any split, sizes rounded down",
     [] {
       // The least height is (60000 - 100) / 16 = 3743.75 mm, more than either side of the 1230 x
       // 2480 mm room. The least width is 2·100·sin(2/64) = 6.249 mm, shown as 6.24. In inches the
       // height is 147.3917, shown as 147.391: rounding to nearest would overstate a size worded
       // as "at least".
       return FitRefused(pattern::FitSheet({60000, 100, 2.0}, {1250, 2500}, {}, 10, 10));
     },
     "Лист 1250x2500 мм с полем 10 мм мал для этой развертки: даже при 16 курсах и 64 частях "
     "заготовка части не меньше 6.24x3743.75 мм (ширина x высота) не ложится на лист ни вдоль, ни "
     "поперек.",
     "Лист 49.213x98.425 дюйм с полем 0.394 дюйм мал для этой развертки: даже при 16 курсах и 64 "
     "частях заготовка части не меньше 0.246x147.391 дюйм (ширина x высота) не ложится на лист ни "
     "вдоль, ни поперек.",
     "A 49.213x98.425 in sheet with a 0.394 in margin is too small for this pattern: even with 16 "
     "courses and 64 pieces, a piece blank of at least 0.246x147.391 in (width x height) does not "
     "fit on the sheet either way."},
    {"sheet below the smallest blank searched, one course",
     // The bound (900 mm along) fits the room of 900.02 mm; the blank of 64
     // pieces, 900.05 mm high, does not.
     [] {
       // The blank's height is 1000 - 100·cos(2/64) = 900.049 mm, as the small edge's arc bows
       // past its chord; its width is 2·1000·sin(2/64) = 62.49 mm. The last argument holds the
       // search to one course.
       return FitRefused(pattern::FitSheet({1000, 100, 2.0}, {920.02, 920.02}, {}, 10, 10, 1));
     },
     "Лист 920.02x920.02 мм с полем 10 мм мал для этой развертки: даже при 1 курсе и 64 частях "
     "заготовка части 62.49x900.05 мм (ширина x высота) не ложится на лист ни вдоль, ни поперек.",
     "Лист 36.221x36.221 дюйм с полем 0.394 дюйм мал для этой развертки: даже при 1 курсе и 64 "
     "частях заготовка части 2.46x35.435 дюйм (ширина x высота) не ложится на лист ни вдоль, ни "
     "поперек.",
     nullptr},
    {"offset beyond ten times Dn",
     [] { return Thrown<eccentric::OffsetOutOfRange>([] { eccentric::CheckOffset(100, 2000); }); },
     "Смещение осей должно быть от 0 до 10·Dn = 1000.00 мм.",
     "Смещение осей должно быть от 0 до 10·Dn = 39.370 дюйм.",
     "The offset between the centre lines must be from 0 to 10·Dn = 39.370 in."},
    {"eccentric reducer of no height, the unit alone",
     [] {
       return Thrown<eccentric::EccentricError>([] {
         calc::Calculation c = Geometry(1, 100, 300, 100);
         // The height is zeroed after the geometry is computed from a height of 100, so the
         // refusal under test is that of `Develop`.
         c.H = 0;
         eccentric::Develop(c, eccentric::Options{});
       });
     },
     "диаметры и высота перехода должны быть конечными и больше 0 мм",
     "диаметры и высота перехода должны быть конечными и больше 0 дюйм", nullptr},
    {"flat eccentric reducer's sheet fit, limited in parts",
     [] {
       // The end radii differ by about (3000 - 100) / 2 = 1450 mm, and a hundredth of that, about
       // 14.5 mm, is well above the height of 2 mm. This selects the wording with the limit of 256
       // parts.
       const calc::Calculation c = Geometry(1, 100, 3000, 2);
       eccentric::Options o;
       o.offset = eccentric::FlatOffset(c.Dn, c.Dv);
       return FitRefused(eccentric::FitSheet(c, o, {400, 400}));
     },
     "Лист 400x400 мм с полем 10 мм мал для этой развертки: переход ниже 1/100 разности радиусов "
     "торцов по нейтральному слою развертывается не больше чем в 256 частях, а при стольких частях "
     "заготовка части не ложится на лист ни вдоль, ни поперек.",
     "Лист 15.748x15.748 дюйм с полем 0.394 дюйм мал для этой развертки: переход ниже 1/100 "
     "разности радиусов торцов по нейтральному слою развертывается не больше чем в 256 частях, а "
     "при стольких частях заготовка части не ложится на лист ни вдоль, ни поперек.",
     nullptr},
};

// Each trigger runs once, and the same facts are then worded for every unit and language, so the
// facts themselves cannot depend on either.
TEST(RefusalWords, TodaysTextsInBothUnitsAndLanguages) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const Refused refused = row.trigger();
    EXPECT_EQ(plan::Words(refused, Format(Units::Mm)), row.mm);
    EXPECT_EQ(plan::Words(refused, Format(Units::In)), row.inches);
    if (row.english) {
      ASSERT_TRUE(i18n::Install(*QCoreApplication::instance(), i18n::Language::English));
      EXPECT_EQ(plan::Words(refused, Format(Units::In)), row.english);
      // The language belongs to the application that all tests share, and the other rows and tests
      // expect Russian. The check above is an EXPECT, so a mismatch there still reaches this line.
      i18n::Install(*QCoreApplication::instance(), i18n::Language::Russian);
    }
  }
}

// A refused weld gap or lap is the user's own number: restated with the
// decimals it was typed with, its trailing zeros dropped as before.
TEST(RefusalWords, ATypedWeldGapOrLapAsTyped) {
  // 3.175 and 12.345 have three decimals where other mm lengths are worded with two, as in
  // 1000.00, so ordinary rounding would show. The inch cases are built from the typed number:
  // 0.0625 x 25.4 = 1.5875 mm must come back as 0.0625.
  const struct {
    pattern::Reason reason;
    double mm;
    Units units;
    const char* said;
  } cases[] = {
      {pattern::Reason::WeldGapTooWide, 3.175, Units::Mm, "Зазор под сварку 3.175 мм "},
      {pattern::Reason::WeldGapTooWide, 2, Units::Mm, "Зазор под сварку 2 мм "},
      {pattern::Reason::LapOverlapsPiece, 12.345, Units::Mm, "Нахлест 12.345 мм "},
      {pattern::Reason::LapLargeEdgeShort, calc::Store(0.0625L * 25.4L), Units::In,
       "Нахлест 0.0625 дюйм "},
      {pattern::Reason::LapSmallEdgeShort, calc::Store(0.5L * 25.4L), Units::In,
       "Нахлест 0.5 дюйм "},
  };
  for (const auto& c : cases) {
    // The facts are built directly, without geometry that would refuse them, so only the start of
    // the sentence is compared. `rfind` from position 0 is a starts-with test.
    const std::string words = plan::Words(Refused(c.reason, {c.mm}, {}, "1/2"), Format(c.units));
    EXPECT_EQ(words.rfind(c.said, 0), 0u) << words;
  }
}

// Singular after one course, as the sentence has it for the least blank too.
TEST(RefusalWords, OneCourseIsSingular) {
  const Refused one = FitRefused(pattern::FitSheet({60000, 100, 2.0}, {1250, 2500}, {}, 10, 10, 1));
  const std::string words = plan::Words(one, Format());
  EXPECT_NE(words.find("даже при 1 курсе и 64 частях"), std::string::npos) << words;
}

// Every reason has its words, each placeholder filled: a reason added
// without a row, or a row with fewer numbers than its text names, fails here
// and not at a catch site.
TEST(RefusalWords, EveryReasonIsWorded) {
  // The loop counts from 0 to this enumerator, so it must stay the last one: a reason placed after
  // it would not be tested.
  const int last = static_cast<int>(pattern::Reason::EccentricSheetNotPositive);
  for (int r = 0; r <= last; ++r) {
    SCOPED_TRACE(r);
    // The same made-up numbers serve every reason. They need not make sense together, since only
    // the filling of the text is checked.
    const Refused refused(static_cast<pattern::Reason>(r), {1250, 2500, 10, 60, 900},
                          {1, 64, 3, 4, 5}, "1/2");
    for (const Units units : {Units::Mm, Units::In}) {
      const std::string words = plan::Words(refused, Format(units));
      EXPECT_FALSE(words.empty());
      // A leftover of two digits, such as %10, is found as well, through its first digit.
      for (char n = '1'; n <= '9'; ++n)
        EXPECT_EQ(words.find(std::string("%") + n), std::string::npos) << words;
    }
  }
}

// An error caught whole: the words of its facts, or the text of one made of
// words (an option reader's), or what() of any other.
TEST(RefusalWords, OfAnErrorCaught) {
  // Caught as `std::exception`, so the facts have to be found from the base type. The limit is 10
  // x 100 = 1000 mm, or 39.370 in.
  try {
    eccentric::CheckOffset(100, -1);
    ADD_FAILURE() << "a negative offset was taken";
  } catch (const std::exception& e) {
    EXPECT_EQ(plan::Words(e, Format(Units::In)),
              "Смещение осей должно быть от 0 до 10·Dn = 39.370 дюйм.");
  }
  EXPECT_EQ(plan::Words(pattern::PatternError("'x' is not a whole number"), Format()),
            "'x' is not a whole number");
  EXPECT_EQ(plan::Words(std::runtime_error("disk full"), Format()), "disk full");
}

// Takes the inputs as text, in the order S, Dv, Dn, H. `std::get` throws when the calculation
// gives anything but a development, which fails the calling test.
calc::Development Developed(const char* s, const char* dv, const char* dn, const char* h) {
  return std::get<calc::Development>(calc::Calculate({s, dv, dn, h}));
}

// The plan's message of a refused request: the offset refused, and a sheet
// no split fits, in the units the lengths are shown in.
TEST(RefusalWords, PlanSaysWhyInItsUnits) {
  // With Dn = 500 the largest offset is 5000 mm, so 6000 is refused. A 30 x 30 sheet keeps only 10
  // x 10 mm inside its margin of 10.
  const calc::Development development = Developed("2", "300", "500", "400");
  plan::PatternRequest offset;
  offset.eccentric = plan::EccentricRequest{};
  offset.eccentric->offset = 6000;
  plan::PatternRequest sheet;
  sheet.sheet = pattern::Sheet{30, 30};
  struct Case {
    Units units;
    const char* offset;
    const char* sheet;
  };
  const Case cases[] = {
      {Units::Mm, "Смещение осей должно быть от 0 до 10·Dn = 5000.00 мм.",
       "Лист 30x30 мм с полем 10 мм мал для этой развертки:"},
      {Units::In, "Смещение осей должно быть от 0 до 10·Dn = 196.850 дюйм.",
       "Лист 1.181x1.181 дюйм с полем 0.394 дюйм мал для этой развертки:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    // Only the units change between passes; the offset and the sheet stay in mm.
    offset.units = sheet.units = c.units;
    const plan::PlannedPattern refused = plan::PlanPattern(development, offset);
    EXPECT_EQ(refused.status, plan::PlannedPattern::Status::Failed);
    EXPECT_TRUE(refused.inputOutOfRange);
    EXPECT_EQ(refused.message, c.offset);
    const plan::PlannedPattern noFit = plan::PlanPattern(development, sheet);
    EXPECT_EQ(noFit.status, plan::PlannedPattern::Status::NoFit);
    // The end of this message depends on the split search, so only its start is compared.
    EXPECT_EQ(noFit.message.rfind(c.sheet, 0), 0u) << noFit.message;
  }
}

}  // namespace

// The tests dereference `QCoreApplication::instance()`, so the application has to exist before
// they run and outlive them.
int main(int argc, char** argv) {
  // The English catalogue is installed into an application.
  QCoreApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
