#include "script/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "temp_folder.h"

namespace {

using script::WriteError;
using script::WriteFileAtomically;
using script_test::ReadBytes;
using script_test::TempFolder;
using script_test::WriteBytes;

constexpr const char* kName = "400x200x300x0.5.scr";
const std::string kContent = "_osmode\r\n0\r\n_spline\r\n12.5000,0.0000\r\n";
const std::string kOldContent = "an earlier, longer script that must be replaced\r\n";

mode_t ModeOf(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(::stat(file.c_str(), &info), 0);
  return info.st_mode & 07777;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// The message of the failure, or "" when the write did not fail.
std::string FailureOf(const std::filesystem::path& folder, std::string_view name,
                      std::string_view content) {
  try {
    WriteFileAtomically(folder, name, content);
  } catch (const WriteError& error) {
    return error.what();
  }
  return "";
}

const std::string kMessageStart = std::string("Не удалось записать файл \"") + kName + "\":\r";

TEST(WriteFileAtomicallyTest, CreatesTheFileWithOrdinaryPermissions) {
  TempFolder folder;
  WriteFileAtomically(folder.Path(), kName, kContent);
  EXPECT_EQ(ReadBytes(folder.Path() / kName), kContent);
  EXPECT_EQ(ModeOf(folder.Path() / kName), 0666 & ~CurrentUmask());
  EXPECT_EQ(folder.Entries(), std::set<std::string>{kName});
}

TEST(WriteFileAtomicallyTest, ReplacesAnExistingWritableFile) {
  TempFolder folder;
  WriteBytes(folder.Path() / kName, kOldContent);
  WriteFileAtomically(folder.Path(), kName, kContent);
  EXPECT_EQ(ReadBytes(folder.Path() / kName), kContent);
  EXPECT_EQ(folder.Entries(), std::set<std::string>{kName});
}

// Only the owner's write bit set is still a writable file.
TEST(WriteFileAtomicallyTest, ReplacesAFileWritableByItsOwnerOnly) {
  TempFolder folder;
  WriteBytes(folder.Path() / kName, kOldContent);
  ASSERT_EQ(::chmod((folder.Path() / kName).c_str(), 0600), 0);
  WriteFileAtomically(folder.Path(), kName, kContent);
  EXPECT_EQ(ReadBytes(folder.Path() / kName), kContent);
}

TEST(WriteFileAtomicallyTest, ReadOnlyFileIsKeptAndReported) {
  TempFolder folder;
  const auto target = folder.Path() / kName;
  WriteBytes(target, kOldContent);
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);

  EXPECT_EQ(FailureOf(folder.Path(), kName, kContent), kMessageStart + "файл защищен от записи");
  EXPECT_EQ(ReadBytes(target), kOldContent);
  EXPECT_EQ(ModeOf(target), 0444u);
  EXPECT_EQ(folder.Entries(), std::set<std::string>{kName});
}

TEST(WriteFileAtomicallyTest, MissingFolderIsReported) {
  TempFolder folder;
  const std::string message = FailureOf(folder.Path() / "no such folder", kName, kContent);
  EXPECT_EQ(message, kMessageStart + "папка не найдена");
  EXPECT_TRUE(folder.Entries().empty());
  // A file where a folder is expected is no folder either.
  WriteBytes(folder.Path() / "plain", kOldContent);
  EXPECT_EQ(FailureOf(folder.Path() / "plain", kName, kContent), kMessageStart + "папка не найдена");
}

// A folder that is there but takes no new file says "No such file" too; the
// message names the folder and the system's reason instead of a missing
// folder, the reason in the program's words whatever the locale.
TEST(WriteFileAtomicallyTest, FolderThatTakesNoFileIsNamedWithTheSystemsReason) {
  ASSERT_TRUE(std::filesystem::is_directory("/proc"));
  EXPECT_EQ(FailureOf("/proc", kName, kContent),
            kMessageStart + "в папке \"/proc\" нельзя создать файл (система: нет такого файла или папки)");
  // A path names the file whole, and the folder in the reason.
  try {
    WriteFileAtomically(std::filesystem::path("/proc/sub/../x.dxf"), kContent);
    ADD_FAILURE() << "wrote into /proc";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Не удалось записать файл \"/proc/sub/../x.dxf\":\rпапка не найдена");
  }
  try {
    WriteFileAtomically(std::filesystem::path("/proc/x.dxf"), kContent);
    ADD_FAILURE() << "wrote into /proc";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Не удалось записать файл \"/proc/x.dxf\":\rв папке "
                                     "\"/proc\" нельзя создать файл (система: нет такого "
                                     "файла или папки)");
  }
}

