// The eccentric reducer in the plan: its offset checked, its sheet fit, the
// limits of a split refused before anything is developed, and its courses
// developed side by side.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/parallel.h"
#include "calc/text.h"
#include "eccentric/eccentric.h"
#include "pattern/pyramid.h"
#include "eccentric/script.h"
#include "pattern/layout.h"
#include "plan/eccentric_part.h"
#include "plan/planning.h"
#include "plan/shapes.h"

namespace plan {

namespace {

using calc::text::Arg;
using calc::text::Tr;
using steps::AddToDrawing;
using steps::CourseEntry;
using steps::FileRefusal;
using steps::PlanConcentric;
using steps::TakeFit;

// The edges are cut as arcs within kEdgeTolerance of the exact curve; a
// case where the fit cannot keep that is refused, not drawn less exactly.
eccentric::Developed Checked(eccentric::Developed p, const calc::display::Format& f) {
  if (!(p.checks.chainDeviation <= eccentric::kEdgeTolerance))
    throw eccentric::EccentricError(
        Arg(Tr("exporter",
               "Кромки этой развертки нельзя передать дугами с точностью %1 %3 (отклонение "
               "%2 %3): размеры вне пределов, в которых развертка строится точно."),
            {f.ShortLength(eccentric::kEdgeTolerance), f.PointLength(p.checks.chainDeviation),
             f.Unit()}));
  return p;
}

// The eccentric courses as drawn: the whole reducer's development (its
// stations, script and checks), every course's drawing with what the shop
// adds and its own stations, and the whole development as the point tables
// give it. Each is developed on its own, side by side; a failure is the one
// the first of them in this order meets.
void PlanEccentricCourses(const calc::Calculation& v, const eccentric::Options& o, int courses,
                          const pattern::Allowances& allowances, PlannedPattern& plan,
                          EccentricPart& part, const calc::display::Format& f) {
  std::optional<eccentric::Developed>& developedWhole = part.pattern;
  eccentric::Options course = o;
  course.offset = eccentric::CourseOffset(o.offset, courses);
  eccentric::Options whole = o;
  whole.pieces = 1;
  whole.bendLines = 0;
  whole.stations = eccentric::kMinStations;  // its drawing shows none
  std::vector<std::optional<eccentric::Developed>> developed(static_cast<size_t>(courses));
  std::vector<pattern::Drawing> drawings(static_cast<size_t>(courses));
  const auto wholeReducer = [&] {
    developedWhole = Checked(eccentric::Develop(v, o, allowances), f);
  };
  const auto pointTables = [&] { plan.whole = eccentric::DrawingOf(eccentric::Develop(v, whole)); };
  if (courses == 1) {
    // One development at a time, each on every processor.
    wholeReducer();
    developed.front() = *developedWhole;
    drawings.front() = eccentric::DrawingOf(*developedWhole);
    AddToDrawing(drawings.front(), allowances);
    pointTables();
  } else {
    // The developments side by side, each on one processor.
    calc::ParallelFor(static_cast<size_t>(courses) + 2, [&](size_t task) {
      if (task == 0) return wholeReducer();
      if (task > static_cast<size_t>(courses)) return pointTables();
      const size_t i = task - 1;
      developed[i] =
          Checked(eccentric::Develop(eccentric::CourseCalculation(v, static_cast<int>(i), courses),
                                     course, allowances),
                  f);
      drawings[i] = eccentric::DrawingOf(*developed[i]);
      AddToDrawing(drawings[i], allowances);
    });
  }
  for (int i = 0; i < courses; ++i) {
    const eccentric::Developed& p = *developed[static_cast<size_t>(i)];
    PlannedCourse entry =
        CourseEntry(v, i, courses, p.patternAngleDeg, p.cutWidth, p.cutHeight, o.pieces);
    entry.offset = course.offset;
    entry.closure = pattern::Drawing::Closure{p.checks.closureOuter, p.checks.closureInner};
    plan.courses.push_back(entry);
    if (courses > 1) part.courseStations.push_back(p.stations);
  }
  plan.drawing = pattern::JoinCourses(std::move(drawings), o.gap);
  if (courses > 1) {
    // The case's blank and closure are the whole reducer's.
    const pattern::Drawing drawn = eccentric::DrawingOf(*developedWhole);
    plan.drawing.width = drawn.width;
    plan.drawing.height = drawn.height;
    plan.drawing.closure = drawn.closure;
  }
}

// The stations of each of `courses` courses developed on its own, as a
// table describes them: the course's exact development, undivided.
std::vector<std::vector<eccentric::Station>> CourseStationsOf(const calc::Calculation& v,
                                                              const eccentric::Options& o,
                                                              int courses) {
  eccentric::Options course = o;
  course.offset = eccentric::CourseOffset(o.offset, courses);
  course.pieces = 1;
  course.bendLines = 0;
  std::vector<std::vector<eccentric::Station>> stations(static_cast<size_t>(courses));
  calc::ParallelFor(stations.size(), [&](size_t i) {
    stations[i] =
        eccentric::Develop(eccentric::CourseCalculation(v, static_cast<int>(i), courses), course)
            .stations;
  });
  return stations;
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
  pattern::CheckFacetsClose(o.pieces, o.bendLines);
  eccentric::CheckParts(v, courses, o.pieces);
}

// The eccentric development of the request; its drawing, unless the offset
// is 0, where the concentric drawing is the same surface cut in true arcs.
void PlanEccentric(const calc::Development& development, const PatternRequest& request,
                   PlannedPattern& plan, EccentricPart& part) {
  const calc::Calculation& v = development.values;
  const EccentricRequest& e = *request.eccentric;
  // A typed offset is held to ten times the typed Dn exactly.
  eccentric::CheckOffset(
      v.Dn, part.offset,
      e.flat ? std::nullopt : std::optional(eccentric::TypedOffset{e.offsetText, e.dnText}));
  eccentric::Options o;
  o.offset = part.offset;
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
  if (part.offset != 0.0) {
    PlanEccentricCourses(v, o, courses, request.allowances, plan, part,
                         calc::display::Format(request.units));
    return;
  }
  // The whole reducer's development: its stations, script and checks.
  part.pattern =
      Checked(eccentric::Develop(v, o, request.allowances), calc::display::Format(request.units));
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
  // Its courses are the eccentric reducer's: an offset, no radii, and
  // each its own stations.
  for (PlannedCourse& c : plan.courses) {
    c.offset = 0.0;
    c.Rk.reset();
    c.Rkm.reset();
  }
  if (courses > 1) part.courseStations = CourseStationsOf(v, o, courses);
}

class EccentricShape final : public Shape {
 public:
  bool Takes(const PatternRequest& request) const override { return request.eccentric.has_value(); }
  bool AlwaysPlanned() const override { return true; }
  bool OwnScript() const override { return true; }
  std::string ScriptName(const PatternRequest& request,
                         const calc::FieldTexts& texts) const override {
    const EccentricRequest& e = *request.eccentric;
    return eccentric::ScriptName(texts, e.offsetText, e.flat);
  }
  std::string NameTail(const PatternRequest& request, calc::Units typed,
                       calc::Units units) const override {
    const EccentricRequest& e = *request.eccentric;
    std::string tail =
        e.flat ? std::string("_flat") : "_e" + calc::ConvertedLength(e.offsetText, typed, units);
    if (e.seam == pattern::Seam::Long) tail += "_long";
    return tail;
  }
  void Plan(const calc::Development& development, const PatternRequest& request,
            PlannedPattern& plan) const override {
    const EccentricRequest& e = *request.eccentric;
    const calc::Calculation& v = development.values;
    auto part = std::make_shared<EccentricPart>(
        e.flat ? eccentric::FlatOffset(v.Dn, v.Dv) : e.offset, e.flat, e.seam, e.offsetText);
    plan.shape = part;
    PlanEccentric(development, request, plan, *part);
  }
};

}  // namespace

const Shape& EccentricReducer() {
  static const EccentricShape shape;
  return shape;
}

}  // namespace plan
