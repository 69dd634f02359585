#pragma once
// The shapes the plan knows, each defined in its own file.

#include "plan/shape.h"

namespace plan {

const Shape& ConcentricReducer();
const Shape& EccentricReducer();

}  // namespace plan
