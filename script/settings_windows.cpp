// The settings file read with the Windows calls: the UTF-8 path as UTF-16,
// shared with any writer, so that an editor holding the file open does not
// make it unreadable.
#include <windows.h>

#include <utility>

#include "script/first_line.h"
#include "script/settings.h"

namespace script {

Settings ReadSettings(const std::filesystem::path& file) {
  Settings settings;
  // A folder of that name does not open without FILE_FLAG_BACKUP_SEMANTICS:
  // it is refused with "access denied", no file to read.
  const HANDLE handle = ::CreateFileW(file.wstring().c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    settings.status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                          ? SettingsStatus::Missing
                          : SettingsStatus::Unreadable;
    return settings;
  }
  settings.status = SettingsStatus::Read;
  // Small pieces, stopping once the value is complete, as on Linux.
  detail::FirstLineScanner scanner;
  char buffer[16];
  while (!scanner.Done()) {
    DWORD got = 0;
    if (!::ReadFile(handle, buffer, sizeof buffer, &got, nullptr) || got == 0) break;
    for (DWORD i = 0; i < got; ++i) {
      if (scanner.Feed(buffer[i])) break;
    }
  }
  ::CloseHandle(handle);
  settings.osmode = std::move(scanner).Take();
  return settings;
}

}  // namespace script
