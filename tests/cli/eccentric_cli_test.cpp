// kvo-razv's eccentric reducer end to end: the built program run in a fresh
// working folder; its DXF read back by ezdxf and checked against the exact
// edges, its JSON and script against the model, and its usage errors.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../export/reader_checks.h"
#include "calc/calculate.h"
#include "calc/number_text.h"
#include "eccentric/eccentric.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using kvo_test::Finished;

std::string ReadFile(const fs::path& path) { return kvo_test::ReadWholeFile(path); }

class EccentricCli : public kvo_test::ProgramTest {
 protected:
  // kvo-razv in the working folder with the snap mode given.
  Finished Run(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {KVO_RAZV_PATH, "--osmode", "15359"};
    argv.insert(argv.end(), args.begin(), args.end());
    return kvo_test::RunProgram(argv, work_, base_);
  }

  Json RunJson(std::vector<std::string> args) {
    args.insert(args.begin(), "--json");
    const Finished f = Run(args);
    EXPECT_EQ(f.status, 0) << f.err;
    return Json::parse(f.out);
  }
};

// The model's development of the same case, for comparison.
eccentric::Developed Model(const std::vector<std::string>& texts, double offset, eccentric::Seam seam,
                         int stations, int bendLines = 0) {
  const auto result = calc::Calculate({texts[0], texts[1], texts[2], texts[3]});
  const auto& development = std::get<calc::Development>(result);
  eccentric::Options o;
  o.offset = offset;
  o.seam = seam;
  o.stations = stations;
  o.bendLines = bendLines;
  return eccentric::Develop(development.values, o);
}

// The DXF of each case read back: every layer holding what it should (one
// closed outline of ARC and LINE on CUT within 1e-6 mm per piece, the bend
// lines on BEND from the inner to the outer edge, the axes and texts on
// MARK), and with one piece arcs within 0.01 mm of the exact edges, each
// edge pi * D long within 0.01 mm.
struct DxfCase {
  const char* name;
  std::vector<std::string> options;
  int pieces;
  int bendLines;
  std::vector<std::string> texts;
};

class EccentricDxf : public EccentricCli, public testing::WithParamInterface<DxfCase> {};

