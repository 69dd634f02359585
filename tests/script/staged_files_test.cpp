// The files of one run written together: a refusal of any of them, found
// while checking the targets, writing the contents beside them or feeding a
// stream, leaves every file as it was.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "script/atomic_file.h"
#include "small_disk.h"
#include "socket_file.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using script::StagedFiles;
using script_test::ReadBytes;
using script_test::TempFolder;
using script_test::WriteBytes;
using Outcome = StagedFiles::Outcome;

const std::string kEarlier = "the earlier DXF, which must survive a failed run\n";
const std::string kNew = "the new DXF\n";
const std::string kOther = "the new SVG\n";
constexpr std::chrono::milliseconds kShortWait{100};

const std::string kMessage = "Не удалось записать файл \"";

// The longest name the folder's file system takes.
size_t NameMax(const fs::path& folder) {
  const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return max > 0 ? static_cast<size_t>(max) : NAME_MAX;
}

// A second file of the run that cannot be written, beside an earlier good
// file that the run would replace.
struct Refused {
  const char* title;
  // Makes what stands there and returns the path the run is given.
  std::function<fs::path(const fs::path& folder)> make;
  std::string reason;
};

std::vector<Refused> RefusedTargets() {
  return {
      {"read-only file",
       [](const fs::path& f) {
         WriteBytes(f / "ro.svg", "read-only");
         ::chmod((f / "ro.svg").c_str(), 0444);
         return f / "ro.svg";
       },
       "файл защищен от записи"},
      {"missing folder", [](const fs::path& f) { return f / "missing" / "p.svg"; },
       "папка не найдена"},
      {"dangling link into a missing folder",
       [](const fs::path& f) {
         fs::create_symlink("missing/p.svg", f / "link.svg");
         return f / "link.svg";
       },
       "папка не найдена"},
      {"name one byte too long",
       [](const fs::path& f) { return f / std::string(NameMax(f) + 1, 'n'); },
       "слишком длинное имя файла"},
      {"the folder itself", [](const fs::path& f) { return f / "."; }, "недопустимое имя файла"},
      {"the folder above", [](const fs::path& f) { return f / ".."; }, "недопустимое имя файла"},
      {"a folder of that name",
       [](const fs::path& f) {
         fs::create_directory(f / "sub");
         return f / "sub";
       },
       "под этим именем уже есть папка"},
      // A stream is fed after every content is ready and before any file is
      // put in place: its failure too replaces nothing.
      {"full device", [](const fs::path&) { return fs::path("/dev/full"); }, "нет места на диске"},
      {"socket",
       [](const fs::path& f) {
         script_test::MakeSocket(f / "s.svg");
         return f / "s.svg";
       },
       "под этим именем сокет: в него нельзя записать файл"},
      {"FIFO without a reader",
       [](const fs::path& f) {
         ::mkfifo((f / "fifo.svg").c_str(), 0600);
         return f / "fifo.svg";
       },
       "канал (FIFO) никто не читает: читатель не появился за 0.1 с"},
  };
}

TEST(StagedFilesTest, AnyRefusedTargetLeavesEveryFileAsItWas) {
  for (const Refused& r : RefusedTargets()) {
    SCOPED_TRACE(r.title);
    TempFolder folder;
    WriteBytes(folder.Path() / "good.dxf", kEarlier);
    const fs::path refused = r.make(folder.Path());
    const std::set<std::string> before = folder.Entries();

    StagedFiles files(kShortWait);
    files.Add(folder.Path() / "good.dxf", kNew);
    files.Add(refused, kOther);
    const std::vector<StagedFiles::Result> results = files.Commit();

    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, Outcome::Dropped);
    EXPECT_FALSE(results[0].error);
    ASSERT_EQ(results[1].outcome, Outcome::Failed);
    ASSERT_TRUE(results[1].error);
    EXPECT_EQ(results[1].error->Reason(), r.reason);
    EXPECT_EQ(results[1].error->File(), refused.string());
    EXPECT_EQ(results[1].error->Message(), kMessage + refused.string() + "\":\r" + r.reason);
    EXPECT_EQ(results[1].error->Kind(), script::WriteFailure::File);
    EXPECT_EQ(ReadBytes(folder.Path() / "good.dxf"), kEarlier);
    EXPECT_EQ(folder.Entries(), before) << "a temporary file was left behind";
  }
}

