#pragma once
// The lines of kvo-razv's batch input, read with bounded memory: a line of
// any length keeps at most what a case can use, and the rest of it is
// counted and passed over, so that a line of a gigabyte costs no more
// memory than one of a megabyte.

#include <cstddef>
#include <iosfwd>
#include <string>

namespace cli {

struct BatchLine {
  // The line without its LF; only its start when it is longer than a batch
  // line may be (see `whole`).
  std::string text;
  // The line's length in bytes without its LF and one trailing CR, as
  // SplitBatchLine counts it, also when only its start was kept.
  std::size_t length = 0;
  // The whole line is in `text`.
  bool whole = true;
};

// Reads the next line (LF-terminated, or the last one without LF) into
// `line`: false when the input holds no more. A line of more than
// kMaxBatchLine bytes and a CR is kept only in part (whole = false). A read
// error sets badbit of `in`, as std::getline does.
bool ReadBatchLine(std::istream& in, BatchLine& line);

}  // namespace cli
