#include "calc/calculate.h"

namespace calc {

Development Develop(const Calculation& checkedInputs) {
  Development d;
  d.values = ComputeGeometry(checkedInputs);
  d.texts = MakeDimensionTexts(d.values);
  return d;
}

CalculateResult Calculate(const FieldTexts& texts, Calculation& current) {
  CalculateResult result;
  result.check = RunChecks(texts, current);
  if (result.check) return result;
  result.credits = IsCreditsSum(current);
  result.development = Develop(current);
  current = result.development->values;
  return result;
}

}  // namespace calc
