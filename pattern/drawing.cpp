/*
 * Builds the drawing of a concentric pattern from its computed sector pieces, then measures it and
 * limits its size. DrawingOf copies each piece's places and adds what depends on the whole cone:
 * the fold angle, each bend line's position round the axis and the mark generators.
 * AddConcentricTrimLines works on the drawing so made, reading its outlines and appending to its
 * trim lines, so it is run once per drawing. Sums are taken in Extended and rounded by Store when
 * a value goes into the drawing.
 */
#include "pattern/drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "pattern/outline.h"
#include "pattern/pyramid.h"

namespace pattern {

using calc::Extended;
using calc::Store;

Element Reversed(const Element& e) {
  // The angles are copied unchanged: they span the arc counterclockwise whichever way it is
  // passed, so swapping them too would break startAngle < endAngle.
  Element r = e;
  r.from = e.to;
  r.to = e.from;
  r.clockwise = !e.clockwise;
  return r;
}

namespace {

// The largest extent of the pieces' blanks between two sides. Equal pieces
// differ only where their shifted places round differently: the first one,
// centred on the Y axis, gives the exact size.
double LargestBlank(const Drawing& d, double Rect::*low, double Rect::*high) {
  // The two member pointers choose the direction measured, so width and height share one rule.
  const auto size = [&](const DrawnPiece& p) {
    return Store(static_cast<Extended>(p.blank.*high) - p.blank.*low);
  };
  if (d.pieces.empty()) return 0;
  if (d.equalPieces) return size(d.pieces.front());
  double largest = 0;
  for (const DrawnPiece& p : d.pieces) largest = std::max(largest, size(p));
  return largest;
}

}  // namespace

double Drawing::LargestBlankWidth() const { return LargestBlank(*this, &Rect::left, &Rect::right); }

double Drawing::LargestBlankHeight() const {
  return LargestBlank(*this, &Rect::bottom, &Rect::top);
}

Extended FoldBetweenFacets(Space apex, Space p0, Space p1, Space p2) {
  const auto normal = [&apex](Space a, Space b) {
    const Extended ux = a.x - apex.x, uy = a.y - apex.y, uz = a.z - apex.z;
    const Extended vx = b.x - apex.x, vy = b.y - apex.y, vz = b.z - apex.z;
    return Space{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
  };
  // The normals are cross products of edges from the apex and are not scaled to unit length.
  const Space n0 = normal(p0, p1), n1 = normal(p1, p2);
  const Extended cx = n0.y * n1.z - n0.z * n1.y, cy = n0.z * n1.x - n0.x * n1.z,
                 cz = n0.x * n1.y - n0.y * n1.x;
  // Sine and cosine parts both carry the factor |n0| |n1|, which atan2 cancels. Normals (0, 0, 1)
  // and (0, 1, 1) give atan2(1, 1), a fold of 45 degrees; coplanar facets that continue each other
  // give 0. Unlike an arc cosine, this stays accurate for small folds.
  return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz),
                    n0.x * n1.x + n0.y * n1.y + n0.z * n1.z);
}

namespace {

Element ArcElement(Edge edge, const Arc& arc, bool clockwise) {
  Element e;
  e.edge = edge;
  e.clockwise = clockwise;
  // The arc's points are stored counterclockwise, so a clockwise element starts at the arc's end
  // point. The angles below are not swapped.
  e.from = clockwise ? arc.endPoint : arc.startPoint;
  e.to = clockwise ? arc.startPoint : arc.endPoint;
  e.centre = arc.centre;
  e.radius = arc.radius;
  e.startAngle = arc.startAngle;
  e.endAngle = arc.endAngle;
  return e;
}

// The fold at every bend line and joint of the concentric pattern formed as
// M equal flat strips: each a sector of the development's angle 2 Fi / M,
// closed into the regular pyramid of M such faces.
double ConcentricFold(const Development& d, int facets) {
  // Fi is half the development's angle in radians: Fi = pi / 2 with 6 facets gives strips of pi /
  // 6, or 30 degrees.
  const Extended alpha = 2.0L * static_cast<Extended>(d.Fi) / static_cast<Extended>(facets);
  return Store(RegularPyramidFold(alpha, facets) * calc::kDegreesPerRadian);
}

}  // namespace

