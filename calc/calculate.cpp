/*
 * Turns the typed texts into a development in a fixed order: the checks fill the stored lengths,
 * the geometry is computed from them, and the shown texts come last.
 */
#include "calc/calculate.h"

namespace calc {

Development Develop(const Calculation& checkedInputs, Units units) {
  Development d;
  d.values = ComputeGeometry(checkedInputs);
  d.texts = MakeDimensionTexts(d.values, units);
  return d;
}

CalculateResult Calculate(const FieldTexts& texts) {
  Calculation checked;
  if (auto failure = RunChecks(texts, checked)) return *std::move(failure);
  Development development = Develop(checked, texts.units);
  development.credits = IsCreditsSum(checked);
  return development;
}

}  // namespace calc
