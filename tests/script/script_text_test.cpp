/*
 * Checks the drawing script made from a calculation and the names given to its files. Typed field
 * texts go through Calculated, which runs the real calculation, and its values go into ScriptText;
 * the bytes that come back are compared whole with golden files, or cut up by Lines and Split and
 * checked by line number. Those numbers rest on a script of exactly 58 lines, so a change in the
 * script's order must be followed in them. The name tests need no calculation and work from the
 * texts alone.
 */
#include "script/script_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/geometry.h"
#include "eccentric/script.h"
#include "temp_folder.h"

namespace {

using calc::FieldTexts;
using script::ScriptText;

// The current calculation as the calculate command leaves it for these texts.
calc::Calculation Calculated(const FieldTexts& texts) {
  const calc::CalculateResult result = calc::Calculate(texts);
  const auto* development = std::get_if<calc::Development>(&result);
  // The streamed message is evaluated only when the check fails, so the result is read as a
  // CheckFailure only when it holds no Development. ASSERT cannot be used in a function that
  // returns a value; after a failure the caller goes on with a default Calculation.
  EXPECT_TRUE(development) << std::get<calc::CheckFailure>(result).message;
  return development ? development->values : calc::Calculation{};
}

// The arguments come in the order s, dv, dn, h, while file names put dn first: Texts("0.5", "200",
// "400", "300") belongs to 400x200x300x0.5.scr.
FieldTexts Texts(const char* s, const char* dv, const char* dn, const char* h,
                 calc::Units units = calc::Units::Mm) {
  return FieldTexts{s, dv, dn, h, units};
}

// The file's lines without their CR LF; fails the test when a line end is
// anything else.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text after the last CR LF: " << text.substr(start);
      break;
    }
    // An empty line is kept as an empty string, so "a\r\n\r\n" gives "a" and "", and the numbering
    // stays that of the file.
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  // The search above stops only at CR LF pairs, so a lone CR or LF ends up inside a line and is
  // found here.
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "bare CR or LF in " << line;
  }
  return lines;
}

struct Point {
  std::string x;
  std::string y;
};

// Cuts "x,y" at its one comma and keeps both halves as text, so that tests can compare signs and
// decimals exactly. The checks do not stop the function: without a comma, comma + 1 wraps to 0 and
// both halves hold the whole line.
Point Split(const std::string& line) {
  const size_t comma = line.find(',');
  EXPECT_NE(comma, std::string::npos) << line;
  EXPECT_EQ(line.find(',', comma + 1), std::string::npos) << line;
  return {line.substr(0, comma), line.substr(comma + 1)};
}

// ---------------------------------------------------------------------------
// Golden files: made and checked by golden/verify_golden.py, an independent
// model of the formulas (see golden/README.md).

struct GoldenCase {
  // Becomes the suffix of the test's name, so GoogleTest accepts only letters, digits and
  // underscores here, and no title twice in one table.
  const char* title;
  FieldTexts texts;
  int layout;
  const char* file;
};

const GoldenCase kGoldenCases[] = {
    {"InitialTexts", Texts("0.5", "200", "400", "300"), 1, "layout1_400x200x300x0.5.scr"},
    {"SteepCone", Texts("0.5", "200", "400", "50"), 2, "layout2_400x200x50x0.5.scr"},
};

// GoogleTest finds this overload by the argument's type and shows the title for the parameter;
// without it a failure would print the struct's raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.title; }

class GoldenScriptTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenScriptTest, MatchesByteForByte) {
  const calc::Calculation c = Calculated(GetParam().texts);
  // Checked first and fatally, so that a wrong layout is reported as such and not as a long
  // difference between two scripts.
  ASSERT_EQ(static_cast<int>(calc::LayoutType(c.Fi)), GetParam().layout);
  const std::string expected =
      script_test::ReadBytes(std::filesystem::path(KVO_SCRIPT_GOLDEN_DIR) / GetParam().file);
  // The snap mode is passed in directly, so the golden files must end with 15359 and no settings
  // file plays a part.
  EXPECT_EQ(ScriptText(c, "15359"), expected);
}

// Writing twice from the same values gives the same bytes.
TEST_P(GoldenScriptTest, IsRepeatable) {
  const calc::Calculation c = Calculated(GetParam().texts);
  EXPECT_EQ(ScriptText(c, "15359"), ScriptText(c, "15359"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoldenScriptTest, testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.title); });

// ---------------------------------------------------------------------------
// The shape every script has, whatever the dimensions.

