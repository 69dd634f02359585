#pragma once
// Text conversions of the writers: UTF-8 into DXF's \U+XXXX escapes and into
// XML character data, and numbers into locale-independent text.

#include <string>
#include <string_view>

namespace exporter {

// ASCII stays as it is; every other code point becomes \U+XXXX, which DXF
// readers of every code page decode. Bytes that are no UTF-8 become U+FFFD;
// control characters become spaces, so the text stays on one line.
std::string DxfUnicode(std::string_view utf8);

// UTF-8 with &, <, >, " and ' escaped, control characters as spaces and
// invalid bytes as U+FFFD, so the document is always well-formed.
std::string XmlText(std::string_view utf8);

// A number with exactly `decimals` decimals, never "-0.000", independent of
// the process's locale (the window sets one from the environment).
std::string Decimal(double value, int decimals);

}  // namespace exporter
