// The case's files as kvo-razv and the window's export dialog both make
// them: the path that follows the format and the pattern a request gives.

#include "export/case_export.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calc/calculate.h"

namespace {

using exporter::FileFormat;
using exporter::PathForFormat;
using exporter::PlannedPattern;

struct PathCase {
  const char* path;
  FileFormat format;
  const char* expected;
};

class PathForFormatTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathForFormatTest, KnownExtensionGivesWay) {
  EXPECT_EQ(PathForFormat(GetParam().path, GetParam().format), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathForFormatTest,
    testing::Values(PathCase{"/w/400x200x300x0.5.dxf", FileFormat::Svg, "/w/400x200x300x0.5.svg"},
                    PathCase{"/w/400x200x300x0.5.svg", FileFormat::Dxf, "/w/400x200x300x0.5.dxf"},
                    PathCase{"part.PDF", FileFormat::Dxf, "part.dxf"},
                    PathCase{"part.Svg", FileFormat::Svg, "part.svg"},
                    // The dot of a number is no extension.
                    PathCase{"/w/400x200x300x0.5", FileFormat::Dxf, "/w/400x200x300x0.5.dxf"},
                    PathCase{"part.txt", FileFormat::Svg, "part.txt.svg"},
                    // A folder's name is not the file's.
                    PathCase{"cut.dxf/part", FileFormat::Svg, "cut.dxf/part.svg"},
                    // A name that is an extension alone stays a name.
                    PathCase{"/w/.dxf", FileFormat::Svg, "/w/.dxf.svg"},
                    PathCase{"", FileFormat::Dxf, ""},
                    PathCase{"/w/cut/", FileFormat::Svg, "/w/cut/"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

calc::Development Developed(const char* s, const char* dv, const char* dn, const char* h) {
  return std::get<calc::Development>(calc::Calculate({s, dv, dn, h}));
}

TEST(PlanPattern, SheetDecidesThePiecesOrSaysWhyNot) {
  const calc::Development large = Developed("4", "3000", "4000", "1500");
  exporter::PatternRequest request;
  request.options.pieces = 64;  // given way to the sheet
  request.options.bendLines = 3;
  request.sheet = pattern::Sheet{1250, 2500};
  const PlannedPattern fitted = exporter::PlanPattern(large, request);
  ASSERT_EQ(fitted.status, PlannedPattern::Status::Built) << fitted.message;
  ASSERT_TRUE(fitted.fit);
  EXPECT_EQ(fitted.drawing.pieces, fitted.fit->pieces);
  EXPECT_LT(fitted.drawing.pieces, 64);
  EXPECT_EQ(fitted.drawing.bendLines, 3);
  EXPECT_EQ(static_cast<int>(fitted.drawing.items.size()), fitted.fit->pieces);
  EXPECT_EQ(exporter::PatternSummary(fitted).size(), 5u);  // with the gap and the sheet

  // Lower than the cone's wall: no split helps, and the reason says so.
  request.sheet = pattern::Sheet{3000, 100};
  const PlannedPattern low = exporter::PlanPattern(large, request);
  EXPECT_EQ(low.status, PlannedPattern::Status::NoFit);
  ASSERT_TRUE(low.fit);
  EXPECT_FALSE(low.fit->fits);
  EXPECT_EQ(low.message, low.fit->message);
  EXPECT_FALSE(low.message.empty());
  EXPECT_TRUE(exporter::PatternSummary(low).empty());

  // Without a sheet, the pieces as asked.
  request.sheet.reset();
  const PlannedPattern asked = exporter::PlanPattern(large, request);
  ASSERT_EQ(asked.status, PlannedPattern::Status::Built);
  EXPECT_EQ(asked.drawing.pieces, 64);
  EXPECT_FALSE(asked.fit);
}

}  // namespace
