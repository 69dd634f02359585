/*
 * Turns UTF-8 into text for DXF and XML output, and numbers into fixed-point text. Both text
 * conversions take one code point at a time off the front of their view through the same decoder,
 * then choose the output from its value. The decoder removes at least one byte per call, even from
 * invalid input, which is what ends their loops.
 */
#include "export/text_encoding.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace exporter {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point from the front of `text` and removes its bytes.
// Overlong forms, surrogates and values beyond U+10FFFF are invalid.
char32_t NextCodePoint(std::string_view& text) {
  // The view must not be empty, which both callers' loops ensure. The cast matters where char is
  // signed: bytes from 0x80 up would otherwise compare as negative.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  char32_t value = 0;
  // The smallest value that needs the sequence's length; anything below it is an overlong form. C0
  // 80 decodes to 0, less than 0x80, and is rejected.
  char32_t least = 0;
  if (lead < 0x80) {
    text.remove_prefix(1);
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    text.remove_prefix(1);
    return kReplacement;
  }
  for (size_t i = 1; i < length; ++i) {
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) {
      // Only the bytes before the offending one are dropped, since that one may start a valid
      // character: E2 82 41 gives one U+FFFD and then "A".
      text.remove_prefix(i);
      return kReplacement;
    }
    // Each continuation byte adds six bits: D0 96 starts as 0x10 and becomes 0x400 | 0x16 = 0x416.
    value = (value << 6) | (byte(i) & 0x3F);
  }
  text.remove_prefix(length);
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return kReplacement;
  return value;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

// The Windows-1251 byte of a code point the texts use, or 0.
unsigned char Windows1251(char32_t c) {
  // The 64 letters from А to я are contiguous in both encodings, so an offset is enough: 0x416
  // becomes 0xC6.
  if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
  switch (c) {
    case 0x0401:  // Ё
      return 0xA8;
    case 0x0451:  // ё
      return 0xB8;
    case 0x00B0:  // degree sign
      return 0xB0;
    case 0x2116:  // number sign
      return 0xB9;
  }
  return 0;
}

}  // namespace

std::string DxfCodePageText(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const char32_t c = NextCodePoint(utf8);
    // Controls are tested before ASCII, because they are below 0x80 too and would otherwise pass
    // through as line breaks or tabs.
    if (IsControl(c)) {
      out += ' ';
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const unsigned char byte = Windows1251(c); byte != 0) {
      out += static_cast<char>(byte);
    } else if (c <= 0xFFFF) {
      char escape[16];
      // The value is at most 0xFFFF, so the escape has exactly four digits and fits the buffer.
      // U+FFFD from invalid bytes also comes this way.
      std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      out += "\\U+FFFD";  // DXF escapes reach only the basic plane
    }
  }
  return out;
}

std::string XmlText(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const char32_t c = NextCodePoint(utf8);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // XML 1.0 does not allow U+FFFE and U+FFFF even as references, so they become spaces like
        // the controls.
        if (IsControl(c) || c == 0xFFFE || c == 0xFFFF) {
          out += ' ';
        } else {
          AppendUtf8(out, c);
        }
    }
  }
  return out;
}

std::string Decimal(double value, int decimals) {
  // Holds a sign, the 309 integer digits of the largest double, the point and up to 89 decimals;
  // callers must keep `decimals` within that.
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  std::string out(text, result.ptr);
  // A small negative value can round to zero: -0.0004 with 3 decimals gives "-0.000" and loses its
  // sign, while "-0.010" contains a 1 and keeps it.
  if (!out.empty() && out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos)
    out.erase(0, 1);
  return out;
}

}  // namespace exporter
