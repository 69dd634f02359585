/*
 * Checks how the snap mode is read from the settings file: FirstLineValue cuts the value out of
 * given bytes, and ReadSettings does the same from a file and adds a status. One table of byte
 * strings drives both, in memory and through a real file, so that they cannot drift apart
 * unnoticed. The remaining tests cover what the table cannot show, such as a missing or unreadable
 * file, one without end, and the default name. The status is checked beside the value, since an
 * empty value can also come from a file that was read.
 */
#include "script/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "temp_folder.h"

namespace {

using script::FirstLineValue;
using script::ReadSettings;
using script::SettingsStatus;
using script_test::TempFolder;
using script_test::WriteBytes;

using namespace std::string_literals;

struct LineCase {
  const char* title;
  // A std::string, because one case holds a NUL byte, at which a C string would end.
  std::string bytes;
  std::string value;
};

// The value ends at the first LF, at Ctrl-Z (0x1A), at the end of the bytes or after six bytes,
// whichever comes first. A CR is dropped wherever it stands and does not count towards the six, so
// seven digits with CRs between them still give 123456. Some literals are split because a hex or
// octal escape would otherwise take in the digits that follow it.
const LineCase kLineCases[] = {
    {"CrLf", "15359\r\n", "15359"},
    {"LfAlone", "15359\n", "15359"},
    {"NoLineEnd", "15359", "15359"},
    {"SixBytesAtMost", "1234567", "123456"},
    {"LeadingSpaceKept", " 15359", " 15359"},
    {"TrailingSpacesKeptUpToSix", "15359  ", "15359 "},
    {"EmptyFile", "", ""},
    {"EmptyFirstLine", "\r\n15359\r\n", ""},
    {"EmptyFirstLineLf", "\n15359", ""},
    {"LoneCrDropped", "12\r34\n", "1234"},
    {"LoneCrsDoNotCount", "1\r2\r3\r4\r5\r6\r7", "123456"},
    {"CrBeforeCrLf", "15\r\r\n9", "15"},
    {"CrAtEnd", "153\r", "153"},
    {"CtrlZEnds",
     "153\x1a"
     "59",
     "153"},
    {"CrThenCtrlZ",
     "153\r\x1a"
     "59",
     "153"},
    {"ByteOrderMarkKept",
     "\xEF\xBB\xBF"
     "15359\r\n",
     "\xEF\xBB\xBF"
     "153"},
    {"SecondLineNeverRead", "1\r\n999999", "1"},
    {"OtherBytesKept", "ab\tc\x01\xff", "ab\tc\x01\xff"},
    {"NulIsAByte",
     "1\0"
     "2\r\n"s,
     "1\0"
     "2"s},
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.title; }

class FirstLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(FirstLineTest, ValueFromBytes) {
  EXPECT_EQ(FirstLineValue(GetParam().bytes), GetParam().value);
}

// The same bytes read from a real file give the same value.
TEST_P(FirstLineTest, ValueFromFile) {
  TempFolder folder;
  const auto file = folder.Path() / script::kSettingsFileName;
  WriteBytes(file, GetParam().bytes);
  const script::Settings settings = ReadSettings(file);
  // Expected for the empty file and the empty first line too: an empty value is not an error.
  EXPECT_EQ(settings.status, SettingsStatus::Read);
  EXPECT_EQ(settings.osmode, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Bytes, FirstLineTest, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(ReadSettingsTest, MissingFileIsReportedAsMissing) {
  TempFolder folder;
  const script::Settings settings = ReadSettings(folder.Path() / script::kSettingsFileName);
  // The value is the same as for an empty file; the status alone tells the two apart.
  EXPECT_EQ(settings.status, SettingsStatus::Missing);
  EXPECT_EQ(settings.osmode, "");
}

TEST(ReadSettingsTest, FolderOfThatNameIsUnreadable) {
  TempFolder folder;
  const auto file = folder.Path() / script::kSettingsFileName;
  std::filesystem::create_directory(file);
  const script::Settings settings = ReadSettings(file);
  // Something does stand under that name, so the answer is Unreadable and not Missing.
  EXPECT_EQ(settings.status, SettingsStatus::Unreadable);
  EXPECT_EQ(settings.osmode, "");
}

// A file without read permission: the superuser reads it regardless, so the
// attempt is made by an unprivileged child, which reports what it got.
TEST(ReadSettingsTest, FileWithoutReadPermissionIsUnreadable) {
  TempFolder folder;
  const auto file = folder.Path() / script::kSettingsFileName;
  WriteBytes(file, "15359\r\n");
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  const int outcome = script_test::RunAsUnprivilegedChild([&file] {
    const script::Settings settings = ReadSettings(file);
    // Tested before the status, so that a value that came through is reported whatever status goes
    // with it.
    if (!settings.osmode.empty()) return 10;
    switch (settings.status) {
      case SettingsStatus::Read:
        return 1;
      case SettingsStatus::Missing:
        return 2;
      case SettingsStatus::Unreadable:
        return 0;
    }
    return 3;
  });
  EXPECT_EQ(outcome, 0) << "1: read, 2: missing, 10: a value came through";
}

// Only the bytes of the value are read: a file without end still gives its
// value, NUL bytes included.
TEST(ReadSettingsTest, ReadsOnlyTheFirstBytes) {
  const script::Settings settings = ReadSettings("/dev/zero");
  EXPECT_EQ(settings.status, SettingsStatus::Read);
  // The source has neither a line end nor an end of file, so the limit of six bytes is what stops
  // the reading. The length is given because a plain literal of NULs would compare as empty.
  EXPECT_EQ(settings.osmode, std::string(6, '\0'));
}

// The program names the file relative to its working folder.
TEST(ReadSettingsTest, DefaultNameIsLookedUpInTheWorkingFolder) {
  TempFolder folder;
  WriteBytes(folder.Path() / script::kSettingsFileName, "4133\r\n");
  const auto previous = std::filesystem::current_path();
  // The working folder belongs to the whole process, so it is put back before the checks and
  // before the temporary folder goes out of scope.
  std::filesystem::current_path(folder.Path());
  const script::Settings settings = ReadSettings();
  std::filesystem::current_path(previous);
  EXPECT_EQ(settings.status, SettingsStatus::Read);
  EXPECT_EQ(settings.osmode, "4133");
}

TEST(ReadSettingsTest, ShippedFileSelectsAllSnaps) {
  const script::Settings settings =
      ReadSettings(std::filesystem::path(KVO_DIST_DIR) / script::kSettingsFileName);
  EXPECT_EQ(settings.status, SettingsStatus::Read);
  // The same value that the golden scripts end with.
  EXPECT_EQ(settings.osmode, "15359");
}

}  // namespace