// Every target is checked before any content is written, so that one run
// names every file that cannot be written, not only the first.
TEST(StagedFilesTest, EveryRefusalIsNamed) {
  TempFolder folder;
  WriteBytes(folder.Path() / "good.dxf", kEarlier);
  WriteBytes(folder.Path() / "ro.pdf", "read-only");
  ::chmod((folder.Path() / "ro.pdf").c_str(), 0444);
  StagedFiles files;
  files.Add(folder.Path() / "missing" / "t.pdf", "template");
  files.Add(folder.Path() / "good.dxf", kNew);
  files.Add(folder.Path() / "ro.pdf", "job sheet");
  const std::vector<StagedFiles::Result> results = files.Commit();
  ASSERT_EQ(results.size(), 3u);
  ASSERT_TRUE(results[0].error && results[2].error);
  EXPECT_EQ(results[0].error->Reason(), "папка не найдена");
  EXPECT_EQ(results[1].outcome, Outcome::Dropped);
  EXPECT_EQ(results[2].error->Reason(), "файл защищен от записи");
  EXPECT_EQ(ReadBytes(folder.Path() / "good.dxf"), kEarlier);
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"good.dxf", "ro.pdf"}));
}

// Every kind of target in one set: each gets its content, and the results
// stand in the order the files were added.
TEST(StagedFilesTest, EveryKindOfTargetInOneSet) {
  TempFolder folder;
  const fs::path& f = folder.Path();
  WriteBytes(f / "old.dxf", kEarlier);
  WriteBytes(f / "linked.pdf", kEarlier);
  fs::create_hard_link(f / "linked.pdf", f / "other-name.pdf");
  fs::create_symlink("real.svg", f / "link.svg");
  ASSERT_EQ(::mkfifo((f / "fifo").c_str(), 0600), 0);
  const pid_t reader = ::fork();
  ASSERT_GE(reader, 0);
  if (reader == 0) ::_exit(ReadBytes(f / "fifo") == "to the FIFO" ? 0 : 1);

  StagedFiles files;
  files.Add(f, "new.scr", "script");
  files.Add(f / "old.dxf", kNew);
  files.Add(f / "linked.pdf", "the template");
  files.Add(f / "link.svg", kOther);
  files.Add(f / "fifo", "to the FIFO");
  files.Add(fs::path("/dev/null"), "discarded");
  for (const StagedFiles::Result& r : files.Commit()) {
    EXPECT_EQ(r.outcome, Outcome::Written);
    if (r.error) ADD_FAILURE() << r.error->Message();
  }
  int status = 0;
  ASSERT_EQ(::waitpid(reader, &status, 0), reader);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadBytes(f / "new.scr"), "script");
  EXPECT_EQ(ReadBytes(f / "old.dxf"), kNew);
  EXPECT_EQ(ReadBytes(f / "other-name.pdf"), "the template");
  EXPECT_EQ(fs::hard_link_count(f / "linked.pdf"), 2u);
  EXPECT_TRUE(fs::is_symlink(f / "link.svg"));
  EXPECT_EQ(ReadBytes(f / "real.svg"), kOther);
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"fifo", "link.svg", "linked.pdf", "new.scr",
                                                     "old.dxf", "other-name.pdf", "real.svg"}));
}

// Every name the file system takes is taken: the temporary name of a long
// one is a short name of its own.
TEST(StagedFilesTest, NamesUpToTheFileSystemsLimit) {
  TempFolder folder;
  const size_t max = NameMax(folder.Path());
  for (const size_t length : {max - 8, max - 7, max - 1, max}) {
    SCOPED_TRACE(length);
    const std::string name(length, 'n');
    WriteBytes(folder.Path() / name, kEarlier);  // replaced, through a temporary file
    script::WriteFileAtomically(folder.Path(), name, kNew);
    EXPECT_EQ(ReadBytes(folder.Path() / name), kNew);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{name});
    fs::remove(folder.Path() / name);
  }
}

// A reader that leaves a FIFO early breaks the stream: reported as such (the
// program ignores SIGPIPE), and since streams are fed before any file is put
// in place, the other file of the set stays as it was.
TEST(StagedFilesTest, AReaderThatLeavesEarlyBreaksTheStream) {
  TempFolder folder;
  const fs::path fifo = folder.Path() / "p.svg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  WriteBytes(folder.Path() / "good.dxf", kEarlier);
  const int outcome = script_test::RunInChild([&] {
    ::signal(SIGPIPE, SIG_IGN);
    const pid_t reader = ::fork();
    if (reader == 0) {
      const int fd = ::open(fifo.c_str(), O_RDONLY);
      char byte;
      ::_exit(::read(fd, &byte, 1) == 1 ? 0 : 1);
    }
    StagedFiles files;
    files.Add(folder.Path() / "good.dxf", kNew);
    files.Add(fifo, std::string(4 << 20, 's'));  // far beyond a pipe's buffer
    const std::vector<StagedFiles::Result> results = files.Commit();
    ::waitpid(reader, nullptr, 0);
    if (results[0].outcome != Outcome::Dropped) return 1;
    if (!results[1].error || results[1].error->Kind() != script::WriteFailure::Stream) return 2;
    return results[1].error->Reason() == "программа, читавшая канал, закрыла его, не дочитав файл"
               ? 0
               : 3;
  });
  EXPECT_EQ(outcome, 0) << "1: the other file not dropped, 2: no broken stream, 3: other reason";
  EXPECT_EQ(ReadBytes(folder.Path() / "good.dxf"), kEarlier);
  EXPECT_EQ(folder.Entries(), (std::set<std::string>{"good.dxf", "p.svg"}));
}

