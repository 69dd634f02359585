#pragma once
// The files of one kvo-razv run, composed before any is written: a run that
// fails changes nothing it was asked to write, and one that succeeds writes
// every file and reports each.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cli {

// Which file of the run.
enum class RunFile { Script, Dxf, Svg, Template, JobSheet };

class FileStage {
 public:
  // A composed file for `folder`/`name` (the script: failures name `name`),
  // or for the path `name` when `folder` is empty ("-": standard output).
  void Add(RunFile file, std::filesystem::path folder, std::string name, std::string bytes);
  // The files of `other`, after those added here.
  void Append(FileStage&& other);

  // Writes every file in the order added; the writer's message of each file
  // that could not be written.
  std::vector<std::pair<RunFile, std::string>> WriteAll();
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

// Writes the stage when `go`, otherwise drops it. A slot whose file was not
// written loses its name (or flag), with the writer's message where writing
// failed. Returns the names of the files dropped.
std::vector<std::string> Settle(FileStage& stage, bool go, const std::vector<FileSlot>& slots);

}  // namespace cli
