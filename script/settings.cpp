#include "script/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace script {

namespace {

constexpr size_t kMaxValueBytes = 6;
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndOfFile = 26;  // Ctrl-Z

// Takes the first line's bytes one at a time and says when the value is
// complete. A CR is held back until the next byte shows whether it ends the
// line (CR LF) or is a lone CR, which is dropped.
class FirstLineScanner {
 public:
  // Returns true once the value is complete; no further bytes are needed.
  bool Feed(char byte) {
    if (pendingCr_) {
      pendingCr_ = false;
      if (byte == kLineFeed) return Finish();
      // The lone CR is dropped; the byte after it is taken as usual.
    }
    if (byte == kLineFeed || byte == kEndOfFile) return Finish();
    if (byte == kCarriageReturn) {
      pendingCr_ = true;
      return false;
    }
    value_.push_back(byte);
    if (value_.size() >= kMaxValueBytes) return Finish();
    return false;
  }

  bool Done() const { return done_; }

  // The end of the data also ends the value; a CR held back is dropped.
  std::string Take() && { return std::move(value_); }

 private:
  bool Finish() {
    done_ = true;
    return true;
  }

  std::string value_;
  bool pendingCr_ = false;
  bool done_ = false;
};

}  // namespace

std::string FirstLineValue(std::string_view bytes) {
  FirstLineScanner scanner;
  for (char byte : bytes) {
    if (scanner.Feed(byte)) break;
  }
  return std::move(scanner).Take();
}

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
  FirstLineScanner scanner;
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
