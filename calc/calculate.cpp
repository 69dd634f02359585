#include "calc/calculate.h"

namespace calc {

Development Develop(const Calculation& checkedInputs) {
  Development d;
  d.values = ComputeGeometry(checkedInputs);
  d.texts = MakeDimensionTexts(d.values);
  return d;
}

CalculateResult Calculate(const FieldTexts& texts) {
  Calculation checked;
  if (auto failure = RunChecks(texts, checked)) return *std::move(failure);
  Development development = Develop(checked);
  development.credits = IsCreditsSum(checked);
  return development;
}

}  // namespace calc
