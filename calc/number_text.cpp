#include "calc/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/decimal_digits.h"
#include "calc/decimal_number.h"
#include "calc/errors.h"

namespace calc {

namespace {

constexpr int kExactPowers = 27;         // 10^n is exact in extended for n <= 27
constexpr int kLargestPowerStep = 4000;  // 10^4000 is finite in extended

Extended PowerOfTen(int n) {
  if (n <= kExactPowers) {
    Extended p = 1.0L;
    for (int i = 0; i < n; ++i) p *= 10.0L;
    return p;
  }
  return std::pow(10.0L, static_cast<Extended>(n));
}

// value * 10^k: a multiplication for k >= 0, a division by 10^-k for k < 0.
// Powers beyond the extended range are applied in steps, so that only a
// result that really leaves the range overflows (a tiny result underflows).
Extended ScaleByPowerOfTen(Extended value, long k) {
  if (value == 0.0L) return value;
  if (k >= 0) {
    while (k > kLargestPowerStep && std::isfinite(value)) {
      value *= PowerOfTen(kLargestPowerStep);
      k -= kLargestPowerStep;
    }
    return value * PowerOfTen(static_cast<int>(k));
  }
  long n = -k;
  while (n > kLargestPowerStep && value != 0.0L) {
    value /= PowerOfTen(kLargestPowerStep);
    n -= kLargestPowerStep;
  }
  return value / PowerOfTen(static_cast<int>(n));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Extended ParseNumber(std::string_view text) {
  const std::optional<WrittenNumber> written = ScanNumber(text, NumberForm::Field);
  if (!written) throw ConversionError(text);

  Extended value = 0.0L;
  for (char c : written->integer) value = value * 10.0L + static_cast<Extended>(c - '0');
  for (char c : written->fraction) value = value * 10.0L + static_cast<Extended>(c - '0');
  const long fractionDigits = static_cast<long>(written->fraction.size());

  // Digits are taken only while the exponent is below 500; a digit left
  // over makes the text no number.
  long exponent = 0;
  size_t taken = 0;
  while (taken < written->exponent.size() && exponent < 500)
    exponent = exponent * 10 + (written->exponent[taken++] - '0');
  if (taken < written->exponent.size()) throw ConversionError(text);
  if (written->exponentNegative) exponent = -exponent;

  if (!std::isfinite(value)) throw ConversionError(text);
  value = ScaleByPowerOfTen(value, exponent - fractionDigits);
  if (!std::isfinite(value)) throw ConversionError(text);
  return written->negative ? -value : value;
}

namespace {

// A value as up to 18 significant decimal digits d1 d2 ... (d1 != 0) and an
// exponent e with value = 0.d1d2... * 10^e. Zero has no digits and e = 0.
struct DecimalForm {
  char digits[18];
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

DecimalForm ToDecimalForm(Extended value) {
  DecimalForm form;
  if (value == 0.0L) return form;
  form.negative = std::signbit(value);
  const LeadingDigits leading = LeadingDigitsOf(value);
  std::memcpy(form.digits, leading.digits, sizeof form.digits);
  form.count = 18;
  form.exponent = leading.exponent;
  return form;
}

}  // namespace

std::string FixedText(Extended value, int precision, int decimals) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  const int p = std::clamp(precision, 2, 18);
  const int d = std::clamp(decimals, 0, 18);

  DecimalForm form = ToDecimalForm(value);
  int n = form.exponent + d;
  if (n < 0) {
    form = DecimalForm{};
  } else {
    n = std::min(n, p);
    if (n < form.count) {
      const bool roundUp = form.digits[n] >= '5';
      form.count = n;
      if (roundUp) {
        int pos = n - 1;
        while (pos >= 0 && form.digits[pos] == '9') {
          form.digits[pos] = '0';
          --pos;
        }
        if (pos >= 0) {
          ++form.digits[pos];
        } else {
          form.digits[0] = '1';
          form.count = 1;
          ++form.exponent;
        }
      }
    }
    while (form.count > 0 && form.digits[form.count - 1] == '0') --form.count;
    if (form.count == 0) form = DecimalForm{};
  }

  const char* digits = form.digits;
  const int count = form.count;
  if (form.exponent > p) {
    std::string text;
    if (form.negative) text += '-';
    text += digits[0];
    if (count > 1) {
      text += '.';
      text.append(digits + 1, static_cast<size_t>(count - 1));
    }
    text += 'E';
    std::string exponentText = std::to_string(form.exponent - 1);
    const int width = (d >= 1 && d <= 4) ? d : 1;
    if (static_cast<int>(exponentText.size()) < width)
      exponentText.insert(0, static_cast<size_t>(width) - exponentText.size(), '0');
    return text + exponentText;
  }

  // Sign, integer digits (at least one; at most p here), point and decimals.
  char buffer[2 + 18 + 1 + 18];
  char* end = buffer;
  if (form.negative && count > 0) *end++ = '-';
  // Digit at decimal position `index` (0 = first digit of d1d2...), '0' past the end.
  auto digitAt = [digits, count](int index) {
    return index >= 0 && index < count ? digits[index] : '0';
  };
  if (form.exponent <= 0) {
    *end++ = '0';
  } else {
    for (int i = 0; i < form.exponent; ++i) *end++ = digitAt(i);
  }
  if (d > 0) {
    *end++ = '.';
    // The j-th decimal after the point is digit number exponent + j.
    for (int j = 0; j < d; ++j) *end++ = digitAt(form.exponent + j);
  }
  return std::string(buffer, end);
}

std::string SignedFixedText(Extended value, int precision, int decimals) {
  std::string text = FixedText(value, precision, decimals);
  if (text[0] != '-') text.insert(0, 1, '+');
  return text;
}

bool IsPlainDecimal(std::string_view text) {
  int digits = 0, points = 0;
  for (char c : text) {
    if (IsDigit(c)) {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0 && points <= 1;
}

std::string WithoutTrailingZeros(std::string text) {
  if (text.find('.') == std::string::npos || text.find_first_of("Ee") != std::string::npos)
    return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace calc
