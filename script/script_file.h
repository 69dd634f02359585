#pragma once
// Writing the script file so that a failure is reported and never leaves a
// truncated file in place of a good one.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace script {

// A script that could not be written. what() is the user's message: it names
// the file and the reason.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `content` as `folder`/`name`: into a temporary file in the same
// folder, then renamed over the target. An existing writable file is
// replaced; an existing read-only file is left as it is and reported.
// Throws WriteError; nothing of the attempt is left behind.
void WriteScriptFile(const std::filesystem::path& folder, std::string_view name,
                     std::string_view content);

}  // namespace script
