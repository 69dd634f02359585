#include "script/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace script {

namespace {

// The reason of a failure in the system's language where the cause is a
// common one; the platform's own text otherwise.
std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "нет доступа";
    case ENOENT:
    case ENOTDIR:
      return "папка не найдена";
    case ENOSPC:
    case EDQUOT:
      return "нет места на диске";
    case EFBIG:
      return "файл слишком велик";
    case EROFS:
      return "диск защищен от записи";
    case EISDIR:
      return "под этим именем уже есть папка";
    case EIO:
      return "ошибка ввода-вывода";
    default:
      return std::strerror(error);
  }
}

[[noreturn]] void Fail(std::string_view name, std::string_view reason) {
  throw CannotWrite(name, reason);
}

[[noreturn]] void FailErrno(std::string_view name, int error) { Fail(name, Reason(error)); }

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
  std::string message = "Не удалось записать файл \"";
  message.append(name);
  message += "\":\r";
  message.append(reason);
  return WriteError(message);
}

WriteError CannotWrite(const std::filesystem::path& file, std::string_view reason) {
  return CannotWrite(std::string_view(file.filename().string()), reason);
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  WriteFileAtomically(file.parent_path(), file.filename().string(), content);
}

void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name,
                     std::string_view content) {
  if (!IsPlainName(name)) Fail(name, "недопустимое имя файла");

  const std::filesystem::path target = folder / std::string(name);

  // A file the user has made read-only is kept. The mode bits decide, not
  // access(): for the superuser access() grants writing to every file.
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) FailErrno(name, EISDIR);
    if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      Fail(name, "файл защищен от записи");
    }
  }

  // The new content goes into a temporary file next to the target and
  // replaces it only once it is completely on disk, so a failed write never
  // leaves a truncated file where a good one was.
  TemporaryFile temporary((folder / ("." + std::string(name) + ".XXXXXX")).string());
  if (!temporary.Create()) FailErrno(name, errno);
  if (::fchmod(temporary.Fd(), OrdinaryMode()) != 0) FailErrno(name, errno);
  if (!WriteAll(temporary.Fd(), content)) FailErrno(name, errno);
  if (::fsync(temporary.Fd()) != 0) FailErrno(name, errno);
  if (!temporary.Close()) FailErrno(name, errno);
  if (::rename(temporary.Path().c_str(), target.c_str()) != 0) FailErrno(name, errno);
  temporary.Keep();

  // Make the rename itself durable. Some file systems refuse to sync a
  // folder; the file is in place all the same, so that is not a failure.
  const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace script
