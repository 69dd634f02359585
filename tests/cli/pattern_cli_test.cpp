// kvo-razv's pattern options end to end: the built program run in a fresh
// working folder; its files read back by the independent readers.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "../export/reader_checks.h"
#include "calc/calculate.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "export/case_export.h"
#include "export/pattern_export.h"
#include "pattern/drawing.h"
#include "pattern/pattern.h"
#include "run_program.h"
#include "script/script_text.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using kvo_test::Finished;

class PatternCli : public kvo_test::ProgramTest {
 protected:
  // kvo-razv in the working folder, with the snap mode given (no settings
  // file needed) and `input` on standard input.
  Finished Start(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), {KVO_RAZV_PATH, "--osmode", "15359"});
    kvo_test::RunOptions options;
    options.input = input;
    return kvo_test::RunProgram(std::move(args), work_, base_, options);
  }

  std::set<std::string> WorkEntries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_)) names.insert(entry.path().filename());
    return names;
  }
};

const std::vector<std::string> kStart = {"0.5", "200", "400", "300"};
const std::vector<std::string> kSmall = {"0.5", "20", "40", "30"};

std::vector<std::string> With(std::vector<std::string> options,
                              const std::vector<std::string>& texts = kStart) {
  options.insert(options.end(), texts.begin(), texts.end());
  return options;
}

// The development of four texts, as the window computes it.
calc::Development DevelopmentOf(const std::vector<std::string>& t) {
  auto result = calc::Calculate({t[0], t[1], t[2], t[3]});
  return std::get<calc::Development>(result);
}

pattern::SectorPieces ModelOf(const calc::Development& d, const pattern::Options& options) {
  return pattern::BuildPattern({d.values.Rk, d.values.Rkm, d.values.Fi}, options);
}

// The case line of the drawings: the texts and radii as the window shows
// them, the whole pattern angle (twice the window's half angle) and the blank.
std::string CaseLineOf(const calc::Development& d, const std::vector<std::string>& t) {
  const std::string line =
      plan::CaseLine(d, {t[0], t[1], t[2], t[3]}, plan::PlanPattern(d, plan::PatternRequest{}));
  const std::string whole = calc::FixedText(2.0L * d.values.Fi * calc::kDegreesPerRadian, 12, 2);
  EXPECT_EQ(line, "S " + t[0] + "  Dv " + t[1] + "  Dn " + t[2] + "  H " + t[3] + "  Rk " +
                      d.texts.rk + "  Rkm " + d.texts.rkm + "  угол развертки " + whole +
                      "°  заготовка " + d.texts.b1 + " x " + d.texts.b2);
  return line;
}

// kvo-razv --dxf p.dxf 0.5 200 400 300: a DXF that ezdxf audits clean, with
// the script's geometry; the SVG beside it renders to the blank's size.
TEST_F(PatternCli, DxfAndSvgOfTheStartingCaseMatchTheScript) {
  const Finished run = Start(With({"--dxf", "p.dxf", "--svg", "p.svg"}));
  const Finished small = Start(With({"--svg", "small.svg"}, kSmall));
  ASSERT_EQ(small.status, 0) << small.err;
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Файл DXF: p.dxf (записан)"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Файл SVG: p.svg (записан)"), std::string::npos) << run.out;
  // Files alone add no section.
  EXPECT_EQ(run.out.find("Раскрой:"), std::string::npos);

  const calc::Development d = DevelopmentOf(kStart);
  const pattern::SectorPieces model = ModelOf(d, {});
  const std::string expect = reader_checks::ExpectJson(model, CaseLineOf(d, kStart),
                                                       script::ScriptText(d.values, "15359"));
  const auto [dxfStatus, dxfOut] =
      reader_checks::Check("check_dxf.py", work_ / "p.dxf", expect, base_);
  EXPECT_EQ(dxfStatus, 0) << dxfOut;
  // At 10 px/mm the starting case would be a 100-megapixel render: the
  // SVG is measured on a case 10 cm wide.
  const calc::Development smallCase = DevelopmentOf(kSmall);
  const auto [svgStatus, svgOut] = reader_checks::Check(
      "check_svg.py", work_ / "small.svg",
      reader_checks::ExpectJson(ModelOf(smallCase, {}), CaseLineOf(smallCase, kSmall)), base_);
  EXPECT_EQ(svgStatus, 0) << svgOut;
  // Byte for byte what the writers make of the case.
  EXPECT_EQ(ReadFile(work_ / "p.dxf"),
            exporter::DxfText(pattern::DrawingOf({d.values.Rk, d.values.Rkm, d.values.Fi}, model),
                              CaseLineOf(d, kStart)));
}

