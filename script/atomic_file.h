#pragma once
// The one writer of every file the programs make (script, DXF, SVG, PDF):
// complete or not at all, a failure reported with the file's name and the
// reason, never a truncated file in place of a good one.

#include <filesystem>
#include <string>
#include <string_view>

#include "calc/errors.h"

namespace script {

// A file that could not be written. The message names the file and the
// reason, and the error box shows it as it is.
class WriteError : public calc::CommandError {
 public:
  using calc::CommandError::CommandError;
  std::string BoxText() const override { return Message(); }
};

// Writes `content` as `folder`/`name`: into a temporary file in the same
// folder, then renamed over the target. An existing writable file is
// replaced; an existing read-only file is left as it is and reported.
// Throws WriteError; nothing of the attempt is left behind.
void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name,
                         std::string_view content);
// The same for a path: its folder and its file name.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// The failure of one file in the writer's words: "Не удалось записать файл
// \"NAME\":" and the reason on the next line (a CR).
WriteError CannotWrite(std::string_view name, std::string_view reason);
WriteError CannotWrite(const std::filesystem::path& file, std::string_view reason);

}  // namespace script
