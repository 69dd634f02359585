/*
 * Turns Windows error codes into failure reasons, writes whole buffers, and creates a uniquely
 * named file beside a target. An error is first mapped to an errno value so that it shares the
 * wording of Reason; only one without such a value gets a phrase chosen here or the system's text.
 * A temporary file goes through construction, which settles the start of its name, then Create,
 * writing, Close and Keep; without Keep the destructor deletes it.
 */
#include "script/write_target_windows.h"

#include <io.h>

#include <atomic>
#include <cerrno>

#include "calc/text.h"
#include "script/utf8_path.h"

namespace script::detail {

namespace {

using calc::text::Tr;

// The errno value an error shares its meaning with; 0 for none.
int PosixSibling(DWORD error) {
  // Several codes fold into one errno value. No errno is 0, so callers can test the result as a
  // condition. Sharing and lock violations are left out on purpose of their own wording in
  // WindowsReason.
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
      return EFBIG;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
      return EIO;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
      return ENAMETOOLONG;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return EPIPE;
    case ERROR_NOT_READY:
      return ENXIO;
    default:
      return 0;
  }
}

// The first call measures, the second fills. The length is passed explicitly, so no terminator is
// counted. Empty text returns early because the conversion reports a length of 0 as an error.
std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                        nullptr, nullptr);
  return text;
}

// The system's text of `error`: in English when the program speaks English,
// in the system's language otherwise (as strerror on Linux), without the
// closing full stop and line end, and with its number.
std::string SystemText(DWORD error) {
  const DWORD language =
      calc::text::Translated() ? MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US) : 0;
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system stores a pointer to its own buffer, hence the cast.
  // IGNORE_INSERTS leaves marks such as %1 alone, as no arguments are passed.
  DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // The English text may not be installed; language 0 then lets the system choose.
  if (length == 0 && language != 0)
    length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  // The text is copied before the buffer is freed. If both attempts failed the copy is empty, and
  // error 123456 would be shown as "(123456)" alone.
  std::wstring text(buffer ? buffer : L"", length);
  if (buffer) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' ||
                           text.back() == L'.'))
    text.pop_back();
  const std::string code = "(" + std::to_string(error) + ")";
  return text.empty() ? code : Utf8(text) + " " + code;
}

}  // namespace

std::string WindowsReason(DWORD error, const std::optional<std::filesystem::path>& folder) {
  if (const int sibling = PosixSibling(error)) return Reason(sibling, folder);
  switch (error) {
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
      return Tr("script", "недопустимое имя файла");
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return Tr("script", "файл открыт в другой программе, которая не дает его заменить");
    default:
      return SystemFailure(SystemText(error), folder);
  }
}

void FailWindows(std::string_view shown, DWORD error,
                 const std::optional<std::filesystem::path>& folder) {
  // Only the two codes that map to EPIPE count as a failure of the stream.
  Fail(shown, WindowsReason(error, folder),
       PosixSibling(error) == EPIPE ? WriteFailure::Stream : WriteFailure::File);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // _write returns an int, so a piece must stay below 2 GiB to have its count reported: 3 GiB
    // takes at least three calls.
    const unsigned piece =
        bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
    const int written = ::_write(fd, bytes.data(), piece);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    // WriteFile takes a 32-bit count; without the cap, 4 GiB would narrow to 0.
    const DWORD piece = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!::WriteFile(handle, bytes.data(), piece, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

TemporaryFile::TemporaryFile(const std::filesystem::path& directory, std::string_view name)
    : directory_(directory) {
  // ".NAME.XXXXXXXX" adds 10 units to the name; a name within 10 units of
  // the limit gets a short name of its own.
  stem_ = L"." + Utf8Path(name).wstring() + L".";
  // A name of 245 units makes a stem of 247 and, with the suffix, exactly 255; at 246 the short
  // stem is used.
  if (stem_.size() + 8 > kMaxNameUnits) stem_ = L".kvo.";
}

TemporaryFile::~TemporaryFile() {
  // The handle was opened without sharing, so it must be closed before the file can be deleted.
  if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  if (!kept_) ::DeleteFileW(path_.wstring().c_str());
}

bool TemporaryFile::Create() {
  // Shared by all objects of the process, so threads that meet the same clock tick still get
  // different names.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    // A name no other writer picks at the same moment: the process, the
    // time and a count of this process's attempts.
    const unsigned long long mixed =
        ::GetTickCount64() * 0x9E3779B97F4A7C15ull ^
        (static_cast<unsigned long long>(::GetCurrentProcessId()) << 20) ^ counter.fetch_add(1);
    // Eight characters of 5 bits each, lowest bits first: 37 = 5 + 1 x 32 gives "51000000".
    wchar_t suffix[9];
    for (int i = 0; i < 8; ++i)
      suffix[i] = L"0123456789abcdefghijklmnopqrstuv"[(mixed >> (5 * i)) & 31];
    suffix[8] = L'\0';
    path_ = directory_ / (stem_ + suffix);
    // CREATE_NEW fails on an existing name instead of opening it; only that failure is worth
    // another attempt.
    handle_ = ::CreateFileW(path_.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ != INVALID_HANDLE_VALUE) {
      kept_ = false;
      return true;
    }
    if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)
      return false;
  }
  return false;
}

bool TemporaryFile::Close() {
  // The member is cleared first, so the destructor does not close the handle again even if this
  // close fails.
  const HANDLE handle = std::exchange(handle_, INVALID_HANDLE_VALUE);
  return ::CloseHandle(handle) != 0;
}

}  // namespace script::detail
