#include "script/write_target.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <thread>

#include "calc/text.h"
#include "script/system_reason.h"

namespace script::detail {

namespace {

using calc::text::Arg;
using calc::text::Tr;

// Symbolic links are followed this many times at most, as the system does.
constexpr int kMaxLinks = 40;

// Seconds as a person reads them, "3" or "0.2", whatever the locale.
std::string Seconds(std::chrono::milliseconds wait) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, static_cast<double>(wait.count()) / 1000.0,
                    std::chars_format::general)
          .ptr;
  return std::string(text, end);
}

}  // namespace

int Follow(const std::filesystem::path& folder, std::string_view name, Target& target) {
  target = Target{folder, folder / std::string(name), std::string(name)};
  for (int links = 0;; ++links) {
    if (::lstat(target.path.c_str(), &target.info) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(target.info.st_mode)) {
      target.exists = true;
      return 0;
    }
    if (links == kMaxLinks) return ELOOP;
    std::string pointed(static_cast<size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlink(target.path.c_str(), pointed.data(), pointed.size());
    if (length < 0) return errno;
    pointed.resize(static_cast<size_t>(length));
    const std::filesystem::path next(pointed);
    target.path = next.is_absolute() ? next : target.path.parent_path() / next;
    target.directory = target.path.parent_path();
    target.name = target.path.filename().string();
    if (target.name.empty()) return EISDIR;
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

mode_t OrdinaryMode() {
  // mkstemp gives 0600. The umask can only be read by setting it; the
  // programs write files from one thread, so the brief change is not observed.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

int OpenStream(const Target& target, std::string_view shown, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Without O_NONBLOCK a FIFO without a reader would block for ever.
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
      const int flags = ::fcntl(fd, F_GETFL);
      if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        FailErrno(shown, error, target.directory);
      }
      return fd;
    }
    if (errno == EINTR) continue;
    // ENXIO from a FIFO: nobody has it open for reading yet.
    if (errno != ENXIO || !S_ISFIFO(target.info.st_mode)) FailErrno(shown, errno, target.directory);
    if (std::chrono::steady_clock::now() >= deadline)
      Fail(shown, Arg(Tr("script", "канал (FIFO) никто не читает: читатель не появился за %1 с"),
                      {Seconds(wait)}));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool Descriptor::Close() {
  const int fd = std::exchange(fd_, -1);
  return fd < 0 || ::close(fd) == 0;
}

TemporaryFile::TemporaryFile(const std::filesystem::path& directory, std::string_view name,
                             long nameMax) {
  // ".NAME.XXXXXX" adds 8 bytes to the name; a name within 8 bytes of the
  // limit, which the file system takes, gets a short name of its own.
  const std::string suffix = ".XXXXXX";
  std::string own = "." + std::string(name) + suffix;
  if (nameMax > 0 && own.size() > static_cast<size_t>(nameMax)) own = ".kvo" + suffix;
  path_ = (directory / own).string();
}

TemporaryFile::~TemporaryFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!kept_) ::unlink(path_.c_str());
}

bool TemporaryFile::Create() {
  fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
  kept_ = fd_ < 0;  // nothing was created, nothing to remove
  return fd_ >= 0;
}

bool TemporaryFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  return ::close(fd) == 0;
}

}  // namespace script::detail
