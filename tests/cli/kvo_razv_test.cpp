// kvo-razv end to end: the built program run in a fresh working folder, with
// standard input from a file, as a user or a batch job would run it.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "run_program.h"
#include "stored_values.h"
#include "test_names.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr uid_t kNobody = 65534;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

using Outcome = kvo_test::Finished;

// A fresh working folder with the settings file the program ships with.
class KvoRazv : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kvo_razv_test.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    work_ = base_ / "work";
    fs::create_directory(work_);
    // Searchable by everybody, so that a run as another user can enter it.
    ::chmod(base_.c_str(), 0755);
    ::chmod(work_.c_str(), 0755);
    WriteFile(work_ / "Kvo_ini.txt", "15359\r\n");
  }

  void TearDown() override {
    std::error_code ignored;
    ::chmod(work_.c_str(), 0755);
    fs::remove_all(base_, ignored);
  }

  // Runs kvo-razv in the working folder; `asNobody` drops to an ordinary
  // user first, for whom file permissions count (they do not for root).
  Outcome Start(const std::vector<std::string>& args, std::string_view input = "",
                bool asNobody = false, const char* stdoutPath = nullptr) {
    // An ordinary user may not be able to reach the build folder (a clone in
    // a private 0700 folder), so that user runs a copy kept in the test's
    // own world-readable folder.
    std::vector<std::string> argv = {asNobody ? NobodyCopy().string() : std::string(KVO_RAZV_PATH)};
    argv.insert(argv.end(), args.begin(), args.end());
    kvo_test::RunOptions options;
    options.input = input;
    options.dropToUser = asNobody ? kNobody : 0;
    options.stdoutPath = stdoutPath;
    return kvo_test::RunProgram(std::move(argv), work_, base_, options);
  }

  // A copy of the program that the user nobody can run.
  fs::path NobodyCopy() {
    const fs::path copy = base_ / "kvo-razv";
    if (!fs::exists(copy)) {
      fs::copy_file(KVO_RAZV_PATH, copy);
      ::chmod(copy.c_str(), 0755);
    }
    return copy;
  }

  // Whether a child that drops to the user nobody can enter the working
  // folder and run the copy; `why` says what stops it. A temporary folder
  // inside a private folder (TMPDIR under a 0700 home) stops it, and so does
  // running without the right to change the user.
  bool NobodyCanRun(std::string& why) {
    if (::geteuid() != 0) {
      why = "needs root to run as another user";
      return false;
    }
    const fs::path copy = NobodyCopy();
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        ::_exit(1);
      if (::chdir(work_.c_str()) != 0) ::_exit(2);
      if (::access(copy.c_str(), X_OK) != 0) ::_exit(3);
      ::_exit(0);
    }
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    const int code = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 99;
    if (code == 0) return true;
    why = code == 1   ? "cannot drop to the user nobody"
          : code == 2 ? "the user nobody cannot enter " + work_.string()
                      : "the user nobody cannot run " + copy.string();
    return false;
  }

  std::set<std::string> WorkEntries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_)) names.insert(entry.path().filename());
    return names;
  }

  fs::path base_, work_;
};

const std::vector<std::string> kStart = {"0.5", "200", "400", "300"};
const std::string kStartScript = "400x200x300x0.5.scr";

// ---------------------------------------------------------------------------
// One case, readable and as JSON.

struct ReadableCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::vector<std::string> out;  // pieces stdout must hold
  std::vector<std::string> err;  // pieces stderr must hold
};

void PrintTo(const ReadableCase& c, std::ostream* os) { *os << c.name; }

class Readable : public KvoRazv, public testing::WithParamInterface<ReadableCase> {};