// --pieces 3 --bend-lines 8: three pieces with eight bend lines each.
TEST_F(PatternCli, ThreePiecesWithEightBendLinesEach) {
  const Finished run =
      Start(With({"--json", "--pieces", "3", "--bend-lines", "8", "--dxf", "p.dxf"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const Json j = Json::parse(run.out);
  const calc::Development d = DevelopmentOf(kStart);
  const pattern::SectorPieces model = ModelOf(d, {3, 8, 10});
  EXPECT_EQ(j["pattern"]["pieces"], 3);
  EXPECT_EQ(j["pattern"]["bend_lines"], 8);
  EXPECT_EQ(j["pattern"]["piece_angle_deg"].get<double>(), model.pieceAngleDeg);
  EXPECT_EQ(j["pattern"]["piece_width"].get<double>(), model.pieceWidth);
  EXPECT_EQ(j["pattern"]["piece_height"].get<double>(), model.pieceHeight);
  EXPECT_FALSE(j["pattern"].contains("sheet"));
  const auto [status, out] =
      reader_checks::Check("check_dxf.py", work_ / "p.dxf",
                           reader_checks::ExpectJson(model, CaseLineOf(d, kStart)), base_);
  EXPECT_EQ(status, 0) << out;
}

// A development of 4 m diameter on 1250 x 2500 in one course, no margin:
// the least N and the sheets.
TEST_F(PatternCli, FitSheetFindsTheLeastPiecesForAFourMetreDevelopment) {
  const std::vector<std::string> texts = {"4", "3000", "4000", "1500"};
  const std::vector<std::string> oneCourse = {"--fit-sheet", "1250x2500",      "--courses",
                                              "1",           "--sheet-margin", "0",
                                              "--nest-seconds", "0.3"};
  std::vector<std::string> args = {"--json"};
  args.insert(args.end(), oneCourse.begin(), oneCourse.end());
  const Finished run = Start(With(args, texts));
  ASSERT_EQ(run.status, 0) << run.err;
  const Json p = Json::parse(run.out)["pattern"];
  const calc::Development d = DevelopmentOf(texts);
  const pattern::Development values{d.values.Rk, d.values.Rkm, d.values.Fi};
  const int n = p["pieces"];
  const auto fits = [](const pattern::BlankSize& b) {
    return (b.width <= 1250 && b.height <= 2500) || (b.height <= 1250 && b.width <= 2500);
  };
  EXPECT_TRUE(fits(pattern::PieceBlank(values, n)));
  ASSERT_GT(n, 1);
  EXPECT_FALSE(fits(pattern::PieceBlank(values, n - 1)));
  EXPECT_EQ(p["sheet"]["width"], 1250.0);
  EXPECT_EQ(p["sheet"]["height"], 2500.0);
  const long long perSheet = p["sheet"]["per_sheet"];
  const long long sheets = p["sheet"]["sheets"];
  EXPECT_GE(sheets * perSheet, n);
  EXPECT_EQ(p["sheet"]["placements"].size(), static_cast<size_t>(n));
  EXPECT_EQ(p["courses"].size(), 1u);
  const double area =
      n * (d.values.Rk * d.values.Rk - d.values.Rkm * d.values.Rkm) * (d.values.Fi / n);
  EXPECT_NEAR(p["sheet"]["utilisation"].get<double>(), area / (sheets * 1250.0 * 2500.0), 1e-12);

  // The readable report says the same.
  const Finished readable = Start(With(oneCourse, texts));
  EXPECT_EQ(readable.status, 0);
  EXPECT_NE(readable.out.find("Раскрой:\nЧастей: " + std::to_string(n) + ", угол части: "),
            std::string::npos)
      << readable.out;
  EXPECT_NE(readable.out.find("листов " + std::to_string(sheets) + ", на листе до "),
            std::string::npos)
      << readable.out;
}

// `--dxf-layers cut` leaves in the DXF only what is cut: ezdxf finds on CUT
// alone the entities of the `all` file's CUT layer, for both reducers, both
// releases and both outline styles, in a cutting plan whose sheets and
// marks the `all` file has; the file keeps its name.
TEST_F(PatternCli, CutLayerOnlyHoldsTheOutlinesOfTheFullFile) {
  const std::vector<std::vector<std::string>> cases = {
      {"--fit-sheet", "1250x2500", "--nest-seconds", "0.3", "--bend-lines", "4", "--marks", "ticks",
       "4", "3000", "4000", "1500"},
      {"--offset", "100", "--fit-sheet", "1000x800", "--nest-seconds", "0.3", "--lap", "15",
       "--bend-lines", "2", "2", "300", "500", "400"},
      {"--pieces", "2", "--courses", "2", "--marks", "notches", "0.5", "200", "400", "300"}};
  std::string files;
  int pair = 0;
  for (const std::vector<std::string>& texts : cases)
    for (const char* version : {"2000", "R12"})
      for (const char* outline : {"arcs", "polyline"}) {
        const std::string base = std::to_string(pair++);
        for (const char* layers : {"all", "cut"}) {
          std::vector<std::string> args = {
              "--dxf-version", version, "--outline", outline,
              "--dxf-layers",  layers,  "--dxf",     base + layers + ".dxf"};
          args.insert(args.end(), texts.begin(), texts.end());
          const Finished run = Start(args);
          ASSERT_EQ(run.status, 0) << run.err;
          EXPECT_NE(run.out.find(base + layers + ".dxf"), std::string::npos) << run.out;
          files += " " + reader_checks::Quote(work_ / (base + layers + ".dxf"));
        }
      }
  const auto [status, output] = reader_checks::RunCommand(
      std::string(KVO_SYSTEM_PYTHON) + " " +
      reader_checks::Quote(fs::path(KVO_EXPORT_CHECKERS) / "check_dxf_cut_only.py") + files);
  EXPECT_EQ(status, 0) << output;
}

// Everything but the new key stays byte for byte, in one case and in batch.
TEST_F(PatternCli, OtherKeysOfTheJsonStayByteForByte) {
  const Finished plain = Start(With({"--json"}));
  const Finished withPattern = Start(With({"--json", "--gap", "5"}));
  ASSERT_EQ(plain.status, 0);
  ASSERT_EQ(withPattern.status, 0);
  const std::string prefix = plain.out.substr(0, plain.out.size() - 2);  // less "}\n"
  EXPECT_EQ(withPattern.out.substr(0, prefix.size()), prefix);
  EXPECT_EQ(withPattern.out.substr(prefix.size(), 12), ",\"pattern\":{");

  const std::string lines = "0.5\t200\t400\t300\n0.5\t200\t400\t0.9\n0.5\tx\t400\t300\n";
  const Finished batchPlain = Start({"--batch"}, lines);
  const Finished batchPattern = Start({"--batch", "--pieces", "2"}, lines);
  std::istringstream a(batchPlain.out), b(batchPattern.out);
  std::string lineA, lineB;
  int withKey = 0;
  while (std::getline(a, lineA) && std::getline(b, lineB)) {
    if (lineA == lineB) continue;  // no pattern for a case that was not calculated
    ++withKey;
    EXPECT_EQ(lineB.substr(0, lineA.size() - 1), lineA.substr(0, lineA.size() - 1));
    EXPECT_EQ(Json::parse(lineB)["pattern"]["pieces"], 2);
  }
  EXPECT_EQ(withKey, 1);
  EXPECT_EQ(batchPattern.status, 0);
}

// "courses" has one shape in every case: one course by default, each with
// its place, height, neutral diameters, angle, blank and pieces; the
// concentric radii or the eccentric offset; the placements of a fit name
// the course and piece of every part, from 1.
TEST_F(PatternCli, CoursesAndPlacementsInTheJson) {
  struct Case {
    std::vector<std::string> args;
    size_t courses;
    bool eccentric;
  };
  const std::vector<std::string> tall = {"10", "1000", "3000", "2500"};
  for (const Case& c : {Case{With({"--json", "--pieces", "1"}), 1, false},
                        Case{With({"--json", "--courses", "3", "--pieces", "2"}), 3, false},
                        Case{With({"--json", "--offset", "50", "--courses", "2"}), 2, true}}) {
    const Finished run = Start(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    const Json p = Json::parse(run.out)["pattern"];
    ASSERT_EQ(p["courses"].size(), c.courses);
    int index = 1;
    for (const Json& course : p["courses"]) {
      EXPECT_EQ(course["index"], index++);
      for (const char* key :
           {"height", "neutral_diameters", "pattern_angle_deg", "blank", "pieces", "piece_blanks"})
        EXPECT_TRUE(course.contains(key)) << key;
      EXPECT_EQ(course.contains("offset"), c.eccentric);
      EXPECT_EQ(course.contains("Rk"), !c.eccentric);
      EXPECT_EQ(course.contains("closure_mm"), c.eccentric);
      EXPECT_EQ(course["piece_blanks"].size(), course["pieces"].get<size_t>());
    }
  }
  std::vector<std::string> args = {"--json", "--fit-sheet", "1250x2500", "--nest-seconds", "0.3"};
  args.insert(args.end(), tall.begin(), tall.end());
  const Finished fit = Start(args);
  ASSERT_EQ(fit.status, 0) << fit.err;
  const Json sheet = Json::parse(fit.out)["pattern"]["sheet"];
  EXPECT_EQ(sheet["margin"], 10.0);
  EXPECT_EQ(sheet["gap"], 10.0);
  const Json courses = Json::parse(fit.out)["pattern"]["courses"];
  ASSERT_GT(courses.size(), 1u);  // 2692.6 mm generators on 2500 mm plate
  EXPECT_EQ(sheet["placements"].size(), courses.size() * courses[0]["pieces"].get<size_t>());
  for (const Json& p : sheet["placements"]) {
    EXPECT_GE(p["sheet"].get<int>(), 1);
    EXPECT_LE(p["sheet"].get<int>(), sheet["sheets"].get<int>());
    EXPECT_GE(p["course"].get<int>(), 1);
    // Inside the margin, to a nanometre of rounding.
    EXPECT_GE(p["x"].get<double>(), 10.0 - 1e-6);
    EXPECT_GE(p["y"].get<double>(), 10.0 - 1e-6);
    EXPECT_LE(p["x"].get<double>() + p["width"].get<double>(), 1240.0 + 1e-6);
    EXPECT_LE(p["y"].get<double>() + p["height"].get<double>(), 2490.0 + 1e-6);
  }
}

TEST_F(PatternCli, ASheetThatNoSplitFitsIsExplained) {
  const std::vector<std::string> texts = {"0.5", "200", "4000", "3000"};
  const Finished json =
      Start(With({"--json", "--fit-sheet", "500x800", "--courses", "1", "--dxf", "p.dxf"}, texts));
  EXPECT_EQ(json.status, 1);
  const Json p = Json::parse(json.out)["pattern"];
  EXPECT_EQ(p["fits"], false);
  const std::string message = p["message"];
  EXPECT_NE(message.find("500x800"), std::string::npos) << message;
  EXPECT_NE(message.find("64"), std::string::npos) << message;
  EXPECT_NE(json.err.find(message), std::string::npos) << json.err;
  EXPECT_EQ(WorkEntries(), std::set<std::string>{});  // nothing written

  const Finished readable = Start(With({"--fit-sheet", "500x800", "--courses", "1"}, texts));
  EXPECT_EQ(readable.status, 1);
  EXPECT_NE(readable.err.find("Раскрой не выполнен: " + message), std::string::npos);
  // In a batch the line says so and the run goes on.
  const Finished batch =
      Start({"--batch", "--fit-sheet", "500x800", "--courses", "1"}, "0.5\t200\t4000\t3000\n");
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(Json::parse(batch.out)["pattern"]["fits"], false);
}

struct UsageCase {
  std::vector<std::string> args;
  std::string message;  // a piece stderr must hold
};

TEST_F(PatternCli, BadOptionsAreUsageErrorsThatNameTheRange) {
  const std::vector<UsageCase> cases = {
      {With({"--pieces", "0"}),
       "--pieces: '0' is out of range; the number of pieces must be 1 to 64"},
      {With({"--pieces", "65"}), "the number of pieces must be 1 to 64"},
      {With({"--pieces", "abc"}), "'abc' is not a whole number"},
      {With({"--bend-lines", "361"}), "the number of bend lines must be 0 to 360"},
      {With({"--gap", "-1"}), "--gap: '-1' is not a length in mm"},
      {With({"--gap", "100001"}), "the gap must be from 0 to 100000 mm"},
      {With({"--fit-sheet", "0x100"}), "the sheet's width must be above 0 and at most 100000 mm"},
      {With({"--fit-sheet", "1250x"}), "the sheet's height must be"},
      {With({"--fit-sheet", "axb"}), "--fit-sheet: 'a' is not a length in mm"},
      {With({"--fit-sheet", "1250"}), "WIDTHxHEIGHT"},
      {With({"--quantity", "2"}), "--quantity is how many are nested on --fit-sheet's sheets"},
      {With({"--fit-sheet", "1250x2500", "--quantity", "0"}),
       "--quantity: '0' is out of range; the quantity must be 1 to 1000"},
      {With({"--fit-sheet", "1250x2500", "--quantity", "1001"}), "the quantity must be 1 to 1000"},
      {With({"--fit-sheet", "1250x2500", "--nest-seconds", "0.05"}),
       "the nesting's budget must be from 0.1 to 3600 seconds"},
      {With({"--fit-sheet", "1250x2500", "--nest-seconds", "ten"}),
       "'ten' is not a number of seconds"},
      {{"--batch", "--dxf", "p.dxf"}, "not with --batch"},
      {{"--batch", "--svg", "p.svg"}, "not with --batch"},
      {With({"--dxf", "p", "--svg", "./p"}), "name the same file"},
      {{"0.5", "200", "400", "300", "--pieces"}, "--pieces"},
      {With({"--weld-gap", "51"}), "the weld gap must be from 0 to 50 mm"},
      {With({"--lap", "100.5"}),
       "--lap: '100.5' is out of range; the lap must be from 0 to 100 mm"},
      {With({"--lap", "-1"}), "--lap: '-1' is not a length in mm"},
      {With({"--lap", "10", "--weld-gap", "2"}), "--lap and --weld-gap are two kinds of seam"},
      {With({"--allowance-large", "1001"}), "from 0 to 1000 mm"},
      {With({"--marks", "dots"}), "'dots' is neither ticks nor notches"},
      {With({"--courses", "17"}), "the number of courses must be 1 to 16"},
      {With({"--courses", "0"}), "the number of courses must be 1 to 16"},
      {With({"--sheet-margin", "5"}), "--sheet-margin is the margin of --fit-sheet's sheet"},
      {With({"--fit-sheet", "1250x2500", "--sheet-margin", "501"}),
       "the sheet's margin must be from 0 to 500 mm"},
      {With({"--dxf-layers", "CUT", "--dxf", "p.dxf"}),
       "--dxf-layers: 'CUT' is neither all nor cut"},
      {With({"--dxf-layers", "mark", "--dxf", "p.dxf"}),
       "--dxf-layers: 'mark' is neither all nor cut"},
      {With({"--dxf-layers=", "--dxf", "p.dxf"}), "--dxf-layers: '' is neither all nor cut"},
  };
  for (const UsageCase& c : cases) {
    const Finished run = Start(c.args);
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_EQ(run.status, 2) << joined << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << joined << "\n" << run.err;
    EXPECT_EQ(run.out, "") << joined;
  }
  EXPECT_EQ(WorkEntries(), std::set<std::string>{});
}

// A run writes all its files or none: the file that can be written is not
// written either, and both are named, each with its reason.
TEST_F(PatternCli, AnUnwritableTargetIsReportedAndTheOtherFileNotWritten) {
  const Finished run = Start(With({"--dxf", "missing/p.dxf", "--svg", "p.svg"}));
  EXPECT_EQ(run.status, 5) << run.err;
  EXPECT_NE(run.err.find(
                "Файл не записан: Не удалось записать файл \"missing/p.dxf\":\nпапка не найдена"),
            std::string::npos)
      << run.err;
  EXPECT_NE(
      run.err.find("так как не удалось записать другой файл запуска (они не изменены): p.svg"),
      std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("Rk, наружный радиус развертки: 631.66"), std::string::npos);
  EXPECT_EQ(WorkEntries(), std::set<std::string>{});

  const Finished json = Start(With({"--json", "--svg", "missing/p.svg", "--dxf", "p.dxf"}));
  EXPECT_EQ(json.status, 5);
  const Json j = Json::parse(json.out);
  EXPECT_EQ(j["outcome"], "calculated");
  EXPECT_EQ(j["not_written"],
            Json::parse(R"([{"file": "p.dxf", "reason": "не удалось записать другой файл )"
                        R"(запуска; этот файл не изменен"},)"
                        R"({"file": "missing/p.svg", "reason": "папка не найдена"}])"));
  EXPECT_NE(json.err.find("kvo-razv: Не удалось записать файл \"missing/p.svg\": папка не найдена"),
            std::string::npos)
      << json.err;
  EXPECT_EQ(WorkEntries(), std::set<std::string>{});
}

TEST_F(PatternCli, AReadOnlyEarlierFileIsKept) {
  const fs::path file = work_ / "p.dxf";
  std::ofstream(file) << "earlier";
  ::chmod(file.c_str(), 0444);
  const Finished run = Start(With({"--dxf", "p.dxf"}));
  EXPECT_EQ(run.status, 5);
  EXPECT_NE(run.err.find("\"p.dxf\":\nфайл защищен от записи"), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(file), "earlier");
  EXPECT_EQ(WorkEntries(), std::set<std::string>{"p.dxf"});
}

TEST_F(PatternCli, SameCaseWritesTheSameBytesTwice) {
  ASSERT_EQ(Start(With({"--pieces", "2", "--bend-lines", "3", "--dxf", "a.dxf", "--svg", "a.svg"}))
                .status,
            0);
  ASSERT_EQ(Start(With({"--pieces", "2", "--bend-lines", "3", "--dxf", "b.dxf", "--svg", "b.svg"}))
                .status,
            0);
  EXPECT_EQ(ReadFile(work_ / "a.dxf"), ReadFile(work_ / "b.dxf"));
  EXPECT_EQ(ReadFile(work_ / "a.svg"), ReadFile(work_ / "b.svg"));
  EXPECT_GT(ReadFile(work_ / "a.dxf").size(), 1000u);
}

TEST_F(PatternCli, HelpExplainsEachOptionWithAnExample) {
  const Finished run = Start({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* piece :
       {"--dxf FILE", "Example: --dxf", "--svg FILE", "Example: --svg", "--pieces N",
        "Example: --pieces 3", "--bend-lines K", "Example: --bend-lines 8", "--gap MM",
        "Example: --gap 20", "--fit-sheet WxH", "Example: --fit-sheet 1250x2500",
        "--dxf-layers WHICH", "Example: --dxf-layers cut", "\"pattern\"", "\"utilisation\"",
        "\"fits\": false", "Раскрой"})
    EXPECT_NE(run.out.find(piece), std::string::npos) << piece;
}

}  // namespace

namespace {

// One piece with one bend line folds in half and closes no cone: refused
// like the other pattern options that no pattern is built from (exit
// status 3, the sentence on standard error and in the JSON, no file
// written), for either reducer and in either language.
TEST_F(PatternCli, OneBendLineOnOnePieceIsRefused) {
  const std::string ru =
      "Одна линия гиба на развертке из одной части не замыкает конус: лист сложится пополам. "
      "Задайте не меньше двух линий гиба или больше частей.";
  const std::string en =
      "One bend line on a development of one piece does not close the cone: the sheet would "
      "fold in half. Give at least two bend lines or more pieces.";
  const struct {
    std::vector<std::string> args;
    const std::string& sentence;
  } cases[] = {
      {{"--bend-lines", "1"}, ru},
      {{"--flat", "--bend-lines", "1"}, ru},
      {{"--offset", "40", "--courses", "2", "--bend-lines", "1"}, ru},
      {{"--lang", "en", "--bend-lines", "1"}, en},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--dxf", "p.dxf", "--svg", "p.svg"});
    const Finished plain = Start(With(args));
    EXPECT_EQ(plain.status, 3) << c.args.back();
    EXPECT_NE(plain.err.find(c.sentence), std::string::npos) << plain.err;
    args.push_back("--json");
    const Finished json = Start(With(args));
    EXPECT_EQ(json.status, 3);
    const Json p = Json::parse(json.out)["pattern"];
    EXPECT_EQ(p["fits"], false);
    EXPECT_EQ(p["message"], c.sentence);
    EXPECT_EQ(WorkEntries(), std::set<std::string>{});
  }
  // Two pieces of one bend line each are four strips, and close.
  EXPECT_EQ(Start(With({"--pieces", "2", "--bend-lines", "1"})).status, 0);
  // A sheet fit passes over the one-piece splits that would fold flat: a
  // sheet that takes the whole blank still gets two pieces, for either
  // reducer.
  for (const std::vector<std::string>& fit :
       {std::vector<std::string>{"--fit-sheet", "1250x2500", "--bend-lines", "1", "--json"},
        std::vector<std::string>{"--flat", "--fit-sheet", "1250x2500", "--bend-lines", "1",
                                 "--json"}}) {
    const Finished run = Start(With(fit));
    EXPECT_EQ(run.status, 0) << run.err;
    const Json p = Json::parse(run.out)["pattern"];
    EXPECT_EQ(p["pieces"], 2) << fit.front();
    EXPECT_EQ(p["fold_angles_deg"].size(), 1u) << fit.front();
  }
}

// The fold of every bend line printed along it on MARK in the DXF, in the
// SVG and on the template, read back by ezdxf, XML and pdftotext against the
// JSON's folds: the concentric reducer in pieces (equal folds) and the
// eccentric one flat on one side (unequal).
TEST_F(PatternCli, EachBendLineCarriesItsFoldInEveryFile) {
  const struct {
    std::vector<std::string> args, texts;
  } cases[] = {
      {{"--pieces", "3", "--bend-lines", "4"}, {"0.5", "200", "400", "300"}},
      {{"--flat", "--bend-lines", "5"}, {"6", "600", "1200", "800"}},
      {{"--lang", "en", "--offset", "60", "--bend-lines", "7"}, {"0.5", "200", "400", "300"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--json", "--dxf", "p.dxf", "--svg", "p.svg", "--template", "t.pdf"});
    const Finished run = Start(With(args, c.texts));
    ASSERT_EQ(run.status, 0) << run.err;
    std::ofstream(work_ / "run.json") << run.out;
    const auto [status, out] = reader_checks::RunCommand(
        std::string(KVO_SYSTEM_PYTHON) + " " +
        reader_checks::Quote(fs::path(KVO_EXPORT_CHECKERS) / "check_fold_texts.py") + " " +
        reader_checks::Quote(work_ / "p.dxf") + " " + reader_checks::Quote(work_ / "p.svg") + " " +
        reader_checks::Quote(work_ / "t.pdf") + " " + reader_checks::Quote(work_ / "run.json"));
    EXPECT_EQ(status, 0) << out;
    for (const char* name : {"p.dxf", "p.svg", "t.pdf", "run.json"}) fs::remove(work_ / name);
  }
}

}  // namespace
