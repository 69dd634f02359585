/*
 * Turns a planned pattern and its sheet layout into JSON objects whose keys keep the order in
 * which they are inserted. PlanJson either reports a plan that was not built and stops, or writes
 * the drawing, the allowances and the courses, and calls SheetJson for the layout when the plan
 * has one. Lengths are held in mm and pass through JsonLength into the units asked for; angles,
 * counts, utilisation and "closure_mm" are written as they stand. Data that a plan lacks leaves
 * its key out instead of giving null, so readers must test for optional keys.
 */
#include "plan/json.h"

#include <utility>

#include "calc/extended.h"
#include "calc/units.h"

namespace plan {

using Json = nlohmann::ordered_json;

double JsonLength(double mm, calc::Units units) { return calc::Store(calc::FromMm(mm, units)); }

nlohmann::ordered_json PlanJson(const PlannedPattern& r, calc::Units units) {
  const auto len = [units](double mm) { return JsonLength(mm, units); };
  Json j = Json::object();
  if (r.status != PlannedPattern::Status::Built) {
    // A plan not built gives these two keys and nothing else. "fits" is not written for a built
    // plan here, so its absence does not mean a refusal.
    j["fits"] = false;
    j["message"] = r.message;
    return j;
  }
  const pattern::Drawing& d = r.drawing;
  // Counts the pieces of all courses together, while "pieces" inside a course counts that course:
  // 2 courses of 3 pieces give 6 here and 3 there.
  j["pieces"] = d.pieces.size();
  j["piece_angle_deg"] = d.pieceAngleDeg;
  j["piece_width"] = len(d.LargestBlankWidth());
  j["piece_height"] = len(d.LargestBlankHeight());
  j["bend_lines"] = d.bendLinesPerPiece;
  if (r.fit) j["sheet"] = SheetJson(*r.fit, units);
  Json blanks = Json::array();
  for (const pattern::DrawnPiece& piece : d.pieces)
    blanks.push_back(
        Json::array({len(pattern::Width(piece.blank)), len(pattern::Height(piece.blank))}));
  j["piece_blanks"] = std::move(blanks);
  j["apex"] = Json::array({len(d.apex.x), len(d.apex.y)});
  if (d.bendLinesPerPiece > 0) {
    // Piece 1's, in order: the press brake's list for that piece.
    Json folds = Json::array();
    for (const pattern::BendLine& b : d.pieces.front().bendLines) folds.push_back(b.foldDeg);
    j["fold_angles_deg"] = std::move(folds);
    // The welder's: the fold at each joint between the pieces of the first
    // course, from the seam round; the last piece's left cut is the seam.
    Json joints = Json::array();
    // The pieces of course 0 give one left cut each, so 4 pieces give 4 folds; the last is dropped
    // as the seam and 3 joints remain. A single piece has only the seam, and the key is then left
    // out.
    for (const pattern::DrawnPiece& piece : d.pieces)
      if (piece.course == 0) joints.push_back(piece.leftCutFoldDeg);
    if (joints.size() > 1) {
      joints.erase(joints.end() - 1);
      j["joint_fold_angles_deg"] = std::move(joints);
    }
  }
  const pattern::Allowances& a = r.allowances;
  j["allowances"] = Json{{"weld_gap", len(a.weldGap)},
                         {"lap", len(a.lap)},
                         {"large", len(a.large)},
                         {"small", len(a.small)}};
  // Any value other than ticks or notches is written as "none".
  j["marks"] = a.marks == pattern::Marks::Ticks     ? "ticks"
               : a.marks == pattern::Marks::Notches ? "notches"
                                                    : "none";
  // Every course, one by default, so that readers find one shape.
  Json courses = Json::array();
  for (const PlannedCourse& c : r.courses) {
    Json course{{"index", c.index},
                {"height", len(c.height)},
                {"neutral_diameters", Json::array({len(c.neutralLarge), len(c.neutralSmall)})}};
    // Tests whether an offset is set, not its value: an eccentric reducer with an offset of 0
    // still writes "offset": 0.
    if (c.offset) course["offset"] = len(*c.offset);
    course["pattern_angle_deg"] = c.patternAngleDeg;
    // The radii are written as a pair or not at all; the eccentric planning clears both, as its
    // courses have none.
    if (c.Rk && c.Rkm) {
      course["Rk"] = len(*c.Rk);
      course["Rkm"] = len(*c.Rkm);
    }
    course["blank"] = Json::array({len(c.blankWidth), len(c.blankHeight)});
    course["pieces"] = c.pieces;
    // "closure_mm" is in mm whatever the units, as its name says;
    // "closure" is the same in the JSON's units, like its other lengths.
    if (c.closure) {
      course["closure_mm"] = Json{{"outer", c.closure->large}, {"inner", c.closure->small}};
      course["closure"] = Json{{"outer", len(c.closure->large)}, {"inner", len(c.closure->small)}};
    }
    Json pieceBlanks = Json::array();
    // A piece counts its course from 0 and PlannedCourse::index from 1, so the pieces of course 0
    // go to the entry with index 1.
    for (const pattern::DrawnPiece& piece : d.pieces)
      if (piece.course + 1 == c.index)
        pieceBlanks.push_back(
            Json::array({len(pattern::Width(piece.blank)), len(pattern::Height(piece.blank))}));
    course["piece_blanks"] = std::move(pieceBlanks);
    courses.push_back(std::move(course));
  }
  j["courses"] = std::move(courses);
  return j;
}

// Sheets, jobs, copies, courses and pieces are counted from 0 in the fit and from 1 in the JSON.
// Keys that only a nesting fills are written when `nested` is set, so a plain layout has no
// "nested" key rather than a false one.
nlohmann::ordered_json SheetJson(const pattern::SheetFit& f, calc::Units units) {
  const auto len = [units](double mm) { return JsonLength(mm, units); };
  Json placements = Json::array();
  for (const pattern::Placement& p : f.placements) {
    Json placement{{"sheet", p.sheet + 1}};
    if (f.nested) {
      placement["job"] = p.job + 1;
      placement["copy"] = p.copy + 1;
    }
    placement["course"] = p.course + 1;
    placement["piece"] = p.piece + 1;
    placement["x"] = len(p.x);
    placement["y"] = len(p.y);
    placement["width"] = len(p.width);
    placement["height"] = len(p.height);
    placement["rotated"] = p.rotated;
    // A nested part may be turned by an angle, so its rotation and shift are given besides the box
    // and the `rotated` flag.
    if (f.nested) {
      placement["rotation_deg"] = p.angleDeg;
      placement["translation"] = Json::array({len(p.dx), len(p.dy)});
    }
    placements.push_back(std::move(placement));
  }
  Json j{{"width", len(f.sheet.width)},  {"height", len(f.sheet.height)},
         {"margin", len(f.margin)},      {"gap", len(f.gap)},
         {"per_sheet", f.perSheet},      {"sheets", f.sheets},
         {"utilisation", f.utilisation}};
  if (f.nested) {
    j["nested"] = true;
    j["quantity"] = f.quantity;
    Json use = Json::array();
    // Plain ratios and times, here and in the splits tried, are not lengths and must not go
    // through `len`.
    for (const double u : f.sheetUse) use.push_back(u);
    j["sheet_use"] = std::move(use);
    j["remnant"] = Json{{"width", len(f.remnantWidth)}, {"length", len(f.remnantLength)}};
    Json tried = Json::array();
    for (const pattern::SheetFit::TriedSplit& t : f.tried)
      tried.push_back(Json{{"courses", t.courses},
                           {"pieces", t.pieces},
                           {"sheets", t.sheets},
                           {"utilisation", t.utilisation},
                           {"seconds", t.seconds}});
    j["splits_tried"] = std::move(tried);
  }
  // Added last so that the long list follows the summary values in the ordered output.
  j["placements"] = std::move(placements);
  return j;
}

}  // namespace plan
