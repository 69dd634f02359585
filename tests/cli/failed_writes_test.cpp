// kvo-razv's files when one of them cannot be written: the built program run
// in a fresh working folder against read-only files, missing folders, long
// names, devices, sockets, FIFOs, a full disk and links made here. A run
// writes all its files or none, and names every file it did not write.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "../script/small_disk.h"
#include "../script/socket_file.h"
#include "run_program.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using kvo_test::Finished;

const std::vector<std::string> kCase = {"0.5", "200", "400", "300"};
const std::string kScript = "400x200x300x0.5.scr";
const std::string kEarlier = "the earlier DXF, which a failed run must leave as it is\n";
// Some 240 KB of SVG: more than a pipe holds and than the small disk has free.
const std::vector<std::string> kLargeSvg = {"--pieces", "64", "--bend-lines", "50"};

const std::string kOtherFailed = "не удалось записать другой файл запуска; этот файл не изменен";

std::string ReadFile(const fs::path& path) { return kvo_test::ReadWholeFile(path); }

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class FailedWrites : public kvo_test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteFile(work_ / "good.dxf", kEarlier);
  }

  // kvo-razv in the working folder with the snap mode given, the four texts
  // of kCase after `args`.
  Finished Start(std::vector<std::string> args, kvo_test::RunOptions options = {}) {
    args.insert(args.begin(), {KVO_RAZV_PATH, "--osmode", "15359"});
    args.insert(args.end(), kCase.begin(), kCase.end());
    return kvo_test::RunProgram(std::move(args), work_, base_, options);
  }

  std::set<std::string> WorkEntries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_)) names.insert(entry.path().filename());
    return names;
  }
};

// The second file of a run that also writes the script and a DXF over an
// earlier one; whatever makes it fail, neither of the others is written.
struct Unwritable {
  const char* title;
  std::function<std::string(const fs::path& work)> make;  // the --svg argument
  const char* reason;
};

TEST_F(FailedWrites, OneFileThatCannotBeWrittenLeavesEveryFileAsItWas) {
  const Unwritable cases[] = {
      {"read-only file",
       [](const fs::path& w) {
         WriteFile(w / "ro.svg", "read-only");
         ::chmod((w / "ro.svg").c_str(), 0444);
         return "ro.svg";
       },
       "файл защищен от записи"},
      {"full device", [](const fs::path&) { return "/dev/full"; }, "нет места на диске"},
      {"missing folder", [](const fs::path&) { return "missing/p.svg"; }, "папка не найдена"},
      {"name too long", [](const fs::path&) { return std::string(NAME_MAX + 1, 'n'); },
       "слишком длинное имя файла"},
      {"the working folder", [](const fs::path&) { return "."; }, "недопустимое имя файла"},
      {"the folder above", [](const fs::path&) { return ".."; }, "недопустимое имя файла"},
      {"a folder of that name",
       [](const fs::path& w) {
         fs::create_directory(w / "sub");
         return "sub";
       },
       "под этим именем уже есть папка"},
      {"socket",
       [](const fs::path& w) {
         script_test::MakeSocket(w / "s.svg");
         return "s.svg";
       },
       "под этим именем сокет: в него нельзя записать файл"},
  };
  for (const Unwritable& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string svg = c.make(work_);
    const std::set<std::string> before = WorkEntries();
    const Finished run = Start({"--json", "--scr", "--dxf", "good.dxf", "--svg", svg});
    EXPECT_EQ(run.status, 5) << run.err;
    EXPECT_EQ(ReadFile(work_ / "good.dxf"), kEarlier);
    EXPECT_EQ(WorkEntries(), before);
    const Json j = Json::parse(run.out);
    EXPECT_EQ(j["outcome"], "calculated");
    EXPECT_EQ(j["not_written"], Json::array({{{"file", kScript}, {"reason", kOtherFailed}},
                                             {{"file", "good.dxf"}, {"reason", kOtherFailed}},
                                             {{"file", svg}, {"reason", c.reason}}}));
    EXPECT_NE(run.err.find("Не удалось записать файл \"" + svg + "\": " + c.reason),
              std::string::npos)
        << run.err;
  }
}

