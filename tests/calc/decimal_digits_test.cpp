// The fast digit conversion for doubles against the C library's long-double
// conversion: the same 18 digits and exponent for every value tried.
#include "calc/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::string Show(const calc::LeadingDigits& d) {
  return std::string(d.digits, sizeof d.digits) + "e" + std::to_string(d.exponent);
}

// Counts the values whose digits differ and reports the first few.
class SamePaths {
 public:
  void Check(double value) {
    ++checked_;
    const auto fast = calc::LeadingDigitsOfDouble(value);
    const auto reference = calc::LeadingDigitsByPrintf(value);
    if (Show(fast) == Show(reference)) return;
    if (++differences_ <= 5)
      ADD_FAILURE() << std::hexfloat << value << ": " << Show(fast) << " != " << Show(reference);
  }
  long Checked() const { return checked_; }
  long Differences() const { return differences_; }

 private:
  long checked_ = 0;
  long differences_ = 0;
};

TEST(LeadingDigits, DoublePathEqualsLongDoublePathOverTheWholeRange) {
  SamePaths paths;
  std::mt19937_64 random(20261215);
  // Random bit patterns: every exponent, subnormals included, both signs.
  for (int i = 0; i < 9'000'000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (!std::isfinite(value) || value == 0) continue;
    paths.Check(value);
  }
  // Random significands at the magnitudes of the calculation (1e-6 .. 1e9).
  std::uniform_real_distribution<double> exponent(-6, 9);
  for (int i = 0; i < 1'000'000; ++i) paths.Check(std::pow(10.0, exponent(random)));
  // Every power of ten a double holds, and its neighbours.
  for (int e = -323; e <= 308; ++e) {
    const double p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    paths.Check(p);
    paths.Check(std::nextafter(p, 0.0));
    paths.Check(std::nextafter(p, INFINITY));
  }
  // Exact ties at the 18th digit: m / 2^e whose decimal expansion m * 5^e
  // has 19 digits ending in 5 must round to even, as the C library does.
  long ties = 0;
  for (int e = 4; e <= 60; ++e) {
    const long double five = std::pow(5.0L, e);
    const auto low = static_cast<std::uint64_t>(std::ceil(1e18L / five));
    const auto high = std::min<std::uint64_t>(static_cast<std::uint64_t>(1e19L / five),
                                              (std::uint64_t{1} << 53) - 1);
    if (low >= high) continue;
    std::uniform_int_distribution<std::uint64_t> pick(low, high);
    for (int i = 0; i < 20'000; ++i) {
      const std::uint64_t m = pick(random) | 1;
      if (m > high) continue;
      paths.Check(std::ldexp(static_cast<double>(m), -e));
      ++ties;
    }
  }
  EXPECT_GT(ties, 100'000);
  EXPECT_GE(paths.Checked(), 10'000'000);
  EXPECT_EQ(paths.Differences(), 0);
}

TEST(LeadingDigits, ExtendedValuesThatAreNoDoubleTakeTheLongDoublePath) {
  // 1/3 in extended is not a double: its 18 digits go beyond the double's.
  const calc::Extended third = 1.0L / 3.0L;
  EXPECT_EQ(Show(calc::LeadingDigitsOf(third)), "333333333333333333e0");
  EXPECT_EQ(Show(calc::LeadingDigitsOf(third)), Show(calc::LeadingDigitsByPrintf(third)));
  // The double nearest 1/3 has other digits from the 17th on.
  EXPECT_EQ(Show(calc::LeadingDigitsOf(1.0 / 3.0)), "333333333333333315e0");
  EXPECT_EQ(Show(calc::LeadingDigitsOf(0.5L)), "500000000000000000e0");
  EXPECT_EQ(Show(calc::LeadingDigitsOf(1e-320L)), Show(calc::LeadingDigitsByPrintf(1e-320L)));
}

}  // namespace
