// kvo-razv --nest FILE end to end: several jobs nested on one plan, their
// JSON and report, the cutting plan read back by the DXF reader; bad lines
// of the file and misused options refused with nothing written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../export/reader_checks.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using kvo_test::Finished;

class NestJobsCli : public kvo_test::ProgramTest {
 protected:
  // kvo-razv in the working folder with the snap mode given, the small
  // budget every nesting test keeps.
  Finished Start(std::vector<std::string> args) {
    args.insert(args.begin(), {KVO_RAZV_PATH, "--osmode", "15359", "--nest-seconds", "0.3"});
    return kvo_test::RunProgram(std::move(args), work_, base_);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(work_ / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) { return kvo_test::ReadWholeFile(work_ / name); }
};

// A concentric reducer twice, a flat eccentric one once and one of two
// courses twice, with a comment and a blank line between them, so that the
// jobs' lines are 2, 4 and 5.
constexpr const char* kThreeJobs =
    "# three jobs on one plan\n"
    "2 0.5 200 400 300\n"
    "\n"
    "1 --flat 6 600 1200 800\r\n"
    "2\t--courses 2  --weld-gap 2 4 500 1000 800\n";

TEST_F(NestJobsCli, EveryJobsPartsTimesItsQuantityOnceOnTheSheetsAndInTheDxf) {
  Write("jobs.txt", kThreeJobs);
  const Finished run =
      Start({"--nest", "jobs.txt", "--fit-sheet", "1500x3000", "--json", "--dxf", "plan.dxf"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json j = Json::parse(run.out);
  EXPECT_EQ(j["outcome"], "nested");
  const Json& jobs = j["jobs"];
  ASSERT_EQ(jobs.size(), 3u);
  const std::vector<std::tuple<int, int, std::string>> given = {
      {2, 2, "200"}, {4, 1, "600"}, {5, 2, "500"}};
  for (size_t i = 0; i < given.size(); ++i) {
    EXPECT_EQ(jobs[i]["line"], std::get<0>(given[i]));
    EXPECT_EQ(jobs[i]["quantity"], std::get<1>(given[i]));
    EXPECT_EQ(jobs[i]["DV"], std::get<2>(given[i]));
  }
  EXPECT_EQ(jobs[2]["courses"], 2);  // the line's own split kept

  // Every part of every copy of every job once, on a sheet of the plan.
  const Json& sheet = j["sheet"];
  const int sheets = sheet["sheets"];
  ASSERT_GE(sheets, 1);
  EXPECT_EQ(sheet["sheet_use"].size(), static_cast<size_t>(sheets));
  std::set<std::tuple<int, int, int, int>> expected, placed;
  size_t parts = 0;
  for (size_t i = 0; i < jobs.size(); ++i)
    for (int copy = 1; copy <= jobs[i]["quantity"]; ++copy)
      for (int course = 1; course <= jobs[i]["courses"]; ++course)
        for (int piece = 1; piece <= jobs[i]["pieces"]; ++piece, ++parts)
          expected.insert({static_cast<int>(i) + 1, copy, course, piece});
  for (const Json& p : sheet["placements"]) {
    const std::tuple<int, int, int, int> part{p["job"].get<int>(), p["copy"].get<int>(),
                                              p["course"].get<int>(), p["piece"].get<int>()};
    EXPECT_TRUE(placed.insert(part).second) << "placed twice: " << p.dump();
    EXPECT_GE(p["sheet"].get<int>(), 1);
    EXPECT_LE(p["sheet"].get<int>(), sheets);
  }
  EXPECT_EQ(placed, expected);
  EXPECT_EQ(sheet["quantity"], 5);  // reducers in all

  // The cutting plan read back: that many closed outlines on CUT, each
  // inside one sheet and its margin.
  const auto [status, output] = reader_checks::RunCommand(
      std::string(KVO_SYSTEM_PYTHON) + " " +
      reader_checks::Quote(fs::path(KVO_EXPORT_CHECKERS) / "check_cutting_plan.py") + " " +
      reader_checks::Quote(work_ / "plan.dxf") + " 1500 3000 10 " + std::to_string(sheets) + " " +
      std::to_string(parts));
  EXPECT_EQ(status, 0) << output;
}

// Jobs of different splits: the sheets' table names each part by its own
// job's split, and the report gives each job its line and split.
TEST_F(NestJobsCli, TheReportNamesEachPartByItsOwnJobsSplit) {
  Write("jobs.txt",
        "1 --pieces 3 0.5 200 400 300\n"
        "1 0.5 100 200 150\n");
  const Finished run = Start({"--nest", "jobs.txt", "--fit-sheet", "1250x2500"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* text : {"Задание 1 (строка 1): 1 шт.", "частей 3", "Задание 2 (строка 2): 1 шт.",
                           "частей 1", "задание 1: часть 1/3", "задание 1: часть 3/3",
                           "задание 2: часть 1/1", "Лист 1 (занято", "Остат"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  EXPECT_EQ(run.out.find("задание 2: часть 1/3"), std::string::npos) << run.out;
}

// A bad line refuses the whole run with its file and line: nothing is
// written (an existing file keeps its bytes), no file a line names is made.
TEST_F(NestJobsCli, ABadLineIsRefusedWithItsNumberAndNothingIsWritten) {
  struct Case {
    const char* line;
    const char* reason;  // a part of the reason
    int status;
  };
  const Case cases[] = {
      {"x 0.5 200 400 300", "the quantity: 'x' is not a whole number", 2},
      {"0 0.5 200 400 300", "the quantity: '0' is out of range", 2},
      {"1001 0.5 200 400 300", "must be 1 to 1000", 2},
      {"--pieces 2 0.5 200 400 300", "starts with the quantity", 2},
      {"2 --dxf made.dxf 0.5 200 400 300", "--dxf is not taken on a job's line", 2},
      {"2 --fit-sheet 100x100 0.5 200 400 300", "--fit-sheet is not taken on a job's line", 2},
      {"2 --quantity 3 0.5 200 400 300", "--quantity is not taken on a job's line", 2},
      {"2 --help 0.5 200 400 300", "--help", 2},
      {"2 --bogus 1 0.5 200 400 300", "--bogus", 2},
      {"2 --pieces 0 0.5 200 400 300", "--pieces: '0' is out of range", 2},
      {"2 --lap 5 --weld-gap 2 0.5 200 400 300", "--lap and --weld-gap", 2},
      {"2 0.5 200 400", "four sizes S DV DN H", 2},
      {"2 1 200 400 1.99", "EditH: ", 1},                  // a check fails
      {"2 \"0.5\" 200 400 300", "'\"0.5\"'", 3},           // no quotes taken off
      {"2 --pieces 1 10 1000 3000 2500", "1500x3000", 1},  // a part fits no sheet
  };
  Write("plan.dxf", "earlier");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A good job, a comment and a blank line first: the bad one is line 4.
    Write("jobs.txt", std::string("1 0.5 200 400 300\n# next\n\n") + c.line + "\n");
    const Finished run =
        Start({"--nest", "jobs.txt", "--fit-sheet", "1500x3000", "--dxf", "plan.dxf"});
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find("jobs.txt:4: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Read("plan.dxf"), "earlier");
    EXPECT_FALSE(fs::exists(work_ / "made.dxf"));
  }
  // With --json the refusal is the one object printed.
  Write("jobs.txt", "0 0.5 200 400 300\n");
  const Finished json = Start({"--nest", "jobs.txt", "--fit-sheet", "1500x3000", "--json"});
  EXPECT_EQ(json.status, 2);
  const Json j = Json::parse(json.out);
  EXPECT_EQ(j["outcome"], "refused");
  EXPECT_EQ(j["line"], 1);
}

// The file itself: missing, a folder, too large, no job in it.
TEST_F(NestJobsCli, AFileThatCannotBeReadIsRefusedWithItsName) {
  fs::create_directory(work_ / "folder");
  Write("huge.txt", std::string((1u << 20) + 1, '#'));
  Write("empty.txt", "# nothing\n\n");
  const std::vector<std::tuple<std::string, int>> cases = {
      {"missing.txt", 6}, {"folder", 6}, {"huge.txt", 6}, {"empty.txt", 2}};
  for (const auto& [file, status] : cases) {
    SCOPED_TRACE(file);
    const Finished run = Start({"--nest", file, "--fit-sheet", "1500x3000", "--svg", "p.svg"});
    EXPECT_EQ(run.status, status);
    EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(work_ / "p.svg"));
  }
}

// Options that belong to one case, or to other runs, are usage errors
// naming the option.
TEST_F(NestJobsCli, OptionsNotOfANestRunAreUsageErrors) {
  Write("jobs.txt", "1 0.5 200 400 300\n");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "--fit-sheet"},
      {{"--fit-sheet", "1500x3000", "0.5", "200", "400", "300"}, "S DV DN H"},
      {{"--fit-sheet", "1500x3000", "--batch"}, "--batch"},
      {{"--fit-sheet", "1500x3000", "--scr"}, "--scr"},
      {{"--fit-sheet", "1500x3000", "--template", "t.pdf"}, "--template"},
      {{"--fit-sheet", "1500x3000", "--job-sheet", "j.pdf"}, "--job-sheet"},
      {{"--fit-sheet", "1500x3000", "--quantity", "2"}, "--quantity"},
      {{"--fit-sheet", "1500x3000", "--offset", "10"}, "--offset"},
      {{"--fit-sheet", "1500x3000", "--flat"}, "--flat"},
      {{"--fit-sheet", "1500x3000", "--pieces", "2"}, "--pieces"},
      {{"--fit-sheet", "1500x3000", "--dxf", "a.dxf", "--svg", "a.dxf"}, "same file"},
      {{"--fit-sheet", "1500x3000", "--gap", "-1"}, "--gap"},
      // Written over, the jobs file would be lost.
      {{"--fit-sheet", "1500x3000", "--dxf", "jobs.txt"}, "is the file of --nest"},
      {{"--fit-sheet", "1500x3000", "--svg", "./jobs.txt"}, "is the file of --nest"},
  };
  for (const auto& [args, named] : cases) {
    std::vector<std::string> argv = {"--nest", "jobs.txt"};
    argv.insert(argv.end(), args.begin(), args.end());
    SCOPED_TRACE(named);
    const Finished run = Start(argv);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(named), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(work_ / "a.dxf"));
    EXPECT_EQ(Read("jobs.txt"), "1 0.5 200 400 300\n");
  }
}

}  // namespace
