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
// reason: a common one in words ("папка не найдена", "нет доступа" ...),
// otherwise the system's own text with the folder the file was to go into.
// The error box shows it as it is.
class WriteError : public calc::CommandError {
 public:
  using calc::CommandError::CommandError;
  std::string BoxText() const override { return Message(); }
};

// Writes `content` as `folder`/`name`: into a temporary file in the same
// folder, then renamed over the target, which keeps its mode (and its owner
// where the process may set it). An existing read-only file is left as it is
// and reported. A symbolic link stays a link: the file it points to is
// replaced in its own folder. A device, FIFO or socket is written to, never
// replaced. A regular file with other hard links is written in place, so that
// every name shows the new content: complete in memory first, but not
// atomic. Throws WriteError; nothing of a failed attempt is left behind.
void WriteFileAtomically(const std::filesystem::path& folder, std::string_view name,
                         std::string_view content);
// Standard output, for a file named "-". Throws WriteError.
void WriteToStandardOutput(std::string_view content);

// The same for a path: its folder and its file name; "-" alone is standard
// output. Failures name the path as given.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// The failure of one file in the writer's words: "Не удалось записать файл
// \"NAME\":" and the reason on the next line (a CR).
WriteError CannotWrite(std::string_view name, std::string_view reason);
// A path is named as given.
WriteError CannotWrite(const std::filesystem::path& file, std::string_view reason);

}  // namespace script
