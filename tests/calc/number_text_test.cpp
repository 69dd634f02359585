#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "calc/errors.h"
#include "test_names.h"

namespace {

using calc::Extended;
using calc::FixedText;
using calc::ParseNumber;

struct ParseCase {
  std::string text;
  Extended expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class ParseValid : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseValid, ReadsTheValue) {
  const auto& c = GetParam();
  EXPECT_EQ(ParseNumber(c.text), c.expected) << "text: [" << c.text << "]";
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, ParseValid,
    testing::Values(ParseCase{" 12.5 ", 12.5L}, ParseCase{"+3", 3.0L}, ParseCase{"007", 7.0L},
                    ParseCase{"5.", 5.0L}, ParseCase{".5", 0.5L}, ParseCase{".", 0.0L},
                    ParseCase{"1.5E2", 150.0L}, ParseCase{"2.5e-1", 0.25L}, ParseCase{"2e", 2.0L},
                    ParseCase{"2e+", 2.0L}, ParseCase{"   -4.25", -4.25L},
                    // One division by an exact power of ten: the extended value
                    // nearest the decimal, which the calculation's limits rely on.
                    ParseCase{"0.1", 0.1L}, ParseCase{"3.6", 3.6L}, ParseCase{"0.8", 0.8L},
                    // Far below the extended range the value underflows to zero.
                    ParseCase{"1e-4999", 0.0L}, ParseCase{"0e4000", 0.0L}),
    kvo_test::ParamName());

TEST(NumberText, LargeExponentsScaleByInexactPowersOfTen) {
  // Beyond 10^27 the power itself is rounded: the value lies within a few
  // units in the last place of the decimal.
  EXPECT_NEAR(static_cast<double>(ParseNumber("1e499") / 1e499L), 1.0, 1e-17);
  EXPECT_NEAR(static_cast<double>(ParseNumber("1e-499") / 1e-499L), 1.0, 1e-17);
  EXPECT_NEAR(static_cast<double>(ParseNumber("123.456e300") / 1.23456e302L), 1.0, 1e-17);
}

TEST(NumberText, MinusZeroIsNegativeZeroAndWrittenAsZero) {
  const Extended v = ParseNumber("-0");
  EXPECT_EQ(v, 0.0L);
  EXPECT_TRUE(std::signbit(v));
  EXPECT_EQ(FixedText(v, 5, 0), "0");
  EXPECT_EQ(FixedText(v, 10, 4), "0.0000");
}

class ParseInvalid : public testing::TestWithParam<std::string> {};

TEST_P(ParseInvalid, FailsWithTheTextUnchanged) {
  const std::string& text = GetParam();
  try {
    ParseNumber(text);
    FAIL() << "accepted [" << text << "]";
  } catch (const calc::ConversionError& e) {
    EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid floating point value");
    EXPECT_EQ(calc::ErrorBoxText(e.what()), "'" + text + "' is not a valid floating point value.");
  }
}

INSTANTIATE_TEST_SUITE_P(NumberText, ParseInvalid,
                         testing::Values("", "   ", "+", "-", "e5", "1,5", "1.2.3", "12a", "1 000",
                                         "- 1", "\t1", "1\t", "..", "+-1", "1e5x",
                                         // An exponent stops taking digits at 500: a
                                         // digit is left over.
                                         "1e5000", "2e10000",
                                         // Values that leave the extended range.
                                         "1e4999", std::string(5000, '9')),
                         kvo_test::ParamName());

TEST(NumberText, ErrorBoxAddsAFullStopOnlyAfterCharactersSortingAfterThePoint) {
  EXPECT_EQ(calc::ErrorBoxText("Floating point overflow"), "Floating point overflow.");
  EXPECT_EQ(calc::ErrorBoxText("ends in a stop."), "ends in a stop.");
  EXPECT_EQ(calc::ErrorBoxText("ends in a bang!"), "ends in a bang!");
  EXPECT_EQ(calc::ErrorBoxText("'' is not a valid floating point value"),
            "'' is not a valid floating point value.");
}

struct FixedCase {
  double value;
  int precision;
  int decimals;
  std::string text;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << c.text << " from " << c.value << " p" << c.precision << " d" << c.decimals;
}

class FixedTextTable : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTable, WritesTheText) {
  const auto& c = GetParam();
  EXPECT_EQ(FixedText(c.value, c.precision, c.decimals), c.text)
      << c.value << " at (" << c.precision << ", " << c.decimals << ")";
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, FixedTextTable,
    testing::Values(FixedCase{0.4, 5, 0, "0"}, FixedCase{-0.4, 5, 0, "0"},
                    FixedCase{0.5, 5, 0, "1"}, FixedCase{2.5, 5, 0, "3"},
                    FixedCase{-2.5, 5, 0, "-3"}, FixedCase{0.25, 9, 1, "0.3"},
                    FixedCase{-0.004, 9, 2, "0.00"}, FixedCase{100, 9, 2, "100.00"},
                    FixedCase{0, 10, 4, "0.0000"}, FixedCase{1.5, 10, 4, "1.5000"},
                    FixedCase{100000, 5, 0, "1E5"},
                    // Stored just below / above the decimal tie.
                    FixedCase{1.005, 9, 2, "1.00"}, FixedCase{0.005, 9, 2, "0.01"},
                    // Negative values keep the sign only with a non-zero digit.
                    FixedCase{-0.006, 9, 2, "-0.01"}, FixedCase{-0.00004, 10, 4, "0.0000"},
                    FixedCase{-0.00005, 10, 4, "-0.0001"},
                    // Exponent form: at least as many exponent digits as decimals.
                    FixedCase{1e9, 9, 2, "1E09"}, FixedCase{1e9, 9, 3, "1E009"},
                    FixedCase{123456, 5, 0, "1.2346E5"}, FixedCase{-2835640.9, 5, 0, "-2.8356E6"},
                    FixedCase{99999.5, 5, 0, "1E5"}, FixedCase{99999.4, 5, 0, "99999"},
                    FixedCase{1e20, 10, 4, "1E0020"}, FixedCase{1e20, 10, 6, "1E20"},
                    // Eight integer digits at (9, 2) keep one decimal of their own.
                    FixedCase{12345678.91, 9, 2, "12345678.90"},
                    FixedCase{9999.995, 9, 2, "10000.00"}, FixedCase{0.000123, 9, 2, "0.00"},
                    FixedCase{0.0123, 9, 3, "0.012"}, FixedCase{-1234.56789, 10, 4, "-1234.5679"},
                    // Precision is clamped to 2..18, decimals to at most 18.
                    FixedCase{1.25, 1, 2, "1.30"}, FixedCase{0.1, 30, 20, "0.100000000000000006"}),
    kvo_test::ParamName());