TEST(WriteFileAtomicallyTest, FolderOfTheScriptsNameIsReported) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / kName);
  EXPECT_EQ(FailureOf(folder.Path(), kName, kContent).rfind(kMessageStart, 0), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / kName));
  EXPECT_EQ(folder.Entries(), std::set<std::string>{kName});
}

TEST(WriteFileAtomicallyTest, NameThatLeavesTheFolderIsRefused) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "sub");
  for (const char* name : {"sub/a.scr", "", ".", ".."}) {
    EXPECT_NE(FailureOf(folder.Path(), name, kContent), "") << name;
  }
  EXPECT_EQ(folder.Entries(), std::set<std::string>{"sub"});
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "sub"));
}

// A folder the user may not write into. The superuser may write anywhere,
// so the write is made by an unprivileged child.
TEST(WriteFileAtomicallyTest, FolderWithoutWriteAccessIsReported) {
  TempFolder folder;
  const auto locked = folder.Path() / "locked";
  std::filesystem::create_directory(locked);
  WriteBytes(locked / kName, kOldContent);
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);

  const int outcome = script_test::RunAsUnprivilegedChild([&locked] {
    const std::string message = FailureOf(locked, kName, kContent);
    if (message.empty()) return 1;
    return message == kMessageStart + "нет доступа" ? 0 : 2;
  });
  EXPECT_EQ(outcome, 0) << "1: reported success, 2: other message";
  EXPECT_EQ(ReadBytes(locked / kName), kOldContent);
  ASSERT_EQ(::chmod(locked.c_str(), 0755), 0);
  EXPECT_EQ(std::set<std::string>{kName}, [&locked] {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(locked))
      names.insert(entry.path().filename().string());
    return names;
  }());
}

// A write that fails part way (here the file size limit, as a full disk
// would) leaves the earlier file whole and no temporary file behind.
TEST(WriteFileAtomicallyTest, FailedWriteKeepsTheEarlierFile) {
  TempFolder folder;
  const auto target = folder.Path() / kName;
  WriteBytes(target, kOldContent);
  const std::string bigContent(4096, 'x');

  const int outcome = script_test::RunInChild([&folder, &bigContent] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    const std::string message = FailureOf(folder.Path(), kName, bigContent);
    if (message.empty()) return 1;
    return message == kMessageStart + "файл слишком велик" ? 0 : 2;
  });
  EXPECT_EQ(outcome, 0) << "1: reported success, 2: other message, 3: no limit";
  EXPECT_EQ(ReadBytes(target), kOldContent);
  EXPECT_EQ(folder.Entries(), std::set<std::string>{kName});
}

}  // namespace

