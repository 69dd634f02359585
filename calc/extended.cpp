/*
 * Raises the calculation's arithmetic failures as FloatError and divides with a check for a zero
 * divisor.
 */
#include "calc/extended.h"

#include <cmath>

#include "calc/errors.h"

namespace calc {

void ThrowFloatError(bool invalidOperation) {
  throw FloatError(invalidOperation ? kInvalidOperationMessage : kOverflowMessage);
}

Extended Divide(Extended a, Extended b) {
  // Tested before dividing, since an infinite quotient would be reported by CheckFinite as
  // overflow.
  if (b == 0.0L) {
    if (a == 0.0L || std::isnan(a)) throw FloatError(kInvalidOperationMessage);
    throw FloatError(kDivisionByZeroMessage);
  }
  return CheckFinite(a / b);
}

}  // namespace calc
