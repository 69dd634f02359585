#pragma once
// The plan of a case's pattern: the drawing as cut, the whole development,
// its courses and its sheet fit, for either reducer, from one request.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "pattern/drawing.h"
#include "pattern/sheets.h"
#include "plan/request.h"
#include "plan/shape.h"

namespace plan {

// A course of the reducer as planned: rings one above the other from the
// large end; one course when the reducer is not split so.
struct PlannedCourse {
  int index = 1;                              // from 1, at the large end
  double height = 0;                          // mm
  double neutralLarge = 0, neutralSmall = 0;  // its ends' neutral diameters, mm
  std::optional<double> offset;  // its ends' centres apart, mm, for a shape that has one
  double patternAngleDeg = 0;
  std::optional<double> Rk, Rkm;           // its exact radii, mm, for a shape whose edges are arcs
  double blankWidth = 0, blankHeight = 0;  // the course as one piece, as cut
  int pieces = 1;
  // The developed edges' lengths less pi times their neutral diameters,
  // mm, for a shape whose edges are not true arcs.
  std::optional<pattern::Drawing::Closure> closure;
};

// The pattern a request gives for a development: one shape for both kinds.
struct PlannedPattern {
  enum class Status { Built, NoFit, Failed } status = Status::Built;
  std::string message;                 // NoFit: why, with the numbers; Failed: the error box text
  bool inputOutOfRange = false;        // Failed: a size of the shape beyond its range (the offset)
  bool templateRefused = false;        // Failed: `message` is the refusal of the template asked for
  pattern::Drawing drawing;            // Built: the pieces as cut
  pattern::Drawing whole;              // Built: the whole development as the point tables give it
  std::vector<PlannedCourse> courses;  // Built: every course, at least one
  std::optional<pattern::SheetFit> fit;  // with a sheet: the fit (also when it fails)
  pattern::Allowances allowances;        // what the drawing adds to the exact development
  calc::Units units = calc::Units::Mm;   // of the request: its words' and files' lengths
  // What only the plan's shape has: its words, tables and script.
  std::shared_ptr<const ShapePart> shape;
};

// Fits the pieces to the sheet when one is given, then builds the drawing:
// the concentric one, or the eccentric one when the request has an offset
// other than exactly 0 (an offset of 0 is the concentric reducer; its
// eccentric development is still made, for its tables). An offset beyond
// 0 .. 10 * Dn of the case is Failed with eccentric::CheckOffset's message.
// Never throws for a development that calc::Calculate returned.
PlannedPattern PlanPattern(const calc::Development& development, const PatternRequest& request);

}  // namespace plan
