#include "cli/file_stage.h"

#include "calc/errors.h"
#include "script/atomic_file.h"

namespace cli {

void FileStage::Add(RunFile file, std::filesystem::path folder, std::string name,
                    std::string bytes) {
  entries_.push_back({file, std::move(folder), std::move(name), std::move(bytes)});
}

void FileStage::Append(FileStage&& other) {
  for (Entry& e : other.entries_) entries_.push_back(std::move(e));
  other.entries_.clear();
}

std::vector<std::pair<RunFile, std::string>> FileStage::WriteAll() {
  std::vector<std::pair<RunFile, std::string>> failures;
  for (const Entry& e : entries_) {
    try {
      if (e.folder.empty())
        script::WriteFileAtomically(std::filesystem::path(e.name), e.bytes);
      else
        script::WriteFileAtomically(e.folder, e.name, e.bytes);
    } catch (const calc::CommandError& error) {
      failures.emplace_back(e.file, error.BoxText());
    }
  }
  entries_.clear();
  return failures;
}

std::vector<std::string> FileStage::Discard() {
  std::vector<std::string> names;
  for (const Entry& e : entries_) names.push_back(e.name);
  entries_.clear();
  return names;
}

std::vector<std::string> Settle(FileStage& stage, bool go, const std::vector<FileSlot>& slots) {
  const auto clear = [](const FileSlot& slot) {
    if (slot.written) slot.written->reset();
    if (slot.flag) *slot.flag = false;
  };
  if (!go) {
    for (const FileSlot& slot : slots) clear(slot);
    return stage.Discard();
  }
  for (const auto& [file, message] : stage.WriteAll()) {
    for (const FileSlot& slot : slots) {
      if (slot.file != file) continue;
      clear(slot);
      if (slot.errors) slot.errors->push_back(message);
      if (slot.error) *slot.error = message;
    }
  }
  return {};
}

}  // namespace cli
