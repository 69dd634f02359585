#pragma once
// The calculation's arithmetic type and the single place where an extended
// value is rounded to the double in which it is kept.

#include <cmath>
#include <limits>

namespace calc {

// 80-bit x87 extended precision: 64-bit significand, round to nearest even.
// Every intermediate of the calculation is of this type; swap the alias (and
// the constants below) to port to a platform without it.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "calc::Extended must be the 80-bit extended type (64-bit significand)");

// Constants held as the extended values nearest to their exact values.
inline constexpr Extended kPi = 3.14159265358979323846264338327950288L;
inline constexpr Extended kPiHalf = 1.57079632679489661923132169163975144L;
inline constexpr Extended kDegreesPerRadian = 57.2957795130823208767981548141051703L;

// Throws FloatError: "Invalid floating point operation" for a NaN, else
// "Floating point overflow". Out of line, so the checks below stay small.
[[noreturn]] void ThrowFloatError(bool invalidOperation);

// Throws the same errors as Store when an extended intermediate that is not
// stored has left the extended range (infinite) or is NaN; returns the value.
inline Extended CheckFinite(Extended value) {
  if (!std::isfinite(value)) [[unlikely]]
    ThrowFloatError(std::isnan(value));
  return value;
}

// Rounds an extended value to the double that stores it. Throws FloatError
// "Floating point overflow" when the value does not fit a double (or is
// infinite) and "Invalid floating point operation" for a NaN.
inline double Store(Extended value) {
  CheckFinite(value);
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) [[unlikely]]
    ThrowFloatError(false);
  return stored;
}

// a / b, failing as the FPU would: "Floating point division by zero" for a
// non-zero a over zero, "Invalid floating point operation" for 0/0, and the
// errors of CheckFinite for the quotient.
Extended Divide(Extended a, Extended b);

}  // namespace calc
