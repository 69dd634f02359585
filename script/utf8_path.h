#pragma once
// A path from UTF-8 text, the programs' encoding of every name they are
// given (the command line, the save dialog). A path must not be made from
// a std::string directly: on Windows the C++ library reads a narrow string
// in the C runtime's code page rather than as UTF-8 (while path::string()
// gives UTF-8 back), so a Cyrillic folder would become another name. The
// UTF-8 type says what the bytes are, on every platform.

#include <filesystem>
#include <string>
#include <string_view>

namespace script {

inline std::filesystem::path Utf8Path(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

}  // namespace script
