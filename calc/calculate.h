#pragma once
// The calculate command without a window: checks, credits test, geometry and
// texts, as one value.

#include <variant>

#include "calc/checks.h"
#include "calc/dimensions.h"

namespace calc {

// A complete development: the stored values and the texts shown for them.
struct Development {
  Calculation values;  // inputs and derived values
  DimensionTexts texts;
  bool credits = false;  // the four values add up to the credits sum
};

// Geometry and texts for checked inputs (in mm), the texts' lengths in
// `units`. Throws FloatError.
Development Develop(const Calculation& checkedInputs, Units units = Units::Mm);

// Either the first check that failed, or the whole development.
using CalculateResult = std::variant<CheckFailure, Development>;

// Runs the checks on the texts (typed in texts.units), the credits test, then the geometry and the
// texts. Throws ConversionError (a text is no number) or FloatError; then
// nothing was computed.
CalculateResult Calculate(const FieldTexts& texts);

}  // namespace calc
