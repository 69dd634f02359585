// MinGW-w64's std::from_chars reads a long double as a double (0.1 becomes
// the double 0.1, not the nearest extended value); its strtold rounds
// correctly, as glibc's from_chars does, for up to some 20,000 digits (more
// give infinity). The text holds no decimal point, so the C locale's does
// not matter.
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "calc/scientific_text.h"

namespace calc::detail {

namespace {

// Digits that strtold reads. Every midpoint between two extended values has
// fewer significant digits (at most some 11,500, near the smallest
// subnormal), so a run cut here, with one nonzero digit in place of the rest
// when the rest is not all zeros, rounds as the whole run does.
constexpr std::size_t kMaxDigits = 20000;

std::string Shortened(const std::string& text) {
  const std::size_t e = text.find('e');
  if (e == std::string::npos || e <= kMaxDigits) return text;
  std::string digits = text.substr(0, kMaxDigits - 1);
  const bool rest = text.find_first_not_of('0', kMaxDigits - 1) < e;
  digits += rest ? '1' : '0';
  const long long exponent =
      std::strtoll(text.c_str() + e + 1, nullptr, 10) + static_cast<long long>(e - kMaxDigits);
  return digits + "e" + std::to_string(exponent);
}

}  // namespace

bool ReadScientific(const std::string& text, Extended& value) {
  errno = 0;
  const Extended read = std::strtold(Shortened(text).c_str(), nullptr);
  // Out of range as from_chars has it: infinite or zero; a subnormal value
  // is a value.
  if (errno == ERANGE && (std::isinf(read) || read == 0.0L)) return false;
  value = read;
  return true;
}

}  // namespace calc::detail
