// The settings file read with the POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "script/first_line.h"
#include "script/settings.h"

namespace script {

Settings ReadSettings(const std::filesystem::path& file) {
  Settings settings;
  // O_NONBLOCK keeps a FIFO of that name from blocking the start of the
  // program; it changes nothing for a regular file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    settings.status = errno == ENOENT ? SettingsStatus::Missing : SettingsStatus::Unreadable;
    return settings;
  }

  // A folder of that name opens on this platform, but is no file to read.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    settings.status = SettingsStatus::Unreadable;
    return settings;
  }

  settings.status = SettingsStatus::Read;
  // Read in small pieces and stop as soon as the value is complete: the rest
  // of the file is never read. A read error ends the value where it stands.
  detail::FirstLineScanner scanner;
  char buffer[16];
  while (!scanner.Done()) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      if (scanner.Feed(buffer[i])) break;
    }
  }
  ::close(fd);
  settings.osmode = std::move(scanner).Take();
  return settings;
}

}  // namespace script