struct ShapeCase {
  const char* title;
  FieldTexts texts;
  int layout;
};

// Both layouts are met at ordinary and at extreme sizes. With dv 200 and dn 400, half the
// difference is 100: h 300 is expected in layout 1, h 50 in layout 2, and h 100, equal to that
// half, in layout 2 as well.
const ShapeCase kShapeCases[] = {
    {"InitialTexts", Texts("0.5", "200", "400", "300"), 1},
    {"SteepCone", Texts("0.5", "200", "400", "50"), 2},
    {"RightAngleCone", Texts("0.5", "200", "400", "100"), 2},
    {"ThickSheetOtherBands", Texts("5", "40", "80", "60"), 1},
    {"ThickSheetFlat", Texts("5", "40", "80", "10"), 2},
    {"NearlyCylinder", Texts("2", "1000", "1004", "3000"), 1},
    {"NearlyFlatRing", Texts("1", "100", "2000", "2"), 2},
    {"Fractions", Texts("1.5", "123.4", "567.8", "900.12"), 1},
    {"FractionsSteep", Texts("1.5", "123.4", "567.8", "90.12"), 2},
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.title; }

// SetUp leaves the script in text_ and its lines in lines_. Its own checks are fatal, and
// GoogleTest skips the test body after a fatal failure in SetUp, so the bodies may rely on the
// expected layout and on 58 lines.
class ScriptShapeTest : public testing::TestWithParam<ShapeCase> {
 protected:
  void SetUp() override {
    const calc::Calculation c = Calculated(GetParam().texts);
    ASSERT_EQ(static_cast<int>(calc::LayoutType(c.Fi)), GetParam().layout);
    text_ = ScriptText(c, "15359");
    lines_ = Lines(text_);
    ASSERT_EQ(lines_.size(), 58u);
  }

  // Line n, counted from 1 as in the file.
  const std::string& LineAt(int n) const { return lines_.at(static_cast<size_t>(n - 1)); }
  Point PointAt(int n) const { return Split(LineAt(n)); }

  std::string text_;
  std::vector<std::string> lines_;
};

TEST_P(ScriptShapeTest, CommandsAndEmptyLinesInPlace) {
  EXPECT_EQ(text_.substr(0, 3), "_os") << "nothing may precede the first command";
  const std::vector<std::pair<int, const char*>> fixed = {
      {1, "_osmode"},  {2, "0"}, {3, "_spline"}, {21, ""},   {22, ""},        {23, ""},
      {24, "_spline"}, {42, ""}, {43, ""},       {44, ""},   {45, "_line"},   {48, ""},
      {49, "_line"},   {52, ""}, {53, "_zoom"},  {54, "_w"}, {57, "_osmode"}, {58, "15359"},
  };
  for (const auto& [n, expected] : fixed) EXPECT_EQ(LineAt(n), expected) << "line " << n;
  // These are the end points of both arcs and of both straight edges, and the two corners of the
  // zoom window. The points inside the arcs are not checked for their decimals here.
  for (int n : {4, 20, 25, 41, 46, 47, 50, 51, 55, 56}) {
    EXPECT_EQ(LineAt(n).find(' '), std::string::npos) << "line " << n;
    const Point p = PointAt(n);
    for (const std::string& coordinate : {p.x, p.y}) {
      const size_t dot = coordinate.find('.');
      // Fatal, because the count of decimals below makes no sense when dot is npos.
      ASSERT_NE(dot, std::string::npos) << "line " << n;
      EXPECT_EQ(coordinate.size() - dot - 1, 4u) << "four decimals on line " << n;
    }
  }
}

TEST_P(ScriptShapeTest, ArcsAreMirroredAboutTheYAxis) {
  for (int first : {4, 25}) {
    for (int i = 0; i < 8; ++i) {
      const Point left = PointAt(first + 16 - i);
      const Point right = PointAt(first + i);
      // Compared as text, so the right-hand x must carry no minus of its own, and both sides must
      // be rounded alike to the last decimal.
      EXPECT_EQ(left.x, "-" + right.x) << "point " << i << " of the arc at line " << first;
      EXPECT_EQ(left.y, right.y) << "point " << i << " of the arc at line " << first;
    }
    // The text must be without a sign: a middle written as "-0.0000" fails.
    EXPECT_EQ(PointAt(first + 8).x, "0.0000") << "middle of the arc at line " << first;
  }
}

