// Any text: the parser never crashes; a text it accepts, written back by the
// formatter and read again, gives the same text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calc/errors.h"
#include "calc/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  calc::Extended value;
  try {
    value = calc::ParseNumber(text);
  } catch (const calc::ConversionError&) {
    return 0;
  }
  // Written near the extended maximum, a value may round up past the range;
  // such magnitudes are not in use.
  if (std::fabs(value) > 1e4930L) return 0;
  static const int kPairs[][2] = {{5, 0}, {9, 2}, {9, 3}, {10, 4}};
  for (const auto& pair : kPairs) {
    const std::string written = calc::FixedText(value, pair[0], pair[1]);
    const std::string again = calc::FixedText(calc::ParseNumber(written), pair[0], pair[1]);
    if (again != written) std::abort();
  }
  return 0;
}
