#pragma once
// The plan of a case's pattern: the drawing as cut, the whole development,
// its courses and its sheet fit, for either reducer, from one request.

#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "eccentric/eccentric.h"
#include "pattern/drawing.h"
#include "pattern/sheets.h"
#include "plan/request.h"

namespace plan {

// A course of the reducer as planned: rings one above the other from the
// large end; one course when the reducer is not split so.
struct PlannedCourse {
  int index = 1;      // from 1, at the large end
  double height = 0;  // mm
  double neutralLarge = 0, neutralSmall = 0;  // its ends' neutral diameters, mm
  double offset = 0;                          // eccentric: its ends' centres apart, mm
  double patternAngleDeg = 0;
  double Rk = 0, Rkm = 0;                     // concentric: its exact radii, mm
  double blankWidth = 0, blankHeight = 0;     // the course as one piece, as cut
  int pieces = 1;
  // Eccentric: the developed edges' lengths less pi times their neutral
  // diameters, mm.
  std::optional<pattern::Drawing::Closure> closure;
};

// The pattern a request gives for a development: one shape for both kinds.
struct PlannedPattern {
  enum class Status { Built, NoFit, Failed } status = Status::Built;
  std::string message;            // NoFit: why, with the numbers; Failed: the error box text
  bool offsetOutOfRange = false;  // Failed: the offset is beyond 10 * Dn of the case
  bool templateRefused = false;   // Failed: `message` is the refusal of the template asked for
  pattern::Drawing drawing;       // Built: the pieces as cut
  pattern::Drawing whole;         // Built: the whole development as the point tables give it
  std::vector<PlannedCourse> courses;  // Built: every course, at least one
  std::optional<pattern::SheetFit> fit;  // with a sheet: the fit (also when it fails)
  pattern::Allowances allowances;        // what the drawing adds to the exact development
  calc::Units units = calc::Units::Mm;   // of the request: its words' and files' lengths
  // Eccentric: the offset in mm (the flat one worked out) and, when Built,
  // the exact development with its stations, generators and checks.
  double offset = 0;
  bool flat = false;
  std::optional<eccentric::Pattern> eccentric;
};

// Fits the pieces to the sheet when one is given, then builds the drawing:
// the concentric one, or the eccentric one when the request has an offset
// other than exactly 0 (an offset of 0 is the concentric reducer; its
// eccentric development is still made, for its tables). An offset beyond
// 0 .. 10 * Dn of the case is Failed with eccentric::CheckOffset's message.
// Never throws for a development that calc::Calculate returned.
PlannedPattern PlanPattern(const calc::Development& development, const PatternRequest& request);

}  // namespace plan
