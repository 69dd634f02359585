// What the writer does the same way on every platform: its error, and one
// file written as a set of its own.
#include <utility>

#include "calc/text.h"
#include "script/atomic_file.h"

namespace script {

using calc::text::Arg;
using calc::text::Tr;

WriteError::WriteError(std::string file, std::string reason, WriteFailure kind)
    : calc::CommandError(Arg(Tr("script", "Не удалось записать файл \"%1\":\r%2"), {file, reason})),
      file_(std::move(file)),
      reason_(std::move(reason)),
      kind_(kind) {}

WriteError CannotWrite(std::string_view name, std::string_view reason, WriteFailure kind) {
  return WriteError(std::string(name), std::string(reason), kind);
}

WriteError CannotWrite(const std::filesystem::path& file, std::string_view reason) {
  return CannotWrite(std::string_view(file.string()), reason);
}

namespace {

// One file through a set of its own: its failure is thrown.
void CommitOne(StagedFiles& files) {
  for (StagedFiles::Result& r : files.Commit())
    if (r.error) throw std::move(*r.error);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name,
                         std::string_view content) {
  StagedFiles files;
  files.Add(folder, std::string(name), std::string(content));
  CommitOne(files);
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  StagedFiles files;
  files.Add(file, std::string(content));
  CommitOne(files);
}

}  // namespace script
