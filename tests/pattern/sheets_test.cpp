// Blanks packed on sheets: sets of blanks of mixed sizes against the checks
// every packing must pass and against a plain shelf packing computed here.

#include <gtest/gtest.h>

#include <random>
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

}  // namespace
