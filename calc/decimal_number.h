#pragma once
// What a number typed as text writes: the one grammar of the windows'
// fields (ParseNumber's) and the one of every numeric option value (the
// kvo-razv options and the export dialog's fields), and the exact decimal
// value a text of either writes, to compare limits on without rounding.

#include <optional>
#include <string>
#include <string_view>

#include "calc/extended.h"

namespace calc {

// Which texts are numbers.
enum class NumberForm {
  // A dimension field of the windows, as ParseNumber reads it: optional
  // spaces, an optional sign, digits with an optional point (a lone point
  // is a number), an optional exponent "e" or "E" with an optional sign and
  // any digits (none too), optional spaces.
  Field,
  // An option value: digits with at most one point and at least one digit,
  // then optionally an exponent "e" or "E", an optional sign and at least
  // one digit. Nothing else: no sign, no spaces. "12", "0.125", ".5", "3.",
  // "1e3", "2.5E-1"; not "1e", "1e+", ".", "".
  Option,
};

// A number as written: its pieces of text, pointing into it.
struct WrittenNumber {
  bool negative = false;
  std::string_view integer;   // the digits before the point
  std::string_view fraction;  // the digits after it
  bool exponentNegative = false;
  std::string_view exponent;  // the exponent's digits
};

// A text that is a number of `form`, as written; nothing for one that is not.
std::optional<WrittenNumber> ScanNumber(std::string_view text, NumberForm form);

// A decimal number exactly: (-1)^negative * digits * 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;      // significant digits: no leading or trailing zeros; empty for 0
  long long exponent = 0;  // the power of ten of the last digit; 0 for 0
};

// Exponents are held within this bound: a text cannot write more digits
// than this, so a value beyond it is beyond any range either way.
inline constexpr long long kMaxDecimalExponent = 1'000'000'000'000'000LL;

// The value a text of `form` writes, exactly (however many zeros it has;
// an exponent beyond kMaxDecimalExponent is held at it); nothing for a text
// that is no number of that form.
std::optional<Decimal> ReadDecimal(std::string_view text, NumberForm form);

// The decimal times 10^power (power within +-kMaxDecimalExponent).
Decimal TimesPowerOfTen(Decimal value, long long power);

// -1, 0 or 1 as a is less than, equal to or greater than b.
int CompareDecimals(const Decimal& a, const Decimal& b);

// The extended value nearest to the decimal: infinity beyond the extended
// range, 0 below its normal numbers (with the decimal's sign).
Extended ExtendedValue(const Decimal& value);

}  // namespace calc
