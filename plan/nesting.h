#pragma once
// A case fitted to a sheet by nesting its parts' true outlines: the splits
// of courses and pieces that may fit are each planned and nested, the one
// on the fewest sheets kept (then the best used, then the fewest parts and
// welds). Several jobs nested together on the same sheets. Inside the plan
// only; PlanPattern and PlanJobs call it.

#include <functional>
#include <vector>

#include "calc/calculate.h"
#include "nest/nest.h"
#include "plan/plan.h"

namespace plan::steps {

// Plans a request without its sheet or with the fit that fits blanks; what
// the nesting calls for each split it tries.
using PlanOne = std::function<PlannedPattern(const PatternRequest&)>;

// The request (it has a sheet) planned by the split whose nested parts
// need the fewest sheets. The plan of the rectangle fit comes first: where
// no split's blanks fit, its refusal stands.
PlannedPattern PlanNested(const PatternRequest& request, const PlanOne& planOne);

// The parts of a built plan's drawing, `quantity` times, as the nesting
// takes them, and the placements it gave them as the plan's fit keeps them
// (job `job`, the box each takes on its sheet).
std::vector<pattern::Outline> NestedParts(const pattern::Drawing& drawing, int quantity);
void TakeNesting(const nest::Nesting& nesting, const std::vector<const pattern::Drawing*>& drawings,
                 const std::vector<int>& quantities, pattern::SheetFit& fit);

// The parts' cut area of a drawing, mm2.
calc::Extended CutArea(const pattern::Drawing& drawing);

}  // namespace plan::steps
