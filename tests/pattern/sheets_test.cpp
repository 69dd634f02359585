// Blanks packed on sheets: sets of blanks of mixed sizes against the checks
// every packing must pass and against a plain shelf packing computed here.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "sheets_checks.h"

namespace {

using pattern::PartBlank;
using pattern::Sheet;

TEST(PackBlanks, ValidAndNoWorseThanPlainShelves) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> side(50.0, 2600.0);
  std::uniform_int_distribution<int> count(1, 40);
  const Sheet sheets[] = {{1250, 2500}, {1500, 6000}, {3000, 1500}, {1000, 1000}};
  int packed = 0;
  for (int i = 0; i < 300; ++i) {
    const Sheet sheet = sheets[i % 4];
    const double margin = i % 3 == 0 ? 0 : 10, gap = i % 2 == 0 ? 10 : 0;
    std::vector<PartBlank> blanks;
    const int n = count(random);
    for (int j = 0; j < n; ++j) blanks.push_back({j / 8, j % 8, side(random), side(random) / 2});
    const std::optional<pattern::Packing> p = pattern::PackBlanks(blanks, sheet, margin, gap);
    bool all = true;
    for (const PartBlank& b : blanks) all = all && pattern::FitsSheet(b.width, b.height, sheet, margin);
    ASSERT_EQ(p.has_value(), all);
    if (!p) continue;
    ++packed;
    SCOPED_TRACE("case " + std::to_string(i));
    ExpectPacked(blanks, p->placements, sheet, margin, gap, p->sheets);
    for (const bool longAcross : {true, false})
      EXPECT_LE(p->sheets, PlainShelfSheets(blanks, sheet, margin, gap, longAcross));
  }
  EXPECT_GT(packed, 100);
}

// Two blanks that stand one above the other share a sheet; a blank as large
// as the sheet inside its margin fits exactly; one a hair larger does not.
TEST(PackBlanks, EdgesAndMargins) {
  const Sheet sheet{1500, 6000};
  const std::vector<PartBlank> two{{0, 0, 1400, 2641.09}, {0, 1, 1400, 3020.98}};
  const std::optional<pattern::Packing> p = pattern::PackBlanks(two, sheet, 10, 10);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->sheets, 1);
  ExpectPacked(two, p->placements, sheet, 10, 10, 1);
  const std::vector<PartBlank> exact{{0, 0, 1480, 5980}};
  ASSERT_TRUE(pattern::PackBlanks(exact, sheet, 10, 10));
  EXPECT_EQ(pattern::PackBlanks(exact, sheet, 10, 10)->placements[0].x, 10.0);
  const std::vector<PartBlank> over{{0, 0, 1480.01, 5980}};
  EXPECT_FALSE(pattern::PackBlanks(over, sheet, 10, 10));
  // Turned to fit: a blank wider than the sheet but not longer.
  const std::vector<PartBlank> wide{{0, 0, 3000, 1000}};
  const std::optional<pattern::Packing> turned = pattern::PackBlanks(wide, sheet, 10, 10);
  ASSERT_TRUE(turned);
  EXPECT_TRUE(turned->placements[0].rotated);
  EXPECT_EQ(turned->placements[0].width, 1000.0);
}

// The split search's order of choice, on blanks made up here for each split
// (a square side per split; a split not in the table has blanks no sheet
// takes, or none at all): the fewest parts, then among equal parts the
// fewest sheets, then the fewest courses. A 1000 x 1000 sheet without margin
// or gap takes one 600 mm square, or four 400 mm ones.
TEST(SearchSplits, FewestPartsThenSheetsThenCourses) {
  struct Case {
    const char* name;
    std::optional<int> courses;
    std::map<std::pair<int, int>, double> sides;  // (courses, pieces) -> square side
    pattern::Split expected;
    int sheets;
  };
  const Case cases[] = {
      {"equal parts and sheets: the fewest courses",
       {},
       {{{1, 4}, 600}, {{2, 2}, 600}, {{4, 1}, 600}},
       {1, 4},
       4},
      {"equal parts and sheets, one course out of reach: the next fewest courses",
       {},
       {{{2, 2}, 600}, {{4, 1}, 600}},
       {2, 2},
       4},
      {"equal parts: fewer sheets beat fewer courses",
       {},
       {{{1, 4}, 600}, {{2, 2}, 600}, {{4, 1}, 400}},
       {4, 1},
       1},
      {"fewer parts beat fewer sheets", {}, {{{1, 3}, 600}, {{2, 2}, 400}}, {1, 3}, 3},
      {"courses given: only that number is tried",
       2,
       {{{1, 4}, 600}, {{2, 2}, 600}, {{4, 1}, 400}},
       {2, 2},
       4},
      {"a blank wider than the sheet either way round passes the split over",
       {},
       {{{1, 4}, 1000.5}, {{2, 2}, 600}},
       {2, 2},
       4},
      {"a split without blanks is passed over", {}, {{{1, 4}, -1}, {{4, 1}, 600}}, {4, 1}, 4},
  };
  const Sheet sheet{1000, 1000};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const pattern::SplitBlanks blanks =
        [&c](pattern::Split split) -> std::optional<std::vector<PartBlank>> {
      const auto found = c.sides.find({split.courses, split.pieces});
      const double side = found == c.sides.end() ? 5000 : found->second;
      if (side < 0) return std::nullopt;
      std::vector<PartBlank> b;
      for (int k = 0; k < split.courses; ++k)
        for (int n = 0; n < split.pieces; ++n) b.push_back({k, n, side, side});
      return b;
    };
    const pattern::CourseFit fit = pattern::SearchSplits(c.courses, sheet, 0, 0, blanks);
    ASSERT_TRUE(fit.fits);
    EXPECT_EQ(fit.split.courses, c.expected.courses);
    EXPECT_EQ(fit.split.pieces, c.expected.pieces);
    EXPECT_EQ(fit.packing.sheets, c.sheets);
    ASSERT_EQ(fit.blanks.size(), static_cast<size_t>(c.expected.Parts()));
    ExpectPacked(fit.blanks, fit.packing.placements, sheet, 0, 0, fit.packing.sheets);
  }
}

}  // namespace
