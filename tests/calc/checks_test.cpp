/*
 * Checks how typed texts become numbers, limits and results. RunChecks takes the fields in the
 * order S, Dv, Dn, H and stores each value before testing its limit, so a failure leaves the later
 * fields of the Calculation untouched. A broken limit is returned as a CheckFailure, while a text
 * that is no number, or a number too large for a double, is thrown. Many inputs sit right at a
 * limit or a rounding step, so a small change in the arithmetic shows up here.
 */
#include "calc/checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "calc/calculate.h"
#include "calc/errors.h"
#include "test_names.h"

namespace {

using calc::Calculation;
using calc::Field;
using calc::FieldTexts;

TEST(Keystroke, PassesDigitsPointAndBackspaceOnly) {
  // The range takes in the Latin and Cyrillic letters. Signs, spaces and the exponent letter are
  // refused as keystrokes, although the texts read further down may contain them.
  for (char32_t c = 0; c < 0x500; ++c) {
    const bool expected = c == 8 || c == '.' || (c >= '0' && c <= '9');
    EXPECT_EQ(calc::KeystrokePasses(c), expected) << "code " << static_cast<unsigned>(c);
  }
}

struct CheckCase {
  // In the order S, Dv, Dn, H.
  FieldTexts texts;
  // Empty when all four fields pass.
  std::optional<Field> failure;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase.
void PrintTo(const CheckCase& c, std::ostream* os) { calc::PrintTo(c.texts, os); }

class Checks : public testing::TestWithParam<CheckCase> {};

TEST_P(Checks, FirstFailingCheckNamesItsField) {
  const auto& c = GetParam();
  Calculation stored;
  const auto failure = calc::RunChecks(c.texts, stored);
  // This must stop the test on a mismatch, since the expected field is dereferenced below.
  ASSERT_EQ(failure.has_value(), c.failure.has_value())
      << c.texts.s << " " << c.texts.dv << " " << c.texts.dn << " " << c.texts.h;
  if (failure) {
    EXPECT_EQ(failure->field, *c.failure);
    // Indexed by the value of Field, so the order here must match the order of its enumerators.
    const char* messages[] = {calc::kThicknessMessage, calc::kSmallerDiameterMessage,
                              calc::kLargerDiameterMessage, calc::kHeightMessage};
    EXPECT_EQ(failure->message, messages[static_cast<int>(*c.failure)]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, Checks,
    testing::Values(CheckCase{{"0.5", "200", "400", "300"}, std::nullopt},
                    CheckCase{{"0.1", "200", "400", "300"}, std::nullopt},
                    CheckCase{{"0.09", "200", "400", "300"}, Field::Thickness},
                    CheckCase{{"0", "200", "400", "300"}, Field::Thickness},
                    CheckCase{{".", "200", "400", "300"}, Field::Thickness},
                    CheckCase{{"-5", "200", "400", "300"}, Field::Thickness},
                    // Only the thickness is read when it fails.
                    CheckCase{{"0.05", "x", "y", "0"}, Field::Thickness},
                    CheckCase{{"0.5", "1.1", "400", "300"}, std::nullopt},
                    CheckCase{{"0.5", "1.09", "400", "300"}, Field::SmallerDiameter},
                    CheckCase{{"1", "200", "202", "300"}, std::nullopt},
                    CheckCase{{"1", "200", "201.99", "300"}, Field::LargerDiameter},
                    CheckCase{{"1", "200", "400", "2"}, std::nullopt},
                    CheckCase{{"1", "200", "400", "1.99"}, Field::Height},
                    // Limits met only in decimals: 2.2 S is formed in extended.
                    CheckCase{{"0.1", "0.22", "400", "300"}, Field::SmallerDiameter},
                    CheckCase{{"1.7", "3.74", "400", "300"}, std::nullopt}),
    kvo_test::ParamName());

TEST(Checks, FailedCheckLeavesEarlierAndItsOwnValuesStored) {
  Calculation stored;
  // A marker no input contains: finding it afterwards proves that the height was not stored. Dn is
  // stored although 201.99 is below 200 + 2 x 1.
  stored.H = 777;
  const auto failure = calc::RunChecks({"1", "200", "201.99", "300"}, stored);
  ASSERT_TRUE(failure);
  EXPECT_EQ(stored.S, 1.0);
  EXPECT_EQ(stored.Dv, 200.0);
  EXPECT_EQ(stored.Dn, 201.99);
  EXPECT_EQ(stored.H, 777.0);  // not read
}

TEST(Checks, ConversionFailureStoresNothingForItsFieldAndStops) {
  Calculation stored;
  // Markers that differ from the inputs, so a value stored by mistake would be noticed.
  stored.Dv = 11;
  stored.Dn = 22;
  try {
    calc::RunChecks({"0.5", "abc", "400", "300"}, stored);
    FAIL();
  } catch (const calc::ConversionError& e) {
    // ErrorBoxText adds the closing full stop; the exception's own text has none.
    EXPECT_EQ(calc::ErrorBoxText(e.what()), "'abc' is not a valid floating point value.");
  }
  EXPECT_EQ(stored.S, 0.5);
  EXPECT_EQ(stored.Dv, 11.0);
  EXPECT_EQ(stored.Dn, 22.0);
}

TEST(Checks, NumberBeyondTheDoubleRangeIsAnOverflowAndNotStored) {
  Calculation stored;
  try {
    // The largest double is about 1.8e308, so the text is a valid number that cannot be stored.
    calc::RunChecks({"1e309", "200", "400", "300"}, stored);
    FAIL();
  } catch (const calc::FloatError& e) {
    EXPECT_EQ(calc::ErrorBoxText(e.what()), "Floating point overflow.");
  }
  EXPECT_EQ(stored.S, 0.0);
}

TEST(Credits, SumIsExactlyNineThousandSixHundredFour) {
  // 4 + 100 + 500 + 9000 = 9604. The next double below 9000 is about 1.8e-12 less, and that alone
  // must break the match: the comparison has no tolerance.
  Calculation c;
  c.S = 4;
  c.Dv = 100;
  c.Dn = 500;
  c.H = 9000;
  EXPECT_TRUE(calc::IsCreditsSum(c));
  c.H = std::nextafter(9000.0, 0.0);
  EXPECT_FALSE(calc::IsCreditsSum(c));
}

TEST(Calculate, CreditsSumIsStillCalculated) {
  const auto result = calc::Calculate({"4", "100", "500", "9000"});
  // The result may hold a failure instead, in which case this pointer is null.
  const auto* development = std::get_if<calc::Development>(&result);
  ASSERT_TRUE(development);
  EXPECT_TRUE(development->credits);
  EXPECT_GT(development->values.Rk, 0.0);
  const auto ordinary = std::get<calc::Development>(calc::Calculate({"4", "100", "500", "8999"}));
  EXPECT_FALSE(ordinary.credits);
}

TEST(Calculate, ArithmeticFailureInTheGeometryIsThrown) {
  // The diameters just meet their limit (1000 + 2 x 0.5 = 1001) and 1e306 fits a double, so the
  // checks pass and the overflow arises in the later arithmetic.
  EXPECT_THROW(calc::Calculate({"0.5", "1000", "1001", "1e306"}), calc::FloatError);
  EXPECT_THROW(calc::Calculate({"0.5", "200", "400", "3x"}), calc::ConversionError);
}

struct HeightCase {
  // The larger diameter comes first, as in SuggestHeight and unlike FieldTexts.
  std::string dn;
  std::string dv;
  std::string text;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << "Dn " << c.dn << " Dv " << c.dv; }

class SuggestedHeight : public testing::TestWithParam<HeightCase> {};

TEST_P(SuggestedHeight, WritesTheHeightAtEightyDegrees) {
  const auto& c = GetParam();
  const auto result = calc::SuggestHeight(c.dn, c.dv);
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_EQ(std::get<std::string>(result), c.text);
}

// Half the difference of the diameters times tan 80 degrees: 100 x 5.6713 gives 567, and 25 x
// 5.6713 = 141.78 gives 142. Equal diameters give 0, not a failure. The last result, about
// 2835641, is written with five significant digits.
INSTANTIATE_TEST_SUITE_P(Checks, SuggestedHeight,
                         testing::Values(HeightCase{"400", "200", "567"},
                                         HeightCase{"250", "200", "142"},
                                         HeightCase{"200", "200", "0"},
                                         HeightCase{" 400.0 ", "2e2", "567"},
                                         // 5.6712818 * 500000 rounds to seven digits.
                                         HeightCase{"1000000", "0", "2.8356E6"}),
                         kvo_test::ParamName());

TEST(Checks, SuggestedHeightInInchesHasThreeDecimals) {
  // tan 80 deg = 5.6712818...: (20 - 12) / 2 in gives 22.6851 in.
  EXPECT_EQ(std::get<std::string>(calc::SuggestHeight("20", "12", calc::Units::In)), "22.685");
  // The mm case's texts read as inches: its whole number and 3 more digits.
  EXPECT_EQ(std::get<std::string>(calc::SuggestHeight("400", "200", calc::Units::In)), "567.128");
}

TEST(Checks, SuggestedHeightInExponentFormIsReadBack) {
  // The suggestion has to be acceptable as a typed height. Reading it back gives the rounded
  // 2835600, not the 2835641 it was computed from.
  const auto text = std::get<std::string>(calc::SuggestHeight("1000000", "0"));
  Calculation stored;
  EXPECT_FALSE(calc::RunChecks({"0.5", "200", "400", text}, stored));
  EXPECT_EQ(stored.H, 2835600.0);
}

TEST(Checks, SuggestedHeightRefusesALargerDiameterBelowTheSmaller) {
  // Dn is 100 and Dv 200, which would otherwise give a negative height.
  const auto result = calc::SuggestHeight("100", "200");
  ASSERT_TRUE(std::holds_alternative<calc::CheckFailure>(result));
  EXPECT_EQ(std::get<calc::CheckFailure>(result).field, Field::LargerDiameter);
  EXPECT_EQ(std::get<calc::CheckFailure>(result).message, calc::kLargerDiameterMessage);
}

TEST(Checks, SuggestedHeightReadsTheLargerDiameterFirst) {
  try {
    // Both texts are bad, so the message shows which was read first: Dn, whereas RunChecks reads
    // Dv before it.
    calc::SuggestHeight("x", "y");
    FAIL();
  } catch (const calc::ConversionError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid floating point value");
  }
}

}  // namespace
