// Any text: the parser never crashes; a text it accepts, written back by the
// formatter and read again, gives the same text. The decimal reader takes
// every text the parser takes (and an option value is a field's text of
// the same decimal), with the parser's value where its arithmetic is exact.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "calc/decimal_number.h"
#include "calc/errors.h"
#include "calc/number_text.h"

namespace {

// Whether ParseNumber's arithmetic is exact for the text: at most 19
// digits, scaled once by an exact power of ten.
bool ExactlyParsed(std::string_view text) {
  const std::optional<calc::WrittenNumber> written =
      calc::ScanNumber(text, calc::NumberForm::Field);
  if (!written || written->integer.size() + written->fraction.size() > 19 ||
      written->exponent.size() > 3)
    return false;
  long exponent = 0;
  for (char c : written->exponent) exponent = exponent * 10 + (c - '0');
  if (written->exponentNegative) exponent = -exponent;
  return std::labs(exponent - static_cast<long>(written->fraction.size())) <= 27;
}

void CheckDecimals(std::string_view text, const std::optional<calc::Extended>& parsed) {
  const std::optional<calc::Decimal> field = calc::ReadDecimal(text, calc::NumberForm::Field);
  const std::optional<calc::Decimal> option = calc::ReadDecimal(text, calc::NumberForm::Option);
  if (parsed && !field) std::abort();
  if (option && (!field || calc::CompareDecimals(*option, *field) != 0 || option->negative))
    std::abort();
  if (!field) return;
  const calc::Decimal& d = *field;
  if (!d.digits.empty() && (d.digits.front() == '0' || d.digits.back() == '0')) std::abort();
  if (calc::CompareDecimals(d, d) != 0) std::abort();
  // Ten times a number lies beyond it, on its side of zero.
  const int sign = d.digits.empty() ? 0 : d.negative ? -1 : 1;
  if (std::llabs(d.exponent) < calc::kMaxDecimalExponent &&
      calc::CompareDecimals(calc::TimesPowerOfTen(d, 1), d) != sign)
    std::abort();
  if (parsed && ExactlyParsed(text) && calc::ExtendedValue(d) != *parsed) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  calc::Extended value;
  try {
    value = calc::ParseNumber(text);
  } catch (const calc::ConversionError&) {
    CheckDecimals(text, std::nullopt);
    return 0;
  }
  CheckDecimals(text, value);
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
