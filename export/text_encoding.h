#pragma once
// Text conversions of the writers: UTF-8 into DXF's \U+XXXX escapes and into
// XML character data, and numbers into locale-independent text.

#include <string>
#include <string_view>

namespace exporter {

// The DXF's code page: Windows-1251, which CAD programs in Russian read and
// write. A DXF of AutoCAD 2000 stores text in the code page its header names.
inline constexpr const char* kDxfCodePage = "ANSI_1251";

// UTF-8 to the DXF's text: ASCII as it is, Cyrillic letters, the degree sign
// and the number sign as their Windows-1251 bytes, every other code point as
// a \U+XXXX escape. Bytes that are no UTF-8 become U+FFFD; control
// characters become spaces, so the text stays on one line.
std::string DxfCodePageText(std::string_view utf8);

// UTF-8 with &, <, >, " and ' escaped, control characters as spaces and
// invalid bytes as U+FFFD, so the document is always well-formed.
std::string XmlText(std::string_view utf8);

// A number with exactly `decimals` decimals, never "-0.000", independent of
// the process's locale (the window sets one from the environment).
std::string Decimal(double value, int decimals);

}  // namespace exporter
