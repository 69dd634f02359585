#pragma once
// The files of one kvo-razv run, composed before any is written: a run that
// fails changes nothing it was asked to write, and one that succeeds writes
// every file together (script::StagedFiles: all checked and made ready
// before any is put in place) and reports each.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "script/atomic_file.h"

namespace cli {

// Which file of the run.
enum class RunFile { Script, Dxf, Svg, Template, JobSheet };

// A file of the run that was not written, and why.
struct NotWritten {
  enum class Why {
    RunFailed,        // the run failed before writing: none of its files changed
    WriteFailed,      // this file could not be written: `reason` is the writer's
    OtherFileFailed,  // another file could not be written first: this one is unchanged
  };
  Why why = Why::RunFailed;
  std::string file;    // as named on the command line (the script: its name)
  std::string reason;  // in the user's language
};

// A file dropped because the run failed.
NotWritten RunFailed(std::string file);

class FileStage {
 public:
  // A composed file for `folder`/`name` (the script: failures name `name`),
  // or for the path `name` when `folder` is empty ("-": standard output).
  void Add(RunFile file, std::filesystem::path folder, std::string name, std::string bytes);
  // The files of `other`, after those added here.
  void Append(FileStage&& other);

  // What became of one file.
  struct Outcome {
    RunFile file;
    std::string name;
    script::StagedFiles::Result result;
  };
  // Writes every file together; one outcome each, in the order added.
  std::vector<Outcome> WriteAll();
  // Writes none; the names of the files dropped.
  std::vector<std::string> Discard();

 private:
  struct Entry {
    RunFile file;
    std::filesystem::path folder;
    std::string name;
    std::string bytes;
  };
  std::vector<Entry> entries_;
};

// Where a run reports one of its files: the name kept once it is written
// (or the script's flag), and where the writer's message goes.
struct FileSlot {
  RunFile file = RunFile::Script;
  std::optional<std::string>* written = nullptr;
  bool* flag = nullptr;
  std::vector<std::string>* errors = nullptr;
  std::optional<std::string>* error = nullptr;  // the script's one message
};

// What became of the files a run did not write.
struct Settled {
  std::vector<NotWritten> notWritten;
  // Standard output or a FIFO broke off while written (a reader gone):
  // an input/output failure, exit status 6.
  bool streamBroken = false;
};

// Writes the stage when `go`, otherwise drops it. A slot whose file was not
// written loses its name (or flag), with the writer's message where writing
// failed.
Settled Settle(FileStage& stage, bool go, const std::vector<FileSlot>& slots);

// The JSON's "not_written": [{"file", "reason"}, ...].
nlohmann::ordered_json NotWrittenJson(const std::vector<NotWritten>& files);

// The lines of the report that name the files not written because the run
// or another file failed (a file that failed itself has its own message);
// none when there are none.
std::vector<std::string> NotWrittenLines(const std::vector<NotWritten>& files);

}  // namespace cli
