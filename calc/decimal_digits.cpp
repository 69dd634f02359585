#include "calc/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace calc {

namespace {

// Both conversions write "d.ddddddddddddddddde±x..." for 17 digits after the
// point: the first digit, 17 more, then the exponent of 10 for d.ddd.
LeadingDigits FromScientific(const char* text) {
  LeadingDigits result;
  result.digits[0] = text[0];
  std::memcpy(result.digits + 1, text + 2, 17);
  // text[19] is "e", text[20] the sign, then at least two digits.
  int exponent = 0;
  for (const char* digit = text + 21; *digit >= '0' && *digit <= '9'; ++digit)
    exponent = exponent * 10 + (*digit - '0');
  result.exponent = (text[20] == '-' ? -exponent : exponent) + 1;
  return result;
}

}  // namespace

LeadingDigits LeadingDigitsByPrintf(Extended value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
  return FromScientific(buffer);
}

LeadingDigits LeadingDigitsOfDouble(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                 std::chars_format::scientific, 17);
  *end.ptr = '\0';
  return FromScientific(buffer);
}

LeadingDigits LeadingDigitsOf(Extended value) {
  const double asDouble = static_cast<double>(value);
  if (std::isfinite(asDouble) && static_cast<Extended>(asDouble) == value)
    return LeadingDigitsOfDouble(asDouble);
  return LeadingDigitsByPrintf(value);
}

}  // namespace calc