Drawing DrawingOf(const Development& development, const SectorPieces& p) {
  Drawing d;
  const Extended fi = development.Fi;
  d.patternAngleDeg = Store(2.0L * fi * calc::kDegreesPerRadian);
  d.pieceAngleDeg = p.pieceAngleDeg;
  const BlankSize whole = PieceBlank(development, 1);
  d.width = whole.width;
  d.height = whole.height;
  // The first piece gives the apex, so the pattern must hold at least one.
  d.apex = p.items.front().outer.centre;
  d.equalPieces = true;
  d.gap = p.gap;
  d.bendLinesPerPiece = p.bendLines;
  d.extent = p.extent;
  // Every strip between neighbouring lines counts as a facet: 3 pieces with 1 bend line each make
  // 6. Without bend lines no pyramid is formed, and its fold is not computed.
  const double fold =
      p.bendLines > 0 ? ConcentricFold(development, p.pieces * (p.bendLines + 1)) : 0.0;
  const Extended bendStep =
      2.0L * static_cast<Extended>(p.halfAngle) / static_cast<Extended>(p.bendLines + 1);
  for (const Piece& piece : p.items) {
    DrawnPiece drawn;
    drawn.index = piece.index;
    drawn.blank = piece.blank;
    drawn.apex = piece.outer.centre;
    // The left edge is passed from its `to` to its `from` and the small arc clockwise, so that
    // each element starts where the one before it ends.
    drawn.outline = {LineElement(piece.rightEdge.from, piece.rightEdge.to),
                     ArcElement(Edge::Large, piece.outer, false),
                     LineElement(piece.leftEdge.to, piece.leftEdge.from),
                     ArcElement(Edge::Small, piece.inner, true)};
    for (size_t j = 0; j < piece.bendLines.size(); ++j) {
      // Round the axis from the seam: the piece's own share plus the line's.
      const Extended around =
          (static_cast<Extended>(piece.index) * 2.0L * static_cast<Extended>(p.halfAngle) +
           static_cast<Extended>(j + 1) * bendStep) /
          (2.0L * fi) * 360.0L;
      drawn.bendLines.push_back({piece.bendLines[j], Store(around), fold});
    }
    drawn.leftCutFoldDeg = fold;
    drawn.axis = piece.axis;
    // The match marks' generators that fall inside this piece: the whole
    // sweep's quarter points, counted from the seam at piece 0's right cut.
    for (const double turn : kMarkTurns) {
      // Here the turn is measured in pieces. With 2 pieces the quarter turn gives 0.5, the middle
      // of piece 0; the half turn gives 1.0, the joint, and is skipped; three quarters give 1.5,
      // the middle of piece 1.
      const Extended at = static_cast<Extended>(turn) * static_cast<Extended>(p.pieces);
      const Extended inPiece = at - static_cast<Extended>(piece.index);
      // Another piece's, or on a joint (within rounding).
      if (!(inPiece > 1.0e-9L && inPiece < 1.0L - 1.0e-9L)) continue;
      const Extended a = static_cast<Extended>(piece.outer.startAngle) +
                         inPiece * 2.0L * static_cast<Extended>(p.halfAngle);
      const Extended cx = piece.outer.centre.x, cy = piece.outer.centre.y;
      const auto on = [&](Extended r) {
        return Point{Store(cx + r * std::cos(a)), Store(cy + r * std::sin(a))};
      };
      drawn.markGenerators.push_back({on(piece.inner.radius), on(piece.outer.radius)});
    }
    drawn.label = piece.label;
    drawn.labelPosition = piece.labelPosition;
    drawn.labelHeight = piece.labelHeight;
    d.pieces.push_back(std::move(drawn));
  }
  return d;
}

void AddConcentricTrimLines(Drawing& drawing, const Allowances& allowances) {
  for (DrawnPiece& piece : drawing.pieces) {
    for (const Element& e : piece.outline) {
      if (e.line || e.edge == Edge::Cut) continue;
      const bool large = e.edge == Edge::Large;
      // The cut large arc lies outside its developed edge and the cut small arc inside, hence the
      // opposite signs: a large radius of 500 with allowance 5 trims at 495, a small one of 200
      // with 3 at 203.
      const Extended by = large ? -static_cast<Extended>(allowances.large) : allowances.small;
      if (by == 0.0L) continue;
      // From the right cut to the left one: counterclockwise.
      Element trim = e.clockwise ? Reversed(e) : e;
      trim.radius = Store(static_cast<Extended>(e.radius) + by);
      const auto at = [&](Extended angle) {
        return Point{Store(trim.centre.x + trim.radius * std::cos(angle)),
                     Store(trim.centre.y + trim.radius * std::sin(angle))};
      };
      // The ends must be recomputed because the radius changed. Taking `from` at startAngle is
      // right only because the trim arc was made counterclockwise above.
      trim.from = at(trim.startAngle);
      trim.to = at(trim.endAngle);
      piece.trimLines.push_back({trim});
    }
  }
}

Extended ElementLength(const Element& e) {
  if (e.line)
    return std::hypot(static_cast<Extended>(e.to.x) - e.from.x,
                      static_cast<Extended>(e.to.y) - e.from.y);
  // The angles' order does not depend on direction, so a clockwise arc has a positive length too.
  return static_cast<Extended>(e.radius) *
         (static_cast<Extended>(e.endAngle) - static_cast<Extended>(e.startAngle));
}

Extended EdgeLength(const Drawing& drawing, Edge edge) {
  Extended length = 0.0L;
  // Trim and mark lines are not counted. For Edge::Cut a joint counts twice, once in the outline
  // of each piece beside it.
  for (const DrawnPiece& piece : drawing.pieces)
    for (const Element& e : piece.outline)
      if (e.edge == edge) length += ElementLength(e);
  return length;
}

void CheckDrawingSize(double width, double height) {
  // Tested as "within the limit" rather than "beyond it", because comparisons with a NaN are false
  // and so lead to the throw.
  if (width <= kMaxDrawingSize && height <= kMaxDrawingSize) return;
  throw DrawingTooLarge(Refused{Reason::DrawingTooLarge, {width, height, kMaxDrawingSize}});
}

void CheckLeastDrawingSize(double width, double height) {
  if (width <= kMaxDrawingSize && height <= kMaxDrawingSize) return;
  throw DrawingTooLarge(Refused{Reason::LeastDrawingTooLarge, {width, height, kMaxDrawingSize}});
}

}  // namespace pattern
