#pragma once
// Parts on sheets in stock: how many courses and pieces a reducer is cut in
// so that every part's blank fits the sheet, and where each blank lies on
// which sheet. Written once for both reducers: each gives the blanks of a
// split, this finds the split and packs them. No I/O.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "pattern/pattern.h"

namespace pattern {

struct Drawing;

// Courses: rings one above the other, each rolled from its own plate.
inline constexpr int kMinCourses = 1;
inline constexpr int kMaxCourses = 16;
// The trim kept free at every edge of a sheet, mm.
inline constexpr double kDefaultSheetMargin = 10.0;
inline constexpr double kMaxSheetMargin = 500.0;
// Sheets side by side in a cutting plan, mm apart.
inline constexpr double kSheetSpacing = 100.0;

// A split of the reducer into parts: courses from the large end, each cut
// into the same number of pieces.
struct Split {
  int courses = 1;
  int pieces = 1;
  int Parts() const { return courses * pieces; }
};

// One part's blank as drawn (width along X), counted from 0.
struct PartBlank {
  int course = 0;
  int piece = 0;
  double width = 0;
  double height = 0;
};

// Where a part's blank lies: on sheet `sheet` (from 0), its lower-left
// corner (x, y) mm from the sheet's lower-left corner, its width and height
// as placed; `rotated`: turned a quarter counterclockwise from the drawing.
//
// Nested by their outlines (SheetFit::nested), a part is also turned by
// `angleDeg` counterclockwise about its drawing's origin and moved by
// (dx, dy): a point p of it as drawn lies at R(angleDeg) p + (dx, dy) from
// its sheet's lower-left corner; (x, y, width, height) is then the box it
// takes there, `rotated` whether it is turned at all. `job` and `copy`
// (from 0) name which of the jobs nested together and which of its
// quantity the part belongs to.
struct Placement {
  int sheet = 0;
  int course = 0;
  int piece = 0;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool rotated = false;
  double angleDeg = 0;
  double dx = 0;
  double dy = 0;
  int job = 0;
  int copy = 0;
};

struct Packing {
  int sheets = 0;
  std::vector<Placement> placements;  // in the order of the blanks given
  int MostOnOneSheet() const;
};

// The blank fits the sheet inside its margins, as drawn or turned.
bool FitsSheet(double width, double height, const Sheet& sheet, double margin);

// Shelves of decreasing height: the blanks, each turned with its longer
// side across the sheet when that fits (`longAcross`) or along it, taken
// tallest first; each goes on the first shelf of any open sheet with room
// left, or opens a shelf above the last one of the first sheet with room,
// or a new sheet. `gap` between neighbours and shelves, `margin` free at the
// edges. Nothing when a blank fits the sheet in neither orientation.
std::optional<Packing> ShelfPacking(const std::vector<PartBlank>& blanks, const Sheet& sheet,
                                    double margin, double gap, bool longAcross);

// The packing used: the shelves tried with the blanks turned both ways,
// on the sheet and on the sheet turned a quarter (shelves across its width
// instead), the one with the fewest sheets kept (the first of equals). It
// never needs more sheets than ShelfPacking either way.
std::optional<Packing> PackBlanks(const std::vector<PartBlank>& blanks, const Sheet& sheet,
                                  double margin, double gap);

// The blanks of every part of a split, or nothing when a bound shows that
// some part cannot fit the sheet (the split is passed over).
using SplitBlanks = std::function<std::optional<std::vector<PartBlank>>(Split)>;

// What the search found.
struct CourseFit {
  bool fits = false;
  Split split;
  std::vector<PartBlank> blanks;  // of the split found
  Packing packing;
};

// The split with the fewest parts (courses x pieces, courses 1..kMaxCourses
// or only `courses` when given, pieces 1..kMaxPieces, at most `mostParts`
// parts) whose blanks all fit the sheet; among equal numbers of parts the
// one on the fewest sheets, then the fewer courses. The parts' total area
// does not change with the split, so fewer sheets is also the higher use of
// material.
CourseFit SearchSplits(std::optional<int> courses, const Sheet& sheet, double margin, double gap,
                       const SplitBlanks& blanks, int mostParts = kMaxCourses * kMaxPieces);

// The least a part's blank can measure across and along (its middle
// generator upright) over every split the search may try: across, the chord
// of the smallest radius from the apex over the narrowest piece's angle;
// along, the shortest generator over the most courses. When the sheet takes
// even that box in neither orientation, no split fits and no search is
// needed.
// Returns the sheet's refusal (Reason::SheetBelowLeastBlank with that box,
// which its words round down) when no split can fit, nothing otherwise.
std::optional<Refused> NoSplitCanFit(calc::Extended smallestRadius, calc::Extended sweep,
                                     calc::Extended shortestGenerator, std::optional<int> courses,
                                     const Sheet& sheet, double margin);

// A development fitted to a sheet, for both reducers.
struct SheetFit {
  bool fits = false;
  std::optional<Refused> refused;  // !fits: why, with the numbers
  Sheet sheet;          // the sheet asked about
  double margin = kDefaultSheetMargin;
  double gap = kDefaultGap;
  int courses = 1;  // the split found: courses, each in `pieces` pieces
  int pieces = 0;
  int layout = 1;          // concentric: how the pieces' blank stands
  double pieceWidth = 0;   // the largest blank of the split
  double pieceHeight = 0;
  int sheets = 0;          // sheets the parts are packed on
  int perSheet = 0;        // the most parts on one sheet
  double utilisation = 0;  // the parts' area over the sheets', 0..1
  std::vector<Placement> placements;  // every part, in course and piece order
  // Nested by the parts' true outlines: placements carry their turn and
  // move; `quantity` of the whole reducer; the strip left at the far end of
  // the last sheet across its full width (its length along the sheet, mm).
  bool nested = false;
  int quantity = 1;
  double remnantLength = 0;
  double remnantWidth = 0;
  int jobs = 1;                   // jobs nested together
  std::vector<int> quantities;    // of each job
  std::vector<double> sheetUse;   // each sheet's parts' area over its own, 0..1
  // Every split the nesting tried, in the order tried, with the sheets its
  // nesting needed and its use of them (the parts' area over the sheets').
  struct TriedSplit {
    int courses = 1;
    int pieces = 1;
    int sheets = 0;
    double utilisation = 0;
    double seconds = 0;  // the budget its nesting was given
  };
  std::vector<TriedSplit> tried;
  // Of each job nested together, when each has a split of its own (none:
  // every job's is `courses` x `pieces`); the parts are named by them.
  std::vector<Split> jobSplits;
};

// The blanks of the drawing's pieces with the lap's strips (see ApplyLap),
// as parts of course `course`. Throws PatternError when the strips do not
// fit the pieces.
std::vector<PartBlank> LappedBlanks(Drawing drawing, double lap, int course);

// The search's outcome as a fit: the split, the largest blank, the
// packing. `area` gives the parts' area as cut for the utilisation.
void TakeSplit(SheetFit& fit, const CourseFit& found, calc::Extended area);

// The refusal of a sheet that takes no split: `reason`, one of the
// Reason::SheetBelow... ones, with the sheet, its margin, the most courses
// and pieces tried, and the lengths the reason adds (`blank`).
Refused NoFit(Reason reason, const Sheet& sheet, double margin, std::optional<int> courses,
              const std::vector<calc::Extended>& blank = {});

// The concentric development fitted to a sheet: the search over courses
// and pieces, the blanks as cut with the allowances (and the lap strips,
// see ApplyLap). Throws PatternError for a sheet, gap or margin that is not
// a finite positive (gap and margin: non-negative) size, values that are
// no development, or an allowance that reaches the apex. A split of fewer
// pieces than FewestPiecesThatFold(bendLines) is passed over.
SheetFit FitSheet(const Development& exact, const Sheet& sheet, const Allowances& allowances,
                  double gap = kDefaultGap, double margin = kDefaultSheetMargin,
                  std::optional<int> courses = std::nullopt, int bendLines = 0);

// Throws PatternError unless the sheet, gap and margin are sizes a fit can
// use.
void CheckSheet(const Sheet& sheet, double gap, double margin);

}  // namespace pattern
