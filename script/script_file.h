#pragma once
// Writing the script file so that a failure is reported and never leaves a
// truncated file in place of a good one.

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
void WriteScriptFile(const std::filesystem::path& folder, std::string_view name,
                     std::string_view content);

}  // namespace script
