#include "script/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "calc/text.h"

namespace script {

namespace {

using calc::text::Arg;
using calc::text::Tr;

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

// The reason of a failure in the system's language where the cause is a
// common one, and otherwise the system's own text with the folder the file
// was to go into (`folder`, when known).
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
                   {FolderText(*folder), std::strerror(error)});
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
    default:
      if (folder)
        return Arg(Tr("script", "ошибка системы в папке \"%1\": %2"),
                   {FolderText(*folder), std::strerror(error)});
      return Arg(Tr("script", "ошибка системы: %1"), {std::strerror(error)});
  }
}

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
  throw CannotWrite(name, reason);
}

[[noreturn]] void FailErrno(std::string_view name, int error,
                            const std::optional<std::filesystem::path>& folder = std::nullopt) {
  Fail(name, Reason(error, folder));
}

// The permissions a file created the ordinary way would get (mkstemp gives
// 0600). The umask can only be read by setting it; the program writes files
// from its one user-interface thread, so the brief change is not observed.
mode_t OrdinaryMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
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

// Removes the temporary file unless the attempt got as far as renaming it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }

  // Creates the file from the template path; false (errno set) on failure.
  bool Create() {
    fd_ = ::mkstemp(path_.data());
    if (fd_ < 0) kept_ = true;  // nothing was created, nothing to remove
    return fd_ >= 0;
  }

  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }

  // Closes the file; false (errno set) when the close reports an error.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

WriteError CannotWrite(std::string_view name, std::string_view reason) {
  return WriteError(Arg(Tr("script", "Не удалось записать файл \"%1\":\r%2"), {name, reason}));
}

WriteError CannotWrite(const std::filesystem::path& file, std::string_view reason) {
  return CannotWrite(std::string_view(file.string()), reason);
}

namespace {
void WriteTo(const std::filesystem::path& folder, std::string_view name, std::string_view shown,
             std::string_view content);
}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  if (file == "-") return WriteToStandardOutput(content);
  WriteTo(file.parent_path(), file.filename().string(), file.string(), content);
}

namespace {

// Symbolic links are followed this many times at most, as the system does.
constexpr int kMaxLinks = 40;

// Writes the content into an open file from its start, then syncs it.
void WriteInPlace(std::string_view name, int fd, std::string_view content, bool sync,
                  const std::filesystem::path& folder) {
  if (!WriteAll(fd, content)) {
    const int error = errno;
    ::close(fd);
    FailErrno(name, error, folder);
  }
  if (sync && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    const int error = errno;
    ::close(fd);
    FailErrno(name, error, folder);
  }
  if (::close(fd) != 0) FailErrno(name, errno, folder);
}

// Into a temporary file next to the target, then renamed over it: a failed
// write never leaves a truncated file where a good one was. A replaced file
// keeps its mode, and its owner where the process may set it.
void Replace(const std::filesystem::path& folder, std::string_view name, std::string_view shown,
             const std::filesystem::path& target, const struct stat* existing,
             std::string_view content) {
  TemporaryFile temporary((folder / ("." + std::string(name) + ".XXXXXX")).string());
  if (!temporary.Create()) FailErrno(shown, errno, folder);
  const mode_t mode = existing ? existing->st_mode & 07777 : OrdinaryMode();
  if (::fchmod(temporary.Fd(), mode) != 0) FailErrno(shown, errno, folder);
  if (existing && (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid())) {
    // Only the superuser may give a file away; for others the file becomes
    // theirs, as any editor that saves a copy does.
    if (::fchown(temporary.Fd(), existing->st_uid, existing->st_gid) == 0)
      ::fchmod(temporary.Fd(), mode);  // chown clears set-id bits
  }
  if (!WriteAll(temporary.Fd(), content)) FailErrno(shown, errno, folder);
  if (::fsync(temporary.Fd()) != 0) FailErrno(shown, errno, folder);
  if (!temporary.Close()) FailErrno(shown, errno, folder);
  if (::rename(temporary.Path().c_str(), target.c_str()) != 0) FailErrno(shown, errno, folder);
  temporary.Keep();

  // Make the rename itself durable. Some file systems refuse to sync a
  // folder; the file is in place all the same, so that is not a failure.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

void WriteToStandardOutput(std::string_view content) {
  if (!WriteAll(STDOUT_FILENO, content)) FailErrno("-", errno);
}

namespace {

// Writes `folder`/`name`; failures name the file as `shown`.
void WriteTo(const std::filesystem::path& folder, std::string_view name, std::string_view shown,
             std::string_view content) {
  if (!IsPlainName(name)) Fail(shown, Tr("script", "недопустимое имя файла"));

  std::filesystem::path directory = folder;
  std::filesystem::path target = folder / std::string(name);
  struct stat existing {};
  bool exists = false;
  // A symbolic link stays a link: the file it points to gets the content,
  // replaced in its own folder.
  for (int links = 0;; ++links) {
    if (::lstat(target.c_str(), &existing) != 0) {
      if (errno != ENOENT) FailErrno(shown, errno, directory);
      break;
    }
    if (!S_ISLNK(existing.st_mode)) {
      exists = true;
      break;
    }
    if (links == kMaxLinks) FailErrno(shown, ELOOP);
    std::string pointed(static_cast<size_t>(PATH_MAX), '\0');
    const ssize_t length = ::readlink(target.c_str(), pointed.data(), pointed.size());
    if (length < 0) FailErrno(shown, errno, directory);
    pointed.resize(static_cast<size_t>(length));
    const std::filesystem::path next(pointed);
    target = next.is_absolute() ? next : target.parent_path() / next;
    directory = target.parent_path();
    if (target.filename().empty()) FailErrno(shown, EISDIR);
  }

  if (exists && S_ISDIR(existing.st_mode)) FailErrno(shown, EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) {
    // A device, a FIFO or a socket is written to, never replaced: renaming
    // over it would take it away, and a full device would then report
    // success without a byte written.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) FailErrno(shown, errno, directory);
    WriteInPlace(shown, fd, content, false, directory);
    return;
  }
  // A file the user has made read-only is kept. The mode bits decide, not
  // access(): for the superuser access() grants writing to every file.
  if (exists && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    Fail(shown, Tr("script", "файл защищен от записи"));
  if (exists && existing.st_nlink > 1) {
    // Another name for the same file: a rename would part them. The content
    // is complete in memory, so it goes into the file itself, which every
    // name then shows; this one case is not atomic.
    const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) FailErrno(shown, errno, directory);
    WriteInPlace(shown, fd, content, true, directory);
    return;
  }
  Replace(directory, name, shown, target, exists ? &existing : nullptr, content);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name,
                         std::string_view content) {
  WriteTo(folder, name, name, content);
}

}  // namespace script
