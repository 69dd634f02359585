#include "calc/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/errors.h"
#include "test_names.h"

namespace {

using calc::Calculation;
using calc::DiamNeitr;

// Which band of the neutral-layer factor applies decides the diameter; each
// row names the band and the diameter it gives (k worked out by hand).
struct BandCase {
  const char* band;
  double d;
  double s;
  double expected;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.band << " D " << c.d << " S " << c.s; }

class NeutralLayer : public testing::TestWithParam<BandCase> {};

TEST_P(NeutralLayer, TakesTheBandNamedForItsLimit) {
  const auto& c = GetParam();
  EXPECT_NEAR(DiamNeitr(c.d, c.s), c.expected, 1e-12) << c.band;
}

INSTANTIATE_TEST_SUITE_P(
    Geometry, NeutralLayer,
    testing::Values(
        // q = 0.09: below the linear band, k = 0.5.
        BandCase{"q<0.1", 10.9, 5, 2 * (0.45 + 2.5)},
        // q = 0.5/5 equals the extended limit 0.1: linear band, k = 0.32749.
        BandCase{"q=0.1", 11, 5, 2 * (0.5 + 0.32749 * 5)},
        // q = 3: cubic band, k = 0.4637.
        BandCase{"q=3", 40, 5, 34.637},
        // q = 4 belongs to the cubic band: k = 0.4678 (the log band gives 0.46911).
        BandCase{"q=4", 50, 5, 2 * (20 + 0.4678 * 5)},
        // q = 10 belongs to the log band: k = 0.0329 ln 10 + 0.4235.
        BandCase{"q=10", 110, 5, 2 * (50 + (0.0329 * std::log(10.0) + 0.4235) * 5)},
        // q = 199: k = 0.5, the diameter less one thickness.
        BandCase{"q>10", 200, 0.5, 199.5}),
    kvo_test::ParamName());

// S 1 and D 3.6: r is the double nearest 0.8, which lies above the extended
// 0.8, so q falls into the cubic band (k 0.4104688), not the linear one
// (k 0.41422) that double-only arithmetic would pick.
TEST(Geometry, DoubleNearestPointEightTakesTheCubicBand) {
  EXPECT_NEAR(DiamNeitr(3.6, 1), 2 * (0.8 + 0.4104688), 1e-12);
  EXPECT_GT(std::fabs(DiamNeitr(3.6, 1) - 2 * (0.8 + 0.41422)), 1e-3);
}

Calculation Inputs(double s, double dv, double dn, double h) {
  Calculation c;
  c.S = s;
  c.Dv = dv;
  c.Dn = dn;
  c.H = h;
  return c;
}

TEST(Geometry, InitialTextsGiveLayoutOne) {
  const Calculation c = calc::ComputeGeometry(Inputs(0.5, 200, 400, 300));
  EXPECT_EQ(c.DvNeitr, 199.5);
  EXPECT_EQ(c.DnNeitr, 399.5);
  EXPECT_NEAR(c.Alfa, std::atan(1.0 / 3.0), 1e-15);
  // Rk = 399.5 / (2 sin atan(1/3)) = 399.5 * sqrt(10) / 2.
  EXPECT_NEAR(c.Rk, 399.5 * std::sqrt(10.0) / 2, 1e-11);
  EXPECT_NEAR(c.Rkm, 199.5 * std::sqrt(10.0) / 2, 1e-11);
  EXPECT_NEAR(c.Fi, M_PI / std::sqrt(10.0), 1e-14);  // pi sin(Alfa)
  EXPECT_EQ(calc::LayoutType(c.Fi), calc::Layout::Under180);
}

struct LayoutCase {
  double h;
  calc::Layout layout;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "H " << c.h; }

class LayoutByHeight : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutByHeight, SectorOfHalfTurnOrMoreIsLayoutTwo) {
  const Calculation c = calc::ComputeGeometry(Inputs(0.5, 200, 400, GetParam().h));
  EXPECT_EQ(calc::LayoutType(c.Fi), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(Geometry, LayoutByHeight,
                         testing::Values(LayoutCase{300, calc::Layout::Under180},
                                         LayoutCase{100, calc::Layout::From180},
                                         LayoutCase{50, calc::Layout::From180},
                                         // Half apex angle 30 degrees: H = 100 sqrt 3.
                                         LayoutCase{173.3, calc::Layout::Under180},
                                         LayoutCase{173.2, calc::Layout::From180}),
                         kvo_test::ParamName());

TEST(Geometry, LayoutTestIsOnTwiceFiAgainstExtendedPi) {
  // The double nearest pi/2 lies below the extended pi/2, so twice it is
  // under pi: layout 1. The next double up is layout 2.
  const double halfPi = 1.5707963267948966;
  EXPECT_EQ(calc::LayoutType(halfPi), calc::Layout::Under180);
  EXPECT_EQ(calc::LayoutType(std::nextafter(halfPi, 4.0)), calc::Layout::From180);
}

TEST(Geometry, OverflowingRadiusFails) {
  const Calculation inputs = Inputs(0.5, 1000, 1001, 1e306);
  try {
    calc::ComputeGeometry(inputs);
    FAIL() << "no overflow";
  } catch (const calc::FloatError& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
}

}  // namespace