TEST_P(EccentricDxf, ReadBackIsClosedAndFollowsTheExactEdges) {
  const DxfCase& c = GetParam();
  std::vector<std::string> args = c.options;
  args.insert(args.end(), {"--pieces", std::to_string(c.pieces), "--bend-lines",
                           std::to_string(c.bendLines), "--dxf", "e.dxf"});
  args.insert(args.end(), c.texts.begin(), c.texts.end());
  const Json j = RunJson(args);
  const Json& e = j.at("eccentric");
  EXPECT_LT(std::fabs(e.at("closure_mm").at("outer").get<double>()), 0.01);
  EXPECT_LT(std::fabs(e.at("closure_mm").at("inner").get<double>()), 0.01);
  const Json expect = {{"DnNeitr", j.at("values").at("DnNeitr")},
                       {"DvNeitr", j.at("values").at("DvNeitr")},
                       {"H", j.at("values").at("H")},
                       {"offset", e.at("offset")},
                       {"seam", e.at("seam")},
                       {"apex_y", e.at("apex").at(1)},
                       {"pieces", c.pieces},
                       {"bend_lines", c.bendLines}};
  std::ofstream(base_ / "case.json") << expect.dump();
  const auto [status, output] = reader_checks::RunCommand(
      std::string(KVO_SYSTEM_PYTHON) + " " +
      reader_checks::Quote(fs::path(KVO_ECCENTRIC_CHECKERS) / "check_eccentric_dxf.py") + " " +
      reader_checks::Quote(work_ / "e.dxf") + " " + reader_checks::Quote(base_ / "case.json"));
  EXPECT_EQ(status, 0) << output;
  std::cout << c.name << ": " << output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EccentricDxf,
    testing::Values(
        DxfCase{"flat", {"--flat"}, 1, 0, {"2", "300", "500", "400"}},
        DxfCase{
            "flat_long_seam_bends", {"--flat", "--seam", "long"}, 1, 5, {"2", "300", "500", "400"}},
        DxfCase{"flat_pieces_bends", {"--flat"}, 2, 3, {"2", "300", "500", "400"}},
        DxfCase{"largest_offset", {"--offset", "3000"}, 1, 0, {"1", "100", "300", "200"}},
        DxfCase{"over_180_degrees", {"--offset", "40"}, 1, 0, {"0.5", "200", "400", "50"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EccentricCli, JsonKeepsTheConcentricKeysAndMatchesTheModel) {
  const std::vector<std::string> texts = {"2", "300", "500", "400"};
  Json plain = RunJson(texts);
  std::vector<std::string> args = {"--offset",   "60", "--seam",       "long",
                                   "--stations", "36", "--bend-lines", "4"};
  args.insert(args.end(), texts.begin(), texts.end());
  Json j = RunJson(args);
  ASSERT_TRUE(j.contains("eccentric"));
  ASSERT_TRUE(j.contains("pattern"));
  const Json e = j.at("eccentric");
  const Json pattern = j.at("pattern");
  j.erase("eccentric");
  j.erase("pattern");
  EXPECT_EQ(j.dump(), plain.dump());  // every other key as it was

  const eccentric::Developed p = Model(texts, 60, eccentric::Seam::Long, 36, 4);
  EXPECT_EQ(e.at("offset").get<double>(), 60.0);
  EXPECT_EQ(e.at("seam"), "long");
  EXPECT_EQ(e.at("pattern_angle_deg").get<double>(), p.patternAngleDeg);
  EXPECT_EQ(e.at("blank"), Json::array({p.width, p.height}));
  ASSERT_EQ(e.at("stations").size(), 37u);
  for (size_t i = 0; i < p.stations.size(); ++i) {
    const Json& s = e.at("stations").at(i);
    const eccentric::Station& m = p.stations[i];
    EXPECT_EQ(s.at("angle_deg").get<double>(), 10.0 * static_cast<double>(i));
    EXPECT_EQ(s.at("true_length").get<double>(), m.trueLength);
    EXPECT_EQ(s.at("outer"), Json::array({m.outer.x, m.outer.y}));
    EXPECT_EQ(s.at("inner"), Json::array({m.inner.x, m.inner.y}));
    EXPECT_EQ(s.at("chord_outer").get<double>(), m.chordOuter);
  }
  ASSERT_EQ(e.at("bend_angles_deg").size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(e.at("bend_angles_deg").at(i).get<double>(), p.bendLines[i].foldDeg);
  // "pattern" has the concentric reducer's keys, and the keys that moved
  // there from "eccentric" have the same values.
  for (const char* key : {"pieces", "piece_angle_deg", "piece_width", "piece_height", "bend_lines",
                          "piece_blanks", "apex", "fold_angles_deg"})
    EXPECT_TRUE(pattern.contains(key)) << key;
  EXPECT_EQ(pattern.at("fold_angles_deg"), e.at("bend_angles_deg"));
  EXPECT_EQ(pattern.at("piece_blanks"), e.at("piece_blanks"));
  EXPECT_EQ(pattern.at("apex"), e.at("apex"));
  EXPECT_EQ(pattern.at("bend_lines"), 4);

  // Without bend lines the key is left out; without an offset, the whole key.
  args = {"--flat"};
  args.insert(args.end(), texts.begin(), texts.end());
  EXPECT_FALSE(RunJson(args).at("eccentric").contains("bend_angles_deg"));
  EXPECT_FALSE(plain.contains("eccentric"));
}

TEST_F(EccentricCli, PiecesAndSheetsGoWithTheOffset) {
  const std::vector<std::string> texts = {"4", "3000", "4000", "1500"};
  std::vector<std::string> args = {"--flat", "--pieces", "3",    "--bend-lines",
                                   "2",      "--dxf",    "p.dxf"};
  args.insert(args.end(), texts.begin(), texts.end());
  const Json j = RunJson(args);
  const Json& e = j.at("eccentric");
  // One "pattern" for both reducers: the pieces as cut.
  EXPECT_EQ(j.at("pattern").at("pieces"), 3);
  EXPECT_EQ(j.at("pattern").at("piece_blanks"), e.at("piece_blanks"));
  EXPECT_EQ(e.at("pieces"), 3);
  EXPECT_EQ(e.at("piece_blanks").size(), 3u);
  EXPECT_EQ(e.at("bend_angles_deg").size(), 6u);
  EXPECT_LT(std::fabs(e.at("closure_mm").at("outer").get<double>()), 0.01);
  const Json expect = {{"DnNeitr", j.at("values").at("DnNeitr")},
                       {"DvNeitr", j.at("values").at("DvNeitr")},
                       {"H", j.at("values").at("H")},
                       {"offset", e.at("offset")},
                       {"seam", e.at("seam")},
                       {"apex_y", e.at("apex").at(1)},
                       {"pieces", 3},
                       {"bend_lines", 2}};
  std::ofstream(base_ / "case.json") << expect.dump();
  const auto [status, output] = reader_checks::RunCommand(
      std::string(KVO_SYSTEM_PYTHON) + " " +
      reader_checks::Quote(fs::path(KVO_ECCENTRIC_CHECKERS) / "check_eccentric_dxf.py") + " " +
      reader_checks::Quote(work_ / "p.dxf") + " " + reader_checks::Quote(base_ / "case.json"));
  EXPECT_EQ(status, 0) << output;

  args = {"--flat", "--fit-sheet", "1250x2500"};
  args.insert(args.end(), texts.begin(), texts.end());
  const Json sheet = RunJson(args).at("eccentric");
  const eccentric::SheetFit fit = eccentric::FitSheet(
      std::get<calc::Development>(calc::Calculate({"4", "3000", "4000", "1500"})).values,
      [] {
        eccentric::Options o;
        o.offset = 500;
        return o;
      }(),
      {1250, 2500});
  // The nesting starts from the blanks' fit and never needs more sheets
  // than its shelves.
  EXPECT_LE(sheet.at("sheet").at("sheets").get<int>(), fit.sheets);
  EXPECT_TRUE(sheet.at("sheet").at("nested").get<bool>());

  args = {"--json", "--flat", "--fit-sheet", "10x10"};
  args.insert(args.end(), texts.begin(), texts.end());
  const Finished none = Run(args);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(Json::parse(none.out).at("eccentric").at("fits"), false);
}

TEST_F(EccentricCli, ScriptNamedWithTheOffsetDrawsTheStations) {
  const Finished f =
      Run({"--scr", "--offset", "100", "--stations", "12", "0.5", "200", "400", "300"});
  ASSERT_EQ(f.status, 0) << f.err;
  // Only the eccentric script: the concentric one of the same case stays as it was.
  EXPECT_FALSE(fs::exists(work_ / "400x200x300x0.5.scr"));
  const std::string text = ReadFile(work_ / "400x200x300x0.5_e100.scr");
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    ASSERT_FALSE(line.empty()) << "a line without CR";
    ASSERT_EQ(line.back(), '\r');
    lines.push_back(line.substr(0, line.size() - 1));
  }
  const eccentric::Developed p = Model({"0.5", "200", "400", "300"}, 100, eccentric::Seam::Short, 12);
  const auto point = [](eccentric::Point q) {
    return calc::FixedText(q.x, 10, 4) + "," + calc::FixedText(q.y, 10, 4);
  };
  ASSERT_EQ(lines.size(), 2 + 2 + 1 + 13 + 3 + 1 + 13 + 3 + 4 + 4 + 4 + 2u);
  // The two comment lines carry the case and the closure the report prints.
  EXPECT_EQ(lines[0], "; eccentric reducer: offset 100.0000 mm, seam on the shortest generator");
  const auto signedText = [](double v) {
    const std::string t = calc::FixedText(v, 12, 4);
    return t[0] == '-' ? t : "+" + t;
  };
  EXPECT_EQ(lines[1], "; closure (edge length - pi*D of the neutral layer): outer " +
                          signedText(p.checks.closureOuter) + " mm, inner " +
                          signedText(p.checks.closureInner) + " mm");
  const auto at = [&lines](size_t i) { return lines[2 + i]; };
  EXPECT_EQ(at(0), "_osmode");
  EXPECT_EQ(at(1), "0");
  EXPECT_EQ(at(2), "_spline");
  for (size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(at(3 + i), point(p.stations[i].inner));
    EXPECT_EQ(at(20 + i), point(p.stations[i].outer));
  }
  EXPECT_EQ(at(19), "_spline");
  EXPECT_EQ(at(36), "_line");
  EXPECT_EQ(at(37), point(p.rightSeam.from));
  EXPECT_EQ(at(38), point(p.rightSeam.to));
  EXPECT_EQ(at(41), point(p.leftSeam.from));
  EXPECT_EQ(at(44), "_zoom");
  EXPECT_EQ(at(46), calc::FixedText(-p.width / 2 - 10, 10, 4) + ",-10.0000");
  EXPECT_EQ(lines.back(), "15359");

  ASSERT_EQ(Run({"--scr", "--flat", "0.5", "200", "400", "300"}).status, 0);
  EXPECT_TRUE(fs::exists(work_ / "400x200x300x0.5_flat.scr"));
}

TEST_F(EccentricCli, SvgRendersWithTheOutlineAsOneClosedPath) {
  const Finished f = Run({"--flat", "--svg", "e.svg", "2", "300", "500", "400"});
  ASSERT_EQ(f.status, 0) << f.err;
  const std::string svg = ReadFile(work_ / "e.svg");
  EXPECT_NE(svg.find("width=\""), std::string::npos);
  const size_t path = svg.find("<path id=\"piece-1\" d=\"M ");
  ASSERT_NE(path, std::string::npos);
  EXPECT_NE(svg.find(" Z\"/>", path), std::string::npos);
  EXPECT_NE(svg.find(" A ", path), std::string::npos);
  const auto [status, output] =
      reader_checks::RunCommand("rsvg-convert -o " + reader_checks::Quote(base_ / "e.png") + " " +
                                reader_checks::Quote(work_ / "e.svg"));
  EXPECT_EQ(status, 0) << output;
}

TEST_F(EccentricCli, BadValuesAreUsageErrorsNamingTheRange) {
  const std::vector<std::string> texts = {"2", "300", "500", "400"};
  struct Bad {
    std::vector<std::string> options;
    const char* says;
  };
  const Bad bad[] = {
      {{"--offset", "abc"}, "from 0 to 10 * DN"},
      {{"--offset", "1e"}, "from 0 to 10 * DN"},
      {{"--offset", "1.2.3"}, "from 0 to 10 * DN"},
      {{"--offset", ""}, "from 0 to 10 * DN"},
      {{"--flat", "--seam", "middle"}, "neither short nor long"},
      {{"--flat", "--stations", "1"}, "stations must be 2 to 3600"},
      {{"--flat", "--stations", "3601"}, "stations must be 2 to 3600"},
      {{"--flat", "--stations", "x"}, "stations must be 2 to 3600"},
      {{"--flat", "--bend-lines", "361"}, "0 to 360"},
      {{"--seam", "long"}, "give --offset or --flat"},
      {{"--stations", "12"}, "give --offset or --flat"},
      {{"--flat", "--offset", "10"}, "either --offset or --flat"},
      {{"--flat", "--pieces", "65"}, "1 to 64"},
      {{"--flat", "--fit-sheet", "1250x"}, "--fit-sheet"},
  };
  for (const Bad& b : bad) {
    std::vector<std::string> args = b.options;
    args.insert(args.end(), texts.begin(), texts.end());
    const Finished f = Run(args);
    EXPECT_EQ(f.status, 2) << b.says;
    EXPECT_NE(f.err.find(b.says), std::string::npos) << f.err;
  }
  EXPECT_EQ(Run({"--offset", "5000", "--stations", "2", "2", "300", "500", "400"}).status, 0);
  const Finished batch = Run({"--batch", "--flat"});
  EXPECT_EQ(batch.status, 2);
  EXPECT_NE(batch.err.find("not with --batch"), std::string::npos) << batch.err;
}

// --template and --job-sheet with the offset: the files, the "template" key,
// the report lines and the exit statuses of the concentric ones.
TEST_F(EccentricCli, PrintedFilesGoWithTheOffset) {
  struct PrintCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    bool templateWritten, jobSheetWritten;
    const char* paper;  // of a written template
    const char* says;   // on standard error, or in the report when written
    // Not written, but made: the JSON gives its pages, and "not_written"
    // names it with the reason.
    bool templateMadeOnly = false;
  };
  const std::string t = (work_ / "t.pdf").string(), j = (work_ / "j.pdf").string();
  const std::string missing = (work_ / "missing" / "t.pdf").string();
  const PrintCase cases[] = {
      {"flat",
       {"--flat", "--template", t, "--job-sheet", j, "2", "300", "500", "400"},
       0,
       true,
       true,
       "A4",
       "Карта раскроя: "},
      {"paper and pieces",
       {"--offset", "60", "--pieces", "2", "--template", t, "--paper", "A3", "2", "300", "500",
        "400"},
       0,
       true,
       false,
       "A3",
       "бумага A3"},
      // A failed run writes none of its files, the job sheet included.
      {"too many pages",
       {"--offset", "100", "--template", t, "--job-sheet", j, "1", "4000", "8000", "3000"},
       5,
       false,
       false,
       nullptr,
       "не больше 250"},
      {"unwritable",
       {"--flat", "--template", missing, "2", "300", "500", "400"},
       5,
       false,
       false,
       nullptr,
       "t.pdf",
       true},
      {"no split fits",
       {"--flat", "--fit-sheet", "10x10", "--template", t, "--job-sheet", j, "2", "300", "500",
        "400"},
       1,
       false,
       false,
       nullptr,
       "раскрой не выполнен"},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(work_ / "t.pdf");
    fs::remove(work_ / "j.pdf");
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), "--json");
    const Finished json = Run(args);
    EXPECT_EQ(json.status, c.status) << json.err;
    const Json out = Json::parse(json.out);
    ASSERT_TRUE(out.contains("eccentric"));
    ASSERT_TRUE(out.contains("template"));
    EXPECT_EQ(fs::exists(work_ / "t.pdf"), c.templateWritten);
    EXPECT_EQ(fs::exists(work_ / "j.pdf"), c.jobSheetWritten);
    if (c.templateWritten) {
      EXPECT_EQ(out["template"]["paper"], c.paper);
      const std::string pdf = ReadFile(work_ / "t.pdf");
      EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
      EXPECT_GT(out["template"]["pages"].get<int>(), 1);
    } else if (c.templateMadeOnly) {
      EXPECT_GT(out["template"]["pages"].get<int>(), 1);
      EXPECT_EQ(out["not_written"],
                Json::array({{{"file", missing}, {"reason", "папка не найдена"}}}));
      EXPECT_NE(json.err.find(c.says), std::string::npos) << json.err;
    } else {
      EXPECT_EQ(out["template"]["fits"], false);
      EXPECT_NE(json.err.find(c.says), std::string::npos) << json.err;
    }
    if (c.jobSheetWritten) {
      EXPECT_EQ(ReadFile(work_ / "j.pdf").rfind("%PDF-", 0), 0u);
    }
    // Trying every split against the sheet takes seconds: once is enough.
    if (c.status == 1) continue;

    // The report names the same files; a second run gives the same bytes.
    const std::string before = c.templateWritten ? ReadFile(work_ / "t.pdf") : "";
    const Finished report = Run(c.args);
    EXPECT_EQ(report.status, c.status);
    const std::string& where = c.templateWritten ? report.out : report.err;
    EXPECT_NE(where.find(c.says), std::string::npos) << where;
    if (c.templateWritten) {
      EXPECT_EQ(ReadFile(work_ / "t.pdf"), before);
    }
  }
}

}  // namespace

