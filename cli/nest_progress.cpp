#include "cli/nest_progress.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace cli {

namespace {

// Whether a line stands on the terminal to be cleared.
std::atomic<bool> written{false};

void WriteAll(const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, p, left);
    if (n <= 0) return;  // a progress line is no output: a failed write is let go
    p += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace

std::function<bool(const nest::Progress&)> TerminalProgress() {
  if (::isatty(STDERR_FILENO) != 1) return {};
  return [](const nest::Progress& p) {
    char line[128];
    std::snprintf(line, sizeof line, "\r\033[Knesting: %d orders tried, best %d sheets, %3.0f %%",
                  p.trials, p.bestSheets, 100.0 * p.fraction);
    WriteAll(line);
    written = true;
    return true;
  };
}

void EndTerminalProgress() {
  if (!written.exchange(false)) return;
  WriteAll("\r\033[K");
}

}  // namespace cli
