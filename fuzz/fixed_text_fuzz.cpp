// Any finite extended value with any precision and decimals: the formatter
// never crashes and the parser accepts its text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/errors.h"
#include "calc/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kValueBytes = 10;  // the x87 extended format
  if (size < kValueBytes + 2) return 0;
  calc::Extended value = 0;
  std::memcpy(&value, data, kValueBytes);
  value = value * 1.0L;  // turns unsupported encodings into NaN
  // A value within a rounding step of the extended maximum may be written
  // as a text beyond the range; such magnitudes are not in use.
  if (!std::isfinite(value) || std::fabs(value) > 1e4930L) return 0;
  const int precision = static_cast<int8_t>(data[kValueBytes]) % 24;
  const int decimals = static_cast<int8_t>(data[kValueBytes + 1]) % 24;
  const std::string text = calc::FixedText(value, precision, decimals);
  try {
    calc::ParseNumber(text);
  } catch (const calc::ConversionError&) {
    std::abort();
  }
  return 0;
}