namespace {

// What cannot be made is refused at once, in Russian and in the trade's
// words, and nothing is written: a drawing larger than the writers take
// (however it got there: a steep cone, a wide gap), a reducer too flat to be
// a cone.
TEST_F(EccentricCli, UnmakeableCasesAreRefusedInRussian) {
  struct Unmakeable {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  const char* tooLarge = "больше наибольшей, которую строят чертежи: 100000.00 мм (100 м)";
  const Unmakeable cases[] = {
      {{"--json", "--offset", "100", "--dxf", "e.dxf", "0.5", "200", "400", "1e31"}, 3, tooLarge},
      {{"--offset", "100", "--pieces", "33", "--dxf", "e.dxf", "0.5", "200", "400", "1e300"},
       3,
       tooLarge},
      {{"--job-sheet", "j.pdf", "0.5", "200", "400", "1e300"}, 3, tooLarge},
      {{"--pieces", "64", "--gap", "5000", "--dxf", "e.dxf", "0.5", "200", "400", "300"},
       3,
       tooLarge},
      {{"--flat", "--pieces", "64", "--gap", "5000", "--dxf", "e.dxf", "0.5", "200", "400", "300"},
       3,
       tooLarge},
      {{"--json", "--flat", "--dxf", "e.dxf", "1", "100", "4000000", "2"},
       3,
       "не меньше 1/1000 разности радиусов торцов по нейтральному слою: не меньше 1999.9500 мм"},
      {{"--offset", "29721389.5", "--job-sheet", "j.pdf", "--", "1", "100", "59442779", "2"},
       3,
       "не меньше 29721.3395 мм"},
  };
  for (const Unmakeable& c : cases) {
    const Finished f = Run(c.args);
    EXPECT_EQ(f.status, c.status) << f.err;
    EXPECT_NE(f.err.find(c.says), std::string::npos) << f.err;
    EXPECT_EQ(f.err.find("invalid"), std::string::npos) << f.err;
    EXPECT_FALSE(fs::exists(work_ / "e.dxf"));
    EXPECT_FALSE(fs::exists(work_ / "j.pdf"));
  }
}

}  // namespace

namespace {

// Inputs that took seconds to minutes before they were refused, or were
// accepted only after minutes: each is now refused (or fitted) from a bound
// before the work, with the exit status and the words of the refusal, and
// nothing is written.
TEST_F(EccentricCli, RefusalsComeFromBoundsBeforeTheWork) {
  struct Refused {
    std::vector<std::string> args;
    int status;
    std::vector<const char*> says;
  };
  const Refused cases[] = {
      {{"--flat", "--courses", "16", "--pieces", "64", "--bend-lines", "360", "--dxf", "e.dxf",
        "0.1", "100", "25000", "12.5"},
       3,
       {"Заготовка (не меньше 4",
        "больше наибольшей, которую строят чертежи: 100000.00 мм (100 м)"}},
      {{"--flat", "--courses", "12", "--pieces", "64", "--bend-lines", "360", "--template", "t.pdf",
        "--dxf", "e.dxf", "10", "1000", "3000", "2500"},
       5,
       {"Шаблон не записан: Шаблон 1:1 на бумаге A4 занял бы не менее 313 листов"}},
      {{"--offset", "60", "--courses", "16", "--pieces", "64", "--bend-lines", "360", "--dxf",
        "e.dxf", "0.5", "200", "400", "300"},
       3,
       {"Линий гиба во всех частях развертки не больше 23040, а задано 368640 (курсов 16 x частей "
        "64 x линий гиба 360)"}},
      {{"--flat", "--courses", "16", "--pieces", "64", "--dxf", "e.dxf", "1", "100", "3000", "2"},
       3,
       {"развертывается не больше чем в 256 частях, а задано 1024 (курсов 16 x частей 64)"}},
      {{"--flat", "--lap", "100", "--allowance-small", "500", "--fit-sheet", "250x3000", "--dxf",
        "e.dxf", "10", "1000", "3000", "2500"},
       1,
       {"Лист 250x3000 мм с полем 10 мм мал для этой развертки"}},
      {{"--flat", "--fit-sheet", "400x400", "--dxf", "e.dxf", "1", "100", "3000", "2"},
       1,
       {"развертывается не больше чем в 256 частях, а при стольких частях заготовка части не "
        "ложится на лист"}},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.args[c.args.size() - 1] + " " + c.args[1] + " " + c.args[2]);
    const Finished f = Run(c.args);
    EXPECT_EQ(f.status, c.status) << f.err;
    for (const char* words : c.says) EXPECT_NE(f.err.find(words), std::string::npos) << f.err;
    EXPECT_FALSE(fs::exists(work_ / "e.dxf"));
    EXPECT_FALSE(fs::exists(work_ / "t.pdf"));
  }
  // The template refused before the work, in the JSON too.
  const Finished json = Run({"--json", "--flat", "--courses", "12", "--pieces", "64", "--template",
                             "t.pdf", "10", "1000", "3000", "2500"});
  EXPECT_EQ(json.status, 5) << json.err;
  const Json j = Json::parse(json.out);
  EXPECT_EQ(j["template"]["fits"], false);
  EXPECT_NE(j["template"]["message"].get<std::string>().find("не менее 313 листов"),
            std::string::npos)
      << j["template"];
}

}  // namespace