TEST_P(Readable, ReportsTheOutcome) {
  const auto& c = GetParam();
  const Outcome run = Start(c.args);
  EXPECT_EQ(run.status, c.status) << run.err;
  for (const auto& piece : c.out)
    EXPECT_NE(run.out.find(piece), std::string::npos) << piece << "\n---\n" << run.out;
  for (const auto& piece : c.err)
    EXPECT_NE(run.err.find(piece), std::string::npos) << piece << "\n---\n" << run.err;
  // Message breaks are shown as newlines, never as bare CRs.
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
  EXPECT_EQ(run.err.find('\r'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Readable,
    testing::Values(
        ReadableCase{"Layout1",
                     kStart,
                     0,
                     {"Тип развертки: 1 (сектор менее 180°)",
                      "Label1Grad, половина угла сектора: 56.92° (подсказка: 56°55')",
                      "Rk, наружный радиус развертки: 631.66\n",
                      "Rkm, внутренний радиус развертки: 315.44\n",
                      "B1, ширина заготовки: 1058.57\n", "B2, высота заготовки: 459.50\n",
                      "Справка:\nЗаготовка: площадь 0.486 кв. м;\nвес (кг): стальная - 1.909; "
                      "алюминиевая - 0.659;\nмедная - 2.140.\nРазвертка: площадь 0.298 кв. м;\n",
                      "Файл развертки: 400x200x300x0.5.scr\n",
                      "Предлагаемая высота (щелчок по эскизу перехода): 567\n"},
                     {}},
        ReadableCase{"Layout2",
                     {"0.5", "200", "400", "100"},
                     0,
                     {"Тип развертки: 2 (сектор 180° и более)",
                      "Label2Grad, половина угла выреза: 52.72° (подсказка: 52°43')",
                      "Rk, наружный радиус развертки: 282.49\n", "B1, ширина заготовки: 564.98\n"},
                     {}},
        ReadableCase{"Credits", {"4", "2000", "4000", "3600"}, 0, {"9604", "Rk, "}, {}},
        ReadableCase{"Check",
                     {"1", "200", "400", "1.99"},
                     1,
                     {"Предлагаемая высота (щелчок по эскизу перехода): 567\n"},
                     {"поле EditH (высота H)", "Необходимо увеличить \nвысоту перехода!"}},
        ReadableCase{"NegativeText",
                     {"-1", "200", "400", "300"},
                     1,
                     {},
                     {"поле EditS", "Толщина материала \nдолжна быть не менее 0.1 мм!"}},
        ReadableCase{"Conversion",
                     {"0.5", "abc", "400", "300"},
                     3,
                     {},
                     {"Ошибка: 'abc' is not a valid floating point value.\n"}},
        ReadableCase{"Overflow",
                     {"0.5", "1000", "1001", "1e306"},
                     3,
                     {},
                     {"Ошибка: Floating point overflow.\n"}},
        ReadableCase{"EmptyText",
                     {"0.5", "200", "400", ""},
                     3,
                     {},
                     {"'' is not a valid floating point value."}},
        ReadableCase{"HeightCheck",
                     {"0.5", "200", "100", "300"},
                     1,
                     {"Предлагаемая высота не определена, поле EditDn (больший диаметр Dn):\n"
                      "Необходимо увеличить \nбольший из диаметров!"},
                     {}}),
    [](const testing::TestParamInfo<ReadableCase>& info) { return info.param.name; });

struct JsonCase {
  std::vector<std::string> args;
  int status;
  std::string outcome;
};

void PrintTo(const JsonCase& c, std::ostream* os) {
  *os << c.outcome;
  for (const auto& a : c.args) *os << " " << a;
}

class JsonOne : public KvoRazv, public testing::WithParamInterface<JsonCase> {};

TEST_P(JsonOne, PrintsOneObjectWhoseValuesReadBack) {
  const auto& c = GetParam();
  std::vector<std::string> args = {"--json"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Outcome run = Start(args);
  EXPECT_EQ(run.status, c.status) << run.err;
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u) << run.out;
  const Json j = Json::parse(lines[0]);
  EXPECT_EQ(j["outcome"], c.outcome);
  EXPECT_TRUE(j.contains("height"));
  if (c.outcome != "calculated") {
    EXPECT_FALSE(run.err.empty());
    return;
  }
  const auto expected = calc::Calculate({c.args[0], c.args[1], c.args[2], c.args[3]});
  ASSERT_TRUE(std::holds_alternative<calc::Development>(expected));
  ExpectValuesReadBack(j["values"], std::get<calc::Development>(expected).values, c.args[2]);
  // The snap mode comes from Kvo_ini.txt.
  EXPECT_TRUE(j["script"].get<std::string>().ends_with("_osmode\r\n15359\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, JsonOne,
                         testing::Values(JsonCase{kStart, 0, "calculated"},
                                         JsonCase{{"0.5", "200", "400", "100"}, 0, "calculated"},
                                         JsonCase{{"0.3", "7.77", "19.3", "1e3"}, 0, "calculated"},
                                         JsonCase{{"0.5", "1.09", "400", "300"}, 1, "check"},
                                         JsonCase{{"0.5", "200", "400", "1e400"}, 3, "error"}),
                         kvo_test::ParamName());

// ---------------------------------------------------------------------------
// Command line and settings file.

TEST_F(KvoRazv, UsageErrorsExitWith2) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"0.5", "200", "400"},
      {"0.5", "200", "400", "300", "1"},
      {"--batch", "0.5", "200", "400", "300"},
      {"--frobnicate", "0.5", "200", "400", "300"},
      {"--osmode"},
      {"--osmode", "153\n59", "0.5", "200", "400", "300"}};
  for (const auto& args : bad) {
    const Outcome run = Start(args);
    EXPECT_EQ(run.status, 2) << (args.empty() ? "" : args[0]);
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
  }
}

TEST_F(KvoRazv, HelpExplainsArgumentsOptionsAndStatuses) {
  const Outcome run = Start({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* piece : {"S", "DV", "DN", "H", "millimetres", "--json", "--batch", "--scr",
                            "--osmode", "TAB", "Exit status", "Kvo_ini.txt", "Example"})
    EXPECT_NE(run.out.find(piece), std::string::npos) << piece;
}

// The version of the build, answered before any dimension or settings file is
// looked for; packages and their manual page read it from here.
TEST_F(KvoRazv, VersionIsTheProjectsAndNeedsNothingElse) {
  fs::remove(work_ / "Kvo_ini.txt");
  const Outcome run = Start({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string("kvo-razv ") + KVO_PROJECT_VERSION + "\n");
  EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST_F(KvoRazv, MissingSettingsFileStopsUnlessSnapModeGiven) {
  fs::remove(work_ / "Kvo_ini.txt");
  for (const auto& mode : {std::vector<std::string>{}, std::vector<std::string>{"--json"},
                           std::vector<std::string>{"--batch"}}) {
    std::vector<std::string> args = mode;
    if (mode.empty() || mode[0] != "--batch") args.insert(args.end(), kStart.begin(), kStart.end());
    const Outcome run = Start(args, "0.5\t200\t400\t300\n");
    EXPECT_EQ(run.status, 4);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("Не найден файл Kvo_ini.txt!\nЕще раз прочтите пункт 4а)\nописания "
                           "работы программы."),
              std::string::npos)
        << run.err;
  }

  // An empty snap mode is a value like any other.
  const Outcome given = Start({"--json", "--osmode", "", "0.5", "200", "400", "300"});
  EXPECT_EQ(given.status, 0) << given.err;
  EXPECT_TRUE(Json::parse(given.out)["script"].get<std::string>().ends_with("_osmode\r\n\r\n"));
}

TEST_F(KvoRazv, SnapModeFollowsTheWindowsRules) {
  struct {
    std::string file;
    std::string lastLine;
  } cases[] = {{"1234567\r\n", "123456"},
               {"12\r34\n99", "1234"},
               {"", ""},
               {"153\x1a"
                "59",
                "153"}};
  for (const auto& c : cases) {
    WriteFile(work_ / "Kvo_ini.txt", c.file);
    const Outcome run = Start({"--json", "0.5", "200", "400", "300"});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(Json::parse(run.out)["script"].get<std::string>().ends_with("_osmode\r\n" +
                                                                            c.lastLine + "\r\n"))
        << c.lastLine;
  }
  // --osmode wins over the file.
  const Outcome given = Start({"--json", "--osmode", "7", "0.5", "200", "400", "300"});
  EXPECT_TRUE(Json::parse(given.out)["script"].get<std::string>().ends_with("_osmode\r\n7\r\n"));

  // A settings "file" that cannot be read: calculation goes on, empty mode.
  fs::remove(work_ / "Kvo_ini.txt");
  fs::create_directory(work_ / "Kvo_ini.txt");
  const Outcome unreadable = Start({"--json", "0.5", "200", "400", "300"});
  EXPECT_EQ(unreadable.status, 0) << unreadable.err;
  EXPECT_TRUE(
      Json::parse(unreadable.out)["script"].get<std::string>().ends_with("_osmode\r\n\r\n"));
}

// ---------------------------------------------------------------------------
// Batch.

TEST_F(KvoRazv, BatchGivesOneObjectPerLineInOrder) {
  const std::string nul(1, '\0');
  const std::string input = std::string("0.5\t200\t400\t300\r\n") +  // CR LF from a spreadsheet
                            "1\t200\t400\t1.99\n" +                  // check
                            "0.5\t200\t400\n" +                      // a field missing
                            "0.5\t200\t400\t300\t9\n" +              // a field too many
                            "\t\t\t\n" +                             // only tabs
                            "\n" +                                   // empty line
                            "0.5\t\xff\xc0\t400\t300\n" +            // no UTF-8
                            "0.5\t2" + nul + "00\t400\t300\n" +      // NUL inside a text
                            "0.5\t200\t400\t1e400\n" +               // beyond the double range
                            "0.5\t200\t" + std::string(400, '9') + "\t300\n" +
                            "4\t2000\t4000\t3600\n" +  // credits
                            "0.5\t200\t400\t" + std::string((1 << 20) - 32, '7') + "x\n" +
                            "0.5\t200\t400\t100";  // last line without LF
  const Outcome run = Start({"--batch"}, input);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.empty()) << run.err;
  const auto lines = Lines(run.out);
  const std::vector<std::string> outcomes = {"calculated", "check", "input",     "input", "error",
                                             "input",      "error", "error",     "error", "error",
                                             "calculated", "error", "calculated"};
  ASSERT_EQ(lines.size(), outcomes.size());
  std::vector<Json> objects;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    objects.push_back(Json::parse(lines[i]));  // throws on invalid JSON or UTF-8
    EXPECT_EQ(objects[i]["outcome"], outcomes[i]) << "line " << i + 1;
  }
  EXPECT_EQ(objects[1]["focus"], "EditH");
  EXPECT_EQ(objects[6]["message"],
            "'\xEF\xBF\xBD\xEF\xBF\xBD' is not a valid floating point value.");
  EXPECT_EQ(objects[7]["message"], "'2" + nul + "00' is not a valid floating point value.");
  EXPECT_EQ(objects[8]["message"], "Floating point overflow.");
  EXPECT_EQ(objects[9]["message"], "Floating point overflow.");
  EXPECT_EQ(objects[10]["credits"], true);
  EXPECT_EQ(objects[11]["message"],
            "'" + std::string((1 << 20) - 32, '7') + "x' is not a valid floating point value.");
  EXPECT_EQ(objects[12]["layout"], 2);
  EXPECT_EQ(objects[0]["script_name"], kStartScript);
  // Nothing is written without --scr.
  EXPECT_EQ(WorkEntries(), std::set<std::string>{"Kvo_ini.txt"});
}

// A line far longer than the 1 MiB a batch line may hold, fed through a
// pipe as a producer would write it: it is refused by its length, counted
// to its end without being kept, and the line after it is a case again.
TEST_F(KvoRazv, BatchRefusesALineLongerThanAMebibyteAndReadsOn) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const fs::path out = base_ / "stdout", err = base_ / "stderr";
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0 || errFd < 0 || ::chdir(work_.c_str()) != 0) ::_exit(120);
    ::dup2(pipeFds[0], 0);
    ::dup2(outFd, 1);
    ::dup2(errFd, 2);
    ::close(pipeFds[1]);
    ::execl(KVO_RAZV_PATH, KVO_RAZV_PATH, "--batch", static_cast<char*>(nullptr));
    ::_exit(123);
  }
  ::close(pipeFds[0]);
  const auto put = [fd = pipeFds[1]](std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
  };
  // 64 MiB and 3 bytes of one line, then its CR LF, then a case.
  const std::string chunk(std::size_t{1} << 20, 'z');
  bool written = put("0.5\t200\t400\t300\n");
  for (int i = 0; i < 64 && written; ++i) written = put(chunk);
  written = written && put("zzz\r\n0.5\t200\t400\t100\n");
  ::close(pipeFds[1]);
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  ASSERT_TRUE(written) << "the program stopped reading";
  ASSERT_TRUE(WIFEXITED(wstatus));
  EXPECT_EQ(WEXITSTATUS(wstatus), 0) << ReadFile(err);
  const auto lines = Lines(ReadFile(out));
  ASSERT_EQ(lines.size(), 3u);
  const Json refused = Json::parse(lines[1]);
  EXPECT_EQ(refused["outcome"], "input");
  EXPECT_EQ(refused["message"], "line of " + std::to_string((std::size_t{64} << 20) + 3) +
                                    " bytes; at most 1048576 bytes (1 MiB) are read");
  EXPECT_EQ(Json::parse(lines[0])["outcome"], "calculated");
  EXPECT_EQ(Json::parse(lines[2])["layout"], 2);
}

