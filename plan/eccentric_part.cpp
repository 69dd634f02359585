// What the eccentric reducer's part of a plan says: the offset and seam in
// the summary, the case line and the printed block, its JSON object, the
// section of kvo-razv's report and its own script.

#include "plan/eccentric_part.h"

#include <cstdio>
#include <utility>

#include "calc/errors.h"
#include "calc/text.h"
#include "eccentric/script.h"
#include "plan/json.h"
#include "plan/point_rows.h"

namespace plan {

namespace {

using Json = nlohmann::ordered_json;
using calc::display::Angle;
using calc::display::Format;
using calc::text::Arg;
using calc::text::Tr;

// These are fixed words for the JSON and are not passed through Tr, so readers of the JSON see the
// same value in every language. Any value but Short gives "long".
const char* SeamName(eccentric::Seam seam) {
  return seam == eccentric::Seam::Short ? "short" : "long";
}

// A point is written as a two-element array, x first, with both coordinates converted to the
// JSON's units.
Json PointJson(eccentric::Point p, calc::Units units) {
  return Json::array({JsonLength(p.x, units), JsonLength(p.y, units)});
}

}  // namespace

// Gives exactly one line. The flat flag and the seam choose among four complete sentences, so each
// can be translated whole; a new wording has to be added to every branch it concerns.
std::vector<std::string> EccentricPart::SummaryHead(const Format& f) const {
  const bool shortSeam = seam == pattern::Seam::Short;
  // The offset is typed (or, flat, half the diameters' difference): stated
  // with the decimals it was typed with, as the other typed lengths are.
  const std::string text = f.TypedWithUnit(offset);
  if (flat)
    return {shortSeam
                ? Arg(Tr("exporter",
                         "Смещение осей: %1 (плоский с одной стороны), шов по короткой образующей"),
                      {text})
                : Arg(Tr("exporter",
                         "Смещение осей: %1 (плоский с одной стороны), шов по длинной образующей"),
                      {text})};
  return {shortSeam ? Arg(Tr("exporter", "Смещение осей: %1, шов по короткой образующей"), {text})
                    : Arg(Tr("exporter", "Смещение осей: %1, шов по длинной образующей"), {text})};
}

// The two leading spaces part this text from what precedes it in the case line, as in
// ConcentricPart. The offset is written without its unit, and the flat case is not told apart
// here.
std::string EccentricPart::CaseLineSizes(const calc::Development&, calc::Units,
                                         const Format& f) const {
  return "  " + (seam == pattern::Seam::Short
                     ? Arg(Tr("exporter", "смещение %1 (шов по короткой образующей)"),
                           {f.TypedLength(offset)})
                     : Arg(Tr("exporter", "смещение %1 (шов по длинной образующей)"),
                           {f.TypedLength(offset)}));
}

// Reads the pattern angle, the blank and the closure from the plan's drawing, not from the
// developed pattern that ReportSection uses. The two can differ: ApplyLap, for one, resets the
// width and height of a one-piece drawing to include the strip.
CaseLines EccentricPart::CaseBlockBody(const calc::Development&, calc::Units,
                                       const PlannedPattern& plan, const Format& f) const {
  CaseLines lines;
  const std::string unit = f.Unit();
  const pattern::Drawing& d = plan.drawing;
  lines.emplace_back(Tr("exporter", "Эксцентричный переход"), true);
  // WithSixteenths gets the offset twice: as the text with its typed decimals, and as the number
  // behind it.
  lines.emplace_back(
      flat ? Arg(Tr("exporter", "Смещение осей: плоский с одной стороны (e = %1 %2)"),
                 {f.WithSixteenths(f.TypedLength(offset), offset), unit})
           : Arg(Tr("exporter", "Смещение осей e = %1 %2"),
                 {f.WithSixteenths(f.TypedLength(offset), offset), unit}),
      false);
  lines.emplace_back(seam == pattern::Seam::Short ? Tr("exporter", "Шов по короткой образующей")
                                                  : Tr("exporter", "Шов по длинной образующей"),
                     false);
  lines.emplace_back(Arg(Tr("exporter", "Угол развертки: %1°"), {Angle(d.patternAngleDeg)}), false);
  lines.emplace_back(Arg(Tr("exporter", "Заготовка: %1 x %2 %3"),
                         {f.ShopLength(d.width), f.ShopLength(d.height), unit}),
                     false);
  // The closure is optional in the drawing; without it both the heading and the values are left
  // out. In the values' text %3 is the unit, used once for each edge.
  if (d.closure) {
    lines.emplace_back(Tr("exporter", "Замыкание кромок (длина кромки - пи*D нейтрального слоя):"),
                       false);
    lines.emplace_back(Arg(Tr("exporter", "большая %1 %3, малая %2 %3"),
                           {f.Closure(d.closure->large), f.Closure(d.closure->small), unit}),
                       false);
  }
  return lines;
}

std::string EccentricPart::CourseSizes(const PlannedCourse& course, const Format& f) const {
  // A course with no offset of its own prints as zero.
  return Arg(Tr("exporter", "смещение %1"), {f.BlankWithUnit(course.offset.value_or(0.0))});
}

std::vector<StationRow> EccentricPart::CourseStations(size_t course, const Format& f) const {
  // The rows are found by the course's position, so courseStations must keep the order of
  // plan.courses. A position past its end gives an empty table, which the callers in course_words
  // take as a course without stations.
  return course < courseStations.size() ? StationTable(courseStations[course], f)
                                        : std::vector<StationRow>{};
}

// A single piece is listed too once the plan holds a sheet fit.
bool EccentricPart::ListsPieces(const PlannedPattern& plan) const {
  return plan.drawing.pieces.size() > 1 || plan.fit.has_value();
}

// Dereferences the developed pattern, so it may be called only when there is one. The name is made
// from the offset's text, the script from the developed pattern itself.
ShapeScript EccentricPart::Script(const calc::Development&, const calc::FieldTexts& texts,
                                  const std::string& osmode) const {
  return {eccentric::ScriptName(texts, offsetText, flat), eccentric::ScriptText(*pattern, osmode)};
}

// Needs a developed pattern, as Script does. The blank's sizes come from plan.whole, while the
// checks, the stations and the bend lines come from the developed pattern.
JobSheetWords EccentricPart::JobSheet(const calc::Development&, calc::Units,
                                      const PlannedPattern& plan, const Format& f) const {
  const eccentric::Developed& p = *pattern;
  const std::string unit = f.Unit();
  JobSheetWords w;
  w.title = Tr("exporter", "Карта раскроя эксцентричного перехода");
  w.heading = Tr("exporter", "Карта раскроя: эксцентричный переход");
  w.widthText = f.ShopLength(plan.whole.width) + " " + unit;
  w.heightText = f.ShopLength(plan.whole.height) + " " + unit;
  // Each entry pairs a text with its heading flag; only the first is a heading. The last one
  // points the reader to the tables, so it depends on the stations and bend lines filled in below.
  w.checks = {{Tr("exporter", "Проверки"), true},
              {Arg(Tr("exporter", "Разница длин швов: %1 %2"),
                   {f.PointLength(p.checks.seamDifference), unit}),
               false},
              {Arg(Tr("exporter", "Дуги кромок не дальше %1 %2 от точной кромки"),
                   {f.PointLength(p.checks.chainDeviation), unit}),
               false},
              {Arg(Tr("exporter", "Образующие между торцами: от %1 до %2 %3"),
                   {f.BlankLength(p.shortestGenerator), f.BlankLength(p.longestGenerator), unit}),
               false},
              {Tr("exporter",
                  "Точки разметки по образующим и линии гиба - в таблицах на следующих страницах."),
               false}};
  JobSheetWords::Stations stations;
  stations.title = Arg(Tr("exporter", "Точки разметки по образующим, %1"), {unit});
  // The stations include both the start and the end at the seam, so 25 stations are described as
  // 24 steps. The list must not be empty: the count is unsigned and would wrap round.
  stations.notes = {
      Arg(Tr("exporter",
             "%1 равных шагов по окружности торцов от шва; угол - от образующей шва, образующая - "
             "ее "
             "длина между торцами; хорда - расстояние до следующей точки той же кромки."),
          {std::to_string(p.stations.size() - 1)}),
      Tr("exporter", "Ноль - середина нижнего края заготовки всей развертки; X вправо, Y вверх.")};
  // The coordinates are not converted to the frames of the separate pieces, so with several pieces
  // the sheet has to say that the points belong to the undivided development.
  if (p.pieces.size() > 1)
    stations.notes.push_back(Tr("exporter", "Точки даны для всей развертки до деления на части."));
  stations.rows = StationTable(p, f);
  w.stations = std::move(stations);
  w.bendLines = p.bendLines;
  // The bend lines are those of the whole development, so they are said to lie in the point
  // table's frame, where ConcentricPart names the frame of piece 1.
  w.bendFrame = Tr("exporter", "в системе таблицы точек");
  return w;
}

// A plan that did not fit has a calculated reducer but no layout; every other status is worded as
// the reducer not being calculated.
std::string EccentricPart::NotBuiltReason(const PlannedPattern& plan) const {
  return plan.status == PlannedPattern::Status::NoFit
             ? Tr("cli", "раскрой не выполнен.")
             : Tr("cli", "эксцентричный переход не рассчитан.");
}

// The order of the tests matters: a plan that did not fit gets its line even when the template was
// refused too. For the remaining plans a refused template gives no line, so the same reason is not
// printed twice.
std::optional<std::string> EccentricPart::FailureLine(const PlannedPattern& plan) const {
  if (plan.status == PlannedPattern::Status::NoFit)
    return Arg(Tr("cli", "Раскрой не выполнен: %1"), {calc::ReplaceLineBreaks(plan.message)});
  if (plan.templateRefused) return std::nullopt;  // the template's line says why
  return Arg(Tr("cli", "Эксцентричный переход не рассчитан: %1"), {plan.message});
}

// Gives one of three forms: "fits" and "message" for a plan that did not fit, "error" alone for
// another plan that was not built, or the full set of values. The ordered JSON type keeps the keys
// in the order they are assigned, so moving a line changes the output.
Json EccentricPart::JsonObject(const PlannedPattern& plan, calc::Units units, bool bendLinesAsked,
                               const std::optional<std::string>& scriptName) const {
  // Takes millimetres and converts to the JSON's units; values under the "_mm" keys must bypass
  // it.
  const auto len = [units](double mm) { return JsonLength(mm, units); };
  Json j = Json::object();
  if (plan.status == PlannedPattern::Status::NoFit) {
    j["fits"] = false;
    j["message"] = plan.message;
    return j;
  }
  // Must come before the pattern is dereferenced below, as only a built plan gets that far.
  if (plan.status != PlannedPattern::Status::Built) {
    j["error"] = plan.message;
    return j;
  }
  const eccentric::Developed& p = *pattern;
  j["offset"] = len(offset);
  j["seam"] = SeamName(p.seam);
  j["pattern_angle_deg"] = p.patternAngleDeg;
  j["blank"] = Json::array({len(p.width), len(p.height)});
  j["apex"] = PointJson(p.apex, units);
  // The "_mm" keys are in mm whatever the units, as their names say; each
  // is followed by the same length in the JSON's units, like its others.
  j["closure_mm"] = Json{{"outer", p.checks.closureOuter}, {"inner", p.checks.closureInner}};
  j["closure"] = Json{{"outer", len(p.checks.closureOuter)}, {"inner", len(p.checks.closureInner)}};
  j["seam_difference_mm"] = p.checks.seamDifference;
  j["seam_difference"] = len(p.checks.seamDifference);
  j["edge_deviation_mm"] = p.checks.chainDeviation;
  j["edge_deviation"] = len(p.checks.chainDeviation);
  // The key is left out, not written as null, when this deviation was not computed.
  if (p.checks.concentricDeviation) j["concentric_deviation"] = *p.checks.concentricDeviation;
  j["generators"] = Json::array({len(p.shortestGenerator), len(p.longestGenerator)});
  Json stations = Json::array();
  for (const eccentric::Station& s : p.stations)
    stations.push_back(Json{{"angle_deg", s.angleDeg},
                            {"true_length", len(s.trueLength)},
                            {"outer", PointJson(s.outer, units)},
                            {"inner", PointJson(s.inner, units)},
                            {"chord_outer", len(s.chordOuter)},
                            {"chord_inner", len(s.chordInner)}});
  j["stations"] = std::move(stations);
  // Present only on request. Asked for on a pattern without bend lines, it is an empty array, so a
  // reader can tell "none" from "not asked".
  if (bendLinesAsked) {
    Json angles = Json::array();
    for (const eccentric::BendLine& b : p.bendLines) angles.push_back(b.foldDeg);
    j["bend_angles_deg"] = std::move(angles);
  }
  j["pieces"] = p.pieces.size();
  Json blanks = Json::array();
  // The width is the blank's extent from left to right, but the height is its top coordinate
  // alone, so it is counted from y = 0 of the piece's frame.
  for (const eccentric::Piece& piece : p.pieces)
    blanks.push_back(Json::array({len(pattern::Width(piece.blank)), len(piece.blank.top)}));
  j["piece_blanks"] = std::move(blanks);
  // The sheet and the script's name are optional, and their keys appear only when there is a
  // value.
  if (plan.fit) j["sheet"] = SheetJson(*plan.fit, units);
  if (scriptName) j["script_name"] = *scriptName;
  return j;
}

// Reads the developed pattern without looking at the plan's status, so the caller must ask for
// this section only when there is a pattern. Lines are added in printed order.
std::vector<std::string> EccentricPart::ReportSection(const PlannedPattern&,
                                                      const Format& f) const {
  const eccentric::Developed& p = *pattern;
  const std::string unit = f.Unit();
  std::vector<std::string> lines;
  lines.push_back(Tr("cli", "Эксцентричный переход:"));
  lines.push_back(p.seam == eccentric::Seam::Short
                      ? Arg(Tr("cli", "Смещение осей: %1 %2, шов по короткой образующей"),
                            {f.TypedLength(offset), unit})
                      : Arg(Tr("cli", "Смещение осей: %1 %2, шов по длинной образующей"),
                            {f.TypedLength(offset), unit}));
  lines.push_back(Arg(Tr("cli", "Угол развертки: %1°"), {Angle(p.patternAngleDeg)}));
  lines.push_back(Arg(Tr("cli", "Заготовка: %1 x %2 %3"),
                      {f.BlankLength(p.width), f.BlankLength(p.height), unit}));
  lines.push_back(
      Arg(Tr("cli", "Образующие между торцами: от %1 до %2 %3"),
          {f.BlankLength(p.shortestGenerator), f.BlankLength(p.longestGenerator), unit}));
  lines.push_back(Arg(Tr("cli",
                         "Замыкание кромок (длина кромки - пи*D нейтрального слоя): большая %1 %3, "
                         "малая %2 %3"),
                      {f.Closure(p.checks.closureOuter), f.Closure(p.checks.closureInner), unit}));
  lines.push_back(
      Arg(Tr("cli", "Разница длин швов: %1 %3; дуги кромок не дальше %2 %3 от точной кромки"),
          {f.PointLength(p.checks.seamDifference), f.PointLength(p.checks.chainDeviation), unit}));
  if (p.checks.concentricDeviation) {
    // One decimal in scientific form, so a tiny deviation stays readable: 0.00000000032 prints as
    // 3.2e-10. Even the longest finite double takes only about ten characters in this form, well
    // within the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.1e", *p.checks.concentricDeviation);
    lines.push_back(Arg(Tr("cli",
                           "Без смещения: Rk, Rkm и угол совпадают с концентрической разверткой "
                           "(отклонение %1)"),
                        {text}));
  }
  // The count is of steps, one fewer than the stations, as on the job sheet; here too at least one
  // station is needed.
  lines.push_back(Arg(Tr("cli",
                         "Точки разметки (%1 равных шагов по окружности от шва; хорда - до "
                         "следующей точки):"),
                      {std::to_string(p.stations.size() - 1)}));
  // The rows of every station table, in their one column order.
  for (std::string& line : StationReportLines(StationTable(p, f))) lines.push_back(std::move(line));
  // Without bend lines the heading is left out along with the rows.
  if (!p.bendLines.empty()) {
    lines.push_back(Tr("cli", "Линии гиба (по образующим, через равные углы развертки):"));
    for (const BendRow& row : BendTable(p.bendLines, f))
      lines.push_back(
          Arg(Tr("cli", "  %1  угол от шва %2°, гиб %3°"), {row.number, row.angle, row.fold}));
  }
  return lines;
}

// Gives null unless the plan is built, its shape is the eccentric one and that part holds a
// pattern; the cast itself yields null for another shape or for no shape. The pointer leads into
// the part the plan holds, so it must not be used after that part is gone.
const eccentric::Developed* EccentricPatternOf(const PlannedPattern& plan) {
  if (plan.status != PlannedPattern::Status::Built) return nullptr;
  const auto* part = dynamic_cast<const EccentricPart*>(plan.shape.get());
  return part && part->pattern ? &*part->pattern : nullptr;
}

}  // namespace plan