// A full disk: the content that does not fit is found out beside its
// target, before any file of the set is replaced.
TEST(StagedFilesTest, AFullDiskReplacesNothing) {
  TempFolder folder;
  script_test::SmallDisk disk;
  const fs::path small = folder.Path() / "disk";
  if (const std::string why = disk.Mount(small, 256 << 10); !why.empty()) GTEST_SKIP() << why;
  WriteBytes(folder.Path() / "good.dxf", kEarlier);
  WriteBytes(small / "p.svg", kEarlier);
  disk.Fill("filler", 16 << 10);
  const size_t free = disk.Free();

  StagedFiles files;
  files.Add(folder.Path() / "good.dxf", kNew);
  files.Add(small / "p.svg", std::string(64 << 10, 's'));
  const std::vector<StagedFiles::Result> results = files.Commit();
  EXPECT_EQ(results[0].outcome, Outcome::Dropped);
  ASSERT_TRUE(results[1].error);
  EXPECT_EQ(results[1].error->Reason(), "нет места на диске");
  EXPECT_EQ(ReadBytes(folder.Path() / "good.dxf"), kEarlier);
  EXPECT_EQ(ReadBytes(small / "p.svg"), kEarlier);
  EXPECT_EQ(disk.Free(), free) << "the temporary file was left behind";
}

// A file with other hard links is written in place, but only once the room
// for the whole content is reserved in it: on a full disk the earlier
// content stays whole under every name, and the reservation is given back.
TEST(StagedFilesTest, AHardLinkedFileOnAFullDiskStaysWhole) {
  TempFolder folder;
  script_test::SmallDisk disk;
  const fs::path small = folder.Path() / "disk";
  if (const std::string why = disk.Mount(small, 256 << 10); !why.empty()) GTEST_SKIP() << why;
  std::string earlier;
  for (int i = 0; earlier.size() < 20480; ++i) earlier += "line " + std::to_string(i) + "\n";
  earlier.resize(20480);
  WriteBytes(small / "t.pdf", earlier);
  fs::create_hard_link(small / "t.pdf", small / "copy.pdf");
  disk.Fill("filler", 8 << 10);
  const size_t free = disk.Free();

  const std::string larger(96 << 10, 'p');
  try {
    script::WriteFileAtomically(small / "t.pdf", larger);
    ADD_FAILURE() << "wrote more than the disk holds";
  } catch (const script::WriteError& e) {
    EXPECT_EQ(e.Reason(), "нет места на диске");
  }
  EXPECT_EQ(ReadBytes(small / "t.pdf"), earlier);
  EXPECT_EQ(ReadBytes(small / "copy.pdf"), earlier);
  EXPECT_EQ(disk.Free(), free) << "space was left taken";

  // With room, but another file of the set failing after the room was
  // reserved: the file stays as it was, and the room is given back.
  fs::remove(small / "filler");
  const size_t roomy = disk.Free();
  StagedFiles files;
  files.Add(small / "t.pdf", larger);
  files.Add(fs::path("/dev/full"), kOther);
  const std::vector<StagedFiles::Result> results = files.Commit();
  EXPECT_EQ(results[0].outcome, Outcome::Dropped);
  EXPECT_EQ(results[1].outcome, Outcome::Failed);
  EXPECT_EQ(ReadBytes(small / "copy.pdf"), earlier);
  EXPECT_EQ(disk.Free(), roomy) << "the reserved space was not given back";

  // The content goes into the file under both names, and a shorter one
  // cuts the earlier tail.
  script::WriteFileAtomically(small / "t.pdf", larger);
  EXPECT_EQ(ReadBytes(small / "copy.pdf"), larger);
  script::WriteFileAtomically(small / "t.pdf", kNew);
  EXPECT_EQ(ReadBytes(small / "copy.pdf"), kNew);
  EXPECT_EQ(fs::hard_link_count(small / "t.pdf"), 2u);
}

}  // namespace