TEST_F(KvoRazv, EmptyBatchGivesNothing) {
  const Outcome run = Start({"--batch"}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.out.empty());
  EXPECT_TRUE(run.err.empty());
}

TEST_F(KvoRazv, OutputThatCannotBeWrittenIsAnError) {
  // The batch, and the help and the version as well.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--batch"}, {"--help"}, {"--version"}}) {
    const Outcome run = Start(args, "0.5\t200\t400\t300\n", false, "/dev/full");
    EXPECT_EQ(run.status, 6) << args.front();
    EXPECT_NE(run.err.find("standard output"), std::string::npos) << args.front();
  }
}

// ---------------------------------------------------------------------------
// --scr: the script file.

TEST_F(KvoRazv, ScrWritesTheScriptOfACalculatedCase) {
  const Outcome json = Start({"--json", "--scr", "0.5", "200", "400", "300"});
  EXPECT_EQ(json.status, 0) << json.err;
  const Json j = Json::parse(json.out);
  EXPECT_EQ(ReadFile(work_ / kStartScript), j["script"].get<std::string>());
  EXPECT_FALSE(j.contains("write_error"));

  // The readable mode writes it too and says so.
  fs::remove(work_ / kStartScript);
  const Outcome readable = Start({"--scr", "0.5", "200", "400", "300"});
  EXPECT_EQ(readable.status, 0);
  EXPECT_NE(readable.out.find("Файл развертки: 400x200x300x0.5.scr (записан)"), std::string::npos);
  EXPECT_EQ(ReadFile(work_ / kStartScript), j["script"].get<std::string>());

  // A case that does not calculate writes nothing.
  const Outcome check = Start({"--scr", "0.5", "200", "400", "0.9"});
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(WorkEntries(), (std::set<std::string>{"Kvo_ini.txt", kStartScript}));
}