TEST(NumberText, RoundsHalfAwayFromZeroOnTheDecimalDigits) {
  // Exactly representable ties.
  EXPECT_EQ(FixedText(0.125L, 9, 2), "0.13");
  EXPECT_EQ(FixedText(-0.125L, 9, 2), "-0.13");
  EXPECT_EQ(FixedText(1234.5L, 5, 0), "1235");
  // An extended value takes its own digits, not those of a double.
  EXPECT_EQ(FixedText(1.0L / 3.0L, 18, 18), "0.333333333333333333");
}

// Every text the formatter writes is read back, and the value read writes the
// same text again: for each pair of precision and decimals in use, over values
// of every magnitude and sign.
TEST(NumberText, WrittenTextsReadBackToTheSameText) {
  const std::pair<int, int> pairs[] = {{5, 0}, {9, 2}, {9, 3}, {10, 4}};
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-320, 308);
  std::uniform_int_distribution<int> extendedExponent(-4900, 4900);
  std::bernoulli_distribution negative(0.5);
  for (int i = 0; i < 100000; ++i) {
    Extended v;
    if (i % 10 == 9) {
      v = static_cast<Extended>(mantissa(random)) * std::pow(10.0L, extendedExponent(random));
    } else {
      v = static_cast<double>(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    if (!std::isfinite(v)) continue;
    if (negative(random)) v = -v;
    for (auto [p, d] : pairs) {
      const std::string text = FixedText(v, p, d);
      Extended back = 0;
      ASSERT_NO_THROW(back = ParseNumber(text)) << text;
      ASSERT_EQ(FixedText(back, p, d), text) << "value " << static_cast<double>(v);
    }
  }
}

}  // namespace
