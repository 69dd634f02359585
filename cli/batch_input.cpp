#include "cli/batch_input.h"

#include <istream>
#include <streambuf>

#include "cli/cli.h"

namespace cli {

namespace {

// The longest line SplitBatchLine takes: kMaxBatchLine bytes and a CR. A
// longer one is refused by its length, which is all that is left to know.
constexpr std::size_t kKept = kMaxBatchLine + 1;

}  // namespace

bool ReadBatchLine(std::istream& in, BatchLine& line) {
  line.text.clear();
  line.length = 0;
  line.whole = true;
  const std::istream::sentry ready(in, true);
  if (!ready) return false;
  std::streambuf& buffer = *in.rdbuf();
  std::size_t bytes = 0;  // of the line, without its LF
  bool any = false, lastIsCr = false;
  try {
    for (;;) {
      const std::streambuf::int_type c = buffer.sbumpc();
      if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
        in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
        break;
      }
      any = true;
      const char byte = std::streambuf::traits_type::to_char_type(c);
      if (byte == '\n') break;
      if (bytes < kKept) line.text.push_back(byte);
      ++bytes;
      lastIsCr = byte == '\r';
    }
  } catch (...) {
    // The stream buffer's read error, as std::getline reports it.
    in.setstate(std::ios::badbit);
    return false;
  }
  line.whole = bytes <= kKept;
  line.length = lastIsCr ? bytes - 1 : bytes;
  return any;
}

}  // namespace cli
