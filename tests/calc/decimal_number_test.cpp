#include "calc/decimal_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/number_text.h"

namespace {

using calc::Decimal;
using calc::Extended;
using calc::NumberForm;
using calc::ReadDecimal;

// Whether ParseNumber's arithmetic is exact for the text: at most 19
// digits, scaled once by an exact power of ten.
bool ExactlyParsed(const std::string& text) {
  const std::optional<calc::WrittenNumber> written = calc::ScanNumber(text, NumberForm::Field);
  if (!written || written->integer.size() + written->fraction.size() > 19 ||
      written->exponent.size() > 3)
    return false;
  long exponent = written->exponent.empty() ? 0 : std::stol(std::string(written->exponent));
  if (written->exponentNegative) exponent = -exponent;
  return std::labs(exponent - static_cast<long>(written->fraction.size())) <= 27;
}

struct OptionCase {
  std::string text;
  std::optional<Decimal> value;  // nothing: refused
};

std::optional<Decimal> D(const char* digits, long long exponent, bool negative = false) {
  return Decimal{negative, digits, exponent};
}

TEST(DecimalNumber, AnOptionValueIsDigitsAPointAndAnExponentWithDigits) {
  const std::string zeros(5000, '0');
  const std::vector<OptionCase> cases = {
      {"12", D("12", 0)},
      {"0.125", D("125", -3)},
      {".5", D("5", -1)},
      {"3.", D("3", 0)},
      {"1250", D("125", 1)},
      {"007.50", D("75", -1)},
      {"1e3", D("1", 3)},
      {"1E+3", D("1", 3)},
      {"2.5e-1", D("25", -2)},
      {"0", D("", 0)},
      {"0.000", D("", 0)},
      {"0e99", D("", 0)},
      // However many zeros: the value written.
      {"1." + zeros, D("1", 0)},
      {zeros + "7", D("7", 0)},
      {"0." + zeros + "1", D("1", -5001)},
      {"1" + zeros, D("1", 5000)},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1e-", std::nullopt},
      {".", std::nullopt},
      {"", std::nullopt},
      {"e3", std::nullopt},
      {".e3", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1..2", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e3.5", std::nullopt},
      {"1e3e3", std::nullopt},
      {"1,5", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {std::string("1\0", 2), std::nullopt},
  };
  for (const OptionCase& c : cases) {
    const std::string shown = c.text.substr(0, 20);
    const std::optional<Decimal> read = ReadDecimal(c.text, NumberForm::Option);
    ASSERT_EQ(read.has_value(), c.value.has_value()) << shown;
    if (!read) continue;
    EXPECT_EQ(read->digits, c.value->digits) << shown;
    EXPECT_EQ(read->exponent, c.value->exponent) << shown;
    EXPECT_FALSE(read->negative) << shown;
  }
}

TEST(DecimalNumber, AnExponentBeyondAnyTextIsHeldAtTheBound) {
  const std::optional<Decimal> huge = ReadDecimal("1e99999999999999999999999", NumberForm::Option);
  ASSERT_TRUE(huge);
  EXPECT_EQ(huge->exponent, calc::kMaxDecimalExponent);
  EXPECT_EQ(calc::ExtendedValue(*huge), std::numeric_limits<Extended>::infinity());
  const std::optional<Decimal> tiny = ReadDecimal("5e-99999999999999999999999", NumberForm::Option);
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->exponent, -calc::kMaxDecimalExponent);
  EXPECT_EQ(calc::ExtendedValue(*tiny), 0.0L);
}

TEST(DecimalNumber, TheValueIsTheExtendedNumberNearestTheDecimal) {
  const auto value = [](const std::string& text) {
    return calc::ExtendedValue(*ReadDecimal(text, NumberForm::Option));
  };
  EXPECT_EQ(value("1." + std::string(5000, '0')), 1.0L);
  EXPECT_EQ(value("0.1"), 0.1L);
  EXPECT_EQ(value("1820.3"), 1820.3L);
  EXPECT_EQ(value("1.18973149535723176502e4932"), std::numeric_limits<Extended>::max());
  EXPECT_EQ(value("1.2e4932"), std::numeric_limits<Extended>::infinity());
  EXPECT_EQ(value("1e-5000"), 0.0L);
  // Digits beyond the 19 that extended holds still round correctly: these
  // two lie on either side of the midpoint between 1 and the next value.
  const Extended half = std::numeric_limits<Extended>::epsilon() / 2;
  EXPECT_EQ(value("1.0000000000000000000542101086242752217003726400434970855712890625"),
            1.0L);  // exactly 1 + half an ulp: to even
  EXPECT_EQ(value("1.00000000000000000005421010862427522170037264004349708557128906250001"),
            1.0L + 2 * half);
  // A long run of other digits is read too.
  EXPECT_EQ(value("1." + std::string(100000, '1')), value("1." + std::string(40, '1')));
}

TEST(DecimalNumber, FieldTextsAreTheOnesParseNumberReadsWithTheSameValue) {
  // Random texts of the characters a number is made of: the field form
  // takes exactly the texts ParseNumber reads, and where ParseNumber's
  // arithmetic is exact with the same value.
  std::mt19937 random(20260101);
  const std::string alphabet = "0123456789.eE+- ";
  std::uniform_int_distribution<size_t> length(0, 9), pick(0, alphabet.size() - 1);
  int read = 0;
  for (int n = 0; n < 200000; ++n) {
    std::string text;
    for (size_t i = length(random); i > 0; --i) text += alphabet[pick(random)];
    const std::optional<Decimal> decimal = ReadDecimal(text, NumberForm::Field);
    std::optional<Extended> parsed;
    try {
      parsed = calc::ParseNumber(text);
    } catch (const calc::ConversionError&) {
    }
    // ParseNumber also refuses what leaves the extended range, and an
    // exponent of 500 followed by more digits.
    if (!decimal) {
      EXPECT_FALSE(parsed) << "[" << text << "]";
      continue;
    }
    if (!parsed) continue;
    ++read;
    if (ExactlyParsed(text)) {
      EXPECT_EQ(calc::ExtendedValue(*decimal), *parsed) << "[" << text << "]";
    }
  }
  EXPECT_GT(read, 10000);
  // What a field takes and an option value does not.
  for (const char* field : {" 12.5 ", "+3", "-4.25", ".", "2e", "2e+"}) {
    EXPECT_TRUE(ReadDecimal(field, NumberForm::Field)) << field;
    EXPECT_FALSE(ReadDecimal(field, NumberForm::Option)) << field;
  }
}

struct Comparison {
  const char* a;
  const char* b;
  int order;
};

TEST(DecimalNumber, ComparesTheValuesExactly) {
  const Comparison cases[] = {
      {"18203", "18203.0", 0},
      {"0.1", "0.10", 0},
      {"1e3", "1000", 0},
      {"1230e-1", "123", 0},
      {"0", "-0", 0},
      {"9", "10", -1},
      {"0.99999", "1", -1},
      {"1.00001", "1", 1},
      {"-1", "0", -1},
      {"-2", "-1", -1},
      {"-0.5", "-0.25", -1},
      {"12", "1.2e1", 0},
      {"18203.0000000000000000000001", "18203", 1},
      {"5e-1", "0.49999999999999999999", 1},
  };
  for (const Comparison& c : cases) {
    const Decimal a = *ReadDecimal(c.a, NumberForm::Field),
                  b = *ReadDecimal(c.b, NumberForm::Field);
    EXPECT_EQ(calc::CompareDecimals(a, b), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(calc::CompareDecimals(b, a), -c.order) << c.b << " vs " << c.a;
  }
  // Ten times a typed diameter is the offset that says so, which the stored
  // values miss by their rounding.
  const Decimal dn = *ReadDecimal("1820.3", NumberForm::Field);
  EXPECT_EQ(calc::CompareDecimals(calc::TimesPowerOfTen(dn, 1),
                                  *ReadDecimal("18203", NumberForm::Option)),
            0);
  EXPECT_GT(18203.0L, 10.0L * static_cast<Extended>(1820.3));
}

}  // namespace
