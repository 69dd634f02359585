/*
 * Places finished pieces in a shared frame, either as courses in a row or on the sheets of a plan.
 * Moves and turns go through MapPiece, which carries a piece's outline, trim lines, bend lines,
 * marks and label position together, so a new positional field of DrawnPiece must be added there.
 * JoinCourses numbers the pieces by course, and the two plan builders later find a piece by that
 * course and its index. The plans copy the pieces they place and leave the source drawings
 * unchanged.
 */
#include "pattern/layout.h"

#include <algorithm>
#include <cmath>

#include "calc/text.h"
#include "pattern/outline.h"

namespace pattern {

using calc::Extended;
using calc::Store;

namespace {

// Everything of the piece carried by `map` (a move or a quarter turn), arcs
// turned by `turn` rad; its blank is the box of its mapped corners.
template <typename Map>
void MapElements(Outline& elements, Map map, Extended turn) {
  for (Element& e : elements) {
    e.from = map(e.from);
    e.to = map(e.to);
    // A line has no centre or angles to carry.
    if (e.line) continue;
    e.centre = map(e.centre);
    if (turn != 0.0L) {
      // Both angles grow by the same turn, so their order and span hold: an arc from 0 to pi / 2
      // turned a quarter runs from pi / 2 to pi. They are not brought back into one turn.
      e.startAngle = Store(static_cast<Extended>(e.startAngle) + turn);
      e.endAngle = Store(static_cast<Extended>(e.endAngle) + turn);
    }
  }
}

template <typename Map>
void MapPiece(DrawnPiece& piece, Map map, Extended turn) {
  // Two opposite corners are enough for a move or quarter turn, but a turn can swap which is
  // lower: a blank from (0, 0) to (10, 20) maps to corners (0, 0) and (-20, 10), so the sides are
  // sorted again. At a slanted angle this box is not a bound, and TurnAndMove replaces it.
  const Point a = map(Point{piece.blank.left, piece.blank.bottom});
  const Point b = map(Point{piece.blank.right, piece.blank.top});
  piece.blank = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  piece.apex = map(piece.apex);
  MapElements(piece.outline, map, turn);
  for (Outline& trim : piece.trimLines) MapElements(trim, map, turn);
  const auto segment = [&map](Segment& s) {
    s.from = map(s.from);
    s.to = map(s.to);
  };
  for (BendLine& bend : piece.bendLines) segment(bend.line);
  segment(piece.axis);
  for (Segment& s : piece.markGenerators) segment(s);
  for (Segment& s : piece.markLines) segment(s);
  piece.labelPosition = map(piece.labelPosition);
}

// Everything of the piece turned a quarter counterclockwise about the
// origin: (x, y) becomes (-y, x).
void Turn(DrawnPiece& piece) {
  // Swapping and negating coordinates is exact, so no rounding enters before the move that
  // follows.
  MapPiece(
      piece,
      [](Point p) {
        return Point{-p.y, p.x};
      },
      calc::kPiHalf);
}

// A cutting plan's pieces all differ in where they lie; its extent is its
// sheets' (`empty`: without a sheet).
void Finish(Drawing& plan, const Rect& empty) {
  plan.equalPieces = false;
  plan.courseEqualPieces.clear();
  // The union starts from a real sheet, since a default rectangle could draw the origin in.
  plan.extent = plan.sheets.empty() ? empty : plan.sheets.front();
  for (const Rect& r : plan.sheets) plan.extent = Union(plan.extent, r);
}

}  // namespace

void Move(DrawnPiece& piece, Extended dx, Extended dy) {
  MapPiece(
      piece,
      [dx, dy](Point p) {
        return Point{Store(p.x + dx), Store(p.y + dy)};
      },
      0.0L);
}

void TurnAndMove(DrawnPiece& piece, Extended angleDeg, Extended dx, Extended dy) {
  // Whole quarter turns exactly, so that a part laid square stays square.
  const Extended turns = angleDeg / 90.0L;
  const Extended rad = angleDeg * calc::kPi / 180.0L;
  Extended c = std::cos(rad), sn = std::sin(rad);
  // cos and sin of a rounded pi / 2 are not exactly 0 and 1, which would leave square edges
  // slightly slanted.
  if (turns == std::round(turns)) {
    // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
    // again: -90 degrees gives -1, then 3, with c = 0 and sn = -1.
    const long q = (static_cast<long>(std::round(turns)) % 4 + 4) % 4;
    c = q == 0 ? 1.0L : q == 2 ? -1.0L : 0.0L;
    sn = q == 1 ? 1.0L : q == 3 ? -1.0L : 0.0L;
  }
  MapPiece(
      piece,
      [c, sn, dx, dy](Point p) {
        const Extended x = p.x, y = p.y;
        return Point{Store(c * x - sn * y + dx), Store(sn * x + c * y + dy)};
      },
      rad);
  // Must follow the mapping, as it reads the outline in its final place.
  piece.blank = OutlineBounds(piece.outline);
}

Rect OutlineBounds(const Outline& outline) {
  if (outline.empty()) return {};
  // Starting from the first element keeps the origin out of the box; uniting that element again in
  // the loop changes nothing.
  Rect box = ElementBounds(outline.front());
  for (const Element& e : outline) box = Union(box, ElementBounds(e));
  return box;
}

std::string PartName(int course, int piece, int courses, int pieces) {
  const std::string part = std::to_string(piece + 1) + "/" + std::to_string(pieces);
  return courses > 1 ? calc::text::Arg(calc::text::Tr("pattern", "курс %1, часть %2"),
                                       {std::to_string(course + 1), part})
                     : calc::text::Arg(calc::text::Tr("pattern", "часть %1"), {part});
}

Drawing JoinCourses(std::vector<Drawing> courses, double gap) {
  if (courses.empty()) throw PatternError("no course to draw");
  // The first course supplies the summary fields; its pieces are cleared because the loop below
  // adds them again with their course and label.
  Drawing joined = courses.front();
  joined.pieces.clear();
  joined.courses = static_cast<int>(courses.size());
  if (courses.size() > 1) joined.equalPieces = false;
  Extended right = 0.0L;
  for (size_t i = 0; i < courses.size(); ++i) {
    Drawing& course = courses[i];
    if (courses.size() > 1) joined.courseEqualPieces.push_back(course.equalPieces);
    // Each course's frame has its first blank's bottom middle at the
    // origin; the next course starts the gap to the right of the last.
    const Extended dx = i == 0 ? 0.0L : right + gap - course.extent.left;
    const size_t n = course.pieces.size();
    for (DrawnPiece& piece : course.pieces) {
      if (i > 0) Move(piece, dx, 0.0L);
      piece.course = static_cast<int>(i);
      if (courses.size() > 1) {
        // The label names the course too; its height shrinks with its
        // length, as the builders size it to the piece.
        const std::string label = PartName(static_cast<int>(i), piece.index,
                                           static_cast<int>(courses.size()), static_cast<int>(n));
        // Computed before the label is replaced, because it needs the old label's span. Height
        // times span stays constant: a span twice as long halves the height.
        piece.labelHeight = Store(piece.labelHeight * LabelSpan(piece.label) / LabelSpan(label));
        piece.label = label;
      }
      joined.pieces.push_back(std::move(piece));
    }
    // Moving the pieces does not change course.extent, so the shift is added here to get the right
    // side in the joined frame.
    right = static_cast<Extended>(course.extent.right) + dx;
  }
  joined.extent = joined.pieces.front().blank;
  for (const DrawnPiece& piece : joined.pieces) joined.extent = Union(joined.extent, piece.blank);
  return joined;
}

Drawing CuttingPlan(const Drawing& drawing, const Sheet& sheet, int sheets, double spacing,
                    const std::vector<Placement>& placements) {
  Drawing plan = drawing;
  plan.pieces.clear();
  plan.sheets.clear();
  // Sheets 1250 wide with a spacing of 100 start at 0, 1350 and 2700.
  const Extended step = static_cast<Extended>(sheet.width) + spacing;
  for (int s = 0; s < sheets; ++s) {
    const Extended left = step * static_cast<Extended>(s);
    plan.sheets.push_back({Store(left), 0.0, Store(left + sheet.width), sheet.height});
  }
  for (const Placement& p : placements) {
    const auto found = std::find_if(
        drawing.pieces.begin(), drawing.pieces.end(),
        [&p](const DrawnPiece& d) { return d.course == p.course && d.index == p.piece; });
    if (found == drawing.pieces.end()) continue;
    // A copy, so the same piece can be placed more than once.
    DrawnPiece piece = *found;
    // The turn comes first, since the move below reads the turned blank: a 10 x 20 blank at the
    // origin then has its left side at -20, and a placement at x = 5 on sheet 0 moves it by 25.
    if (p.rotated) Turn(piece);
    // The blank's lower-left corner onto the placement's on its sheet.
    const Extended sheetLeft = step * static_cast<Extended>(p.sheet);
    Move(piece, sheetLeft + p.x - piece.blank.left,
         static_cast<Extended>(p.y) - piece.blank.bottom);
    plan.pieces.push_back(std::move(piece));
  }
  Finish(plan, drawing.extent);
  return plan;
}

std::string NestedName(const std::string& name, int job, int jobs, int copy, int quantity) {
  using calc::text::Arg;
  using calc::text::Tr;
  std::string label = name;
  // The copy number is put on first and the job outside it: copy 1 of 10 in job 0 of 2 reads
  // "задание 1: 2/10, " and then the name.
  if (quantity > 1)
    label = Arg(Tr("pattern", "%1/%2, %3"),
                {std::to_string(copy + 1), std::to_string(quantity), label});
  if (jobs > 1) label = Arg(Tr("pattern", "задание %1: %2"), {std::to_string(job + 1), label});
  return label;
}

Drawing NestedPlan(const std::vector<NestedJob>& jobs, const Sheet& sheet, int sheets,
                   double spacing, const std::vector<Placement>& placements) {
  if (jobs.empty() || jobs.front().drawing == nullptr) throw PatternError("no job to nest");
  // The plan's summary fields come from the first job, so that job must have a drawing; placements
  // of a later job without one are skipped.
  Drawing plan = *jobs.front().drawing;
  plan.pieces.clear();
  plan.sheets.clear();
  const Extended step = static_cast<Extended>(sheet.width) + spacing;
  for (int s = 0; s < sheets; ++s) {
    const Extended left = step * static_cast<Extended>(s);
    plan.sheets.push_back({Store(left), 0.0, Store(left + sheet.width), sheet.height});
  }
  const int jobCount = static_cast<int>(jobs.size());
  for (const Placement& p : placements) {
    if (p.job < 0 || p.job >= jobCount || jobs[static_cast<size_t>(p.job)].drawing == nullptr)
      continue;
    const NestedJob& job = jobs[static_cast<size_t>(p.job)];
    const auto found = std::find_if(
        job.drawing->pieces.begin(), job.drawing->pieces.end(),
        [&p](const DrawnPiece& d) { return d.course == p.course && d.index == p.piece; });
    if (found == job.drawing->pieces.end()) continue;
    DrawnPiece piece = *found;
    const std::string label = NestedName(piece.label, p.job, jobCount, p.copy, job.quantity);
    // A single job with quantity 1 keeps its label, and so its height.
    if (label != piece.label) {
      piece.labelHeight = Store(piece.labelHeight * LabelSpan(piece.label) / LabelSpan(label));
      piece.label = label;
    }
    // dx and dy are applied after the turn about the drawing's origin, not to the blank's corner
    // as in CuttingPlan. The sheet's offset goes into x alone.
    TurnAndMove(piece, p.angleDeg, step * static_cast<Extended>(p.sheet) + p.dx, p.dy);
    plan.pieces.push_back(std::move(piece));
  }
  // Without sheets the extent stays the first job's. The argument refers to the plan's own extent,
  // which Finish reads before it assigns a new one.
  Finish(plan, plan.extent);
  return plan;
}

}  // namespace pattern
