#pragma once
// The development as a drawing in millimetres: the annular sector cut into N
// equal pieces, each with its blank, axis, radial bend lines and label, and
// the fit of such pieces to a sheet in stock.
//
// Everything is computed in calc::Extended and kept as doubles (calc::Store),
// like the values of the calculation. No I/O, no widgets: the writers in
// export/ and the front ends draw from these values.
//
// Frame of a piece: the frame of the drawing script. X right, Y up, the
// origin in the middle of the bottom edge of the piece's blank, the apex
// (centre of both arcs) on the Y axis, the arcs running counterclockwise from
// their right end to their left end. Piece k (k = 0 .. N-1) is that drawing
// shifted right by k * (blank width + gap). With N = 1 every end point is
// computed by the script's own formulas, so their texts are the script's.

#include <string>
#include <vector>

#include "calc/extended.h"
#include "pattern/refusal.h"

namespace pattern {

inline constexpr int kMinPieces = 1;
inline constexpr int kMaxPieces = 64;
inline constexpr int kMinBendLines = 0;
inline constexpr int kMaxBendLines = 360;
inline constexpr double kDefaultGap = 10.0;  // mm between neighbouring blanks

// The bend lines of all a reducer's parts together, whatever its courses
// and pieces: the most one course takes. More make files of hundreds of
// megabytes that no run writes within seconds.
inline constexpr int kMaxBendLinesInAll = kMaxPieces * kMaxBendLines;

// The eccentric reducer's options that its readers share with the ones
// above: offsets from 0 to kMaxOffsetPerDn * Dn, the station table's steps.
inline constexpr double kMaxOffsetPerDn = 10.0;
inline constexpr int kMinStations = 2;
inline constexpr int kMaxStations = 3600;
inline constexpr int kDefaultStations = 24;

// Where the seam of an eccentric reducer runs: on the shortest generator
// (the flat side of a reducer flat on one side) or on the longest.
enum class Seam { Short, Long };

// Throws PatternError with the limit when the split into `courses` x
// `pieces` parts with `bendLines` each has more bend lines than
// kMaxBendLinesInAll; `fitted`: the split is the one a sheet fit found.
void CheckBendLinesInAll(int courses, int pieces, int bendLines, bool fitted);

// The stored values of a complete development: radii of the large and the
// small arc and half the sector angle.
struct Development {
  double Rk = 0;   // mm, outer radius
  double Rkm = 0;  // mm, inner radius, 0 < Rkm < Rk
  double Fi = 0;   // rad, half the sector angle, 0 < Fi <= pi
};

// What the shop adds to the exact development before cutting, mm: the root
// gap of a butt weld at every seam and joint (each cut edge moves into its
// piece by half of it), or a lap strip outside one cut of every piece for a
// lap or lock seam, and material beyond the large and the small edge,
// measured along the generators. The exact development (stations, marking
// points, script) does not change with them.
inline constexpr double kMaxWeldGap = 50.0;
inline constexpr double kMaxLap = 100.0;
inline constexpr double kMaxAllowance = 1000.0;
// Match marks where the generators at 90, 180 and 270 degrees round the
// axis from the seam meet both edges: a 10 mm tick into the part (drawn on
// the marks' layer) or a V notch in the outline, 3 mm deep and 3 mm wide.
enum class Marks { None, Ticks, Notches };
inline constexpr double kTickLength = 10.0;   // mm
inline constexpr double kNotchDepth = 3.0;    // mm along the generator
inline constexpr double kNotchWidth = 3.0;    // mm at the edge

struct Allowances {
  double weldGap = 0;  // 0 .. kMaxWeldGap
  double large = 0;    // 0 .. kMaxAllowance, outward from the large edge
  double small = 0;    // 0 .. kMaxAllowance, inward from the small edge
  Marks marks = Marks::None;
  double lap = 0;  // 0 .. kMaxLap; not with a weld gap

