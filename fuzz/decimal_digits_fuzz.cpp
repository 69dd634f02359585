// Any double: the fast digit conversion gives the same digits and exponent
// as the C library's long-double conversion.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/decimal_digits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  double value = 0;
  if (size < sizeof value) return 0;
  std::memcpy(&value, data, sizeof value);
  if (!std::isfinite(value) || value == 0) return 0;
  const calc::LeadingDigits fast = calc::LeadingDigitsOfDouble(value);
  const calc::LeadingDigits reference = calc::LeadingDigitsByPrintf(value);
  if (fast.exponent != reference.exponent ||
      std::memcmp(fast.digits, reference.digits, sizeof fast.digits) != 0)
    std::abort();
  return 0;
}