TEST_F(KvoRazv, ScrInBatchWritesEveryCalculatedCase) {
  const Outcome run = Start({"--batch", "--scr", "--osmode", "1"},
                            "0.5\t200\t400\t300\n0.5\t200\t400\t0\n0.50\t200\t400\t100\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(WorkEntries(),
            (std::set<std::string>{"Kvo_ini.txt", kStartScript, "400x200x100x0.50.scr"}));
  const auto lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(ReadFile(work_ / "400x200x100x0.50.scr"), Json::parse(lines[2])["script"]);
}

// Write failures: a folder the user may not write to, and a read-only file of
// the same name. Each must be reported, with the right status, and leave no
// partial or temporary file.
TEST_F(KvoRazv, ScrThatCannotWriteIsReportedAndLeavesNothing) {
  std::string why;
  if (!NobodyCanRun(why)) GTEST_SKIP() << why;
  // Folder not writable for an ordinary user.
  const Outcome folder = Start({"--scr", "0.5", "200", "400", "300"}, "", true);
  EXPECT_EQ(folder.status, 5) << folder.err;
  EXPECT_NE(folder.err.find("Файл развертки не записан: Не удалось записать файл "
                            "\"400x200x300x0.5.scr\":\nнет доступа"),
            std::string::npos)
      << folder.err;
  EXPECT_NE(folder.out.find("Rk, наружный радиус развертки: 631.66"), std::string::npos);
  EXPECT_EQ(WorkEntries(), std::set<std::string>{"Kvo_ini.txt"});

  // Batch: the line's object says so, the other lines go on.
  const Outcome batch = Start({"--batch", "--scr"}, "0.5\t200\t400\t300\n0.5\tx\t400\t300\n", true);
  EXPECT_EQ(batch.status, 5);
  const auto lines = Lines(batch.out);
  ASSERT_EQ(lines.size(), 2u);
  const Json first = Json::parse(lines[0]);
  EXPECT_EQ(first["outcome"], "calculated");
  EXPECT_EQ(first["write_error"], "Не удалось записать файл \"400x200x300x0.5.scr\":\rнет доступа");
  EXPECT_EQ(Json::parse(lines[1])["outcome"], "error");
  EXPECT_NE(batch.err.find("line 1"), std::string::npos) << batch.err;
  EXPECT_EQ(WorkEntries(), std::set<std::string>{"Kvo_ini.txt"});
}

