// kvo-razv's JSON text: one object a line, written as the JSON library
// writes it, without its per-byte decoding of long ASCII strings.

#include <string>
#include <string_view>

#include "cli/cli.h"

namespace cli {

std::string DumpByLibrary(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// A string of ASCII bytes as the library escapes it: quote, backslash and
// the control characters; everything else as it is.
void AppendAsciiString(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t plain = 0;  // start of the run of bytes copied as they are
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plain, i - plain);
    plain = i + 1;
    out += '\\';
    switch (c) {
      case '"':
      case '\\':
        out += static_cast<char>(c);
        break;
      case '\b':
        out += 'b';
        break;
      case '\t':
        out += 't';
        break;
      case '\n':
        out += 'n';
        break;
      case '\f':
        out += 'f';
        break;
      case '\r':
        out += 'r';
        break;
      default:
        out += "u00";
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(text, plain, text.size() - plain);
  out += '"';
}

bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

void AppendString(const std::string& text, std::string& out) {
  // Bytes above ASCII may be invalid UTF-8, which the library replaces by its
  // own rules: such strings are left to it.
  if (IsAscii(text))
    AppendAsciiString(text, out);
  else
    out += DumpByLibrary(text);
}

// The same text as DumpByLibrary, without the library's per-byte UTF-8
// decoding of long ASCII strings (the script text is most of each object).
void AppendValue(const nlohmann::ordered_json& value, std::string& out) {
  if (value.is_object()) {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : value.items()) {
      if (!first) out += ',';
      first = false;
      AppendString(key, out);
      out += ':';
      AppendValue(item, out);
    }
    out += '}';
  } else if (value.is_array()) {
    out += '[';
    bool first = true;
    for (const auto& item : value) {
      if (!first) out += ',';
      first = false;
      AppendValue(item, out);
    }
    out += ']';
  } else if (value.is_string()) {
    AppendString(value.get_ref<const std::string&>(), out);
  } else {
    out += DumpByLibrary(value);
  }
}

}  // namespace

std::string Dump(const nlohmann::ordered_json& object) {
  std::string out;
  out.reserve(4096);
  AppendValue(object, out);
  return out;
}

}  // namespace cli
