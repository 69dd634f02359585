#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/geometry.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "sheets_checks.h"

namespace {

using pattern::Development;
using pattern::FitSheet;
using pattern::PieceBlank;
using pattern::Sheet;
using pattern::SheetFit;

bool Fits(const pattern::BlankSize& b, const Sheet& s) {
  return (b.width <= s.width && b.height <= s.height) ||
         (b.height <= s.width && b.width <= s.height);
}

// The most blanks of `blank` length in a row of `length` with `gap` between
// them, counted one by one.
long long InARow(double length, double blank, double gap) {
  long long count = 0;
  long double used = blank;
  while (used <= length + 1e-9L) {
    ++count;
    used += (long double)gap + blank;
  }
  return count;
}

// One course, no margin: the least pieces whose blank fits, packed on no
// more sheets than the grid of equal blanks needs.
TEST(FitSheet, FindsTheLeastPiecesAndTheSheetsOverRandomCases) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> radius(50.0, 4000.0);
  std::uniform_real_distribution<double> ratio(0.05, 0.95);
  std::uniform_real_distribution<double> angle(0.05, 3.1);
  std::uniform_real_distribution<double> side(300.0, 4000.0);
  int fitting = 0, notFitting = 0, split = 0, several = 0;
  for (int i = 0; i < 400; ++i) {
    const double rk = radius(random);
    const Development d{rk, rk * ratio(random), angle(random)};
    const Sheet sheet{side(random), side(random)};
    for (double gap : {0.0, 10.0}) {
      const SheetFit fit = FitSheet(d, sheet, {}, gap, 0, 1);
      SCOPED_TRACE("Rk " + std::to_string(d.Rk) + " Rkm " + std::to_string(d.Rkm) + " Fi " +
                   std::to_string(d.Fi) + " sheet " + std::to_string(sheet.width) + "x" +
                   std::to_string(sheet.height) + " gap " + std::to_string(gap));
      if (!fit.fits) {
        ++notFitting;
        EXPECT_FALSE(Fits(PieceBlank(d, 64), sheet));
        // The refusal names the most pieces tried.
        ASSERT_TRUE(fit.refused);
        EXPECT_EQ(fit.refused->counts.at(1), 64);
        continue;
      }
      ++fitting;
      if (fit.pieces > 1) ++split;
      const pattern::BlankSize blank = PieceBlank(d, fit.pieces);
      EXPECT_TRUE(Fits(blank, sheet));
      // N - 1 pieces would not fit.
      if (fit.pieces > 1) {
        EXPECT_FALSE(Fits(PieceBlank(d, fit.pieces - 1), sheet));
      }
      EXPECT_EQ(fit.pieceWidth, blank.width);
      EXPECT_EQ(fit.pieceHeight, blank.height);
      // The packing: every blank placed, in its size, apart; no more sheets
      // than a grid of as many blanks in a row and a column as fit.
      ASSERT_EQ(fit.placements.size(), static_cast<size_t>(fit.pieces));
      std::vector<pattern::PartBlank> blanks;
      for (int j = 0; j < fit.pieces; ++j) blanks.push_back({0, j, blank.width, blank.height});
      ExpectPacked(blanks, fit.placements, sheet, 0, gap, fit.sheets);
      const long long grid =
          std::max(InARow(sheet.width, blank.width, gap) * InARow(sheet.height, blank.height, gap),
                   InARow(sheet.width, blank.height, gap) * InARow(sheet.height, blank.width, gap));
      EXPECT_LE(fit.sheets, (fit.pieces + grid - 1) / grid);
      if (fit.sheets < fit.pieces) ++several;
      const double area = (d.Rk * d.Rk - d.Rkm * d.Rkm) * d.Fi;  // all pieces together
      EXPECT_NEAR(fit.utilisation, area / (fit.sheets * sheet.width * sheet.height), 1e-12);
      EXPECT_GT(fit.utilisation, 0.0);
      EXPECT_LE(fit.utilisation, 1.0);
    }
  }
  // The random cases reach every branch.
  EXPECT_GT(fitting, 50);
  EXPECT_GT(notFitting, 10);
  EXPECT_GT(split, 50);
  EXPECT_GT(several, 50);
}

