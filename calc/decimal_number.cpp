#include "calc/decimal_number.h"

#include <algorithm>
#include <limits>

#include "calc/scientific_text.h"

namespace calc {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

long long Clamped(long long exponent) {
  return std::clamp(exponent, -kMaxDecimalExponent, kMaxDecimalExponent);
}

// A count of digits as an exponent step; no text holds more than the bound.
long long Count(size_t digits) {
  return static_cast<long long>(std::min<size_t>(digits, kMaxDecimalExponent));
}

size_t SkipDigits(std::string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

std::optional<WrittenNumber> ScanNumber(std::string_view text, NumberForm form) {
  const bool field = form == NumberForm::Field;
  const size_t end = text.size();
  size_t i = 0;
  WrittenNumber written;
  if (field) {
    while (i < end && text[i] == ' ') ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
      written.negative = text[i] == '-';
      ++i;
    }
  }
  size_t from = i;
  i = SkipDigits(text, i);
  written.integer = text.substr(from, i - from);
  bool point = false;
  if (i < end && text[i] == '.') {
    point = true;
    from = ++i;
    i = SkipDigits(text, i);
    written.fraction = text.substr(from, i - from);
  }
  // A field takes a lone point as 0; an option value needs a digit.
  const bool digits = !written.integer.empty() || !written.fraction.empty();
  if (!digits && !(field && point)) return std::nullopt;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
      written.exponentNegative = text[i] == '-';
      ++i;
    }
    from = i;
    i = SkipDigits(text, i);
    written.exponent = text.substr(from, i - from);
    // "1e" is 1 in a field; an option value that says "e" gives its digits.
    if (!field && written.exponent.empty()) return std::nullopt;
  }
  if (field)
    while (i < end && text[i] == ' ') ++i;
  if (i != end) return std::nullopt;
  return written;
}

std::optional<Decimal> ReadDecimal(std::string_view text, NumberForm form) {
  const std::optional<WrittenNumber> written = ScanNumber(text, form);
  if (!written) return std::nullopt;
  long long exponent = 0;
  for (char c : written->exponent)
    exponent = std::min(exponent * 10 + (c - '0'), kMaxDecimalExponent);
  if (written->exponentNegative) exponent = -exponent;

  std::string digits;
  digits.reserve(written->integer.size() + written->fraction.size());
  digits.append(written->integer).append(written->fraction);
  const size_t first = digits.find_first_not_of('0');
  Decimal value;
  if (first == std::string::npos) return value;  // zero, whatever its sign and zeros
  const size_t last = digits.find_last_not_of('0');
  value.negative = written->negative;
  value.exponent =
      Clamped(exponent - Count(written->fraction.size()) + Count(digits.size() - 1 - last));
  value.digits = digits.substr(first, last + 1 - first);
  return value;
}

Decimal TimesPowerOfTen(Decimal value, long long power) {
  if (!value.digits.empty()) value.exponent = Clamped(value.exponent + Clamped(power));
  return value;
}

int CompareDecimals(const Decimal& a, const Decimal& b) {
  const auto sign = [](const Decimal& d) { return d.digits.empty() ? 0 : d.negative ? -1 : 1; };
  if (sign(a) != sign(b)) return sign(a) < sign(b) ? -1 : 1;
  if (sign(a) == 0) return 0;
  // The magnitudes: first the power of ten of the leading digit, then the
  // digits from the leading one (none ends in 0, so a shorter run of equal
  // digits is the smaller number).
  int magnitude = 0;
  const long long leadA = a.exponent + Count(a.digits.size()),
                  leadB = b.exponent + Count(b.digits.size());
  if (leadA != leadB) {
    magnitude = leadA < leadB ? -1 : 1;
  } else {
    const int order = a.digits.compare(b.digits);
    magnitude = order < 0 ? -1 : order > 0 ? 1 : 0;
  }
  return sign(a) < 0 ? -magnitude : magnitude;
}

Extended ExtendedValue(const Decimal& value) {
  if (value.digits.empty()) return 0.0L;
  const Extended sign = value.negative ? -1.0L : 1.0L;
  // The digits and their exponent, rounded once to the nearest extended
  // value.
  const std::string text = value.digits + "e" + std::to_string(value.exponent);
  Extended magnitude = 0.0L;
  if (!detail::ReadScientific(text, magnitude))
    return value.exponent + Count(value.digits.size()) > 0
               ? sign * std::numeric_limits<Extended>::infinity()
               : sign * 0.0L;
  return sign * magnitude;
}

}  // namespace calc
