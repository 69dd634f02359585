#include "script/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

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