// Courses: when no single course fits, the fewest parts over courses and
// pieces; every split with fewer parts has a blank that does not fit, and
// the courses' radii are those of the one cone.
TEST(FitSheet, TallDevelopmentsAreCutInCourses) {
  struct Case {
    Development d;
    Sheet sheet;
    double margin;
  };
  // Rk - Rkm is longer than the sheet: no piece of one course stands on it.
  const Case cases[] = {{{3000, 200, 0.5}, {1250, 2500}, 10},
                        {{1000, 100, 2.0}, {500, 800}, 0},
                        {{4000, 1000, 0.3}, {1000, 2000}, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE("Rk " + std::to_string(c.d.Rk) + " on " + std::to_string(c.sheet.width) + "x" +
                 std::to_string(c.sheet.height));
    const SheetFit fit = FitSheet(c.d, c.sheet, {}, 10, c.margin);
    ASSERT_TRUE(fit.fits);
    EXPECT_GT(fit.courses, 1);
    const Sheet room{c.sheet.width - 2 * c.margin, c.sheet.height - 2 * c.margin};
    const auto all = [&](int courses, int pieces) {
      for (int i = 0; i < courses; ++i) {
        const long double step = ((long double)c.d.Rk - c.d.Rkm) / courses;
        const Development course{static_cast<double>(c.d.Rk - step * i),
                                 static_cast<double>(c.d.Rk - step * (i + 1)), c.d.Fi};
        if (!Fits(PieceBlank(course, pieces), room)) return false;
      }
      return true;
    };
    EXPECT_TRUE(all(fit.courses, fit.pieces));
    for (int k = 1; k <= 16; ++k)
      for (int n = 1; n <= 64 && k * n < fit.courses * fit.pieces; ++n)
        EXPECT_FALSE(all(k, n)) << k << " courses x " << n;
    std::vector<pattern::PartBlank> blanks;
    for (const pattern::Placement& p : fit.placements) {
      const Development course = pattern::CourseOf(c.d, p.course, fit.courses);
      const pattern::BlankSize b = PieceBlank(course, fit.pieces);
      blanks.push_back({p.course, p.piece, b.width, b.height});
    }
    ASSERT_EQ(blanks.size(), static_cast<size_t>(fit.courses * fit.pieces));
    ExpectPacked(blanks, fit.placements, c.sheet, c.margin, 10, fit.sheets);
  }
  // Neighbouring courses share their joint radius; the ends are exact.
  const Development d{1234.5, 234.5, 1.1};
  for (int k = 1; k <= 16; ++k) {
    EXPECT_EQ(pattern::CourseOf(d, 0, k).Rk, d.Rk);
    EXPECT_EQ(pattern::CourseOf(d, k - 1, k).Rkm, d.Rkm);
    for (int i = 0; i + 1 < k; ++i) {
      EXPECT_EQ(pattern::CourseOf(d, i, k).Rkm, pattern::CourseOf(d, i + 1, k).Rk);
      EXPECT_NEAR(pattern::CourseOf(d, i, k).Rkm, d.Rk - (d.Rk - d.Rkm) * (i + 1) / k, 1e-9);
      EXPECT_EQ(pattern::CourseOf(d, i, k).Fi, d.Fi);
    }
  }
}

// A development of 4 m diameter on the usual 1250 x 2500 sheet, in one course.
TEST(FitSheet, FourMetreDevelopmentOnAStandardSheet) {
  calc::Calculation in;
  in.S = 4, in.Dv = 2000, in.Dn = 4000, in.H = 1500;
  const calc::Calculation c = calc::ComputeGeometry(in);
  const SheetFit fit = FitSheet({c.Rk, c.Rkm, c.Fi}, {1250, 2500}, {}, 10, 0, 1);
  ASSERT_TRUE(fit.fits);
  EXPECT_GT(fit.pieces, 1);
  EXPECT_LE(fit.pieceWidth, 2500.0);
  EXPECT_LE(fit.pieceHeight, 2500.0);
  EXPECT_FALSE(Fits(PieceBlank({c.Rk, c.Rkm, c.Fi}, fit.pieces - 1), {1250, 2500}));
}

TEST(FitSheet, TheMarginIsKeptAndTheGapCountsOnlyBetweenBlanks) {
  const Development d{1000, 500, 0.5};
  const pattern::BlankSize one = PieceBlank(d, 1);
  const SheetFit exact = FitSheet(d, {one.width, one.height}, {}, 10, 0);
  EXPECT_TRUE(exact.fits);
  EXPECT_EQ(exact.pieces, 1);
  EXPECT_EQ(exact.courses, 1);
  EXPECT_EQ(exact.sheets, 1);
  // With a margin of 10 mm the same sheet no longer takes the whole blank.
  const SheetFit margin = FitSheet(d, {one.width, one.height}, {}, 10, 10);
  ASSERT_TRUE(margin.fits);
  EXPECT_GT(margin.courses * margin.pieces, 1);
  for (const pattern::Placement& p : margin.placements) {
    EXPECT_GE(p.x, 10.0);
    EXPECT_GE(p.y, 10.0);
    EXPECT_LE(p.x + p.width, one.width - 10 + 1e-9);
    EXPECT_LE(p.y + p.height, one.height - 10 + 1e-9);
  }
}

TEST(FitSheet, NoFitStatesTheSheetAndTheSmallestBlank) {
  // One course: Rk - Rkm is 900 mm and no split makes a piece lower.
  const SheetFit fit = FitSheet({1000, 100, 2.0}, {500, 800}, {}, 10, 10, 1);
  ASSERT_FALSE(fit.fits);
  ASSERT_TRUE(fit.refused);
  // The sheet, its margin, then the least blank: 900 mm along its generator.
  EXPECT_EQ(fit.refused->reason, pattern::Reason::SheetBelowLeastBlank);
  ASSERT_EQ(fit.refused->lengths.size(), 5u);
  EXPECT_EQ(fit.refused->lengths[0], 500.0L);
  EXPECT_EQ(fit.refused->lengths[1], 800.0L);
  EXPECT_EQ(fit.refused->lengths[2], 10.0L);
  EXPECT_GT(fit.refused->lengths[3], 0.0L);
  EXPECT_NEAR(static_cast<double>(fit.refused->lengths[4]), 900.0, 1e-9);
  EXPECT_EQ(fit.refused->counts, (std::vector<long long>{1, 64}));
  EXPECT_EQ(fit.sheets, 0);
  // Not even sixteen courses help on a sheet narrower than the bound.
  const SheetFit none = FitSheet({1000, 100, 2.0}, {30, 30}, {}, 10, 10);
  ASSERT_FALSE(none.fits);
  ASSERT_TRUE(none.refused);
  EXPECT_EQ(none.refused->counts, (std::vector<long long>{16, 64}));
}

TEST(FitSheet, BadSheetGapOrMarginIsRefused) {
  const Development d{1000, 500, 1};
  for (const Sheet& s :
       std::vector<Sheet>{{0, 100}, {100, 0}, {-5, 100}, {NAN, 100}, {100, INFINITY}})
    EXPECT_THROW(FitSheet(d, s, {}), pattern::PatternError) << s.width << "x" << s.height;
  EXPECT_THROW(FitSheet(d, {100, 100}, {}, -1), pattern::PatternError);
  EXPECT_THROW(FitSheet(d, {100, 100}, {}, 10, -1), pattern::PatternError);
  EXPECT_THROW(FitSheet(d, {100, 100}, {}, 10, NAN), pattern::PatternError);
}


}  // namespace