namespace {

// What stands at the target before the write, and what must stand after.
struct Target {
  const char* name;
  // Makes the target in the folder; false when this process cannot (a
  // device node needs the superuser).
  bool (*make)(const std::filesystem::path& folder);
  // Checks the folder after a successful write of kContent.
  void (*check)(const std::filesystem::path& folder);
};

bool MakeDevice(const std::filesystem::path& folder, dev_t device) {
  const auto node = folder / kName;
  if (::mknod(node.c_str(), S_IFCHR | 0666, device) != 0) return false;
  // A file system mounted without devices makes the node but will not open it.
  const int fd = ::open(node.c_str(), O_WRONLY);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

const Target kTargets[] = {
    {"symbolic link: the file it points to gets the content, the link stays",
     [](const std::filesystem::path& f) {
       std::filesystem::create_directory(f / "real");
       WriteBytes(f / "real" / "file.scr", kOldContent);
       std::filesystem::create_symlink("real/file.scr", f / kName);
       return true;
     },
     [](const std::filesystem::path& f) {
       EXPECT_TRUE(std::filesystem::is_symlink(f / kName));
       EXPECT_EQ(ReadBytes(f / "real" / "file.scr"), kContent);
       EXPECT_EQ(std::filesystem::directory_iterator(f / "real")->path().filename(), "file.scr");
     }},
    {"dangling symbolic link: the file is made where it points",
     [](const std::filesystem::path& f) {
       std::filesystem::create_symlink("made.scr", f / kName);
       return true;
     },
     [](const std::filesystem::path& f) {
       EXPECT_TRUE(std::filesystem::is_symlink(f / kName));
       EXPECT_EQ(ReadBytes(f / "made.scr"), kContent);
     }},
    {"hard link: every name shows the new content",
     [](const std::filesystem::path& f) {
       WriteBytes(f / kName, kOldContent);
       std::filesystem::create_hard_link(f / kName, f / "other.scr");
       return true;
     },
     [](const std::filesystem::path& f) {
       EXPECT_EQ(ReadBytes(f / kName), kContent);
       EXPECT_EQ(ReadBytes(f / "other.scr"), kContent);
       EXPECT_EQ(std::filesystem::hard_link_count(f / kName), 2u);
     }},
    {"private file: its mode stays",
     [](const std::filesystem::path& f) {
       WriteBytes(f / kName, kOldContent);
       return ::chmod((f / kName).c_str(), 0600) == 0;
     },
     [](const std::filesystem::path& f) {
       EXPECT_EQ(ReadBytes(f / kName), kContent);
       EXPECT_EQ(ModeOf(f / kName), 0600u);
     }},
    {"null device: written to, never replaced",
     [](const std::filesystem::path& f) { return MakeDevice(f, makedev(1, 3)); },
     [](const std::filesystem::path& f) {
       struct stat info {};
       ASSERT_EQ(::lstat((f / kName).c_str(), &info), 0);
       EXPECT_TRUE(S_ISCHR(info.st_mode));
     }},
    {"FIFO: the reader gets the content",
     [](const std::filesystem::path& f) { return ::mkfifo((f / kName).c_str(), 0600) == 0; },
     nullptr},
};

TEST(WriteFileAtomicallyTest, LinksDevicesFifosAndModes) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.name);
    TempFolder folder;
    if (!t.make(folder.Path())) {
      std::printf("skipped (cannot make the target here): %s\n", t.name);
      continue;
    }
    if (t.check == nullptr) {
      // A FIFO blocks the writer until a reader comes: read it in a child.
      const auto fifo = folder.Path() / kName;
      const pid_t reader = ::fork();
      ASSERT_GE(reader, 0);
      if (reader == 0) {
        std::ifstream in(fifo, std::ios::binary);
        const std::string got((std::istreambuf_iterator<char>(in)), {});
        ::_exit(got == kContent ? 0 : 1);
      }
      WriteFileAtomically(folder.Path(), kName, kContent);
      int status = 0;
      ASSERT_EQ(::waitpid(reader, &status, 0), reader);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      continue;
    }
    WriteFileAtomically(folder.Path(), kName, kContent);
    t.check(folder.Path());
  }
}

