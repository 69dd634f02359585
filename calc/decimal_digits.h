#pragma once
// The 18 leading decimal digits of a number, correctly rounded: the one step
// of the number text that needs exact big-number arithmetic.

#include "calc/extended.h"

namespace calc {

// |value| = 0.d1 d2 ... d18 × 10^exponent, d1 != 0, the 18 digits rounded
// from the exact binary value to nearest, ties to even.
struct LeadingDigits {
  char digits[18];
  int exponent = 0;
};

// For any finite non-zero value: the C library's long-double conversion.
LeadingDigits LeadingDigitsByPrintf(Extended value);

// For a finite non-zero double: the standard library's exact shortest-path
// conversion (std::to_chars), several times faster than the long-double
// one. Gives the same digits as LeadingDigitsByPrintf of the same value.
LeadingDigits LeadingDigitsOfDouble(double value);

// Picks the faster conversion when the value is exactly a double, as every
// stored value of the calculation is.
LeadingDigits LeadingDigitsOf(Extended value);

}  // namespace calc