  // Anything added to the exact development.
  bool Any() const {
    return weldGap != 0 || lap != 0 || large != 0 || small != 0 || marks != Marks::None;
  }
};

struct Options {
  int pieces = 1;            // kMinPieces .. kMaxPieces
  int bendLines = 0;         // per piece, kMinBendLines .. kMaxBendLines
  double gap = kDefaultGap;  // mm, finite and >= 0
};

struct Point {
  double x = 0;
  double y = 0;
};

struct Segment {
  Point from;
  Point to;
};

// A circular arc drawn counterclockwise from `start` to `end`. The angles are
// in radians from the +X axis about `centre`, endAngle > startAngle (equal
// only for a piece narrower than a double can tell apart at pi/2, 1e-16 rad);
// startPoint/endPoint are the arc's ends as the drawing computes them.
struct Arc {
  Point centre;
  double radius = 0;
  double startAngle = 0;
  double endAngle = 0;
  Point startPoint;  // the right end
  Point endPoint;    // the left end
};

// An axis-aligned rectangle.
struct Rect {
  double left = 0;
  double bottom = 0;
  double right = 0;
  double top = 0;
};

struct Piece {
  int index = 0;      // k, 0 .. N-1, counted from the left
  Arc outer;          // radius Rk
  Arc inner;          // radius Rkm
  Segment rightEdge;  // from the inner arc's right end to the outer arc's right end
  Segment leftEdge;   // from the inner arc's left end to the outer arc's left end
  Rect blank;         // the rectangle the piece is cut from
  Segment axis;       // the middle generator on the part, inner arc to outer arc
  // Radial bend lines from the inner to the outer arc, at the angles
  // j * 2*phi / (K + 1) counterclockwise from the right edge, j = 1 .. K.
  std::vector<Segment> bendLines;
  std::string label;       // "k/N" with k counted from 1
  Point labelPosition;     // middle of the label text: on the axis, halfway between the arcs
  double labelHeight = 0;  // mm, a text height that fits between the arcs
};

// The concentric development cut into N annular-sector pieces, laid out
// side by side: the pieces, their angle and blank, and their extent.
struct SectorPieces {
  int layout = 1;     // 1: 2*phi < pi (apex below the blank), 2 otherwise
  int pieces = 1;     // N
  int bendLines = 0;  // K per piece
  double gap = kDefaultGap;
  double halfAngle = 0;      // phi = Fi / N, rad
  double pieceAngle = 0;     // 2*phi, rad
  double pieceAngleDeg = 0;  // 2*phi in degrees
  double pieceWidth = 0;     // blank width of one piece (B1 with phi for Fi)
  double pieceHeight = 0;    // blank height of one piece (B2 with phi for Fi)
  double pieceArea = 0;      // mm2, area of one annular sector piece
  Rect extent;               // all blanks together
  std::vector<Piece> items;  // N pieces, left to right
};

// Builds the pattern. Throws PatternError for options out of range or
// values that are no development (not finite, Rkm >= Rk, Rkm <= 0, Fi out of
// (0, pi]); calc::FloatError when a stored value leaves the double range.
SectorPieces BuildPattern(const Development& development, const Options& options);

// Width and height of the blank of one piece with the half angle phi
// (stored): the blank rule of the layout that 2*phi < pi selects.
struct BlankSize {
  int layout = 1;
  double width = 0;
  double height = 0;
};
BlankSize PieceBlank(const Development& development, int pieces);

// How wide a piece's label is, in text heights, with a character's room to
// spare: a character is about 0.7 of the height wide. The builders size the
// label's height to the piece by it.
calc::Extended LabelSpan(const std::string& label);

// The width and height of a rectangle, as a blank's size is stored.
double Width(const Rect& rect);
double Height(const Rect& rect);

// Throws PatternError unless 0 < Rkm < Rk and 0 < Fi <= pi, all finite.
void CheckDevelopment(const Development& development);

// Course `course` (from 0, counted from the large end) of `courses` equal
// courses of the development: planes parallel to the ends cut every
// generator at the same fractions, so the course keeps the whole angle and
// its radii lie on the straight line from Rk to Rkm; the first course keeps
// Rk and the last Rkm exactly, and neighbours share their joint radius.
Development CourseOf(const Development& development, int course, int courses);

// The development as cut with the edges' allowances: Rk + large and
// Rkm - small. Throws PatternError (with the numbers) when the
// small edge's allowance reaches the apex.
Development AsCut(const Development& development, const Allowances& allowances);

// A sheet in stock, mm.
struct Sheet {
  double width = 0;
  double height = 0;
};


}  // namespace pattern
