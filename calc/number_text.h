#pragma once
// The only conversions between numbers and text in the system. The decimal
// point is always "."; there is no thousands separator.

#include <string>
#include <string_view>

#include "calc/extended.h"

namespace calc {

// Reads the whole text of an input field as a number of the fields' form
// (NumberForm::Field: optional spaces, an optional sign, digits with an
// optional point, an optional exponent, optional spaces). Throws
// ConversionError (carrying the text unchanged) when the text is no number
// or its value leaves the extended range.
Extended ParseNumber(std::string_view text);

// Writes a value with at most `precision` significant digits (clamped to
// 2..18) and exactly `decimals` digits after the point (at most 18), or in
// exponent form when the integer part needs more digits than the precision.
// Rounds half away from zero on the value's 18 leading decimal digits and
// never writes "-0". Never fails.
std::string FixedText(Extended value, int precision, int decimals);

// FixedText with a "+" before a value that is not negative: a deviation or
// a closure error, whose sign the reader must see.
std::string SignedFixedText(Extended value, int precision, int decimals);

// Digits with at most one decimal point and at least one digit: a typed
// length that the windows carry into the other units ("12", "0.125", ".5",
// "3."). Option values are read by ReadDecimal (calc/decimal_number.h).
bool IsPlainDecimal(std::string_view text);

// A FixedText without the zeros that end its decimals, and without its point
// when none are left ("1417.50" becomes "1417.5", "1250.00" "1250"); a text
// in exponent form or without a point stays as it is.
std::string WithoutTrailingZeros(std::string text);

}  // namespace calc
