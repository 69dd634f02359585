#include "calc/dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/calculate.h"
#include "test_names.h"

namespace {

// Expected texts were worked out from the formulas with 40-digit arithmetic,
// independently of this code; none of them lies near a rounding tie.
struct DevelopmentCase {
  calc::FieldTexts texts;
  int layout;
  std::string angle, hint, rk, rkm, b1, b2, reference;
};

void PrintTo(const DevelopmentCase& c, std::ostream* os) { calc::PrintTo(c.texts, os); }

class Development : public testing::TestWithParam<DevelopmentCase> {};

TEST_P(Development, ShowsTheMarkingDimensions) {
  const auto& c = GetParam();
  const auto result = calc::Calculate(c.texts);
  ASSERT_TRUE(std::holds_alternative<calc::Development>(result));
  const calc::DimensionTexts& t = std::get<calc::Development>(result).texts;
  EXPECT_EQ(static_cast<int>(t.layout), c.layout);
  EXPECT_EQ(t.angle.text, c.angle);
  EXPECT_EQ(t.angle.hint, c.hint);
  EXPECT_EQ(t.rk, c.rk);
  EXPECT_EQ(t.rkm, c.rkm);
  EXPECT_EQ(t.b1, c.b1);
  EXPECT_EQ(t.b2, c.b2);
  if (!c.reference.empty()) {
    EXPECT_EQ(t.reference, c.reference);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dimensions, Development,
    testing::Values(
        DevelopmentCase{
            {"0.5", "200", "400", "300"},
            1,
            "56.92°",
            "56°55'",
            "631.66",
            "315.44",
            "1058.57",
            "459.50",
            "Заготовка: площадь 0.486 кв. м;\rвес (кг): стальная - 1.909; алюминиевая - "
            "0.659;\rмедная - 2.140.\rРазвертка: площадь 0.298 кв. м;\rвес (кг): "
            "стальная - 1.168; алюминиевая - 0.403;\rмедная - 1.309."},
        // Layout 2: the open side's half angle; minutes without a leading zero.
        DevelopmentCase{{"0.5", "200", "400", "50"},
                        2,
                        "19.00°",
                        "19°0'",
                        "223.33",
                        "111.52",
                        "446.65",
                        "434.48",
                        "Заготовка: площадь 0.19 кв. м;\rвес (кг): стальная - 0.76; алюминиевая - "
                        "0.26;\rмедная - 0.85.\rРазвертка: площадь 0.11 кв. м;\rвес (кг): стальная "
                        "- 0.41; алюминиевая - 0.14;\rмедная - 0.46."},
        DevelopmentCase{{"0.5", "200", "400", "100"},
                        2,
                        "52.72°",
                        "52°43'",
                        "282.49",
                        "141.07",
                        "564.98",
                        "453.59",
                        ""},
        // Both ends off k = 0.5: q = 3 (cubic band) and q = 7 (log band).
        DevelopmentCase{{"5", "40", "80", "100"},
                        1,
                        "35.50°",
                        "35°30'",
                        "189.81",
                        "87.80",
                        "220.46",
                        "118.33",
                        ""},
        // Cubic band at the small end: double-only arithmetic would take the
        // linear band and show Rkm 2.23.
        DevelopmentCase{{"1", "3.6", "10", "5"},
                        2,
                        "81.75°",
                        "81°44'",
                        "8.19",
                        "2.22",
                        "16.37",
                        "9.36",
                        "Заготовка: площадь 0.00 кв. м;\rвес (кг): стальная - 0.00; алюминиевая - "
                        "0.00;\rмедная - 0.00.\rРазвертка: площадь 0.00 кв. м;\rвес (кг): стальная "
                        "- 0.00; алюминиевая - 0.00;\rмедная - 0.00."}),
    kvo_test::ParamName());

TEST(Dimensions, AngleTextRoundsWhileTheHintTruncates) {
  // 44.996 degrees: the text rounds to 45.00, the hint keeps 44 degrees 59'.
  const auto t = calc::MakeAngleTexts(44.996 * M_PI / 180.0);
  EXPECT_EQ(t.text, "45.00°");
  EXPECT_EQ(t.hint, "44°59'");
  const auto justAbove = calc::MakeAngleTexts(30.01 * M_PI / 180.0);
  EXPECT_EQ(justAbove.text, "30.01°");
  EXPECT_EQ(justAbove.hint, "30°0'");
}

TEST(Dimensions, SmallAreasShowZeroWhileMassesKeepDigits) {
  // 400 mm^2 is 0.0004 m^2 (0.000 at three decimals); 400 mm^2 of 100 mm
  // steel weighs 0.314 kg.
  calc::ReferenceValues v = calc::MakeReferenceValues(100, 20, 20, 1, 0, 1);
  EXPECT_EQ(v.blankArea, 400.0);
  const std::string text = calc::MakeReferenceText(v, 3);
  EXPECT_NE(text.find("площадь 0.000 кв. м;"), std::string::npos) << text;
  EXPECT_NE(text.find("стальная - 0.314;"), std::string::npos) << text;
}

}  // namespace
