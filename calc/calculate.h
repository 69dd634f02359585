#pragma once
// The calculate command without a window: checks, credits test, geometry and
// texts, committed all together.

#include <optional>

#include "calc/checks.h"
#include "calc/dimensions.h"

namespace calc {

struct Development {
  Calculation values;  // inputs and derived values
  DimensionTexts texts;
};

// Geometry and texts for checked inputs, or FloatError with nothing changed.
Development Develop(const Calculation& checkedInputs);

struct CalculateResult {
  std::optional<CheckFailure> check;       // a check failed: nothing else was done
  bool credits = false;                    // the credits line is to be shown
  std::optional<Development> development;  // set when the checks passed
};

// Runs the checks on the texts (they write S, Dv, Dn, H into `current` one by
// one), the credits test, then the geometry and texts. Only a complete
// development is committed to `current`. Throws ConversionError or FloatError;
// `current` then holds what the checks stored before the failure.
CalculateResult Calculate(const FieldTexts& texts, Calculation& current);

}  // namespace calc
