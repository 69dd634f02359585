#pragma once
// The writer's Windows calls (internal to atomic_file_windows.cpp): the
// reasons of Windows' errors in the writer's words, whole writes, and the
// temporary file beside a target. Every path reaches the system as UTF-16
// (std::filesystem::path holds it so; its UTF-8 text is what the programs
// pass around).

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "script/atomic_file.h"
#include "script/write_reason.h"

namespace script::detail {

// The reason of a failed Windows call: an error that has a POSIX sibling is
// worded as on Linux (the same catalogue entries), the others in their own
// words or with the system's text.
std::string WindowsReason(DWORD error, const std::optional<std::filesystem::path>& folder);
[[noreturn]] void FailWindows(std::string_view shown, DWORD error,
                              const std::optional<std::filesystem::path>& folder = std::nullopt);

// Writes all of `bytes` to the C runtime's descriptor `fd` (standard
// output); false (errno set) on failure.
bool WriteAll(int fd, std::string_view bytes);
// Writes all of `bytes` to a file handle; false (GetLastError) on failure.
bool WriteAll(HANDLE handle, std::string_view bytes);

// A temporary file beside a target, removed unless kept.
class TemporaryFile {
 public:
  // In `directory`, named after `name` unless that leaves no room in the
  // 255 UTF-16 units of a name for the temporary suffix.
  TemporaryFile(const std::filesystem::path& directory, std::string_view name);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  bool Create();  // false (GetLastError) on failure
  HANDLE Get() const { return handle_; }
  const std::filesystem::path& Path() const { return path_; }
  bool Close();  // false (GetLastError) when the close reports an error
  void Keep() { kept_ = true; }

 private:
  std::filesystem::path directory_;
  std::wstring stem_;  // the name before the random suffix
  std::filesystem::path path_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool kept_ = true;  // until Create makes the file
};

// The longest name a folder takes, in UTF-16 units (NTFS, FAT, wine's).
inline constexpr std::size_t kMaxNameUnits = 255;

}  // namespace script::detail
