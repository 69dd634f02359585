#pragma once
// The steps the shapes' plans share: a sheet fit taken into the plan, what
// the shop adds to a drawing, a course's entry, and the concentric drawing
// (the eccentric reducer of offset 0 is drawn as it). Inside the plan only.

#include <string>

#include "calc/calculate.h"
#include "pattern/drawing.h"
#include "pattern/sheets.h"
#include "plan/plan.h"

namespace plan::steps {

// The refusal of a file asked for, by the least size of the drawing: its
// message as the file's check gave it.
struct FileRefusal {
  std::string text;
};

// A sheet fit taken into the plan: NoFit with its message when no split
// fits (false), otherwise the pieces and courses it found.
bool TakeFit(pattern::SheetFit fit, PlannedPattern& plan, int& pieces, int& courses);

// What the shop adds to the drawing as cut: the weld gap or the lap, then
// the marks, which are cut into the edges as they end up.
void AddToDrawing(pattern::Drawing& drawing, const pattern::Allowances& allowances);

// What a course is, for the tables and the JSON: its place, height and the
// neutral diameters of its ends, and what its drawing gives: the angle, its
// blank as one piece, its pieces.
PlannedCourse CourseEntry(const calc::Calculation& values, int course, int courses,
                          double patternAngleDeg, double blankWidth, double blankHeight,
                          int pieces);

// The concentric drawing of the request's courses and pieces, and its whole
// development.
void PlanConcentric(const calc::Development& development, const PatternRequest& request,
                    PlannedPattern& plan);

}  // namespace plan::steps
