/*
 * Writes a plan as text for people: a summary, a one-line case and the printed case block. Format
 * puts lengths into the plan's units, and TextsIn brings the typed inputs into the same units, so
 * that a number and its label agree. What depends on the shape comes from plan.shape, the courses'
 * own lines from CourseLines, and the sentences on allowances and the sheet from helpers that the
 * summary and the block share. PatternSummary yields nothing for a plan that is not built;
 * CaseLine and CaseBlock read the drawing without looking at the status.
 */
#include "plan/words.h"

#include <algorithm>
#include <string>

#include "calc/dimensions.h"
#include "calc/display_format.h"
#include "calc/text.h"
#include "calc/units.h"
#include "pattern/layout.h"
#include "plan/course_words.h"

namespace plan {

namespace {

using calc::display::Angle;
using calc::display::Format;
using calc::text::Arg;
using calc::text::Tr;

// A count as a text, for Arg.
std::string N(size_t n) { return std::to_string(n); }
// Keeps int counts from converting to size_t, where a negative one would print as a huge number.
std::string N(int n) { return std::to_string(n); }

// The four inputs as typed, in the units they were typed in.
std::vector<std::string> InputLines(const calc::FieldTexts& in, const Format& f) {
  // The numbers go in as they are and the unit is the format's, so the texts must already be in
  // that unit; CaseBlock sees to it with TextsIn.
  const std::string unit = f.Unit();
  return {Arg(Tr("exporter", "Толщина материала S = %1 %2"), {in.s, unit}),
          Arg(Tr("exporter", "Меньший диаметр Dv = %1 %2"), {in.dv, unit}),
          Arg(Tr("exporter", "Больший диаметр Dn = %1 %2"), {in.dn, unit}),
          Arg(Tr("exporter", "Высота перехода H = %1 %2"), {in.h, unit})};
}

}  // namespace

namespace {

// The weld gap and the allowances given, comma separated, each with the
// decimals it was typed with.
std::string AllowanceParts(const pattern::Allowances& a, const Format& f) {
  std::string parts;
  // The comma goes in front of each part but the first: a weld gap and tick marks give two parts
  // and one comma. With nothing given the text stays empty.
  const auto add = [&parts](const std::string& part) {
    parts += (parts.empty() ? "" : ", ") + part;
  };
  // A length of exactly 0 counts as not given. The order of these lines is the order in the text.
  if (a.weldGap != 0) add(Arg(Tr("exporter", "зазор под сварку %1"), {f.TypedWithUnit(a.weldGap)}));
  if (a.lap != 0) add(Arg(Tr("exporter", "нахлест %1"), {f.TypedWithUnit(a.lap)}));
  if (a.large != 0) add(Arg(Tr("exporter", "большая кромка %1"), {f.TypedWithUnit(a.large)}));
  if (a.small != 0) add(Arg(Tr("exporter", "малая кромка %1"), {f.TypedWithUnit(a.small)}));
  if (a.marks == pattern::Marks::Ticks) add(Tr("exporter", "метки рисками"));
  if (a.marks == pattern::Marks::Notches) add(Tr("exporter", "метки надрезами"));
  return parts;
}

}  // namespace

// In other units the texts are made again from the numeric values, not converted from the existing
// texts, so that no rounding is applied on top of another.
calc::DimensionTexts DimensionsIn(const calc::Development& development, calc::Units typed,
                                  calc::Units units) {
  return units == typed ? development.texts : calc::MakeDimensionTexts(development.values, units);
}

calc::FieldTexts TextsIn(const calc::FieldTexts& texts, calc::Units units) {
  if (texts.units == units) return texts;
  const auto in = [&](calc::Field field, const std::string& text) {
    // A field may carry its text in other units. If these are the ones asked for, that text is
    // used unchanged: a field of 12.7 mm that carries "0.5" in inches gives "0.5". The array is
    // indexed by the Field enumerator, so the two must keep the same order.
    const auto& carried = texts.carried[static_cast<size_t>(field)];
    if (carried && carried->units == units) return carried->text;
    return calc::ConvertedLength(text, texts.units, units);
  };
  // Filled by position: thickness, smaller diameter, larger diameter, height, units. Two texts
  // swapped here would still compile. No carried texts are passed on to the result.
  return calc::FieldTexts{
      in(calc::Field::Thickness, texts.s), in(calc::Field::SmallerDiameter, texts.dv),
      in(calc::Field::LargerDiameter, texts.dn), in(calc::Field::Height, texts.h), units};
}

// Empty without allowances, so callers that print a line for it ask Any() first. CaseLine uses
// AllowanceParts directly because it has its own lead-in.
std::string AllowancesText(const pattern::Allowances& a, const Format& f) {
  return a.Any() ? Arg(Tr("exporter", "Припуски: %1"), {AllowanceParts(a, f)}) : "";
}

// The Russian text is the same in both branches; the third argument of Tr sets the case of one
// sheet apart for translation.
std::string SheetSentence(const pattern::SheetFit& fit, const Format& f) {
  // The sheet and its margin as typed. The per cent sign stays on the
  // number's line: a no-break space. English says one sheet otherwise.
  return Arg(fit.sheets == 1 ? Tr("exporter",
                                  "Лист %1 x %2 %3, поле %4 %3: листов %5, на листе до %6, "
                                  "использование %7\u00a0%",
                                  "один лист")
                             : Tr("exporter",
                                  "Лист %1 x %2 %3, поле %4 %3: листов %5, на листе до %6, "
                                  "использование %7\u00a0%"),
             {f.TypedLength(fit.sheet.width), f.TypedLength(fit.sheet.height), f.Unit(),
              f.TypedLength(fit.margin), N(fit.sheets), N(fit.perSheet),
              calc::display::Percent(fit.utilisation)});
}

namespace {

// A nested part as the tables name it: its number, job, course and piece,
// where its box's corner lies and how far it is turned.
std::string NestedPlacement(const pattern::SheetFit& fit, const pattern::Placement& p,
                            const Format& f) {
  // An empty list means one quantity for every job. Otherwise the list must reach the placement's
  // job, as at() throws beyond its end.
  const int quantity = fit.quantities.empty() ? fit.quantity
                                              : fit.quantities.at(static_cast<size_t>(p.job));
  // Jobs may be split differently. A job without an entry of its own takes the courses and pieces
  // of the fit as a whole.
  const pattern::Split split = static_cast<size_t>(p.job) < fit.jobSplits.size()
                                   ? fit.jobSplits[static_cast<size_t>(p.job)]
                                   : pattern::Split{fit.courses, fit.pieces};
  const std::string part = pattern::NestedName(
      pattern::PartName(p.course, p.piece, split.courses, split.pieces), p.job, fit.jobs, p.copy,
      quantity);
  // The comparison is exact: a turn of 0.001° still takes the wording with the angle.
  return p.angleDeg == 0.0
             ? Arg(Tr("exporter", "%1 в %2, %3"), {part, f.BlankLength(p.x), f.BlankLength(p.y)})
             : Arg(Tr("exporter", "%1 в %2, %3, поворот %4°"),
                   {part, f.BlankLength(p.x), f.BlankLength(p.y), Angle(p.angleDeg)});
}

}  // namespace

// Goes through all placements once per sheet, so parts stand in a line in the order of
// fit.placements. Sheets count from 0 in the data and from 1 in the text, and a sheet without
// parts still gets its heading.
std::vector<std::string> SheetLines(const pattern::SheetFit& fit, const Format& f) {
  std::vector<std::string> lines;
  for (int sheet = 0; sheet < fit.sheets; ++sheet) {
    std::string line = Arg(Tr("exporter", "Лист %1:"), {N(sheet + 1)});
    // A sheet with no entry in sheetUse keeps the plain heading.
    if (fit.nested && static_cast<size_t>(sheet) < fit.sheetUse.size())
      line = Arg(Tr("exporter", "Лист %1 (занято %2 %):"),
                 {N(sheet + 1), calc::display::Percent(fit.sheetUse[static_cast<size_t>(sheet)])});
    // The first part follows the colon after a space, later ones after a semicolon.
    bool first = true;
    for (const pattern::Placement& p : fit.placements) {
      if (p.sheet != sheet) continue;
      line += first ? " " : "; ";
      first = false;
      if (fit.nested) {
        line += NestedPlacement(fit, p, f);
        continue;
      }
      const std::string part = pattern::PartName(p.course, p.piece, fit.courses, fit.pieces);
      line += p.rotated ? Arg(Tr("exporter", "%1 в %2, %3 (повернута)"),
                              {part, f.BlankLength(p.x), f.BlankLength(p.y)})
                        : Arg(Tr("exporter", "%1 в %2, %3"),
                              {part, f.BlankLength(p.x), f.BlankLength(p.y)});
    }
    lines.push_back(line);
  }
  // A nested fit has one line more than it has sheets, for the remnant; a length of 0 or less is
  // reported as no remnant.
  if (fit.nested && fit.sheets > 0)
    lines.push_back(fit.remnantLength > 0
                        ? Arg(Tr("exporter",
                                 "Остаток последнего листа: полоса %1 x %2 %3 во всю его ширину, "
                                 "в запас"),
                              {f.BlankLength(fit.remnantWidth), f.BlankLength(fit.remnantLength),
                               f.Unit()})
                        : Tr("exporter", "Остатка на последнем листе нет"));
  return lines;
}

std::vector<std::string> PatternSummary(const PlannedPattern& plan) {
  std::vector<std::string> lines;
  if (plan.status != PlannedPattern::Status::Built) return lines;
  const Format f(plan.units);
  const pattern::Drawing& d = plan.drawing;
  for (const std::string& line : plan.shape->SummaryHead(f)) lines.push_back(line);
  const size_t n = d.pieces.size();
  // n counts the pieces of all courses, and the division takes each course to have equally many:
  // 12 pieces in 3 courses give 4. It is done for two courses or more, so the divisor is not 0.
  if (d.courses > 1)
    lines.push_back(
        Arg(Tr("exporter", "Курсов: %1, частей в курсе: %2, угол части: %3°"),
            {N(d.courses), N(n / static_cast<size_t>(d.courses)), Angle(d.pieceAngleDeg)}));
  else
    lines.push_back(
        Arg(Tr("exporter", "Частей: %1, угол части: %2°"), {N(n), Angle(d.pieceAngleDeg)}));
  // When the pieces are equal, the largest blank is the blank of each, so both wordings below use
  // the same two numbers.
  const std::string blankWidth = f.BlankLength(d.LargestBlankWidth());
  const std::string blankHeight = f.BlankLength(d.LargestBlankHeight());
  lines.push_back(d.equalPieces ? Arg(Tr("exporter", "Заготовка части: %1 x %2 %3"),
                                      {blankWidth, blankHeight, f.Unit()})
                                : Arg(Tr("exporter", "Наибольшая заготовка части: %1 x %2 %3"),
                                      {blankWidth, blankHeight, f.Unit()}));
  // Stands as it is for a pattern without bend lines; with folds it is replaced below.
  std::string bend = Arg(Tr("exporter", "Линий гиба на часть: %1"), {N(d.bendLinesPerPiece)});
  double least = 0, most = 0;
  bool any = false;
  for (const pattern::DrawnPiece& piece : d.pieces)
    for (const pattern::BendLine& b : piece.bendLines) {
      // The first fold sets both ends of the range. Folds of 12° and 15° give 12 to 15; compared
      // with the starting 0, the least would stay 0.
      least = any ? std::min(least, b.foldDeg) : b.foldDeg;
      most = any ? std::max(most, b.foldDeg) : b.foldDeg;
      any = true;
    }
  // Folds that differ by less than the angles' last decimal are one angle.
  if (any)
    bend = Angle(least) == Angle(most)
               ? Arg(Tr("exporter", "Линий гиба на часть: %1, гиб %2°"),
                     {N(d.bendLinesPerPiece), Angle(least)})
               : Arg(Tr("exporter", "Линий гиба на часть: %1, гиб от %2° до %3°"),
                     {N(d.bendLinesPerPiece), Angle(least), Angle(most)});
  lines.push_back(bend);
  // A single piece has no neighbour to keep a gap from.
  if (n > 1)
    lines.push_back(Arg(Tr("exporter", "Зазор между заготовками: %1"), {f.TypedWithUnit(d.gap)}));
  if (plan.allowances.Any()) lines.push_back(AllowancesText(plan.allowances, f));
  if (plan.fit) {
    lines.push_back(SheetSentence(*plan.fit, f));
    for (const std::string& line : SheetLines(*plan.fit, f)) lines.push_back(line);
  }
  if (d.closure)
    lines.push_back(
        Arg(Tr("exporter", "Замыкание кромок (длина − π·D): большая %1 %3, малая %2 %3"),
            {f.Closure(d.closure->large), f.Closure(d.closure->small), f.Unit()}));
  // Each eccentric course closes on its own circles.
  if (plan.courses.size() > 1)
    for (const PlannedCourse& c : plan.courses)
      if (c.closure)
        lines.push_back(
            Arg(Tr("exporter", "Замыкание курса %1: большая %2 %4, малая %3 %4"),
                {N(c.index), f.Closure(c.closure->large), f.Closure(c.closure->small), f.Unit()}));
  return lines;
}

std::string CaseLine(const calc::Development& development, const calc::FieldTexts& typed,
                     const PlannedPattern& plan) {
  const Format f(plan.units);
  // The inputs are shown in the plan's units, but CaseLineSizes below is told the units they were
  // typed in, as the development's own texts are in those.
  const calc::FieldTexts t = TextsIn(typed, plan.units);
  const pattern::Drawing& d = plan.drawing;
  std::string line = "S " + t.s + "  Dv " + t.dv + "  Dn " + t.dn + "  H " + t.h;
  // Added without a separator, unlike the parts after it, so the shape's text has to bring its own
  // leading spaces.
  line += plan.shape->CaseLineSizes(development, typed.units, f);
  // Width and height of the whole drawing, where PatternSummary gives the largest single blank.
  line += "  " + Arg(Tr("exporter", "угол развертки %1°  заготовка %2 x %3"),
                     {Angle(d.patternAngleDeg), f.BlankLength(d.width), f.BlankLength(d.height)});
  if (d.closure)
    line += "  " + Arg(Tr("exporter", "замыкание %1 / %2 %3"),
                       {f.Closure(d.closure->large), f.Closure(d.closure->small), f.Unit()});
  if (plan.allowances.Any())
    line += "  " + Arg(Tr("exporter", "припуски: %1"), {AllowanceParts(plan.allowances, f)});
  // A part of any course is marked out by its own course's numbers.
  for (const std::string& course : CourseLines(plan, f)) line += "  " + course;
  return line;
}

std::vector<std::pair<std::string, bool>> CaseBlock(const calc::Development& development,
                                                    const calc::FieldTexts& texts,
                                                    const PlannedPattern& plan, bool listed) {
  const Format f(plan.units);
  std::vector<std::pair<std::string, bool>> lines;
  // Every length here is one the shop measures: in inches with its nearest
  // sixteenth too.
  const std::string unit = f.Unit();
  lines.emplace_back(Tr("exporter", "Исходные данные"), true);
  // InputLines returns strings of its own, so the loop does not depend on the temporary from
  // TextsIn, which is gone before the first pass.
  for (const std::string& text : InputLines(TextsIn(texts, plan.units), f))
    lines.emplace_back(text, false);
  const pattern::Drawing& d = plan.drawing;
  // The returned list lives until the loop ends and nobody else holds it, so its lines can be
  // moved out.
  for (auto& line : plan.shape->CaseBlockBody(development, texts.units, plan, f))
    lines.push_back(std::move(line));
  // Kept in a variable because the heading is printed just when there are lines to follow it.
  const std::vector<std::string> courses = CourseLines(plan, f);
  if (!courses.empty()) lines.emplace_back(CoursesHeading(), true);
  for (const std::string& course : courses) lines.emplace_back(course, false);
  // The shape can insist on the list although no option asked for it. Without the list, the sheet
  // and the allowances below are left out as well.
  if (listed || plan.shape->ListsPieces(plan)) {
    std::string sizes;
    // Equal pieces need one size; otherwise each piece's blank is written in drawing order, as in
    // "500 x 300; 520 x 310".
    if (d.equalPieces) {
      sizes = f.ShopLength(d.LargestBlankWidth()) + " x " + f.ShopLength(d.LargestBlankHeight());
    } else {
      for (size_t i = 0; i < d.pieces.size(); ++i) {
        const pattern::Rect& b = d.pieces[i].blank;
        sizes += (i == 0 ? "" : "; ") + f.ShopLength(pattern::Width(b)) + " x " +
                 f.ShopLength(pattern::Height(b));
      }
    }
    lines.emplace_back(
        d.courses > 1
            ? Arg(Tr("exporter",
                     "Курсов: %1, частей в курсе: %2, угол части %3°, заготовка части %4 %5"),
                  {N(d.courses), N(d.pieces.size() / static_cast<size_t>(d.courses)),
                   Angle(d.pieceAngleDeg), sizes, unit})
            : Arg(Tr("exporter", "Частей: %1, угол части %2°, заготовка части %3 %4"),
                  {N(d.pieces.size()), Angle(d.pieceAngleDeg), sizes, unit}),
        false);
    lines.emplace_back(Arg(Tr("exporter", "Линий гиба на часть: %1"), {N(d.bendLinesPerPiece)}),
                       false);
    // A fit can be present and still have failed; then the block says nothing of the sheet.
    if (plan.fit && plan.fit->fits) {
      lines.emplace_back(SheetSentence(*plan.fit, f), false);
      for (const std::string& line : SheetLines(*plan.fit, f)) lines.emplace_back(line, false);
    }
    if (plan.allowances.Any()) lines.emplace_back(AllowancesText(plan.allowances, f), false);
  }
  return lines;
}

}  // namespace plan
