// What an eccentric plan refuses before developing it, it would refuse once
// developed: the least size of the pieces side by side never exceeds the
// drawing developed, a template refused from it is refused from the drawing
// too, and the splits beyond the limits are refused naming them.

#include <gtest/gtest.h>

#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

#include "calc/calculate.h"
#include "eccentric/eccentric.h"
#include "export/case_export.h"
#include "refusal_said.h"
#include "export/pdf_template.h"
#include "pattern/drawing.h"

namespace {

using plan::PlannedPattern;

calc::Development Developed(const calc::FieldTexts& texts) {
  return std::get<calc::Development>(calc::Calculate(texts));
}

struct BoundCase {
  const char* name;
  calc::FieldTexts texts;
  double offset;  // < 0: flat on one side
  pattern::Seam seam;
  int courses, pieces;
  pattern::Allowances allowances;
  double gap;
};

pattern::Allowances Lap(double lap, double small = 0) {
  pattern::Allowances a;
  a.lap = lap;
  a.small = small;
  return a;
}

pattern::Allowances Edges(double large, double small) {
  pattern::Allowances a;
  a.large = large;
  a.small = small;
  return a;
}

plan::PatternRequest RequestOf(const BoundCase& c) {
  plan::PatternRequest request;
  request.courses = c.courses;
  request.options.pieces = c.pieces;
  request.options.gap = c.gap;
  request.allowances = c.allowances;
  request.eccentric =
      plan::EccentricRequest{c.offset < 0, std::max(c.offset, 0.0), "", c.seam, 24, ""};
  return request;
}

eccentric::Options OptionsOf(const BoundCase& c, const calc::Development& d) {
  eccentric::Options o;
  o.offset = c.offset < 0 ? eccentric::FlatOffset(d.values.Dn, d.values.Dv) : c.offset;
  o.seam = c.seam;
  o.pieces = c.pieces;
  o.gap = c.gap;
  return o;
}

const BoundCase kCases[] = {
    {"OnePiece", {"0.5", "200", "400", "300"}, 60, pattern::Seam::Short, 1, 1, {}, 10},
    {"TwoPiecesLongSeam", {"2", "300", "500", "400"}, 100, pattern::Seam::Long, 1, 2, {}, 10},
    {"FlatCourses", {"10", "1000", "3000", "2500"}, -1, pattern::Seam::Short, 3, 7, {}, 10},
    {"FlattestManyPieces", {"1", "100", "3000", "2"}, -1, pattern::Seam::Short, 2, 32, {}, 0},
    {"SteepWideGap", {"0.5", "200", "400", "50000"}, 4000, pattern::Seam::Short, 2, 3, {}, 500},
    {"EdgeAllowances", {"2", "300", "500", "400"}, -1, pattern::Seam::Long, 2, 5, Edges(20, 10), 5},
    {"LapStrips", {"2", "300", "500", "400"}, -1, pattern::Seam::Short, 2, 4, Lap(15, 10), 10},
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class LeastDrawing : public testing::TestWithParam<BoundCase> {};

TEST_P(LeastDrawing, NeverExceedsTheDrawingDeveloped) {
  const BoundCase& c = GetParam();
  const calc::Development d = Developed(c.texts);
  const PlannedPattern plan = plan::PlanPattern(d, RequestOf(c));
  ASSERT_EQ(plan.status, PlannedPattern::Status::Built) << plan.message;
  const double width = plan.drawing.extent.right - plan.drawing.extent.left;
  const double height = plan.drawing.extent.top - plan.drawing.extent.bottom;
  const eccentric::BlankSize least =
      eccentric::LeastDrawing(d.values, OptionsOf(c, d), c.allowances, c.courses);
  EXPECT_LE(least.width, width);
  EXPECT_LE(least.height, height);
  // Near enough to refuse what is truly too large: the ends of the cuts and
  // a few points between take most of every blank.
  EXPECT_GE(least.width, 0.5 * width);
  EXPECT_GE(least.height, 0.5 * height);
  std::cout << c.name << ": least " << least.width << " x " << least.height << ", drawn " << width
            << " x " << height << '\n';
}

INSTANTIATE_TEST_SUITE_P(Cases, LeastDrawing, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The number in "не менее N листов".
long PagesIn(const std::string& message) {
  const size_t at = message.find("не менее ");
  return at == std::string::npos ? -1 : std::stol(message.substr(at + std::strlen("не менее ")));
}

// A template refused before the development is the one the developed
// drawing's template refuses, with no more pages than that one names.
TEST(LeastDrawing, ATemplateRefusedBeforeIsRefusedAfter) {
  const calc::Development d = Developed({"10", "1000", "3000", "2500"});
  BoundCase c{"", {}, -1, pattern::Seam::Short, 12, 64, {}, 10};
  plan::PatternRequest request = RequestOf(c);
  request.leastDrawingCheck = exporter::LeastTileCheck(exporter::Paper::A4);
  const PlannedPattern before = plan::PlanPattern(d, request);
  ASSERT_EQ(before.status, PlannedPattern::Status::Failed);
  EXPECT_TRUE(before.templateRefused);
  request.leastDrawingCheck = nullptr;
  const PlannedPattern built = plan::PlanPattern(d, request);
  ASSERT_EQ(built.status, PlannedPattern::Status::Built) << built.message;
  try {
    exporter::MakeTemplate(built.drawing, {}, calc::display::Format(calc::Units::Mm),
                           exporter::Paper::A4);
    ADD_FAILURE() << "the developed drawing's template was made";
  } catch (const exporter::TooManyPagesError& after) {
    ASSERT_GT(PagesIn(before.message), exporter::kMaxTilePages) << before.message;
    EXPECT_LE(PagesIn(before.message), PagesIn(after.Message())) << after.Message();
  }
  // On paper that takes it, the template is not refused before.
  request.leastDrawingCheck = exporter::LeastTileCheck(exporter::Paper::A3);
  c.pieces = 8;
  request.options.pieces = 8;
  EXPECT_EQ(plan::PlanPattern(d, request).status, PlannedPattern::Status::Built);
}

// A drawing beyond 100 m is refused before it is developed, saying that it
// is at least so large.
TEST(LeastDrawing, ADrawingTooLargeIsRefusedBefore) {
  const calc::Development d = Developed({"0.1", "100", "25000", "12.5"});
  const BoundCase c{"", {}, -1, pattern::Seam::Short, 16, 64, {}, 10};
  const PlannedPattern plan = plan::PlanPattern(d, RequestOf(c));
  ASSERT_EQ(plan.status, PlannedPattern::Status::Failed);
  EXPECT_NE(plan.message.find("Заготовка (не меньше 4"), std::string::npos) << plan.message;
  EXPECT_NE(plan.message.find("больше наибольшей, которую строят чертежи: 100000.00 мм (100 м)"),
            std::string::npos)
      << plan.message;
}

// Below 1/100 of the radii's difference a reducer is developed in at most
// 256 parts, as asked or as a sheet fit searches; steeper ones in any split.
TEST(EccentricParts, FlatReducersInAtMost256) {
  struct Parts {
    calc::FieldTexts texts;
    int courses, pieces;
    bool refused;
  };
  const Parts cases[] = {
      {{"1", "100", "3000", "2"}, 4, 64, false},
      {{"1", "100", "3000", "2"}, 16, 16, false},
      {{"1", "100", "3000", "2"}, 5, 52, true},
      {{"1", "100", "3000", "14.4"}, 16, 64, true},
      {{"1", "100", "3000", "14.6"}, 16, 64, false},
      {{"10", "1000", "3000", "2500"}, 16, 64, false},
  };
  for (const Parts& p : cases) {
    SCOPED_TRACE(p.texts.h + ": " + std::to_string(p.courses) + " x " + std::to_string(p.pieces));
    const calc::Calculation& v = Developed(p.texts).values;
    try {
      eccentric::CheckParts(v, p.courses, p.pieces);
      EXPECT_FALSE(p.refused);
    } catch (const eccentric::EccentricError& e) {
      EXPECT_TRUE(p.refused);
      EXPECT_NE(Said(e).find("не больше чем в 256 частях, а задано " +
                             std::to_string(p.courses * p.pieces)),
                std::string::npos)
          << Said(e);
    }
  }
  // The fit of a flat reducer looks no further than 256 parts.
  const calc::Development flat = Developed({"1", "100", "3000", "2"});
  eccentric::Options o;
  o.offset = eccentric::FlatOffset(flat.values.Dn, flat.values.Dv);
  const eccentric::SheetFit fit = eccentric::FitSheet(flat.values, o, {400, 400});
  EXPECT_FALSE(fit.fits);
  ASSERT_TRUE(fit.refused);
  EXPECT_NE(Said(fit.refused).find("не больше чем в 256 частях, а при стольких частях"),
            std::string::npos)
      << Said(fit.refused);
  const eccentric::SheetFit one = eccentric::FitSheet(flat.values, o, {1000, 1000});
  ASSERT_TRUE(one.fits);
  EXPECT_LE(one.courses * one.pieces, 256);
}

}  // namespace
