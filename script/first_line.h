#pragma once
// The first line of the settings file taken one byte at a time, for the
// readers of each platform (settings_posix.cpp, settings_windows.cpp) and
// FirstLineValue.

#include <cstddef>
#include <string>
#include <utility>

namespace script::detail {

inline constexpr std::size_t kMaxValueBytes = 6;
inline constexpr char kLineFeed = '\n';
inline constexpr char kCarriageReturn = '\r';
inline constexpr char kEndOfFile = 26;  // Ctrl-Z

// Takes the first line's bytes one at a time and says when the value is
// complete. A CR is held back until the next byte shows whether it ends the
// line (CR LF) or is a lone CR, which is dropped.
class FirstLineScanner {
 public:
  // Returns true once the value is complete; no further bytes are needed.
  bool Feed(char byte) {
    if (pendingCr_) {
      pendingCr_ = false;
      if (byte == kLineFeed) return Finish();
      // The lone CR is dropped; the byte after it is taken as usual.
    }
    if (byte == kLineFeed || byte == kEndOfFile) return Finish();
    if (byte == kCarriageReturn) {
      pendingCr_ = true;
      return false;
    }
    value_.push_back(byte);
    if (value_.size() >= kMaxValueBytes) return Finish();
    return false;
  }

  bool Done() const { return done_; }

  // The end of the data also ends the value; a CR held back is dropped.
  std::string Take() && { return std::move(value_); }

 private:
  bool Finish() {
    done_ = true;
    return true;
  }

  std::string value_;
  bool pendingCr_ = false;
  bool done_ = false;
};

}  // namespace script::detail
