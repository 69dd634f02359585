// The case's files as kvo-razv and the windows' export dialog both make
// them: the path that follows the format, the pattern a request gives, and
// for the eccentric reducer the same bytes as kvo-razv's own writing.

#include "export/case_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "../script/temp_folder.h"
#include "calc/calculate.h"
#include "calc/number_text.h"
#include "cli/case_plan.h"
#include "cli/eccentric_options.h"
#include "cli/pattern_options.h"
#include "cli/print_options.h"
#include "plan/eccentric_part.h"
#include "plan/refusal_words.h"

namespace {

// The request of a shape's parameters alone, as a file's name is made of.
plan::PatternRequest ShapeOf(const std::optional<plan::EccentricRequest>& eccentric) {
  plan::PatternRequest request;
  // With nullopt the request stays that of a concentric reducer, whose expected names below carry
  // no offset, flat or seam suffix.
  request.eccentric = eccentric;
  return request;
}

using exporter::FileFormat;
using exporter::PathForFormat;
using plan::PlannedPattern;

// The path is compared as plain text and expected is the whole result, not the extension alone. An
// empty path and one ending in a slash name no file, so they must come back unchanged rather than
// gain an extension.
struct PathCase {
  const char* path;
  FileFormat format;
  const char* expected;
};

class PathForFormatTest : public testing::TestWithParam<PathCase> {};

TEST_P(PathForFormatTest, KnownExtensionGivesWay) {
  EXPECT_EQ(PathForFormat(GetParam().path, GetParam().format), GetParam().expected);
}

// An extension counts only when it is one of the known ones, in upper or lower case: "part.PDF"
// becomes "part.dxf", while "part.txt" keeps its ending and gains ".svg". In "400x200x300x0.5" the
// text after the last dot is "5", so ".dxf" is added behind it. Tests are named by index because
// gtest allows no dots or slashes in a parameter's name.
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

// The texts go in the order thickness, Dv, Dn, height, while file names below put Dn first: "2",
// "300", "500", "400" is named 500x300x400x2. Input that Calculate refuses makes std::get throw,
// so such a test ends here instead of going on with an empty development.
calc::Development Developed(const char* s, const char* dv, const char* dn, const char* h) {
  return std::get<calc::Development>(calc::Calculate({s, dv, dn, h}));
}

// One request is changed step by step through the three parts, so their order matters: whatever a
// part sets and does not reset is still in force in the next.
TEST(PlanPattern, SheetDecidesThePiecesOrSaysWhyNot) {
  const calc::Development large = Developed("4", "3000", "4000", "1500");
  plan::PatternRequest request;
  request.options.pieces = 64;  // given way to the sheet
  request.options.bendLines = 3;
  request.sheet = pattern::Sheet{1250, 2500};
  request.nestSeconds = 0.3;
  const PlannedPattern fitted = plan::PlanPattern(large, request);
  // The status is asserted, not just expected, since the lines below read a fit and a drawing that
  // a plan that was not built need not have.
  ASSERT_EQ(fitted.status, PlannedPattern::Status::Built) << fitted.message;
  ASSERT_TRUE(fitted.fit);
  // The fit counts pieces per course, the drawing counts them over all courses, so the two agree
  // only after multiplying.
  EXPECT_EQ(static_cast<int>(fitted.drawing.pieces.size()),
            fitted.fit->courses * fitted.fit->pieces);
  // Fewer than the 64 asked for shows that the count came from the sheet. The 3 bend lines of the
  // same options must survive, as the next check tells.
  EXPECT_LT(fitted.fit->pieces, 64);
  EXPECT_EQ(fitted.drawing.bendLinesPerPiece, 3);
  for (const pattern::DrawnPiece& piece : fitted.drawing.pieces)
    EXPECT_EQ(piece.bendLines.size(), 3u);
  // With the gap, the sheet, a line for each sheet and the remnant's.
  EXPECT_EQ(plan::PatternSummary(fitted).size(), 6u + static_cast<size_t>(fitted.fit->sheets));

  // In one course, lower than the cone's wall: no split helps, and the
  // reason says so.
  request.sheet = pattern::Sheet{3000, 100};
  // Free to choose, the plan could cut the wall into courses low enough for the sheet. The wall's
  // slant is the root of 1500² + 500², about 1581 mm, against a sheet side of 100 mm, so in one
  // course no number of pieces makes it fit.
  request.courses = 1;
  const PlannedPattern low = plan::PlanPattern(large, request);
  // NoFit differs from Failed: the fit is still there, with fits false and its reason in refused,
  // and the plan's message must be that same reason put into words.
  EXPECT_EQ(low.status, PlannedPattern::Status::NoFit);
  ASSERT_TRUE(low.fit);
  EXPECT_FALSE(low.fit->fits);
  ASSERT_TRUE(low.fit->refused);
  EXPECT_EQ(low.message, plan::Words(*low.fit->refused, calc::display::Format()));
  EXPECT_FALSE(low.message.empty());
  EXPECT_TRUE(plan::PatternSummary(low).empty());

  // Without a sheet, the pieces as asked.
  request.sheet.reset();
  // The request still holds courses = 1 and pieces = 64, so the drawing must have exactly 64
  // pieces, and no fit is reported because no search was asked for.
  const PlannedPattern asked = plan::PlanPattern(large, request);
  ASSERT_EQ(asked.status, PlannedPattern::Status::Built);
  EXPECT_EQ(asked.drawing.pieces.size(), 64u);
  EXPECT_FALSE(asked.fit);
}

// ---------------------------------------------------------------------------
// The eccentric reducer

using plan::EccentricRequest;
using script_test::ReadBytes;
using script_test::TempFolder;

// One case as kvo-razv's options give it; a null pointer for an option not
// given.
struct EccentricFileCase {
  // The choices are kept as text so that one row can feed both ways: kvo-razv's option readers
  // take the strings as they are, and RequestOf turns them into numbers for the request built by
  // hand.
  const char* name;
  calc::FieldTexts texts;
  const char* offset;  // null: --flat
  const char* seam;
  const char* pieces;
  const char* bendLines;
  const char* sheet;  // "WxH" of --fit-sheet
  const char* paper;  // of --template; null: no template (too many pages)
};

// A null pointer must become an absent option, not an empty text, as building a std::string from
// null is undefined.
std::optional<std::string> Given(const char* text) {
  return text ? std::optional<std::string>(text) : std::nullopt;
}

// The request the export dialog makes of the same choices, built by hand.
plan::PatternRequest RequestOf(const EccentricFileCase& c) {
  plan::PatternRequest request;
  // A null choice leaves the request's own default in place, so a row without pieces also checks
  // that this default agrees with what kvo-razv assumes.
  if (c.pieces) request.options.pieces = std::stoi(c.pieces);
  if (c.bendLines) request.options.bendLines = std::stoi(c.bendLines);
  if (c.sheet) {
    const std::string sheet = c.sheet;
    const size_t x = sheet.find('x');
    // The text is split at the first 'x': "1250x2500" gives a width of 1250 and a height of 2500.
    // Without an 'x' the split would not work, so rows must give both numbers.
    request.sheet = pattern::Sheet{std::stod(sheet.substr(0, x)), std::stod(sheet.substr(x + 1))};
  }
  // Listed as kvo-razv lists them once a pattern option is given, and the
  // dialog once its choices differ from one piece without bend lines.
  request.listed = c.pieces || c.bendLines || c.sheet;
  EccentricRequest eccentric;
  // A row has no flag of its own for the flat side: a missing offset means flat, here and in the
  // arguments given to kvo-razv. An offset of "0" is a given one and not flat.
  eccentric.flat = c.offset == nullptr;
  if (c.offset) {
    // The number and its spelling come from the same text, so they cannot disagree.
    eccentric.offset = std::stod(c.offset);
    eccentric.offsetText = c.offset;
  }
  // Only "long" changes the seam; null or another word keeps the request's default.
  if (c.seam && std::string(c.seam) == "long") eccentric.seam = eccentric::Seam::Long;
  request.eccentric = eccentric;
  return request;
}

class EccentricFilesTest : public testing::TestWithParam<EccentricFileCase> {};

// Each row is planned and written twice into one temporary folder: first through kvo-razv's option
// readers and RunPlan, then through PlanPattern and WriteCaseFile from a hand-built request. The
// files must be equal byte for byte, and the summary of the second plan must state the figures of
// the first.
TEST_P(EccentricFilesTest, SameBytesAsKvoRazv) {
  const EccentricFileCase& c = GetParam();
  TempFolder folder;
  const calc::Development development = std::get<calc::Development>(calc::Calculate(c.texts));

  // kvo-razv's path: the option texts read as its command line reads them.
  cli::PatternArguments patternArguments;
  patternArguments.pieces = Given(c.pieces);
  patternArguments.bendLines = Given(c.bendLines);
  patternArguments.fitSheet = Given(c.sheet);
  patternArguments.dxf = (folder.Path() / "razv.dxf").string();
  patternArguments.svg = (folder.Path() / "razv.svg").string();
  cli::EccentricArguments eccentricArguments;
  eccentricArguments.offset = Given(c.offset);
  eccentricArguments.flat = c.offset == nullptr;
  eccentricArguments.seam = Given(c.seam);
  cli::PrintArguments printArguments;
  // Without a paper no template is requested at all. The job sheet is requested for every row, so
  // there is always a print result to check below.
  if (c.paper) {
    printArguments.templateFile = (folder.Path() / "razv_template.pdf").string();
    printArguments.paper = c.paper;
  }
  printArguments.jobSheet = (folder.Path() / "razv_job.pdf").string();
  const cli::PatternOptions patternOptions = cli::ReadPatternOptions(patternArguments, false);
  const cli::EccentricOptions eccentricOptions =
      cli::ReadEccentricOptions(eccentricArguments, patternArguments);
  const cli::PrintOptions printOptions = cli::ReadPrintOptions(printArguments, false);
  // The order counts: RunPlan is handed the stage, AddPlanSlots collects the slots of its result,
  // and Settle works on both. The write errors and the files are looked at only after that. The
  // stage and the result must outlive these calls.
  cli::FileStage stage;
  cli::PlanResult razv = cli::RunPlan(
      development, c.texts,
      {patternOptions, eccentricOptions, printOptions, false, folder.Path(), "0"}, stage);
  std::vector<cli::FileSlot> slots;
  cli::AddPlanSlots(razv, slots);
  cli::Settle(stage, true, slots);
  ASSERT_TRUE(razv.Built()) << razv.plan.message;
  // The streamed message is evaluated only when the assertion fails, so front() is never called on
  // an empty list.
  ASSERT_TRUE(razv.writeErrors.empty()) << razv.writeErrors.front();
  // The print result is tested first, and && stops there when it is absent, so it is not
  // dereferenced.
  ASSERT_TRUE(razv.print && razv.print->writeErrors.empty() && !razv.print->refused);

  const plan::PatternRequest request = RequestOf(c);
  const PlannedPattern plan = plan::PlanPattern(development, request);
  ASSERT_EQ(plan.status, PlannedPattern::Status::Built) << plan.message;
  ASSERT_TRUE(plan::EccentricPatternOf(plan));
  // The offsets are compared exactly, without a tolerance, since a difference in the last digit
  // could already change the bytes written. For a flat row this compares two offsets that were
  // worked out, not read.
  EXPECT_EQ(plan::EccentricPatternOf(plan)->offset, plan::EccentricPatternOf(razv.plan)->offset);
  EXPECT_EQ(plan.drawing.pieces.size(), razv.plan.drawing.pieces.size());
  EXPECT_EQ(plan.fit.has_value(), c.sheet != nullptr);
  struct Written {
    FileFormat format;
    const char* razv;
  };
  for (const Written w :
       {Written{FileFormat::Dxf, "razv.dxf"}, Written{FileFormat::Svg, "razv.svg"},
        Written{FileFormat::Template, "razv_template.pdf"},
        Written{FileFormat::JobSheet, "razv_job.pdf"}}) {
    // kvo-razv wrote no template for such a row, so there is nothing to compare with.
    if (w.format == FileFormat::Template && !c.paper) continue;
    // The prefix keeps both sets apart in one folder; under the same name the second writing would
    // replace the file it is to be compared with.
    const auto file = folder.Path() / ("ours_" + std::string(w.razv));
    // A4 stands in when the row has no paper; the template is already skipped then, so no pages
    // are laid out on it. ParsePaper's result is dereferenced unchecked, so rows must use names it
    // knows.
    const exporter::Paper paper = c.paper ? *exporter::ParsePaper(c.paper) : exporter::Paper::A4;
    const std::optional<exporter::TilePlan> pages =
        exporter::WriteCaseFile({w.format, file, paper, {}}, development, c.texts, request, plan);
    // Pages are returned for the template alone; the other three formats must give nullopt.
    EXPECT_EQ(pages.has_value(), w.format == FileFormat::Template);
    const std::string expected = ReadBytes(folder.Path() / w.razv);
    // Two missing or empty files would compare equal, so the expected one must first have real
    // content. The comparison below is wrapped in EXPECT_TRUE so that a failure prints the file's
    // name and not its binary bytes.
    ASSERT_GT(expected.size(), 1000u);
    EXPECT_TRUE(ReadBytes(file) == expected) << w.razv;
  }

  // The summary tells the pattern that was written.
  const std::vector<std::string> summary = plan::PatternSummary(plan);
  const eccentric::Developed& p = *plan::EccentricPatternOf(razv.plan);
  const auto has = [&summary](const std::string& part) {
    for (const std::string& line : summary)
      if (line.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("Смещение осей: " + calc::FixedText(p.offset, 9, 2) + " мм"))
      << summary[0];
  // One course names its pieces; several (a sheet's nesting may choose
  // them) their courses and the pieces of each.
  const int courses = razv.plan.drawing.courses;
  // The drawing holds the pieces of all courses, and the division relies on each course having the
  // same number of them.
  const size_t perCourse = razv.plan.drawing.pieces.size() / static_cast<size_t>(courses);
  if (courses == 1)
    EXPECT_TRUE(has("Частей: " + std::to_string(p.pieces.size()) + ", угол части: " +
                    calc::FixedText(p.patternAngleDeg / static_cast<double>(p.pieces.size()), 9,
                                    2) +
                    "°"));
  else
    EXPECT_TRUE(has("Курсов: " + std::to_string(courses) +
                    ", частей в курсе: " + std::to_string(perCourse)));
  // The number of bend lines is stated even when it is 0, but the ", гиб " part must appear only
  // when bend lines were asked for.
  EXPECT_TRUE(has(std::string("Линий гиба на часть: ") + (c.bendLines ? c.bendLines : "0")));
  EXPECT_EQ(has(", гиб "), c.bendLines != nullptr);
  EXPECT_EQ(has("Зазор между заготовками"), p.pieces.size() > 1);
  // Without a sheet the searched text is just "листов ", so the check then requires that no line
  // mentions sheets at all.
  EXPECT_EQ(has("листов " + (razv.plan.fit ? std::to_string(razv.plan.fit->sheets) : "")),
            c.sheet != nullptr);
  // The closures with their sign, to a tenth of a micrometre.
  const auto closure = [](double mm) {
    // A minus is already in the text and only a plus has to be added: 0.0123 becomes "+0.0123" and
    // -0.5 becomes "-0.5000".
    const std::string text = calc::FixedText(mm, 12, 4);
    return text[0] == '-' ? text : "+" + text;
  };
  EXPECT_TRUE(has("Замыкание кромок (длина − π·D): большая " + closure(p.checks.closureOuter) +
                  " мм, малая " + closure(p.checks.closureInner) + " мм"));
}

const calc::FieldTexts kUsual{"2", "300", "500", "400"};
const calc::FieldTexts kLarge{"4", "3000", "4000", "1500"};

// Offset and Flat reach one shape by two ways: the radii differ by (500 − 300) / 2 = 100, and at
// that offset one side stands upright. In OffsetBeyondTheEnd the small end's axis, at 250.5, lies
// outside the large end's radius of 200. FittedToASheet has no paper, so its template is left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, EccentricFilesTest,
    testing::Values(
        EccentricFileCase{"Offset", kUsual, "100", nullptr, nullptr, nullptr, nullptr, "A4"},
        EccentricFileCase{"NoOffset", kUsual, "0", nullptr, nullptr, nullptr, nullptr, "A3"},
        EccentricFileCase{"Flat", kUsual, nullptr, nullptr, nullptr, nullptr, nullptr, "A4"},
        EccentricFileCase{"FlatSeamLong", kUsual, nullptr, "long", nullptr, nullptr, nullptr,
                          "Letter"},
        EccentricFileCase{"OffsetBeyondTheEnd",
                          {"0.5", "200", "400", "300"},
                          "250.5",
                          "long",
                          nullptr,
                          nullptr,
                          nullptr,
                          "A4"},
        EccentricFileCase{"ThreePiecesFourBendLines", kUsual, "60", nullptr, "3", "4", nullptr,
                          "A3"},
        EccentricFileCase{"BendLinesOnly", kUsual, nullptr, "long", nullptr, "7", nullptr, "A4"},
        EccentricFileCase{"FittedToASheet", kLarge, "500", nullptr, nullptr, "2", "1250x2500",
                          nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EccentricPlan, OffsetBeyondTenTimesDnIsRefusedInRussian) {
  const calc::Development development = Developed("2", "300", "500", "400");
  struct Offset {
    double mm;
    bool built;
  };
  // The limit itself is allowed: with Dn = 500, 5000 is built and 5000.1 is refused. NaN needs its
  // own row because every ordered comparison with it is false, so a test of the form "below 0 or
  // above the limit" would let it through.
  for (const Offset o : {Offset{5000.1, false}, Offset{5000, true}, Offset{-0.1, false},
                         Offset{std::numeric_limits<double>::quiet_NaN(), false},
                         Offset{std::numeric_limits<double>::infinity(), false}}) {
    plan::PatternRequest request;
    request.eccentric = EccentricRequest{};
    request.eccentric->offset = o.mm;
    const PlannedPattern plan = plan::PlanPattern(development, request);
    if (o.built) {
      EXPECT_EQ(plan.status, PlannedPattern::Status::Built) << o.mm << plan.message;
      EXPECT_TRUE(plan::EccentricPatternOf(plan));
      continue;
    }
    EXPECT_EQ(plan.status, PlannedPattern::Status::Failed) << o.mm;
    // Every refused value gets the same sentence, which names the range and not the value, with
    // the limit worked out from this reducer: 10 · 500 = 5000.00.
    EXPECT_EQ(plan.message, "Смещение осей должно быть от 0 до 10·Dn = 5000.00 мм.") << o.mm;
    EXPECT_FALSE(plan::EccentricPatternOf(plan));
    EXPECT_TRUE(plan::PatternSummary(plan).empty());
  }
}

TEST(EccentricPlan, SheetShorterThanTheWallFitsNoSplit) {
  // The shortest generator of the flat side is the height, 400 mm: no piece
  // fits a sheet of 350 x 350 either way round.
  const calc::Development development = Developed("2", "300", "500", "400");
  plan::PatternRequest request;
  request.eccentric = EccentricRequest{};
  request.eccentric->flat = true;
  request.sheet = pattern::Sheet{350, 350};
  // This rules out dividing the height, so that only the split into pieces is left to try; it is
  // lifted again further down.
  request.courses = 1;
  const PlannedPattern plan = plan::PlanPattern(development, request);
  EXPECT_EQ(plan.status, PlannedPattern::Status::NoFit);
  ASSERT_TRUE(plan.fit);
  EXPECT_FALSE(plan.fit->fits);
  ASSERT_TRUE(plan.fit->refused);
  EXPECT_EQ(plan.message, plan::Words(*plan.fit->refused, calc::display::Format()));
  EXPECT_NE(plan.message.find("мм"), std::string::npos) << plan.message;
  EXPECT_FALSE(plan::EccentricPatternOf(plan));
  EXPECT_TRUE(plan::PatternSummary(plan).empty());
  // In courses it fits: each course is lower than the sheet.
  request.courses.reset();
  const PlannedPattern courses = plan::PlanPattern(development, request);
  ASSERT_EQ(courses.status, PlannedPattern::Status::Built) << courses.message;
  // One course has just been refused for this sheet, so a fit must have at least two, and the
  // drawing must be made in the number the fit chose.
  EXPECT_GT(courses.fit->courses, 1);
  EXPECT_EQ(courses.drawing.courses, courses.fit->courses);
}

struct NameCase {
  calc::FieldTexts texts;
  std::optional<EccentricRequest> eccentric;
  FileFormat format;
  const char* expected;
};

class SuggestedFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(SuggestedFileNameTest, OffsetSeamAndPdfKindBeforeTheExtension) {
  const NameCase& c = GetParam();
  EXPECT_EQ(exporter::SuggestedFileName(c.texts, ShapeOf(c.eccentric), c.format), c.expected);
}

// The shape's number and the text for its name are set together, so "100.5" appears in the name as
// _e100.5 just as it was typed.
EccentricRequest Offset(const char* text, pattern::Seam seam = pattern::Seam::Short) {
  EccentricRequest e;
  e.offset = std::stod(text);
  e.offsetText = text;
  e.seam = seam;
  return e;
}

// No offset is set here: the name says _flat in place of a number.
EccentricRequest Flat(pattern::Seam seam = pattern::Seam::Short) {
  EccentricRequest e;
  e.flat = true;
  e.seam = seam;
  return e;
}

// The thickness comes first here but last in a name, so it is what the cut loses. Two diameters of
// 16 characters with their 'x' take 34, "400.12345678" brings that to 46, and ".dxf" makes it 50.
const calc::FieldTexts kLong{"0.123456789012", "300.123456789012", "500.123456789012",
                             "400.123456789012"};

// The suffixes follow a fixed order: the offset or _flat, then _long, then the kind of PDF, as in
// 500x300x400x2_flat_long_job.pdf. The short seam adds nothing to the name.
INSTANTIATE_TEST_SUITE_P(
    Names, SuggestedFileNameTest,
    testing::Values(NameCase{kUsual, std::nullopt, FileFormat::Dxf, "500x300x400x2.dxf"},
                    NameCase{kUsual, std::nullopt, FileFormat::Svg, "500x300x400x2.svg"},
                    // The template and the job sheet of one case side by side.
                    NameCase{kUsual, std::nullopt, FileFormat::Template,
                             "500x300x400x2_template.pdf"},
                    NameCase{kUsual, std::nullopt, FileFormat::JobSheet, "500x300x400x2_job.pdf"},
                    NameCase{kUsual, Offset("100"), FileFormat::Dxf, "500x300x400x2_e100.dxf"},
                    NameCase{kUsual, Offset("100.5"), FileFormat::Svg, "500x300x400x2_e100.5.svg"},
                    // The seam on the longest generator is another pattern.
                    NameCase{kUsual, Offset("100", pattern::Seam::Long), FileFormat::Dxf,
                             "500x300x400x2_e100_long.dxf"},
                    NameCase{kUsual, Flat(pattern::Seam::Long), FileFormat::JobSheet,
                             "500x300x400x2_flat_long_job.pdf"},
                    NameCase{kUsual, Flat(), FileFormat::Template, "500x300x400x2_flat_template.pdf"},
                    NameCase{kUsual, Flat(), FileFormat::JobSheet, "500x300x400x2_flat_job.pdf"},
                    // Long texts: the concentric name's cut to 50 bytes, then the
                    // suffixes, which are never lost.
                    NameCase{kLong, std::nullopt, FileFormat::Dxf,
                             "500.123456789012x300.123456789012x400.12345678.dxf"},
                    NameCase{kLong, std::nullopt, FileFormat::Template,
                             "500.123456789012x300.123456789012x400.12345678_template.pdf"},
                    NameCase{kLong, Offset("12.5"), FileFormat::Dxf,
                             "500.123456789012x300.123456789012x400.12345678_e12.5.dxf"},
                    NameCase{kLong, Flat(), FileFormat::Svg,
                             "500.123456789012x300.123456789012x400.12345678_flat.svg"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
