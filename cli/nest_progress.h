#pragma once
// kvo-razv's progress line while a sheet fit nests, on standard error when
// that is a terminal (a file or pipe gets nothing: its bytes stay those of
// the report).

#include <functional>

#include "nest/nest.h"

namespace cli {

// The callback for the request's nestProgress: it rewrites one line on the
// terminal; empty when standard error is no terminal.
std::function<bool(const nest::Progress&)> TerminalProgress();

// Clears the progress line, if one was written.
void EndTerminalProgress();

}  // namespace cli
