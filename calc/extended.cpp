#include "calc/extended.h"

#include <cmath>

#include "calc/errors.h"

namespace calc {

double Store(Extended value) {
  CheckFinite(value);
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) throw FloatError(kOverflowMessage);
  return stored;
}

Extended CheckFinite(Extended value) {
  if (std::isnan(value)) throw FloatError(kInvalidOperationMessage);
  if (std::isinf(value)) throw FloatError(kOverflowMessage);
  return value;
}

Extended Divide(Extended a, Extended b) {
  if (b == 0.0L) {
    if (a == 0.0L || std::isnan(a)) throw FloatError(kInvalidOperationMessage);
    throw FloatError(kDivisionByZeroMessage);
  }
  return CheckFinite(a / b);
}

}  // namespace calc
