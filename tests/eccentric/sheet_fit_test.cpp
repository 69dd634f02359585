// The eccentric sheet fit with a lap: the bounds that pass over splits
// before developing them change no fit. Each case is fitted as kvo-razv fits
// it and by a plain search that develops every split it tries whole, strips
// and all, and the two must agree in every number; the cases whose plain
// search takes minutes are fitted by the bounds alone.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/geometry.h"
#include "eccentric/eccentric.h"
#include "pattern/drawing.h"
#include "pattern/sheets.h"

namespace {

calc::Calculation Compute(double s, double dv, double dn, double h) {
  calc::Calculation in;
  in.S = s, in.Dv = dv, in.Dn = dn, in.H = h;
  return calc::ComputeGeometry(in);
}

// The blanks of a split developed whole: every course as Develop cuts it,
// its strips added; none when a strip is refused.
std::optional<std::vector<pattern::PartBlank>> DevelopedBlanks(const calc::Calculation& g,
                                                               const eccentric::Options& options,
                                                               const pattern::Allowances& a,
                                                               pattern::Split split) {
  std::vector<pattern::PartBlank> b;
  for (int i = 0; i < split.courses; ++i) {
    eccentric::Options course = options;
    course.offset = eccentric::CourseOffset(options.offset, split.courses);
    course.pieces = split.pieces;
    try {
      const pattern::Drawing d = eccentric::DrawingOf(
          eccentric::Develop(eccentric::CourseCalculation(g, i, split.courses), course, a));
      const std::vector<pattern::PartBlank> lapped = pattern::LappedBlanks(d, a.lap, i);
      b.insert(b.end(), lapped.begin(), lapped.end());
    } catch (const pattern::PatternError&) {
      return std::nullopt;
    }
  }
  return b;
}

// The search of pattern::SearchSplits over splits developed whole.
pattern::CourseFit PlainSearch(const calc::Calculation& g, const eccentric::Options& options,
                               const pattern::Sheet& sheet, const pattern::Allowances& a,
                               double margin, std::optional<int> courses) {
  return pattern::SearchSplits(courses, sheet, margin, options.gap, [&](pattern::Split split) {
    return DevelopedBlanks(g, options, a, split);
  });
}

struct Reducer {
  double s, dv, dn, h;
  double offset;  // < 0: flat on one side
};
struct Strips {
  double lap, small, large;
};
struct LapCase {
  const char* name;
  Reducer reducer;
  Strips strips;
  pattern::Sheet sheet;
  double margin;
  int courses;  // 0: searched
  bool fits;
  bool plainIsCheap;  // the plain search is affordable in a test
};

const Reducer kSmall{0.5, 200, 400, 300, 60}, kFlat{2, 300, 500, 400, -1},
    kSteep{1, 100, 1000, 100, 10}, kLarge{10, 1000, 3000, 2500, -1};

const LapCase kLapCases[] = {
    // The strips need more pieces than the plain blanks on a sheet that
    // takes those.
    {"OffsetStripsNeedMorePieces", kSmall, {15, 0, 0}, {300, 300}, 10, 0, true, true},
    {"FlatSmallAllowance", kFlat, {40, 20, 0}, {300, 600}, 10, 0, true, true},
    // One piece would wrap its strip round onto itself; two take it.
    {"StripWrapsRoundOnePiece", kSteep, {15, 0, 0}, {3000, 3000}, 10, 0, true, true},
    // The small edge continued reaches no strip of 100 mm in any split.
    {"StripNeverReached", kSteep, {100, 0, 0}, {3000, 3000}, 10, 0, false, false},
    {"ThreeCoursesGiven", kFlat, {15, 0, 0}, {500, 500}, 10, 3, true, true},
    {"OneCourseManyPieces", kSmall, {100, 0, 0}, {130, 400}, 0, 1, true, true},
    {"OneCourseNoneFits", kSmall, {100, 0, 0}, {120, 400}, 0, 1, false, true},
    // A 3 m reducer flat on one side with a wide strip and a small edge cut
    // far back: on the narrow sheet every split's blanks fit but for the
    // strips.
    {"WideStripLargeSheet", kLarge, {100, 500, 0}, {1250, 2500}, 10, 0, true, false},
    {"WideStripNarrowSheetFits", kLarge, {100, 500, 0}, {300, 3000}, 10, 0, true, false},
    {"WideStripNarrowSheetRefused", kLarge, {100, 500, 0}, {250, 3000}, 10, 0, false, false},
    {"WideStripAndLargeAllowance", kLarge, {100, 0, 200}, {250, 3000}, 10, 0, false, false},
};

void PrintTo(const LapCase& c, std::ostream* os) { *os << c.name; }

class LappedFit : public testing::TestWithParam<LapCase> {};

TEST_P(LappedFit, BoundsChangeNoFit) {
  const LapCase& c = GetParam();
  const Reducer& r = c.reducer;
  const calc::Calculation g = Compute(r.s, r.dv, r.dn, r.h);
  eccentric::Options o;
  o.offset = r.offset < 0 ? eccentric::FlatOffset(r.dn, r.dv) : r.offset;
  pattern::Allowances a;
  a.lap = c.strips.lap;
  a.small = c.strips.small;
  a.large = c.strips.large;
  const std::optional<int> courses =
      c.courses > 0 ? std::optional<int>(c.courses) : std::optional<int>();
  const eccentric::SheetFit fit = eccentric::FitSheet(g, o, c.sheet, a, c.margin, courses);
  ASSERT_EQ(fit.fits, c.fits);
  if (!fit.fits) {
    // A refusal of the sheet, whichever bound stopped the search.
    ASSERT_TRUE(fit.refused);
    const pattern::Reason why = fit.refused->reason;
    EXPECT_TRUE(why == pattern::Reason::SheetBelowLeastBlank ||
                why == pattern::Reason::SheetBelowEccentricBlank ||
                why == pattern::Reason::SheetBelowFlatParts)
        << static_cast<int>(why);
  }
  if (fit.fits) {
    // The split found, developed whole: its blanks are the ones placed.
    const std::optional<std::vector<pattern::PartBlank>> developed =
        DevelopedBlanks(g, o, a, {fit.courses, fit.pieces});
    ASSERT_TRUE(developed.has_value());
    ASSERT_EQ(developed->size(), fit.placements.size());
    for (const pattern::Placement& p : fit.placements) {
      const pattern::PartBlank& b =
          (*developed)[static_cast<size_t>(p.course * fit.pieces + p.piece)];
      EXPECT_EQ(p.rotated ? p.height : p.width, b.width);
      EXPECT_EQ(p.rotated ? p.width : p.height, b.height);
    }
  }
  if (!c.plainIsCheap) return;
  const pattern::CourseFit plain = PlainSearch(g, o, c.sheet, a, c.margin, courses);
  ASSERT_EQ(plain.fits, fit.fits);
  if (!fit.fits) return;
  EXPECT_EQ(fit.courses, plain.split.courses);
  EXPECT_EQ(fit.pieces, plain.split.pieces);
  EXPECT_EQ(fit.sheets, plain.packing.sheets);
  ASSERT_EQ(fit.placements.size(), plain.packing.placements.size());
  for (size_t i = 0; i < fit.placements.size(); ++i) {
    const pattern::Placement &p = fit.placements[i], &q = plain.packing.placements[i];
    EXPECT_EQ(p.sheet, q.sheet) << i;
    EXPECT_EQ(p.course, q.course) << i;
    EXPECT_EQ(p.piece, q.piece) << i;
    EXPECT_EQ(p.x, q.x) << i;
    EXPECT_EQ(p.y, q.y) << i;
    EXPECT_EQ(p.width, q.width) << i;
    EXPECT_EQ(p.height, q.height) << i;
    EXPECT_EQ(p.rotated, q.rotated) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LappedFit, testing::ValuesIn(kLapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
