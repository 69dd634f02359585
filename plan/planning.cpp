// The steps the shapes' plans share.

#include "plan/planning.h"

#include <utility>
#include <vector>

#include "calc/errors.h"
#include "calc/text.h"
#include "eccentric/eccentric.h"
#include "pattern/layout.h"
#include "pattern/pyramid.h"
#include "pattern/shop_additions.h"

namespace plan::steps {

using calc::text::Tr;

// The fit is stored before it is tested, because PlanShape reads the refusal from `plan.fit` to
// word the message. On false, `pieces` and `courses` keep the caller's values and the caller must
// stop planning.
bool TakeFit(pattern::SheetFit fit, PlannedPattern& plan, int& pieces, int& courses) {
  plan.fit = std::move(fit);
  if (!plan.fit->fits) {
    plan.status = PlannedPattern::Status::NoFit;  // PlanPattern words why
    return false;
  }
  pieces = plan.fit->pieces;
  courses = plan.fit->courses;
  return true;
}

// An addition of 0 counts as not asked for, so a lap together with a weld gap of 0 is accepted.
// The exception for two real seams is caught in PlanShape and becomes a failed plan.
void AddToDrawing(pattern::Drawing& drawing, const pattern::Allowances& a) {
  if (a.weldGap != 0 && a.lap != 0)
    throw pattern::PatternError(
        Tr("exporter", "Зазор под сварку и нахлест - два разных шва: задайте один из них."));
  pattern::ApplyWeldGap(drawing, a.weldGap);
  pattern::ApplyLap(drawing, a.lap);
  pattern::ApplyMarks(drawing, a.marks);
}

// `course` counts from 0, the entry's index from 1. Height and diameters come from the course's
// own calculation; the angle and blank are the caller's, taken from the drawing as cut.
PlannedCourse CourseEntry(const calc::Calculation& v, int course, int courses,
                          double patternAngleDeg, double blankWidth, double blankHeight,
                          int pieces) {
  const calc::Calculation c = eccentric::CourseCalculation(v, course, courses);
  PlannedCourse entry;
  entry.index = course + 1;
  entry.height = c.H;
  entry.neutralLarge = c.DnNeitr;
  entry.neutralSmall = c.DvNeitr;
  entry.patternAngleDeg = patternAngleDeg;
  entry.blankWidth = blankWidth;
  entry.blankHeight = blankHeight;
  entry.pieces = pieces;
  return entry;
}

void PlanConcentric(const calc::Development& development, const PatternRequest& request,
                    PlannedPattern& plan) {
  const calc::Calculation& v = development.values;
  const pattern::Development values{v.Rk, v.Rkm, v.Fi};
  const pattern::Allowances& a = request.allowances;
  pattern::Options options = request.options;
  int courses = request.courses.value_or(1);
  // The fit overwrites the local pieces and courses, never the request. The checks below must come
  // after it, since they have to judge the counts that will be drawn.
  if (request.sheet) {
    if (!TakeFit(pattern::FitSheet(values, *request.sheet, a, options.gap, request.sheetMargin,
                                   request.courses, options.bendLines),
                 plan, options.pieces, courses))
      return;
  }
  pattern::CheckBendLinesInAll(courses, options.pieces, options.bendLines,
                               request.sheet.has_value());
  pattern::CheckFacetsClose(options.pieces, options.bendLines);
  // The pieces as cut, course by course: the edge allowances lengthen
  // every generator, so the arcs' radii grow by the large edge's and
  // shrink by the small edge's.
  std::vector<pattern::Drawing> drawings;
  for (int i = 0; i < courses; ++i) {
    // Two developments run side by side: `exact` supplies the radii recorded in the course's
    // entry, `cut`, with the allowances, supplies the drawing and its blank.
    const pattern::Development exact = pattern::CourseOf(values, i, courses);
    const pattern::Development cut = pattern::AsCut(exact, a);
    pattern::Drawing d = pattern::DrawingOf(cut, pattern::BuildPattern(cut, options));
    pattern::AddConcentricTrimLines(d, a);
    AddToDrawing(d, a);
    // The entry must be filled before `d` is moved into `drawings` below.
    PlannedCourse entry =
        CourseEntry(v, i, courses, d.patternAngleDeg, d.width, d.height, options.pieces);
    entry.Rk = exact.Rk;
    entry.Rkm = exact.Rkm;
    plan.courses.push_back(entry);
    drawings.push_back(std::move(d));
  }
  plan.drawing = pattern::JoinCourses(std::move(drawings), options.gap);
  if (courses > 1) {
    // The case's blank is the whole reducer's, as cut.
    const pattern::BlankSize whole = pattern::PieceBlank(pattern::AsCut(values, a), 1);
    plan.drawing.width = whole.width;
    plan.drawing.height = whole.height;
  }
  // Built from the uncut values with default options, so allowances, gap and split do not reach
  // the whole development.
  plan.whole = pattern::DrawingOf(values, pattern::BuildPattern(values, {}));
}

}  // namespace plan::steps
