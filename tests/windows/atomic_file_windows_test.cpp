// The writer and the settings reader on Windows (run under wine): paths
// with a drive letter, backslashes, spaces and Cyrillic folders; replacing
// a file whole; a read-only file, a missing folder, a folder of that name
// and a file held open by another program refused in the writer's words,
// with the file as it was and no temporary file left behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "script/atomic_file.h"
#include "script/settings.h"
#include "script/utf8_path.h"

namespace {

namespace fs = std::filesystem;
using script::StagedFiles;
using script::WriteError;
using script::WriteFileAtomically;

const std::string kContent = "_osmode\r\n0\r\n_spline\r\n12.5000,0.0000\r\n";
const std::string kOld = "an earlier, longer script that must be replaced\r\n";

// A fresh folder under the system's temporary folder (a path with a drive
// letter), removed afterwards.
class WindowsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
    root_ = fs::path(temp) / (L"kvo writer " + std::to_wstring(::GetCurrentProcessId()) + L" " +
                              std::to_wstring(::GetTickCount64()));
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored))
      ::SetFileAttributesW(entry.path().wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(root_, ignored);
  }

  // The folder's names, for "nothing else was left".
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    return names;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // The reason of a failed write of `file`, "" when it was written.
  static std::string ReasonOf(const fs::path& file, const std::string& content = kContent) {
    try {
      WriteFileAtomically(file, content);
    } catch (const WriteError& error) {
      return error.Reason();
    }
    return "";
  }

  fs::path root_;
};

// UTF-8 text as the programs pass it, turned into a path as they do.
fs::path FromUtf8(const std::string& text) { return script::Utf8Path(text); }

TEST_F(WindowsFolder, WritesThroughEveryPathSpelling) {
  const std::string base = root_.string();
  struct Case {
    const char* folder;  // under the test's folder, as UTF-8
    const char* name;
  } cases[] = {
      {"plain", "p.dxf"},
      {"with spaces", "a file with spaces.svg"},
      {"Папка развертки", "развертка 400x200.scr"},
      {"Папка развертки\\вложенная с пробелом", "шаблон.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const fs::path folder = FromUtf8(base + "\\" + c.folder);
    fs::create_directories(folder);
    // Backslashes, as typed on Windows; the folder and name apart, as the
    // windows pass them; and forward slashes, as a script would give them.
    std::string backslashed = base + "\\" + c.folder + "\\" + c.name;
    std::string forward = backslashed;
    for (char& ch : forward)
      if (ch == '\\') ch = '/';
    WriteFileAtomically(FromUtf8(backslashed), kContent);
    EXPECT_EQ(Read(folder / FromUtf8(c.name)), kContent);
    WriteFileAtomically(folder, c.name, kOld);
    EXPECT_EQ(Read(folder / FromUtf8(c.name)), kOld);
    WriteFileAtomically(FromUtf8(forward), kContent);
    EXPECT_EQ(Read(folder / FromUtf8(c.name)), kContent);
    // Only the file itself: no temporary file is left beside it.
    std::vector<std::string> names = Names(folder);
    std::erase_if(names,
                  [&](const std::string& n) { return fs::is_directory(folder / FromUtf8(n)); });
    EXPECT_EQ(names, std::vector<std::string>{c.name});
  }
}

TEST_F(WindowsFolder, ReplacesWholeAndKeepsTheFilesAttributes) {
  const fs::path file = root_ / "p.dxf";
  Put(file, kOld);
  ASSERT_TRUE(::SetFileAttributesW(file.wstring().c_str(), FILE_ATTRIBUTE_HIDDEN));
  WriteFileAtomically(file, kContent);
  EXPECT_EQ(Read(file), kContent);
  EXPECT_TRUE(::GetFileAttributesW(file.wstring().c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(Names(root_), std::vector<std::string>{"p.dxf"});
}

TEST_F(WindowsFolder, RefusesInTheWritersWordsAndChangesNothing) {
  const fs::path readOnly = root_ / "locked.scr";
  Put(readOnly, kOld);
  ASSERT_TRUE(::SetFileAttributesW(readOnly.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
  fs::create_directory(root_ / "folder.dxf");
  const fs::path held = root_ / "held.dxf";
  Put(held, kOld);
  // Another program holds it open without letting it be replaced (as a CAD
  // program holds a drawing).
  const HANDLE holder = ::CreateFileW(held.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  EXPECT_EQ(ReasonOf(readOnly), "файл защищен от записи");
  EXPECT_EQ(ReasonOf(root_ / "нет такой папки" / "p.dxf"), "папка не найдена");
  EXPECT_EQ(ReasonOf(root_ / "folder.dxf"), "под этим именем уже есть папка");
  EXPECT_EQ(ReasonOf(held), "файл открыт в другой программе, которая не дает его заменить");
  EXPECT_EQ(ReasonOf(root_ / "a?b.dxf"), "недопустимое имя файла");
  ::CloseHandle(holder);

  EXPECT_EQ(Read(readOnly), kOld);
  EXPECT_EQ(Read(held), kOld);
  std::vector<std::string> names = Names(root_);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"folder.dxf", "held.dxf", "locked.scr"}));
}

TEST_F(WindowsFolder, TheMessageNamesTheFileAsGiven) {
  const fs::path file = root_ / "Папка" / "p.dxf";
  try {
    WriteFileAtomically(file, kContent);
    FAIL() << "written";
  } catch (const WriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Не удалось записать файл \"" + file.string() + "\":\rпапка не найдена");
  }
}

TEST_F(WindowsFolder, ASetWithOneRefusedFileWritesNone) {
  const fs::path locked = root_ / "locked.svg";
  Put(locked, kOld);
  ASSERT_TRUE(::SetFileAttributesW(locked.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
  StagedFiles files;
  files.Add(root_ / "a.dxf", kContent);
  files.Add(locked, kContent);
  files.Add(root_ / "b.pdf", kContent);
  const std::vector<StagedFiles::Result> results = files.Commit();
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].outcome, StagedFiles::Outcome::Dropped);
  EXPECT_EQ(results[1].outcome, StagedFiles::Outcome::Failed);
  EXPECT_EQ(results[2].outcome, StagedFiles::Outcome::Dropped);
  EXPECT_EQ(Names(root_), std::vector<std::string>{"locked.svg"});
  EXPECT_EQ(Read(locked), kOld);
}

TEST_F(WindowsFolder, ReadsTheSettingsFromACyrillicFolder) {
  const fs::path folder = FromUtf8(root_.string() + "\\Рабочая папка");
  fs::create_directories(folder);
  Put(folder / "Kvo_ini.txt", "15359\r\nrest\r\n");
  const script::Settings read = script::ReadSettings(folder / "Kvo_ini.txt");
  EXPECT_EQ(read.status, script::SettingsStatus::Read);
  EXPECT_EQ(read.osmode, "15359");
  EXPECT_EQ(script::ReadSettings(folder / "missing.txt").status, script::SettingsStatus::Missing);
  EXPECT_EQ(script::ReadSettings(folder).status, script::SettingsStatus::Unreadable);
}

}  // namespace
