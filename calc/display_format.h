#pragma once
// How many decimals each kind of quantity gets wherever the programs show
// it: the windows, the export dialog, kvo-razv's report and every file. The
// window's specified result labels keep their own formats (dimensions.h).

#include <string>

namespace calc::display {

// A length on the blank, a sheet, a gap, an offset: mm with 2 decimals.
std::string BlankMm(double mm);
// The same with trailing zeros dropped ("1250", "1417.5"), as a message
// quotes a size.
std::string ShortMm(double mm);
// A coordinate or length of a marking table: mm with 4 decimals, as the
// drawing script writes its points.
std::string PointMm(double mm);
// An angle in degrees with 2 decimals.
std::string Angle(double degrees);
// A closure error or another small signed length: mm with 4 decimals and
// its sign.
std::string Closure(double mm);
// A fraction as a percentage with 1 decimal ("83.5").
std::string Percent(double fraction);
// The characters of a UTF-8 text, as a reader counts them for its width.
size_t CodePoints(const std::string& utf8);

}  // namespace calc::display
