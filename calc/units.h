#pragma once
// The units the user types and reads lengths in. The calculation and every
// drawing model work in mm; a length typed in inches becomes mm at once
// (ToMm), and a length shown or written goes back at the last step
// (calc::display, the file writers).

#include <optional>
#include <string>
#include <string_view>

#include "calc/extended.h"

namespace calc {

enum class Units { Mm, In };

// Exact by definition of the inch.
inline constexpr Extended kMmPerInch = 25.4L;

// A length given in `units`, in mm: inches times 25.4 in extended precision.
inline Extended ToMm(Extended value, Units units) {
  return units == Units::In ? value * kMmPerInch : value;
}

// A length in mm, in `units`.
inline Extended FromMm(Extended mm, Units units) {
  return units == Units::In ? mm / kMmPerInch : mm;
}

// A length typed in `from` as it reads in `to`, for a field whose units the
// user switches: a plain decimal (calc::IsPlainDecimal, at most 30
// characters) converted, with 4 decimals in inches and 6 in mm (an inch is
// a whole number of micrometres), trailing zeros dropped; any other text is
// returned as it is, for the checks to judge.
std::string ConvertedLength(std::string_view text, Units from, Units to);

// "mm" or "in"; nothing for any other text.
std::optional<Units> UnitsNamed(std::string_view name);
// "mm" or "in".
const char* UnitsName(Units units);

}  // namespace calc
