#pragma once
// Why the geometry refuses a value, as facts: a reason and its numbers in
// mm, counts and the piece concerned. The geometry never words them; the
// plan layer does (plan/refusal_words.h), in the units of what is being
// done, so that pattern/ and eccentric/ depend neither on the user's
// language nor on any units setting. Both modules share the one list of
// reasons: a failed sheet fit, whichever reducer it is of, is a pattern
// type that names reasons of either.

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "calc/extended.h"

namespace pattern {

// Each reason lists the numbers it carries, in their order: L lengths (mm),
// C counts, and whether it names a piece.
enum class Reason {
  // Options and developments no concentric pattern is built from.
  PiecesOutOfRange,           // C: the least and the most pieces
  BendLinesOutOfRange,        // C: the least and the most bend lines
  GapNegative,                // the gap between blanks is not a finite length >= 0
  DevelopmentNotFinite,       // Rk, Rkm or Fi is no finite number
  DevelopmentRadii,           // not 0 < Rkm < Rk
  DevelopmentAngle,           // Fi outside (0, pi]
  CourseOutOfRange,           // a course beyond the courses asked for
  SmallAllowanceReachesApex,  // L: the small edge's allowance, Rkm
  BendLinesInAll,             // C: the limit, the lines, courses, pieces, bend lines
  BendLinesInAllFitted,       // the same for the split a sheet fit found
  FacetsFoldFlat,             // one piece with one bend line: two strips, no cone
  PyramidDoesNotClose,        // the strips between the bend lines close no pyramid
  // What the shop adds.
  OutlineNotCutsAndEdges,  // an outline that is not two cuts and two edges
  WeldGapTooWide,          // L: the weld gap; the piece
  LapLargeEdgeShort,       // L: the lap; the piece
  LapSmallEdgeShort,       // L: the lap; the piece
  LapOverlapsPiece,        // L: the lap; the piece
  NotchDoesNotFit,         // L: the notch's width and depth; the piece
  // The size of the drawing.
  DrawingTooLarge,       // L: width, height (either may be infinite or NaN), the limit
  LeastDrawingTooLarge,  // the same, for the least size of a drawing not yet made
  // A sheet and its margin.
  SheetNotPositive,  // its width or height is not a finite length > 0
  MarginNegative,    // the margin is not a finite length >= 0
  // A sheet no split fits (SheetFit::refused). L: the sheet's width and
  // height, its margin, then what the reason adds; C: the most courses
  // tried, the most pieces.
  SheetBelowLeastBlank,      // L + the least blank across and along (rounded down)
  SheetBelowSmallestBlank,   // L + the smallest blank's width and height
  SheetBelowEccentricBlank,  // an eccentric reducer's part, sizes not named
  SheetBelowFlatParts,       // L: sheet, margin; C: the most parts of a flat eccentric reducer
  SheetBelowNestedPart,      // L + the part's least box over its turns; label: the part

  // The eccentric reducer.
  EccentricPiecesOutOfRange,           // C: the most pieces
  EccentricGapNegative,                // the gap between blanks
  StationsOutOfRange,                  // C: the least and the most steps
  EccentricBendLinesOutOfRange,        // C: the most bend lines
  EccentricSmallAllowanceReachesApex,  // L: the allowance, the shortest generator above it
  FlatTooManyParts,                    // C: the most parts, the parts asked, courses, pieces
  EccentricCourseOutOfRange,           // a course beyond the courses asked for
  ConeNotPositive,                     // diameters or height not finite and above 0
  ObliqueCylinder,                     // equal neutral diameters
  LargerNotLarger,                     // the larger diameter is not the larger one
  ConeTooFlat,                         // L: the least height
  ConeTooSteep,                        // the pattern angle is lost in a double
  OffsetOutOfRange,                    // L: the limit, 10 * Dn
  EccentricSheetNotPositive,           // the sheet's width or height; the last reason
};

struct Refused {
  Refused() = default;
  explicit Refused(Reason why, std::vector<calc::Extended> mm = {}, std::vector<long long> n = {},
                   std::string label = {})
      : reason(why), lengths(std::move(mm)), counts(std::move(n)), piece(std::move(label)) {}

  Reason reason = Reason::PiecesOutOfRange;
  std::vector<calc::Extended> lengths;  // mm
  std::vector<long long> counts;
  std::string piece;  // the piece's label, for a reason that names one
};

// A refusal of pattern/ or eccentric/. It carries the facts (refused());
// what() is only a short technical text. One made of words instead (the
// option readers' texts, or a layer above that words its own refusal)
// carries no facts, and what() is its text.
class RefusalError : public std::invalid_argument {
 public:
  explicit RefusalError(Refused refused);
  explicit RefusalError(const std::string& words);
  explicit RefusalError(const char* words);
  // Null for a refusal made of words.
  const Refused* refused() const { return refused_.get(); }

 private:
  // Shared, so that copying the error never throws.
  std::shared_ptr<const Refused> refused_;
};

// Options or development values that no pattern can be built from.
class PatternError : public RefusalError {
 public:
  using RefusalError::RefusalError;
};

}  // namespace pattern