TEST_P(ScriptShapeTest, StraightEdgesJoinTheArcEnds) {
  // One edge joins the first points of the two arcs, the other their last points. Whole lines are
  // compared, so the ends meet to the last decimal written.
  EXPECT_EQ(LineAt(46), LineAt(4));
  EXPECT_EQ(LineAt(47), LineAt(25));
  EXPECT_EQ(LineAt(50), LineAt(20));
  EXPECT_EQ(LineAt(51), LineAt(41));
}

// Layout 1 stands on the ends of the small arc, layout 2 on those of the
// large arc; the zoom window reaches 10 below either.
TEST_P(ScriptShapeTest, BottomEdgeOnTheXAxis) {
  // The four lines are the two ends of the bottom arc and their copies in the straight edges: 46
  // repeats 4 and 50 repeats 20, as 47 repeats 25 and 51 repeats 41.
  const std::vector<int> ends =
      GetParam().layout == 1 ? std::vector<int>{4, 20, 46, 50} : std::vector<int>{25, 41, 47, 51};
  for (int n : ends) EXPECT_EQ(PointAt(n).y, "0.0000") << "line " << n;
  EXPECT_EQ(PointAt(55).y, "-10.0000");
  // The window is centred on the y axis: its first corner has the x of the second with a minus in
  // front.
  EXPECT_EQ(PointAt(55).x, "-" + PointAt(56).x.substr(0));
}

TEST_P(ScriptShapeTest, EmptySnapModeLeavesAnEmptyLastLine) {
  const std::vector<std::string> lines = Lines(ScriptText(Calculated(GetParam().texts), ""));
  ASSERT_EQ(lines.size(), 58u);
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[56], "_osmode");
}

INSTANTIATE_TEST_SUITE_P(Dimensions, ScriptShapeTest, testing::ValuesIn(kShapeCases),
                         [](const auto& info) { return std::string(info.param.title); });

// The snap mode is copied as bytes, whatever they are.
TEST(ScriptTextTest, SnapModeCopiedUnchanged) {
  const calc::Calculation c = Calculated(FieldTexts{});
  // Spaces, a tab and bytes above 127 stand at the edges, where trimming or a change of encoding
  // would show.
  const std::string osmode = "\xEF\xBB\xBF 1a\t";
  const std::string text = ScriptText(c, osmode);
  // Takes the last 9 bytes, 7 of the value and 2 of CR LF, so nothing may follow the snap mode's
  // line end.
  EXPECT_EQ(text.substr(text.size() - osmode.size() - 2), osmode + "\r\n");
}

// ---------------------------------------------------------------------------
// Name and caption

struct NameCase {
  const char* title;
  FieldTexts texts;
  const char* name;
};

// The texts are joined as dn, dv, h and s, then "_in" for inches and ".scr", and the whole is cut
// to 50 bytes. With these long numbers the part before s takes 43: "0.5" and ".scr" make exactly
// 50, "0.55" makes 51 and loses the "r", and "0.5555555" makes 56, so the extension goes and two
// digits with it.
const NameCase kNameCases[] = {
    {"InitialTexts", FieldTexts{}, "400x200x300x0.5.scr"},
    {"AsTyped", Texts("0.50", "200.0", "0400", "300"), "0400x200.0x300x0.50.scr"},
    {"FiftyExactly", Texts("0.5", "12345678901", "12345678901234567890", "123456789"),
     "12345678901234567890x12345678901x123456789x0.5.scr"},
    {"ExtensionCutInPart", Texts("0.55", "12345678901", "12345678901234567890", "123456789"),
     "12345678901234567890x12345678901x123456789x0.55.sc"},
    {"ExtensionCutAway", Texts("0.5555555", "12345678901", "12345678901234567890", "123456789"),
     "12345678901234567890x12345678901x123456789x0.55555"},
    // Sizes in inches: the same numbers in mm are another reducer.
    {"Inches", Texts("0.125", "12", "20", "16", calc::Units::In), "20x12x16x0.125_in.scr"},
    {"InchesCutInPart", Texts("0.5", "12345678901", "12345678901234567890", "1234567",
                               calc::Units::In),
     "12345678901234567890x12345678901x1234567x0.5_in.sc"},
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.title; }

class ScriptNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ScriptNameTest, JoinedAndCut) {
  const std::string name = script::ScriptName(GetParam().texts);
  EXPECT_EQ(name, GetParam().name);
  EXPECT_LE(name.size(), 50u);
  // The caption takes the name as cut, so an extension lost there is missing here too.
  EXPECT_EQ(script::ScriptCaption(name), "Файл  \"" + std::string(GetParam().name) + "\"");
}

