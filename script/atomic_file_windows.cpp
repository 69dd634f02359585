// The writer on Windows. Each file's whole content goes into a temporary
// file in the target's folder, flushed to the disk, and then takes the
// target's name in one step: ReplaceFileW over an existing file (which
// keeps the file's attributes and permissions, as the mode is kept on
// Linux), MoveFileExW for a new one. A read-only file is kept and reported
// in the same words as on Linux. Symbolic links, hard links, devices and
// FIFOs are Linux matters: a link is replaced as a file here.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <memory>
#include <utility>

#include "calc/text.h"
#include "script/atomic_file.h"
#include "script/utf8_path.h"
#include "script/write_target_windows.h"

namespace script {

using calc::text::Tr;

namespace detail {

// How a target takes its content.
enum class Delivery {
  Create,          // a new file: a temporary file moved to its name
  Replace,         // an existing file: replaced by a temporary file
  StandardOutput,  // "-"
};

struct StagedEntry {
  std::filesystem::path folder;  // as given (empty: the working folder)
  std::string name;              // in `folder`
  std::string shown;             // the file in messages
  std::string content;
  bool standardOutput = false;

  std::filesystem::path path;  // folder / name
  Delivery delivery = Delivery::Create;
  DWORD attributes = 0;  // of the file replaced
  std::unique_ptr<TemporaryFile> temporary;
  StagedFiles::Result result;
};

}  // namespace detail

namespace {

using detail::Delivery;
using detail::Fail;
using detail::FailErrno;
using detail::FailWindows;
using detail::StagedEntry;

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The folder is there and is a folder.
void CheckFolder(const StagedEntry& e) {
  const std::filesystem::path folder = e.folder.empty() ? std::filesystem::path(".") : e.folder;
  const DWORD attributes = ::GetFileAttributesW(folder.wstring().c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) FailWindows(e.shown, ::GetLastError(), e.folder);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) FailErrno(e.shown, ENOTDIR, e.folder);
}

// Whether the target can take its file, changing nothing.
void Check(StagedEntry& e) {
  if (e.standardOutput) {
    e.delivery = Delivery::StandardOutput;
    if (::_get_osfhandle(1) == -1) detail::FailStandardOutput(EBADF);
    return;
  }
  if (!IsPlainName(e.name)) Fail(e.shown, Tr("script", "недопустимое имя файла"));
  if (Utf8Path(e.name).wstring().size() > detail::kMaxNameUnits) FailErrno(e.shown, ENAMETOOLONG);
  e.path = e.folder / Utf8Path(e.name);
  CheckFolder(e);
  const DWORD attributes = ::GetFileAttributesW(e.path.wstring().c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) FailWindows(e.shown, error, e.folder);
    e.delivery = Delivery::Create;
    return;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) FailErrno(e.shown, EISDIR);
  // A file the user has made read-only is kept.
  if (attributes & FILE_ATTRIBUTE_READONLY) Fail(e.shown, Tr("script", "файл защищен от записи"));
  // A file another program holds open without letting it be deleted (a CAD
  // program with the drawing open) cannot be replaced: said now, before
  // anything is written, rather than by the replacement at the end.
  const HANDLE probe = ::CreateFileW(e.path.wstring().c_str(), DELETE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (probe == INVALID_HANDLE_VALUE) FailWindows(e.shown, ::GetLastError(), e.folder);
  ::CloseHandle(probe);
  e.attributes = attributes;
  e.delivery = Delivery::Replace;
}

// The whole content into a temporary file beside the target, on the disk
// before it takes the target's name.
void Prepare(StagedEntry& e) {
  if (e.delivery == Delivery::StandardOutput) return;
  e.temporary = std::make_unique<detail::TemporaryFile>(e.folder, e.name);
  detail::TemporaryFile& temporary = *e.temporary;
  if (!temporary.Create()) FailWindows(e.shown, ::GetLastError(), e.folder);
  if (!detail::WriteAll(temporary.Get(), e.content) || !::FlushFileBuffers(temporary.Get()) ||
      !temporary.Close())
    FailWindows(e.shown, ::GetLastError(), e.folder);
}

// The temporary file takes the target's name. ReplaceFileW can refuse where
// a plain move works (a file system without its support, a target that
// changed since the check); the move replaces it just as atomically.
void PutInPlace(StagedEntry& e) {
  if (e.delivery == Delivery::StandardOutput) {
    if (!detail::WriteAll(1, e.content)) detail::FailStandardOutput(errno);
    return;
  }
  const std::wstring target = e.path.wstring();
  const std::wstring temporary = e.temporary->Path().wstring();
  const bool replaced = e.delivery == Delivery::Replace &&
                        ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
  if (!replaced && !::MoveFileExW(temporary.c_str(), target.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    FailWindows(e.shown, ::GetLastError(), e.folder);
  e.temporary->Keep();
  // The replaced file's attributes (hidden, archive ...), which the move
  // does not carry over and not every ReplaceFileW keeps.
  if (e.delivery == Delivery::Replace && ::GetFileAttributesW(target.c_str()) != e.attributes)
    ::SetFileAttributesW(target.c_str(), e.attributes);
}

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
  // Every target is checked, so that every refusal is reported at once;
  // then every content is made ready beside its target. Up to here a
  // failure changes no file: the rest is dropped.
  bool failed = false;
  for (StagedEntry& e : entries) failed |= !Attempt(e, Check);
  for (StagedEntry& e : entries)
    if (!failed) failed = !Attempt(e, Prepare);
  // Standard output first, whose bytes cannot be taken back, then each
  // file on its own.
  for (const bool toOutput : {true, false})
    for (StagedEntry& e : entries)
      if (!failed && (e.delivery == Delivery::StandardOutput) == toOutput) {
        if (Attempt(e, PutInPlace))
          e.result.outcome = Outcome::Written;
        else if (toOutput)
          failed = true;
      }
  std::vector<Result> results;
  for (StagedEntry& e : entries) results.push_back(std::move(e.result));
  return results;
}

void WriteToStandardOutput(std::string_view content) {
  if (!detail::WriteAll(1, content)) detail::FailStandardOutput(errno);
}

std::filesystem::path ReachedPath(const std::filesystem::path& file) { return file; }

}  // namespace script
