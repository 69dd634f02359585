#include "script/atomic_file.h"

#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "calc/text.h"
#include "script/system_reason.h"
#include "script/write_target.h"

namespace script {

using calc::text::Arg;
using calc::text::Tr;

namespace detail {

// How a target takes its content.
enum class Delivery {
  Create,          // a new file: a temporary file renamed to its name
  Replace,         // a regular file: a temporary file renamed over it
  InPlace,         // a file with other hard links: written into, its space reserved first
  Stream,          // a device or a FIFO: written to
  StandardOutput,  // "-"
};

struct StagedEntry {
  std::filesystem::path folder;  // as given
  std::string name;              // in `folder`
  std::string shown;             // the file in messages
  std::string content;
  bool standardOutput = false;

  Target target;
  Delivery delivery = Delivery::Create;
  long nameMax = 0;  // the longest name the target's folder takes
  Descriptor fd;     // the stream, or the hard-linked file
  bool reserved = false;
  std::unique_ptr<TemporaryFile> temporary;
  StagedFiles::Result result;

  bool PutByRename() const { return delivery == Delivery::Create || delivery == Delivery::Replace; }
  bool IsStream() const {
    return delivery == Delivery::Stream || delivery == Delivery::StandardOutput;
  }
};

}  // namespace detail

namespace {

using detail::Delivery;
using detail::Fail;
using detail::FailErrno;
using detail::StagedEntry;

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The folder is there, is a folder, and takes a name of this length.
void CheckFolder(StagedEntry& e) {
  const detail::Target& t = e.target;
  const char* folder = t.directory.empty() ? "." : t.directory.c_str();
  struct stat info {};
  if (::stat(folder, &info) != 0) FailErrno(e.shown, errno, t.directory);
  if (!S_ISDIR(info.st_mode)) FailErrno(e.shown, ENOTDIR, t.directory);
  e.nameMax = ::pathconf(folder, _PC_NAME_MAX);
  if (e.nameMax > 0 && t.name.size() > static_cast<size_t>(e.nameMax))
    FailErrno(e.shown, ENAMETOOLONG);
}

void CheckStandardOutput() {
  const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
  if (flags < 0) detail::FailStandardOutput(errno);
  if ((flags & O_ACCMODE) == O_RDONLY) detail::FailStandardOutput(EBADF);
}

// Whether the target can take its file, changing nothing. A stream is
// opened here, so that a FIFO without a reader is refused with the others.
void Check(StagedEntry& e, std::chrono::milliseconds readerWait) {
  if (e.standardOutput) {
    e.delivery = Delivery::StandardOutput;
    return CheckStandardOutput();
  }
  if (!IsPlainName(e.name)) Fail(e.shown, Tr("script", "недопустимое имя файла"));
  // A symbolic link stays a link: the file it points to gets the content,
  // replaced in its own folder.
  if (const int error = detail::Follow(e.folder, e.name, e.target))
    FailErrno(e.shown, error, e.target.directory);
  const detail::Target& t = e.target;
  const mode_t mode = t.info.st_mode;
  if (t.exists && S_ISDIR(mode)) FailErrno(e.shown, EISDIR);
  if (t.exists && S_ISSOCK(mode))
    Fail(e.shown, Tr("script", "под этим именем сокет: в него нельзя записать файл"));
  if (t.exists && !S_ISREG(mode)) {
    // A device or a FIFO is written to, never replaced: renaming over it
    // would take it away, and a full device would then report success
    // without a byte written.
    e.delivery = Delivery::Stream;
    e.fd = detail::Descriptor(detail::OpenStream(t, e.shown, readerWait));
    return;
  }
  // A file the user has made read-only is kept. The mode bits decide, not
  // access(): for the superuser access() grants writing to every file.
  if (t.exists && (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    Fail(e.shown, Tr("script", "файл защищен от записи"));
  CheckFolder(e);
  // Another name for the same file: a rename would part them.
  e.delivery = !t.exists             ? Delivery::Create
               : t.info.st_nlink > 1 ? Delivery::InPlace
                                     : Delivery::Replace;
}

// The whole content into a temporary file beside the target, which keeps
// the mode of the file it replaces (and its owner where the process may set
// it).
void WriteTemporary(StagedEntry& e) {
  const detail::Target& t = e.target;
  e.temporary = std::make_unique<detail::TemporaryFile>(t.directory, t.name, e.nameMax);
  detail::TemporaryFile& temporary = *e.temporary;
  if (!temporary.Create()) FailErrno(e.shown, errno, t.directory);
  const bool replaces = e.delivery == Delivery::Replace;
  const mode_t mode = replaces ? t.info.st_mode & 07777 : detail::OrdinaryMode();
  if (::fchmod(temporary.Fd(), mode) != 0) FailErrno(e.shown, errno, t.directory);
  if (replaces && (t.info.st_uid != ::geteuid() || t.info.st_gid != ::getegid())) {
    // Only the superuser may give a file away; for others the file becomes
    // theirs, as any editor that saves a copy does.
    if (::fchown(temporary.Fd(), t.info.st_uid, t.info.st_gid) == 0)
      ::fchmod(temporary.Fd(), mode);  // chown clears set-id bits
  }
  if (!detail::WriteAll(temporary.Fd(), e.content)) FailErrno(e.shown, errno, t.directory);
  if (::fsync(temporary.Fd()) != 0) FailErrno(e.shown, errno, t.directory);
  if (!temporary.Close()) FailErrno(e.shown, errno, t.directory);
}

// A file with other hard links is written into, so that every name shows
// the new content. The space of the whole content is reserved in it first,
// beyond its end and without changing a byte of it, so that the write cannot
// run out of room half way and leave it truncated.
void Reserve(StagedEntry& e) {
  const detail::Target& t = e.target;
  e.fd = detail::Descriptor(::open(t.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
  if (!e.fd.Open()) FailErrno(e.shown, errno, t.directory);
  if (e.content.empty()) return;
  // Set first: room a failed reservation left allocated is given back too.
  e.reserved = true;
  if (::fallocate(e.fd.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(e.content.size())) != 0) {
    const int error = errno;
    if (error == EOPNOTSUPP || error == ENOSYS)
      Fail(e.shown, Arg(Tr("script",
                           "у файла есть другие жесткие ссылки, а на этом диске нельзя заранее "
                           "выделить место под новое содержимое (система: %1)"),
                        {SystemReason(error)}));
    FailErrno(e.shown, error, t.directory);
  }
}

void Prepare(StagedEntry& e) {
  if (e.PutByRename()) return WriteTemporary(e);
  if (e.delivery == Delivery::InPlace) Reserve(e);
}

// A device, a FIFO or standard output gets its content.
void Deliver(StagedEntry& e) {
  if (e.delivery == Delivery::StandardOutput) {
    if (!detail::WriteAll(STDOUT_FILENO, e.content)) detail::FailStandardOutput(errno);
    return;
  }
  if (!detail::WriteAll(e.fd.Get(), e.content) || !e.fd.Close())
    FailErrno(e.shown, errno, e.target.directory);
}

// The file takes its place: renamed over the target, or written into the
// hard-linked file from its start and cut to the new length.
void PutInPlace(StagedEntry& e) {
  const detail::Target& t = e.target;
  if (e.delivery == Delivery::InPlace) {
    const int fd = e.fd.Get();
    if (!detail::WriteAll(fd, e.content) ||
        ::ftruncate(fd, static_cast<off_t>(e.content.size())) != 0)
      FailErrno(e.shown, errno, t.directory);
    if (::fsync(fd) != 0 && errno != EINVAL) FailErrno(e.shown, errno, t.directory);
    if (!e.fd.Close()) FailErrno(e.shown, errno, t.directory);
    return;
  }
  if (::rename(e.temporary->Path().c_str(), t.path.c_str()) != 0)
    FailErrno(e.shown, errno, t.directory);
  e.temporary->Keep();
}

// A file not written gives back the space reserved beyond its end.
void Release(StagedEntry& e) {
  struct stat info {};
  if (!e.reserved || ::fstat(e.fd.Get(), &info) != 0) return;
  const auto wanted = static_cast<off_t>(e.content.size());
  if (wanted > info.st_size)
    ::fallocate(e.fd.Get(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, info.st_size,
                wanted - info.st_size);
}

// Makes the renames durable. Some file systems refuse to sync a folder;
// the files are in place all the same, so that is not a failure.
void SyncFolders(const std::vector<StagedEntry>& entries) {
  std::set<std::string> folders;
  for (const StagedEntry& e : entries)
    if (e.PutByRename() && e.result.outcome == StagedFiles::Outcome::Written)
      folders.insert(e.target.directory.empty() ? "." : e.target.directory.string());
  for (const std::string& folder : folders) {
    detail::Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Open()) ::fsync(dir.Get());
  }
}

// Runs one step of one file; false, with the file's failure kept, when it
// failed.
template <typename Step>
bool Attempt(StagedEntry& e, Step step) {
  try {
    step(e);
    return true;
  } catch (const WriteError& error) {
    e.result = {StagedFiles::Outcome::Failed, error};
    return false;
  }
}

}  // namespace

StagedFiles::StagedFiles(std::chrono::milliseconds fifoReaderWait)
    : fifoReaderWait_(fifoReaderWait) {}

StagedFiles::~StagedFiles() = default;

void StagedFiles::Add(const std::filesystem::path& folder, std::string name, std::string content) {
  StagedEntry e;
  e.folder = folder;
  e.shown = name;
  e.name = std::move(name);
  e.content = std::move(content);
  entries_.push_back(std::move(e));
}

void StagedFiles::Add(const std::filesystem::path& file, std::string content) {
  StagedEntry e;
  e.standardOutput = file == "-";
  e.folder = file.parent_path();
  e.name = file.filename().string();
  e.shown = file.string();
  e.content = std::move(content);
  entries_.push_back(std::move(e));
}

std::vector<StagedFiles::Result> StagedFiles::Commit() {
  std::vector<StagedEntry> entries = std::exchange(entries_, {});
  // Every target is checked, so that every refusal is reported at once.
  bool failed = false;
  for (StagedEntry& e : entries)
    failed |= !Attempt(e, [this](StagedEntry& x) { Check(x, fifoReaderWait_); });
  // Every content is made ready beside its target; then the streams, whose
  // bytes cannot be taken back, get theirs. Up to here a failure changes
  // no file: the rest is dropped.
  for (StagedEntry& e : entries)
    if (!failed && !e.IsStream()) failed = !Attempt(e, Prepare);
  for (StagedEntry& e : entries) {
    if (failed || !e.IsStream()) continue;
    failed = !Attempt(e, Deliver);
    if (!failed) e.result.outcome = Outcome::Written;
  }
  if (failed) {
    for (StagedEntry& e : entries) Release(e);
  } else {
    // The hard-linked files first, then the renames: each file on its own.
    for (const bool byRename : {false, true})
      for (StagedEntry& e : entries)
        if (!e.IsStream() && e.PutByRename() == byRename && Attempt(e, PutInPlace))
          e.result.outcome = Outcome::Written;
  }
  SyncFolders(entries);
  std::vector<Result> results;
  for (StagedEntry& e : entries) results.push_back(std::move(e.result));
  return results;
}

void WriteToStandardOutput(std::string_view content) {
  if (!detail::WriteAll(STDOUT_FILENO, content)) detail::FailStandardOutput(errno);
}

std::filesystem::path ReachedPath(const std::filesystem::path& file) {
  if (file == "-" || file.filename().empty()) return file;
  detail::Target target;
  detail::Follow(file.parent_path(), file.filename().string(), target);
  return target.path;
}

}  // namespace script