// A full device reports the full disk; it is not replaced by a file.
TEST(WriteFileAtomicallyTest, FullDeviceIsReportedAsAFullDisk) {
  TempFolder folder;
  if (!MakeDevice(folder.Path(), makedev(1, 7))) GTEST_SKIP() << "no device nodes here";
  EXPECT_EQ(FailureOf(folder.Path(), kName, kContent), kMessageStart + "нет места на диске");
  struct stat info {};
  ASSERT_EQ(::lstat((folder.Path() / kName).c_str(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A path names the file in its messages as it was given.
TEST(WriteFileAtomicallyTest, APathIsNamedWhole) {
  TempFolder folder;
  const auto file = folder.Path() / "missing" / "p.dxf";
  try {
    WriteFileAtomically(file, kContent);
    ADD_FAILURE() << "wrote into a missing folder";
  } catch (const WriteError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Не удалось записать файл \"" + file.string() + "\":\rпапка не найдена");
  }
}

}  // namespace
namespace {

// Symbolic links that cross folders: the temporary file is made in the
// folder of the link's final target and renamed there, never in the folder
// of the link or of a link on the way. The folders of the links are made
// read-only, and the write is made by an unprivileged child: it succeeds
// only when the temporary file goes beside the real file.
struct CrossingLinks {
  const char* name;
  // The links, each (link, what it points to), made in this order; the
  // first one is the name written to.
  std::vector<std::pair<std::string, std::string>> links;
  // The real file, relative to the test folder.
  std::string real;
};

const CrossingLinks kCrossingLinks[] = {
    {"one relative link into a sibling folder", {{"a/x", "../c/z"}}, "c/z"},
    {"a chain of relative links, each resolved from its own folder",
     {{"a/x", "../b/y"}, {"b/y", "../c/z"}},
     "c/z"},
    {"a chain into a deeper folder and back up",
     {{"a/x", "../b/deep/y"}, {"b/deep/y", "../../c/z"}},
     "c/z"},
};

TEST(WriteFileAtomicallyTest, LinksAcrossFoldersReplaceTheFileInItsOwnFolder) {
  for (const CrossingLinks& c : kCrossingLinks) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const auto& root = folder.Path();
    std::set<std::filesystem::path> linkFolders;
    for (const auto& [link, pointed] : c.links) {
      std::filesystem::create_directories((root / link).parent_path());
      std::filesystem::create_symlink(pointed, root / link);
      linkFolders.insert((root / link).parent_path());
    }
    std::filesystem::create_directories((root / c.real).parent_path());
    WriteBytes(root / c.real, kOldContent);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      ASSERT_EQ(::lchown(entry.path().c_str(), script_test::kNobody, script_test::kNobody), 0);
    for (const auto& linkFolder : linkFolders) ASSERT_EQ(::chmod(linkFolder.c_str(), 0555), 0);

    const auto first = root / c.links.front().first;
    const int outcome = script_test::RunAsUnprivilegedChild([&first] {
      const std::string message =
          FailureOf(first.parent_path(), first.filename().string(), kContent);
      return message.empty() ? 0 : 1;
    });
    EXPECT_EQ(outcome, 0) << "1: the write failed: the temporary file was not made beside "
                          << c.real;
    for (const auto& linkFolder : linkFolders) ::chmod(linkFolder.c_str(), 0755);

    EXPECT_EQ(ReadBytes(root / c.real), kContent);
    for (const auto& [link, pointed] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(root / link)) << link;
      EXPECT_EQ(std::filesystem::read_symlink(root / link), pointed) << link;
    }
    // Nothing is left beside the real file or beside any link.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator((root / c.real).parent_path()),
                            std::filesystem::directory_iterator{}),
              1);
    for (const auto& linkFolder : linkFolders) {
      for (const auto& entry : std::filesystem::directory_iterator(linkFolder))
        EXPECT_TRUE(entry.is_symlink() || entry.is_directory()) << entry.path();
    }
  }
}

// The same chain written by the superuser, whom read-only folders do not
// stop: the temporary file must still be made beside the real file, so a
// folder on the way never sees one. The link folders are watched for any
// new name while the write runs, by comparing their modification times.
TEST(WriteFileAtomicallyTest, LinkFoldersAreNotTouchedByTheWrite) {
  TempFolder folder;
  const auto& root = folder.Path();
  for (const char* sub : {"a", "b", "c"}) std::filesystem::create_directory(root / sub);
  std::filesystem::create_symlink("../b/y", root / "a" / "x");
  std::filesystem::create_symlink("../c/z", root / "b" / "y");
  WriteBytes(root / "c" / "z", kOldContent);
  const timespec past{1000000000, 0};
  const timespec times[2] = {past, past};
  for (const char* sub : {"a", "b"})
    ASSERT_EQ(::utimensat(AT_FDCWD, (root / sub).c_str(), times, 0), 0);

  WriteFileAtomically(root / "a", "x", kContent);

  for (const char* sub : {"a", "b"}) {
    struct stat info {};
    ASSERT_EQ(::stat((root / sub).c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, past.tv_sec)
        << sub << " was changed: a temporary file was made there";
  }
  EXPECT_EQ(ReadBytes(root / "c" / "z"), kContent);
  EXPECT_TRUE(std::filesystem::is_symlink(root / "a" / "x"));
  EXPECT_TRUE(std::filesystem::is_symlink(root / "b" / "y"));
}

}  // namespace
