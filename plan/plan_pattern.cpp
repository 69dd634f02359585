// The pattern a request asks for, planned: the fit to a sheet, the limits
// checked before anything is developed, and the drawing of either reducer
// with what the shop adds, for kvo-razv and the windows alike.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/parallel.h"
#include "calc/text.h"
#include "pattern/layout.h"
#include "pattern/shop_additions.h"
#include "plan/plan.h"
#include "plan/refusal_words.h"

namespace plan {

namespace {

// The refusal of a file asked for, by the least size of the drawing: its
// message as the file's check gave it.
struct FileRefusal {
  std::string text;
};

// A sheet fit, of either reducer, taken into the plan: NoFit when no split
// fits (PlanPattern words why), otherwise the pieces and courses it found.
bool TakeFit(pattern::SheetFit fit, PlannedPattern& plan, int& pieces, int& courses) {
  plan.fit = std::move(fit);
  if (!plan.fit->fits) {
    plan.status = PlannedPattern::Status::NoFit;
    return false;
  }
  pieces = plan.fit->pieces;
  courses = plan.fit->courses;
  return true;
}

using calc::text::Arg;
using calc::text::Tr;

// What the shop adds to the drawing as cut: the weld gap or the lap, then
// the marks, which are cut into the edges as they end up.
void AddToDrawing(pattern::Drawing& drawing, const pattern::Allowances& a) {
  if (a.weldGap != 0 && a.lap != 0)
    throw pattern::PatternError(
        Tr("exporter", "Зазор под сварку и нахлест - два разных шва: задайте один из них."));
  pattern::ApplyWeldGap(drawing, a.weldGap);
  pattern::ApplyLap(drawing, a.lap);
  pattern::ApplyMarks(drawing, a.marks);
}

// What a course is, for the tables and the JSON: its place, height and the
// neutral diameters of its ends (the same for both kinds), and
// what its drawing gives: the angle, its blank as one piece, its pieces.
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

// The concentric drawing of the request's courses and pieces, and its whole
// development.
void PlanConcentric(const calc::Development& development, const PatternRequest& request,
                    PlannedPattern& plan) {
  const calc::Calculation& v = development.values;
  const pattern::Development values{v.Rk, v.Rkm, v.Fi};
  const pattern::Allowances& a = request.allowances;
  pattern::Options options = request.options;
  int courses = request.courses.value_or(1);
  if (request.sheet) {
    if (!TakeFit(pattern::FitSheet(values, *request.sheet, a, options.gap, request.sheetMargin,
                                   request.courses),
                 plan, options.pieces, courses))
      return;
  }
  pattern::CheckBendLinesInAll(courses, options.pieces, options.bendLines,
                               request.sheet.has_value());
  // The pieces as cut, course by course: the edge allowances lengthen
  // every generator, so the arcs' radii grow by the large edge's and
  // shrink by the small edge's.
  std::vector<pattern::Drawing> drawings;
  for (int i = 0; i < courses; ++i) {
    const pattern::Development exact = pattern::CourseOf(values, i, courses);
    const pattern::Development cut = pattern::AsCut(exact, a);
    pattern::Drawing d = pattern::DrawingOf(cut, pattern::BuildPattern(cut, options));
    AddToDrawing(d, a);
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
  plan.whole = pattern::DrawingOf(values, pattern::BuildPattern(values, {}));
}

// The edges are cut as arcs within kEdgeTolerance of the exact curve; a
// case where the fit cannot keep that is refused, not drawn less exactly.
eccentric::Pattern Checked(eccentric::Pattern p) {
  if (!(p.checks.chainDeviation <= eccentric::kEdgeTolerance))
    throw eccentric::EccentricError(
        Arg(Tr("exporter",
               "Кромки этой развертки нельзя передать дугами с точностью %1 %3 (отклонение "
               "%2 %3): размеры вне пределов, в которых развертка строится точно."),
            {calc::display::ShortLength(eccentric::kEdgeTolerance),
             calc::display::PointLength(p.checks.chainDeviation), calc::display::Unit()}));
  return p;
}

// The eccentric courses as drawn: the whole reducer's development (its
// stations, script and checks), every course's drawing with what the shop
// adds, and the whole development as the point tables give it. Each is
// developed on its own, side by side; a failure is the one the first of
// them in this order meets.
void PlanEccentricCourses(const calc::Calculation& v, const eccentric::Options& o, int courses,
                          const pattern::Allowances& allowances, PlannedPattern& plan) {
  eccentric::Options course = o;
  course.offset = eccentric::CourseOffset(o.offset, courses);
  course.stations = eccentric::kMinStations;  // a course's own stations are not shown
  eccentric::Options whole = o;
  whole.pieces = 1;
  whole.bendLines = 0;
  whole.stations = eccentric::kMinStations;  // its drawing shows none
  std::vector<std::optional<eccentric::Pattern>> developed(static_cast<size_t>(courses));
  std::vector<pattern::Drawing> drawings(static_cast<size_t>(courses));
  const auto wholeReducer = [&] { plan.eccentric = Checked(eccentric::Develop(v, o, allowances)); };
  const auto pointTables = [&] { plan.whole = eccentric::DrawingOf(eccentric::Develop(v, whole)); };
  if (courses == 1) {
    // One development at a time, each on every processor.
    wholeReducer();
    developed.front() = *plan.eccentric;
    drawings.front() = eccentric::DrawingOf(*plan.eccentric);
    AddToDrawing(drawings.front(), allowances);
    pointTables();
  } else {
    // The developments side by side, each on one processor.
    calc::ParallelFor(static_cast<size_t>(courses) + 2, [&](size_t task) {
      if (task == 0) return wholeReducer();
      if (task > static_cast<size_t>(courses)) return pointTables();
      const size_t i = task - 1;
      developed[i] = Checked(eccentric::Develop(
          eccentric::CourseCalculation(v, static_cast<int>(i), courses), course, allowances));
      drawings[i] = eccentric::DrawingOf(*developed[i]);
      AddToDrawing(drawings[i], allowances);
    });
  }
  for (int i = 0; i < courses; ++i) {
    const eccentric::Pattern& p = *developed[static_cast<size_t>(i)];
    PlannedCourse entry =
        CourseEntry(v, i, courses, p.patternAngleDeg, p.cutWidth, p.cutHeight, o.pieces);
    entry.offset = course.offset;
    entry.closure = pattern::Drawing::Closure{p.checks.closureOuter, p.checks.closureInner};
    plan.courses.push_back(entry);
  }
  plan.drawing = pattern::JoinCourses(std::move(drawings), o.gap);
  if (courses > 1) {
    // The case's blank and closure are the whole reducer's.
    const pattern::Drawing drawn = eccentric::DrawingOf(*plan.eccentric);
    plan.drawing.width = drawn.width;
    plan.drawing.height = drawn.height;
    plan.drawing.closure = drawn.closure;
  }
}

// What would be refused once developed, refused before: a drawing beyond
// the writers' size or a template of too many pages, judged by the least
// size of all the pieces side by side; then the limits of a split.
void CheckBeforeDeveloping(const calc::Calculation& v, const eccentric::Options& o, int courses,
                           const PatternRequest& request) {
  // One piece of one course is the whole development, whose size Develop
  // checks first of all.
  if (o.pieces > 1 || courses > 1) {
    const eccentric::BlankSize least = eccentric::LeastDrawing(v, o, request.allowances, courses);
    pattern::CheckLeastDrawingSize(least.width, least.height);
    // Pieces that differ are printed as laid out (an offset of 0 cuts
    // equal ones, printed once).
    if (request.leastDrawingCheck && o.offset != 0.0) {
      try {
        request.leastDrawingCheck(least.width, least.height);
      } catch (const calc::CommandError& error) {
        throw FileRefusal{error.BoxText()};
      }
    }
  }
  pattern::CheckBendLinesInAll(courses, o.pieces, o.bendLines, request.sheet.has_value());
  eccentric::CheckParts(v, courses, o.pieces);
}

// The eccentric development of the request; its drawing, unless the offset
// is 0, where the concentric drawing is the same surface cut in true arcs.
void PlanEccentric(const calc::Development& development, const PatternRequest& request,
                   PlannedPattern& plan) {
  const calc::Calculation& v = development.values;
  const EccentricRequest& e = *request.eccentric;
  plan.flat = e.flat;
  plan.offset = e.flat ? eccentric::FlatOffset(v.Dn, v.Dv) : e.offset;
  // A typed offset is held to ten times the typed Dn exactly.
  eccentric::CheckOffset(
      v.Dn, plan.offset,
      e.flat ? std::nullopt : std::optional(eccentric::TypedOffset{e.offsetText, e.dnText}));
  eccentric::Options o;
  o.offset = plan.offset;
  o.seam = e.seam;
  o.stations = e.stations;
  o.bendLines = request.options.bendLines;
  o.pieces = request.options.pieces;
  o.gap = request.options.gap;
  int courses = request.courses.value_or(1);
  if (request.sheet) {
    if (!TakeFit(eccentric::FitSheet(v, o, *request.sheet, request.allowances, request.sheetMargin,
                                     request.courses),
                 plan, o.pieces, courses))
      return;
  }
  CheckBeforeDeveloping(v, o, courses, request);
  if (plan.offset != 0.0) {
    PlanEccentricCourses(v, o, courses, request.allowances, plan);
    return;
  }
  // The whole reducer's development: its stations, script and checks.
  plan.eccentric = Checked(eccentric::Develop(v, o, request.allowances));
  PatternRequest concentric = request;
  concentric.sheet.reset();
  concentric.options.pieces = o.pieces;
  concentric.courses = courses;
  PlanConcentric(development, concentric, plan);
  const calc::Extended pi = calc::kPi;
  // The closure is that of the exact edges: the whole development when the
  // drawing carries allowances, notches or courses.
  const pattern::Allowances& a = request.allowances;
  const pattern::Drawing& exact = a.Any() || courses > 1 ? plan.whole : plan.drawing;
  plan.drawing.closure = pattern::Drawing::Closure{
      calc::Store(pattern::EdgeLength(exact, pattern::Edge::Large) - pi * v.DnNeitr),
      calc::Store(pattern::EdgeLength(exact, pattern::Edge::Small) - pi * v.DvNeitr)};
  for (PlannedCourse& c : plan.courses) c.offset = 0;
}

}  // namespace

PlannedPattern PlanPattern(const calc::Development& development, const PatternRequest& request) {
  PlannedPattern plan;
  plan.allowances = request.allowances;
  // units: from the request once every front end fills it
  const calc::display::Format words(calc::display::CurrentUnits());
  try {
    if (request.eccentric)
      PlanEccentric(development, request, plan);
    else
      PlanConcentric(development, request, plan);
    // Every drawing stays within the size the writers take, whatever the
    // gap between its pieces.
    if (plan.status == PlannedPattern::Status::Built) {
      const pattern::Rect& e = plan.drawing.extent;
      pattern::CheckDrawingSize(calc::Store(static_cast<calc::Extended>(e.right) - e.left),
                                calc::Store(static_cast<calc::Extended>(e.top) - e.bottom));
    }
    if (plan.status == PlannedPattern::Status::NoFit && plan.fit->refused)
      plan.message = Words(*plan.fit->refused, words);
  } catch (const FileRefusal& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.templateRefused = true;
    plan.message = error.text;
  } catch (const eccentric::OffsetOutOfRange& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.offsetOutOfRange = true;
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
    plan.eccentric.reset();
    plan.drawing = {};
    plan.whole = {};
  }
  return plan;
}

}  // namespace plan
