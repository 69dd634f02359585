#pragma once
// The one writer of every file the programs make (script, DXF, SVG, PDF):
// complete or not at all, a failure reported with the file's name and the
// reason, never a truncated file in place of a good one. One file at a time
// (the windows), or the files of a run together, all of them or none
// (kvo-razv).

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/errors.h"

namespace script {

namespace detail {
struct StagedEntry;
}  // namespace detail

// What failed: a file that could not be made or replaced, or a stream
// (standard output, a FIFO) that broke off while it was being written.
enum class WriteFailure { File, Stream };

// A file that could not be written. The message names the file and the
// reason: a common one in words ("папка не найдена", "нет доступа" ...),
// otherwise the system's own text with the folder the file was to go into.
// The error box shows it as it is.
class WriteError : public calc::CommandError {
 public:
  WriteError(std::string file, std::string reason, WriteFailure kind = WriteFailure::File);
  std::string BoxText() const override { return Message(); }

  const std::string& File() const { return file_; }      // as given
  const std::string& Reason() const { return reason_; }  // the second line
  WriteFailure Kind() const { return kind_; }

 private:
  std::string file_;
  std::string reason_;
  WriteFailure kind_;
};

// Writes `content` as `folder`/`name`: into a temporary file in the same
// folder, then renamed over the target, which keeps its mode (and its owner
// where the process may set it). An existing read-only file is left as it is
// and reported. A symbolic link stays a link: the file it points to is
// replaced in its own folder. A device or FIFO is written to, never
// replaced; a FIFO waits a few seconds for a reader and is refused without
// one; a socket is refused. A regular file with other hard links is written
// in place, so that every name shows the new content, once the space for the
// whole content is reserved in it (refused where the file system cannot
// reserve it): complete in memory first, but not atomic. Throws WriteError;
// nothing of a failed attempt is left behind.
void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name,
                         std::string_view content);
// Standard output, for a file named "-". Throws WriteError.
void WriteToStandardOutput(std::string_view content);

// The same for a path: its folder and its file name; "-" alone is standard
// output. Failures name the path as given.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// The failure of one file in the writer's words: "Не удалось записать файл
// \"NAME\":" and the reason on the next line (a CR).
WriteError CannotWrite(std::string_view name, std::string_view reason,
                       WriteFailure kind = WriteFailure::File);
// A path is named as given.
WriteError CannotWrite(const std::filesystem::path& file, std::string_view reason);

// How long a FIFO is given to find a reader before it is refused.
inline constexpr std::chrono::milliseconds kFifoReaderWait{3000};

// The files of one run, written together: every target is checked first
// (its folder, its name's length, a read-only file, a folder of that name, a
// FIFO without a reader), then every content is written beside its target
// (a hard-linked target gets its space reserved), then devices, FIFOs and
// standard output get theirs, and only then is each file put in place. A
// failure before that last step changes no file; what can still fail while
// the files are put in place is the system refusing a rename or the medium
// failing, and then the files already in place stay.
class StagedFiles {
 public:
  enum class Outcome {
    Written,  // in place
    Failed,   // `error` says why
    Dropped,  // not written because another file of the set failed first
  };
  struct Result {
    Outcome outcome = Outcome::Dropped;
    std::optional<WriteError> error;
  };

  explicit StagedFiles(std::chrono::milliseconds fifoReaderWait = kFifoReaderWait);
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;
  ~StagedFiles();

  // `folder`/`name`, named `name` in messages, as WriteFileAtomically.
  void Add(const std::filesystem::path& folder, std::string name, std::string content);
  // A path, named as given; "-" is standard output.
  void Add(const std::filesystem::path& file, std::string content);

  // Writes every file added; one result each, in the order added. The set is
  // empty afterwards.
  std::vector<Result> Commit();

 private:
  std::vector<detail::StagedEntry> entries_;
  std::chrono::milliseconds fifoReaderWait_;
};

// The path a write of `file` reaches: symbolic links followed as the writer
// follows them (a dangling link gives the path it names), the path as given
// where it cannot be followed. For telling whether two paths are one file.
std::filesystem::path ReachedPath(const std::filesystem::path& file);

}  // namespace script
