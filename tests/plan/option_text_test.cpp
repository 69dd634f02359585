/*
 * Checks the functions that read one option text each: whole numbers for pieces and bend lines, a
 * length for the gap, and a pair of lengths for the sheet. The same rule for decimal numbers runs
 * through them all, and a text that breaks it or leaves the range must throw PatternError. The
 * tables mix plain values with the ends of the ranges, very long texts and exponents too large to
 * hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "plan/option_text.h"

namespace {

using pattern::Sheet;

// -1 can stand for a refusal because the smallest number of pieces accepted is 1.
struct CountCase {
  std::string text;
  int value;  // -1: refused
};

TEST(OptionText, WholeNumbersInRange) {
  // The value decides, not the spelling: 6.4E1 is 64 and passes, 25e-1 is 2.5 and does not. Signs
  // and blanks are refused even around a good number, and an exponent of twenty digits must be
  // refused, not wrapped into range.
  for (const CountCase& c : std::vector<CountCase>{{"1", 1},
                                                   {"64", 64},
                                                   {"064", 64},
                                                   {"0", -1},
                                                   {"65", -1},
                                                   {"", -1},
                                                   {"abc", -1},
                                                   {"-1", -1},
                                                   {"+3", -1},
                                                   {" 3", -1},
                                                   {"3 ", -1},
                                                   // The one number rule: a whole value.
                                                   {"3.0", 3},
                                                   {"1e1", 10},
                                                   {"6.4E1", 64},
                                                   {"3." + std::string(5000, '0'), 3},
                                                   {"2.5", -1},
                                                   {"25e-1", -1},
                                                   {"1e", -1},
                                                   {"1e+", -1},
                                                   {".", -1},
                                                   {"1e99999999999999999999", -1},
                                                   {"99999999999999999999", -1}}) {
    if (c.value < 0) {
      // The text is cut to 20 characters so that a failure does not print thousands of zeros.
      EXPECT_THROW(plan::ParsePieces(c.text), pattern::PatternError) << c.text.substr(0, 20);
    } else {
      EXPECT_EQ(plan::ParsePieces(c.text), c.value) << c.text.substr(0, 20);
    }
  }
  // Both ends of this range are accepted, and 0, refused for pieces, is valid here.
  EXPECT_EQ(plan::ParseBendLines("0"), 0);
  EXPECT_EQ(plan::ParseBendLines("360"), 360);
  EXPECT_THROW(plan::ParseBendLines("361"), pattern::PatternError);
}

TEST(OptionText, MessagesNameTheRange) {
  // Returns the message of the refusal, or an empty text when nothing is thrown, in which no range
  // can be found, so a text wrongly accepted fails the check.
  const auto messageOf = [](auto parse, const char* text) {
    try {
      parse(text);
    } catch (const pattern::PatternError& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_NE(messageOf(plan::ParsePieces, "65").find("1 to 64"), std::string::npos);
  EXPECT_NE(messageOf(plan::ParsePieces, "abc").find("1 to 64"), std::string::npos);
  EXPECT_NE(messageOf(plan::ParseBendLines, "400").find("0 to 360"), std::string::npos);
  EXPECT_NE(messageOf([](const char* t) { return plan::ParseGap(t); }, "-1").find("from 0 to 100000 mm"), std::string::npos);
  // A side of 0 is refused, though a gap of 0 is accepted.
  EXPECT_NE(messageOf([](const char* t) { return plan::ParseSheet(t); }, "0x100").find("above 0 and at most 100000 mm"),
            std::string::npos);
  EXPECT_NE(messageOf([](const char* t) { return plan::ParseSheet(t); }, "1250").find("WIDTHxHEIGHT"), std::string::npos);
  // Both sides are bad here; the width is the one named.
  EXPECT_NE(messageOf([](const char* t) { return plan::ParseSheet(t); }, "axb").find("the sheet's width"), std::string::npos);
  EXPECT_NE(messageOf([](const char* t) { return plan::ParseSheet(t); }, "1250x").find("the sheet's height"), std::string::npos);
}

TEST(OptionText, LengthsAndSheets) {
  EXPECT_EQ(plan::ParseGap("0"), 0.0);
  EXPECT_EQ(plan::ParseGap("12.5"), 12.5);
  EXPECT_EQ(plan::ParseGap("100000"), 100000.0);
  // Every length is a decimal number by the one rule, read as written.
  EXPECT_EQ(plan::ParseGap("1e3"), 1000.0);
  EXPECT_EQ(plan::ParseGap("1E5"), 100000.0);
  EXPECT_EQ(plan::ParseGap("12.5" + std::string(5000, '0')), 12.5);
  // The value, 1e-5001, is too small for a double and is read as 0, whereas 1e400 below is too
  // large and is refused.
  EXPECT_EQ(plan::ParseGap("0." + std::string(5000, '0') + "1"), 0.0);
  // 100000.01 and 1.00001e5, which is 100001, lie just past the upper end that is accepted above.
  for (const char* bad : {"-1", "", ".", "1..2", "1e", "1e+", "1e-", "e3", "100000.01", "1.00001e5",
                          "1e400", "1,5", "nan", "inf", " 1", "+1"})
    EXPECT_THROW(plan::ParseGap(bad), pattern::PatternError) << bad;
  const Sheet s = plan::ParseSheet("1250x2500");
  EXPECT_EQ(s.width, 1250.0);
  EXPECT_EQ(s.height, 2500.0);
  EXPECT_EQ(plan::ParseSheet("1000.5X2000").width, 1000.5);
  EXPECT_EQ(plan::ParseSheet("1.25e3x2.5E3").height, 2500.0);
  // Each side must be a whole number text by itself: 1ex2500 leaves the width as 1e, an exponent
  // without digits.
  for (const char* bad : {"0x100", "100x0", "1250x", "x2500", "axb", "1250", "1x2x3", "-1x5",
                          "1250 x 2500", "100001x100", "1ex2500", "1250x.", "1e3x"})
    EXPECT_THROW(plan::ParseSheet(bad), pattern::PatternError) << bad;
}

}  // namespace
