/*
 * Holds the composed files of a run in memory and settles them in one step: either every entry
 * goes to script::StagedFiles and is committed together, or all are dropped. Settle makes that
 * choice, clears the caller's slots for files that were not written and collects the reasons,
 * which NotWrittenJson and NotWrittenLines turn into output. WriteAll and Discard leave the stage
 * empty, so a second call finds nothing to do.
 */
#include "cli/file_stage.h"

#include <utility>

#include "calc/text.h"
#include "script/utf8_path.h"

namespace cli {

using calc::text::Arg;
using calc::text::Tr;

NotWritten RunFailed(std::string file) {
  return {NotWritten::Why::RunFailed, std::move(file),
          Tr("cli", "запуск не удался; файл не изменен")};
}

void FileStage::Add(RunFile file, std::filesystem::path folder, std::string name,
                    std::string bytes) {
  entries_.push_back({file, std::move(folder), std::move(name), std::move(bytes)});
}

void FileStage::Append(FileStage&& other) {
  for (Entry& e : other.entries_) entries_.push_back(std::move(e));
  other.entries_.clear();
}

std::vector<FileStage::Outcome> FileStage::WriteAll() {
  script::StagedFiles files;
  for (Entry& e : entries_) {
    // An empty folder means that the name is the whole path. The bytes are moved out, but the name
    // is left in the entry because its outcome still needs it.
    if (e.folder.empty())
      files.Add(script::Utf8Path(e.name), std::move(e.bytes));
    else
      files.Add(e.folder, e.name, std::move(e.bytes));
  }
  // Results are matched to entries by index below, so files have to be added in the order of
  // entries_.
  std::vector<script::StagedFiles::Result> results = files.Commit();
  std::vector<Outcome> outcomes;
  for (size_t i = 0; i < entries_.size(); ++i)
    outcomes.push_back({entries_[i].file, std::move(entries_[i].name), std::move(results[i])});
  entries_.clear();
  return outcomes;
}

std::vector<std::string> FileStage::Discard() {
  std::vector<std::string> names;
  for (const Entry& e : entries_) names.push_back(e.name);
  entries_.clear();
  return names;
}

Settled Settle(FileStage& stage, bool go, const std::vector<FileSlot>& slots) {
  const auto clear = [](const FileSlot& slot) {
    if (slot.written) slot.written->reset();
    if (slot.flag) *slot.flag = false;
  };
  Settled settled;
  if (!go) {
    // Every slot is cleared here, including one whose file never reached the stage.
    for (const FileSlot& slot : slots) clear(slot);
    for (std::string& name : stage.Discard()) settled.notWritten.push_back(RunFailed(name));
    return settled;
  }
  using script::StagedFiles;
  for (FileStage::Outcome& o : stage.WriteAll()) {
    if (o.result.outcome == StagedFiles::Outcome::Written) continue;
    const std::optional<script::WriteError>& error = o.result.error;
    for (const FileSlot& slot : slots) {
      if (slot.file != o.file) continue;
      clear(slot);
      // Without an error this file was held back by another one: its slot loses the name but gets
      // no message.
      if (!error) continue;
      if (slot.errors) slot.errors->push_back(error->BoxText());
      if (slot.error) *slot.error = error->BoxText();
    }
    if (error) {
      settled.notWritten.push_back({NotWritten::Why::WriteFailed, o.name, error->Reason()});
      // Accumulated with |=, so a later file that fails for another reason does not reset it.
      settled.streamBroken |= error->Kind() == script::WriteFailure::Stream;
    } else {
      settled.notWritten.push_back(
          {NotWritten::Why::OtherFileFailed, o.name,
           Tr("cli", "не удалось записать другой файл запуска; этот файл не изменен")});
    }
  }
  return settled;
}

nlohmann::ordered_json NotWrittenJson(const std::vector<NotWritten>& files) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const NotWritten& f : files) list.push_back({{"file", f.file}, {"reason", f.reason}});
  return list;
}

std::vector<std::string> NotWrittenLines(const std::vector<NotWritten>& files) {
  // The names are a list, not words of the sentence: joined before it.
  const auto list = [&files](NotWritten::Why why) {
    std::string names;
    // Two names come out as "a.dxf, b.svg"; with no match the string stays empty and the caller
    // adds no line.
    for (const NotWritten& f : files)
      if (f.why == why) names += (names.empty() ? "" : ", ") + f.file;
    return names;
  };
  std::vector<std::string> lines;
  if (const std::string names = list(NotWritten::Why::RunFailed); !names.empty())
    lines.push_back(
        Arg(Tr("cli", "Файлы не записаны, так как запуск не удался (ничего не изменено): %1"),
            {names}));
  if (const std::string names = list(NotWritten::Why::OtherFileFailed); !names.empty())
    lines.push_back(Arg(Tr("cli",
                           "Файлы не записаны, так как не удалось записать другой файл запуска "
                           "(они не изменены): %1"),
                        {names}));
  return lines;
}

}  // namespace cli