TEST_F(KvoRazv, ScrKeepsAReadOnlyScriptOfTheSameName) {
  std::string why;
  const bool nobodyCanRun = NobodyCanRun(why);
  if (!nobodyCanRun)
    std::cout << "[ NOTE ] the run as the user nobody is left out: " << why << "\n";
  for (const bool asNobody : {false, true}) {
    if (asNobody && !nobodyCanRun) continue;
    const fs::path script = work_ / kStartScript;
    fs::remove(script);
    WriteFile(script, "old\r\n");
    ::chmod(script.c_str(), 0444);
    // The ordinary user may write to the folder but not to the file.
    if (asNobody) {
      ASSERT_EQ(::chown(work_.c_str(), kNobody, kNobody), 0);
    }

    const Outcome run = Start({"--json", "--scr", "0.5", "200", "400", "300"}, "", asNobody);
    EXPECT_EQ(run.status, 5) << "as nobody: " << asNobody;
    const Json j = Json::parse(run.out);
    EXPECT_EQ(j["outcome"], "calculated");
    EXPECT_EQ(j["write_error"],
              "Не удалось записать файл \"400x200x300x0.5.scr\":\rфайл защищен от записи");
    EXPECT_NE(run.err.find("файл защищен от записи"), std::string::npos);
    EXPECT_EQ(ReadFile(script), "old\r\n");
    EXPECT_EQ(WorkEntries(), (std::set<std::string>{"Kvo_ini.txt", kStartScript}));
  }
}

}  // namespace
