#pragma once
// The only conversions between numbers and text in the system. The decimal
// point is always "."; there is no thousands separator.

#include <string>
#include <string_view>

#include "calc/extended.h"

namespace calc {

// Reads the whole text of an input field as a number: optional spaces, an
// optional sign, digits with an optional point, an optional exponent,
// optional spaces. Throws ConversionError (carrying the text unchanged) when
// the text is no number or its value leaves the extended range.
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

}  // namespace calc