// With --json every file that failed is named with its reason, and a
// template that was made but not written keeps its pages.
TEST_F(FailedWrites, TheJsonNamesEveryFailedWrite) {
  const Finished run = Start({"--json", "--dxf", "nowhere/p.dxf", "--template", "nowhere/t.pdf"});
  EXPECT_EQ(run.status, 5);
  const Json j = Json::parse(run.out);
  EXPECT_EQ(j["outcome"], "calculated");
  EXPECT_EQ(j["not_written"],
            Json::array({{{"file", "nowhere/p.dxf"}, {"reason", "папка не найдена"}},
                         {{"file", "nowhere/t.pdf"}, {"reason", "папка не найдена"}}}));
  EXPECT_GT(j["template"]["pages"].get<int>(), 1);
  EXPECT_FALSE(j["template"].contains("fits"));

  const Finished done = Start({"--json", "--dxf", "p.dxf", "--template", "t.pdf"});
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_FALSE(Json::parse(done.out).contains("not_written"));
}

// A full disk is found out beside the target, before any file is replaced;
// a file with other hard links is written only into room reserved for the
// whole content, so that it is never left half-written.
TEST_F(FailedWrites, AFullDiskChangesNoFile) {
  script_test::SmallDisk disk;
  const fs::path small = work_ / "disk";
  if (const std::string why = disk.Mount(small, 512 << 10); !why.empty()) GTEST_SKIP() << why;
  std::string earlier(20480, 'e');
  WriteFile(small / "linked.svg", earlier);
  fs::create_hard_link(small / "linked.svg", small / "other-name.svg");
  disk.Fill("filler", 16 << 10);
  const size_t free = disk.Free();

  for (const char* svg : {"disk/p.svg", "disk/linked.svg"}) {
    SCOPED_TRACE(svg);
    std::vector<std::string> args = {"--scr", "--dxf", "good.dxf", "--svg", svg};
    args.insert(args.end(), kLargeSvg.begin(), kLargeSvg.end());
    const Finished run = Start(args);
    EXPECT_EQ(run.status, 5) << run.err;
    EXPECT_NE(run.err.find(std::string("\"") + svg + "\":\nнет места на диске"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(work_ / "good.dxf"), kEarlier);
    EXPECT_FALSE(fs::exists(work_ / kScript));
    EXPECT_EQ(ReadFile(small / "linked.svg"), earlier);
    EXPECT_EQ(ReadFile(small / "other-name.svg"), earlier);
    EXPECT_EQ(disk.Free(), free);
  }
}

// Two options that reach one file, through a dangling link too, and any
// option that reaches the settings file are refused before anything is made.
TEST_F(FailedWrites, FilesThatReachOneFileOrTheSettingsAreRefused) {
  const std::string settings = "15359\r\n";
  WriteFile(work_ / "Kvo_ini.txt", settings);
  fs::create_symlink("target.any", work_ / "dangling");
  fs::create_symlink("Kvo_ini.txt", work_ / "settings-link.dxf");
  fs::create_hard_link(work_ / "Kvo_ini.txt", work_ / "settings-hard.pdf");
  fs::create_directory(work_ / "sub");
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--dxf", "dangling", "--svg", "target.any"}, "--dxf and --svg name the same file"},
      {{"--svg", "target.any", "--job-sheet", "dangling"}, "--svg and --job-sheet name the same"},
      {{"--dxf", "Kvo_ini.txt"}, "--dxf 'Kvo_ini.txt' is the settings file Kvo_ini.txt"},
      {{"--svg", "sub/../Kvo_ini.txt"}, "--svg 'sub/../Kvo_ini.txt' is the settings file"},
      {{"--template", (work_ / "Kvo_ini.txt").string()}, "is the settings file"},
      {{"--dxf", "settings-link.dxf"}, "--dxf 'settings-link.dxf' is the settings file"},
      {{"--job-sheet", "settings-hard.pdf"}, "--job-sheet 'settings-hard.pdf' is the settings"},
  };
  const std::set<std::string> before = WorkEntries();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    const Finished run = Start(c.args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(work_ / "Kvo_ini.txt"), settings);
    EXPECT_EQ(WorkEntries(), before);
  }
}

