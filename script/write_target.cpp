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

// A folder as a message names it: as given, the working folder's path for
// none or a relative one.
std::string FolderText(const std::filesystem::path& folder) {
  std::error_code failed;
  const std::filesystem::path shown =
      std::filesystem::absolute(folder.empty() ? std::filesystem::path(".") : folder, failed);
  return (failed ? folder : shown.lexically_normal()).string();
}

bool IsFolder(const std::filesystem::path& folder) {
  struct stat info {};
  return ::stat(folder.empty() ? "." : folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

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

std::string Reason(int error, const std::optional<std::filesystem::path>& folder) {
  switch (error) {
    case EACCES:
    case EPERM:
      return Tr("script", "нет доступа");
    case ENOENT:
    case ENOTDIR:
      // "No such file" for a file about to be made means a missing folder,
      // unless the folder is there and only refuses new files (/proc).
      if (folder && IsFolder(*folder))
        return Arg(Tr("script", "в папке \"%1\" нельзя создать файл (система: %2)"),
                   {FolderText(*folder), SystemReason(error)});
      return Tr("script", "папка не найдена");
    case ENOSPC:
    case EDQUOT:
      return Tr("script", "нет места на диске");
    case EFBIG:
      return Tr("script", "файл слишком велик");
    case EROFS:
      return Tr("script", "диск защищен от записи");
    case EISDIR:
      return Tr("script", "под этим именем уже есть папка");
    case EIO:
      return Tr("script", "ошибка ввода-вывода");
    case ENAMETOOLONG:
      return Tr("script", "слишком длинное имя файла");
    case ELOOP:
      return Tr("script", "слишком много символических ссылок");
    case EPIPE:
      return Tr("script", "программа, читавшая канал, закрыла его, не дочитав файл");
    case ENXIO:
      return Tr("script", "устройство под этим именем недоступно");
    default:
      if (folder)
        return Arg(Tr("script", "ошибка системы в папке \"%1\": %2"),
                   {FolderText(*folder), SystemReason(error)});
      return Arg(Tr("script", "ошибка системы: %1"), {SystemReason(error)});
  }
}

void Fail(std::string_view shown, std::string_view reason, WriteFailure kind) {
  throw CannotWrite(shown, reason, kind);
}

void FailErrno(std::string_view shown, int error,
               const std::optional<std::filesystem::path>& folder) {
  // A reader that left a FIFO broke a stream, not a file.
  Fail(shown, Reason(error, folder), error == EPIPE ? WriteFailure::Stream : WriteFailure::File);
}

void FailStandardOutput(int error) {
  // kvo-razv keeps a closed standard output's number taken by a descriptor
  // that refuses writes (cli::GuardStandardStreams), so that no file it
  // opens takes its place: EBADF is a closed standard output.
  Fail("-", error == EBADF ? Tr("script", "стандартный вывод закрыт") : Reason(error, std::nullopt),
       WriteFailure::Stream);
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
