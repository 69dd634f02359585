#pragma once
// The reasons of the writer's failures in its words, the same on every
// platform: the system's error as an errno value (Windows' errors are
// translated to those first), worded through the catalogue.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "script/atomic_file.h"

namespace script::detail {

// The reason of a failure in the user's language where the cause is a
// common one, and otherwise the system's own text with the folder the file
// was to go into (`folder`, when known).
std::string Reason(int error, const std::optional<std::filesystem::path>& folder);
// A reason not worded here: the system's own text, with the folder when known.
std::string SystemFailure(std::string_view systemText,
                          const std::optional<std::filesystem::path>& folder);

[[noreturn]] void Fail(std::string_view shown, std::string_view reason,
                       WriteFailure kind = WriteFailure::File);
[[noreturn]] void FailErrno(std::string_view shown, int error,
                            const std::optional<std::filesystem::path>& folder = std::nullopt);
// A failure of standard output ("-"): a closed one, a reader gone.
[[noreturn]] void FailStandardOutput(int error);

}  // namespace script::detail
