#pragma once
// A shape of the plan: what one kind of part (the concentric reducer, the
// eccentric one, ...) does that the others do not. The plan asks the shapes
// in turn which takes a request; the one that does develops it and leaves
// its own part in the plan. Nothing above the plan asks which shape a plan
// has: it asks the part, which answers in words, tables and JSON. A new
// shape is one more Shape and ShapePart, and one line in Shapes().

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "calc/display_format.h"
#include "pattern/drawing.h"
#include "plan/point_rows.h"
#include "plan/request.h"

namespace plan {

struct PlannedPattern;
struct PlannedCourse;

// Lines of a printed case block: text, and whether it is a heading.
using CaseLines = std::vector<std::pair<std::string, bool>>;

// What the job sheet shows of a built plan besides the case block: its
// title and heading, notes, the blank's dimension texts, the right column
// (the marking table of true arcs, or lines of checks), and the tables of
// the further pages.
struct JobSheetWords {
  std::string title, heading;
  CaseLines notes;                    // after the note of the allowances
  std::string widthText, heightText;  // the blank's dimensions
  // The edges are true arcs: the drawing dimensions their radii and angle
  // (these texts), and the right column is the marking table of the arcs.
  bool arcs = false;
  std::string rkText, rkmText, angleText;
  CaseLines checks;  // otherwise the right column: text, bold
  // The station table's pages: title, notes and rows; none without one.
  struct Stations {
    std::string title;
    std::vector<std::string> notes;
    std::vector<StationRow> rows;
  };
  std::optional<Stations> stations;
  // The bend lines' pages, and the frame their ends are given in.
  std::vector<pattern::BendLine> bendLines;
  std::string bendFrame;
};

// A script file of the shape's own, written in place of the case's.
struct ShapeScript {
  std::string name;
  std::string text;
};

// What only the plan's shape says about it. Made by the shape that planned,
// also when the plan was not built (then it says why in its own terms).
class ShapePart {
 public:
  virtual ~ShapePart() = default;

  // The lines a summary of the plan starts with (the offset and the seam),
  // in `format`.
  virtual std::vector<std::string> SummaryHead(const calc::display::Format& format) const = 0;
  // The sizes of the case line after the four field texts: the radii, or
  // the offset and the seam.
  virtual std::string CaseLineSizes(const calc::Development& development, calc::Units typed,
                                    const calc::display::Format& format) const = 0;
  // The printed case block between the input and the pieces: the
  // development's radii and angle, or the offset, seam and closure.
  virtual CaseLines CaseBlockBody(const calc::Development& development, calc::Units typed,
                                  const PlannedPattern& plan,
                                  const calc::display::Format& format) const = 0;
  // Whether the printed block lists the pieces even when no option asked
  // for them: pieces that differ from each other are always listed.
  virtual bool ListsPieces(const PlannedPattern& plan) const = 0;

  // What a course of a plan of several is marked out by, besides its angle
  // and blank: the radii of its arcs ("Rk = ..., Rkm = ..."), or its offset.
  virtual std::string CourseSizes(const PlannedCourse& course,
                                  const calc::display::Format& format) const = 0;
  // The station table of course `course` (from 0) as developed on its own,
  // in the frame of that course's blank; empty for a shape whose edges are
  // true arcs, or for a plan of one course.
  virtual std::vector<StationRow> CourseStations(size_t course,
                                                 const calc::display::Format& format) const = 0;

  // The script of a built plan: the case's own, or the shape's (Shape's
  // OwnScript).
  virtual ShapeScript Script(const calc::Development& development, const calc::FieldTexts& texts,
                             const std::string& osmode) const = 0;

  // The job sheet's words of a built plan.
  virtual JobSheetWords JobSheet(const calc::Development& development, calc::Units typed,
                                 const PlannedPattern& plan,
                                 const calc::display::Format& format) const = 0;

  // What the files and the JSON say of a plan that was not built: the
  // reason the printed files give ("раскрой не выполнен."), and the line of
  // kvo-razv's report (none when another line already says why).
  virtual std::string NotBuiltReason(const PlannedPattern& plan) const = 0;
  virtual std::optional<std::string> FailureLine(const PlannedPattern& plan) const = 0;

  // kvo-razv: the key of the shape's own object in the JSON (empty: none),
  // and that object; `bendLinesAsked`: --bend-lines was given;
  // `scriptName`: the shape's script written with --scr.
  virtual std::string JsonKey() const = 0;
  virtual nlohmann::ordered_json JsonObject(const PlannedPattern& plan, calc::Units units,
                                            bool bendLinesAsked,
                                            const std::optional<std::string>& scriptName) const = 0;
  // kvo-razv: the report's section of the shape, before the pattern's
  // summary; empty for a shape that has none.
  virtual std::vector<std::string> ReportSection(const PlannedPattern& plan,
                                                 const calc::display::Format& format) const = 0;
};

// A shape: whether it takes a request, and its plan of one.
class Shape {
 public:
  virtual ~Shape() = default;
  virtual bool Takes(const PatternRequest& request) const = 0;
  // Whether a case of the shape is planned and reported even when no
  // pattern option asks for it (the eccentric reducer is nothing but its
  // pattern).
  virtual bool AlwaysPlanned() const = 0;
  // Whether the shape writes a script of its own in place of the case's,
  // and the name it is written under (the case's own name otherwise).
  virtual bool OwnScript() const = 0;
  virtual std::string ScriptName(const PatternRequest& request,
                                 const calc::FieldTexts& texts) const = 0;
  // What a file's name adds after the four sizes and "_in", so that the
  // files of two shapes of the same sizes never replace each other: the
  // shape's own parameters as the file states them in `units` (typed in
  // `typed`).
  virtual std::string NameTail(const PatternRequest& request, calc::Units typed,
                               calc::Units units) const = 0;
  // Plans the request into `plan`, setting its part first of all; throws
  // the refusals PlanPattern turns into a failed plan.
  virtual void Plan(const calc::Development& development, const PatternRequest& request,
                    PlannedPattern& plan) const = 0;
};

// Every shape, in the order they are asked; the last takes any request.
const std::vector<const Shape*>& Shapes();

// The shape that takes the request.
const Shape& ShapeFor(const PatternRequest& request);

}  // namespace plan
