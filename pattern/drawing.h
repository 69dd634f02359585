#pragma once
// The development as it will be cut, whichever reducer it came from: pieces,
// each with its blank, one closed cut outline of lines and arcs, its bend
// lines with their fold angles and its marks (axis, label); and the summary
// of the whole pattern. The concentric builder (DrawingOf below) and the
// eccentric development (eccentric::DrawingOf) both give it, and every
// writer (DXF, SVG, PDF, the windows' preview) draws from it alone.
//
// Frame: the drawing script's. X right, Y up, millimetres, the origin in the
// middle of the bottom edge of the first piece's blank.

#include <optional>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"

namespace pattern {

// Which line of the reducer an outline element cuts.
enum class Edge {
  Large,  // the large end's edge
  Small,  // the small end's edge
  Cut,    // a seam or a joint between pieces, along a generator
};

// One element of a cut outline, passed from `from` to `to`: a straight line,
// or a circular arc about `centre`, counterclockwise unless `clockwise`.
// Whatever the direction, `startAngle` < `endAngle` (rad from +X) span the
// arc counterclockwise, as a DXF ARC does: a counterclockwise arc starts at
// `startAngle`, a clockwise one at `endAngle`.
struct Element {
  Edge edge = Edge::Cut;
  bool line = false;
  bool clockwise = false;
  Point from;
  Point to;
  Point centre;
  double radius = 0;
  double startAngle = 0;
  double endAngle = 0;
};
using Outline = std::vector<Element>;

// The element passed the other way round.
Element Reversed(const Element& element);

// A bend line along a generator, from the small edge to the large edge, and
// the angle the sheet is folded there when the cone is formed as flat facets
// between neighbouring lines and joints: the fold of the closed pyramid the
// strips as drawn make (pattern/pyramid.h), so that the seam meets.
struct BendLine {
  Segment line;
  double aroundDeg = 0;  // where its generator meets the large end, from the seam
  double foldDeg = 0;
};

struct DrawnPiece {
  int index = 0;   // from 0, left to right within its course
  int course = 0;  // from 0, from the large end; 0 when not in courses
  Rect blank;
  Point apex;  // where its cuts' generators meet
  // Closed and counterclockwise: out along the right cut, along the large
  // edge to the left, in along the left cut, back along the small edge.
  Outline outline;
  std::vector<BendLine> bendLines;
  // With bend lines, the fold of the same pyramid at its left cut: the joint
  // with the next piece of its course, for the last piece the seam.
  double leftCutFoldDeg = 0;
  Segment axis;  // the middle generator on the part, small edge to large edge
  // The generators of the match marks that fall inside this piece (not on
  // its cuts), from the small edge to the large edge as cut.
  std::vector<Segment> markGenerators;
  // Solid lines on the marks' layer: the match marks' ticks (Marks::Ticks),
  // each from the edge into the part, and with a lap the seam line the lap
  // strip runs out from.
  std::vector<Segment> markLines;
  // Where an edge allowance adds material beyond an edge: that edge as
  // developed, the trim line the allowance is cut off along, on the marks'
  // layer. Each is open, from the right cut to the left one (with a lap on
  // across the strip), its elements tagged with their edge.
  std::vector<Outline> trimLines;
  std::string label;
  Point labelPosition;  // middle of the label
  double labelHeight = 0;
};

struct Drawing {
  double patternAngleDeg = 0;  // the whole development's angle
  double pieceAngleDeg = 0;    // each piece's share of it
  double width = 0;            // the blank of the whole development, mm
  double height = 0;
  Point apex;  // of piece 1
  // The developed edges' lengths minus pi * D of their neutral diameters, mm;
  // given where the edges are not exact circular arcs.
  struct Closure {
    double large = 0;
    double small = 0;
  };
  std::optional<Closure> closure;
  bool equalPieces = true;  // every piece has the same outline
  double gap = kDefaultGap;
  int bendLinesPerPiece = 0;
  std::vector<DrawnPiece> pieces;  // course by course, each left to right
  int courses = 1;
  // With several courses, for each course whether its own pieces all have
  // the same outline (equalPieces above then holds for no two courses);
  // empty otherwise.
  std::vector<bool> courseEqualPieces;
  Rect extent;  // all blanks together, or all sheets in a cutting plan
  // A cutting plan: the sheets' outlines, side by side, the pieces placed
  // on them.
  std::vector<Rect> sheets;

  // Width and height of the largest piece blank.
  double LargestBlankWidth() const;
  double LargestBlankHeight() const;
};

// The largest blank, whole or of all pieces side by side, that the drawings
// take in either direction: 100 m. Beyond it a double still holds 0.01 mm,
// but no plate, plotter or PDF is that large, and the eccentric edges would
// take minutes to fit.
inline constexpr double kMaxDrawingSize = 100000.0;  // mm

// A drawing larger than kMaxDrawingSize; its facts give its size and the limit.
class DrawingTooLarge : public PatternError {
 public:
  using PatternError::PatternError;
};

// Throws DrawingTooLarge when width or height (mm) is beyond kMaxDrawingSize
// or not a number.
void CheckDrawingSize(double width, double height);
// The same for a drawing known to be at least `width` x `height` (mm)
// before it is made (Reason::LeastDrawingTooLarge).
void CheckLeastDrawingSize(double width, double height);

// The concentric pattern as a drawing: two true arcs and two cut lines a
// piece. The fold at its bend lines and joints is that of the regular
// pyramid whose faces are the strips between them. Throws PatternError
// (FacetsFoldFlat) for one piece with one bend line.
Drawing DrawingOf(const Development& development, const SectorPieces& pattern);

// The trim lines of concentric pieces drawn as cut with `allowances`: each
// edge arc that carries an allowance, about the same apex and between the
// same radial cuts at its exact radius (the cut one's less the allowance
// beyond it).
void AddConcentricTrimLines(Drawing& drawing, const Allowances& allowances);

// The fractions of the whole turn round the axis, from the seam, where the
// match marks stand: 90, 180 and 270 degrees.
inline constexpr double kMarkTurns[3] = {0.25, 0.5, 0.75};

// The length of one element, mm.
calc::Extended ElementLength(const Element& element);

// The length of the elements of an edge over every piece of the drawing.
calc::Extended EdgeLength(const Drawing& drawing, Edge edge);

// The angle (rad) between the planes (apex, p0, p1) and (apex, p1, p2): the
// fold of a sheet formed as flat facets at the line apex - p1.
struct Space {
  calc::Extended x, y, z;
};
calc::Extended FoldBetweenFacets(Space apex, Space p0, Space p1, Space p2);

}  // namespace pattern