INSTANTIATE_TEST_SUITE_P(Texts, ScriptNameTest, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.title); });

// The other files of a case are named like its script, but a cut never takes
// their extension: the format is told by it.
TEST(CaseFileNameTest, ScriptNameWithItsOwnExtension) {
  EXPECT_EQ(script::CaseFileName(FieldTexts{}, ".dxf"), "400x200x300x0.5.dxf");
  EXPECT_EQ(script::CaseFileName(Texts("0.50", "200.0", "0400", "300"), ".svg"),
            "0400x200.0x300x0.50.svg");
  const FieldTexts fifty = Texts("0.5", "12345678901", "12345678901234567890", "123456789");
  EXPECT_EQ(script::CaseFileName(fifty, ".pdf"),
            "12345678901234567890x12345678901x123456789x0.5.pdf");
  // Here the stem gives way instead: 50 less 4 for ".dxf" leaves 46 bytes, 43 before s and 3 of
  // its text, so 0.5555555 shrinks to 0.5 and the name equals that of a case typed with 0.5.
  const FieldTexts longer = Texts("0.5555555", "12345678901", "12345678901234567890", "123456789");
  EXPECT_EQ(script::CaseFileName(longer, ".dxf"),
            "12345678901234567890x12345678901x123456789x0.5.dxf");
  EXPECT_EQ(script::CaseFileName(longer, ".dxf").size(), 50u);
}

// The eccentric script's name: the concentric name as cut, without what the
// cut left of ".scr", then the offset without its leading zeros (or
// "_flat"), within the 255 bytes a file system takes.
TEST(EccentricScriptNameTest, BuiltFromTheCutNameAndTheOffset) {
  const FieldTexts usual = Texts("2", "300", "500", "400");
  const FieldTexts cutInPart = Texts("0.55", "12345678901", "12345678901234567890", "123456789");
  const FieldTexts cutAway = Texts("0.5555555", "12345678901", "12345678901234567890", "123456789");
  const std::string cutStem = "12345678901234567890x12345678901x123456789x0.55";
  // With 242 characters this offset would pass the limit of 255 once the other 19 are added; the
  // expected "_e60" shows that the zeros are dropped before the length is cut.
  const std::string leadingZeros = std::string(240, '0') + "60";
  // Of these 303 characters the expected name keeps 236: 255 less 13 for "500x300x400x2", 2 for
  // "_e" and 4 for ".scr".
  const std::string longFraction = "60." + std::string(300, '5');
  struct Case {
    const char* title;
    FieldTexts texts;
    std::string offset;  // "" for flat
    std::string name;
  };
  // A leading zero is dropped while another digit follows it: 0060 gives 60, 00.5 gives 0.5 and
  // 000 gives 0. No zero is added to .5. These titles may hold spaces because they go to
  // SCOPED_TRACE and not into a test's name.
  const Case cases[] = {
      {"offset", usual, "60", "500x300x400x2_e60.scr"},
      {"flat", usual, "", "500x300x400x2_flat.scr"},
      {"fraction as typed", usual, "60.50", "500x300x400x2_e60.50.scr"},
      {"leading zeros dropped", usual, "0060", "500x300x400x2_e60.scr"},
      {"zero before the point kept", usual, "00.5", "500x300x400x2_e0.5.scr"},
      {"zero alone kept", usual, "000", "500x300x400x2_e0.scr"},
      {"point first kept", usual, ".5", "500x300x400x2_e.5.scr"},
      {"hundreds of leading zeros", usual, leadingZeros, "500x300x400x2_e60.scr"},
      {"cut inside .scr", cutInPart, "", cutStem + "_flat.scr"},
      {"cut inside .scr, offset", cutInPart, "7", cutStem + "_e7.scr"},
      {"cut before .scr", cutAway, "7",
       "12345678901234567890x12345678901x123456789x0.55555_e7.scr"},
      {"inches", Texts("0.125", "12", "20", "16", calc::Units::In), "2.5",
       "20x12x16x0.125_in_e2.5.scr"},
      {"fraction beyond the limit cut", usual, longFraction,
       "500x300x400x2_e" + longFraction.substr(0, 255 - 19) + ".scr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string name = eccentric::ScriptName(c.texts, c.offset, c.offset.empty());
    EXPECT_EQ(name, c.name);
    EXPECT_LE(name.size(), 255u);
    // The two scripts of one case must differ in name, or one would take the other's place in the
    // same folder.
    EXPECT_NE(name, script::ScriptName(c.texts));
  }
}

}  // namespace
