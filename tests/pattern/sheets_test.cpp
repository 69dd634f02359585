// Blanks packed on sheets: sets of blanks of mixed sizes against the checks
// every packing must pass and against a plain shelf packing computed here.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calc/display_format.h"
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

// A refusal names its lengths in the units the user reads: the same
// sentence with the numbers and the unit of the display.
TEST(Messages, NameTheirLengthsInTheDisplayUnits) {
  struct Case {
    calc::Units units;
    const char* noFit;
    const char* allowance;
  };
  const std::string pieces = std::to_string(pattern::kMaxPieces);
  const Case cases[] = {
      {calc::Units::Mm,
       "Лист 1250x2500 мм с полем 10 мм мал для этой развертки: даже при 16 курсах и ",
       "Припуск малой кромки 127 мм не меньше радиуса Rkm = 100 мм: он доходит до вершины конуса."},
      {calc::Units::In,
       "Лист 49.213x98.425 дюйм с полем 0.394 дюйм мал для этой развертки: даже при 16 курсах и ",
       "Припуск малой кромки 5 дюйм не меньше радиуса Rkm = 3.937 дюйм: он доходит до вершины "
       "конуса."},
  };
  for (const Case& c : cases) {
    calc::display::SetUnits(c.units);
    EXPECT_EQ(pattern::NoFitMessage({1250, 2500}, 10, std::nullopt, "X"),
              c.noFit + pieces + " частях X не ложится на лист ни вдоль, ни поперек.");
    // One course: the singular.
    EXPECT_NE(pattern::NoFitMessage({1250, 2500}, 10, 1, "X").find("при 1 курсе и "),
              std::string::npos);
    pattern::Allowances a;
    a.small = 127;
    try {
      pattern::AsCut({1000, 100, 0.5}, a);
      ADD_FAILURE() << "an allowance past the apex was taken";
    } catch (const pattern::PatternError& e) {
      EXPECT_STREQ(e.what(), c.allowance);
    }
  }
  calc::display::SetUnits(calc::Units::Mm);
}

}  // namespace
