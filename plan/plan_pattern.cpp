// The pattern a request asks for, planned by the shape that takes it, with
// the one limit every drawing keeps and every refusal turned into a failed
// plan, for kvo-razv and the windows alike.

#include <stdexcept>

#include "calc/errors.h"
#include "calc/extended.h"
#include "eccentric/eccentric.h"
#include "pattern/drawing.h"
#include "plan/plan.h"
#include "plan/nesting.h"
#include "plan/planning.h"
#include "plan/refusal_words.h"

namespace plan {

namespace {

// The request planned by its shape; with a sheet, fitted by the blanks'
// rectangles.
PlannedPattern PlanShape(const calc::Development& development, const PatternRequest& request) {
  PlannedPattern plan;
  plan.allowances = request.allowances;
  plan.units = request.units;
  const calc::display::Format words(request.units);
  try {
    ShapeFor(request).Plan(development, request, plan);
    // Every drawing stays within the size the writers take, whatever the
    // gap between its pieces.
    if (plan.status == PlannedPattern::Status::Built) {
      const pattern::Rect& e = plan.drawing.extent;
      pattern::CheckDrawingSize(calc::Store(static_cast<calc::Extended>(e.right) - e.left),
                                calc::Store(static_cast<calc::Extended>(e.top) - e.bottom));
    }
    if (plan.status == PlannedPattern::Status::NoFit && plan.fit->refused)
      plan.message = Words(*plan.fit->refused, words);
  } catch (const steps::FileRefusal& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.templateRefused = true;
    plan.message = error.text;
  } catch (const eccentric::OffsetOutOfRange& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.inputOutOfRange = true;
    plan.message = Words(error, words);
  } catch (const calc::CommandError& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.message = error.BoxText();
  } catch (const std::invalid_argument& error) {  // PatternError, EccentricError
    plan.status = PlannedPattern::Status::Failed;
    plan.message = Words(error, words);
  }
  if (plan.status != PlannedPattern::Status::Built) {
    // Nothing of a pattern that failed is drawn.
    plan.drawing = {};
    plan.whole = {};
  }
  return plan;
}

}  // namespace

PlannedPattern PlanPattern(const calc::Development& development, const PatternRequest& request) {
  if (!request.sheet) return PlanShape(development, request);
  return steps::PlanNested(request, [&development](const PatternRequest& r) {
    return PlanShape(development, r);
  });
}

}  // namespace plan