// A FIFO that nobody reads is refused after a few seconds instead of
// blocking for ever, and nothing else of the run is written.
TEST_F(FailedWrites, AFifoWithoutAReaderIsRefused) {
  ASSERT_EQ(::mkfifo((work_ / "p.svg").c_str(), 0600), 0);
  const Finished run = Start({"--scr", "--dxf", "good.dxf", "--svg", "p.svg"});
  EXPECT_EQ(run.status, 5) << run.err;
  EXPECT_NE(run.err.find("\"p.svg\":\nканал (FIFO) никто не читает: читатель не появился за 3 с"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadFile(work_ / "good.dxf"), kEarlier);
  EXPECT_EQ(WorkEntries(), (std::set<std::string>{"good.dxf", "p.svg"}));
}

// A pipe or FIFO whose reader leaves early, and a closed standard output:
// an input/output failure (exit status 6) with the program's own words,
// never a silent death by SIGPIPE; the files of the run stay as they were.
TEST_F(FailedWrites, AStreamThatBreaksOffIsAnInputOutputFailure) {
  const std::string leftEarly = "программа, читавшая канал, закрыла его, не дочитав файл";
  const std::string closed = "стандартный вывод закрыт";
  std::vector<std::string> toFifo = {"--dxf", "good.dxf", "--svg", "fifo.svg"};
  std::vector<std::string> toOutput = {"--dxf", "good.dxf", "--svg", "-"};
  for (auto* args : {&toFifo, &toOutput})
    args->insert(args->end(), kLargeSvg.begin(), kLargeSvg.end());
  ASSERT_EQ(::mkfifo((work_ / "fifo.svg").c_str(), 0600), 0);

  {
    SCOPED_TRACE("a FIFO whose reader leaves after one byte");
    const pid_t reader = ::fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
      const int fd = ::open((work_ / "fifo.svg").c_str(), O_RDONLY);
      char byte;
      ::_exit(::read(fd, &byte, 1) == 1 ? 0 : 1);
    }
    const Finished run = Start(toFifo);
    ::waitpid(reader, nullptr, 0);
    EXPECT_EQ(run.status, 6) << run.err;
    EXPECT_NE(run.err.find("\"fifo.svg\":\n" + leftEarly), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(work_ / "good.dxf"), kEarlier);
  }
  {
    SCOPED_TRACE("standard output into a pipe nobody reads");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    kvo_test::RunOptions options;
    options.stdoutFd = pipeEnds[1];
    const Finished run = Start(toOutput, options);
    ::close(pipeEnds[1]);
    EXPECT_EQ(run.status, 6) << run.err;
    EXPECT_NE(run.err.find("\"-\":\n" + leftEarly), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(work_ / "good.dxf"), kEarlier);
  }
  {
    SCOPED_TRACE("standard output closed");
    kvo_test::RunOptions options;
    options.closeStdout = true;
    const Finished run = Start(toOutput, options);
    EXPECT_EQ(run.status, 6) << run.err;
    EXPECT_NE(run.err.find("\"-\":\n" + closed), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(work_ / "good.dxf"), kEarlier);
    // The report alone into a closed standard output says so as well.
    const Finished report = Start({}, options);
    EXPECT_EQ(report.status, 6);
    EXPECT_NE(report.err.find("cannot write to standard output"), std::string::npos) << report.err;
  }
}

}  // namespace
