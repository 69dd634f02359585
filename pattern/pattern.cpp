/*
 * Cuts an annular sector into equal pieces and lays them out left to right. BuildPattern and
 * PieceBlank check their input, halve the sector angle down to one piece and let MakeShape work
 * out that piece at the origin, so both give the same blank. BuildPattern then copies the shape
 * along X, changing only the x coordinates, and adds bend lines, axis and label. CourseOf and
 * AsCut derive new developments that can be fed into the same path; neither checks the one it is
 * given.
 */
#include "pattern/pattern.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/display_format.h"
#include "calc/extended.h"
#include "calc/number_text.h"

namespace pattern {

namespace {

using calc::Extended;
using calc::Store;

using calc::kPiHalf;

// Per axis, a grid never counts more blanks than this; only absurd sizes
// (a blank of a micrometre on a sheet of metres) reach it.


void CheckOptions(const Options& o) {
  if (o.pieces < kMinPieces || o.pieces > kMaxPieces)
    throw PatternError(Refused{Reason::PiecesOutOfRange, {}, {kMinPieces, kMaxPieces}});
  if (o.bendLines < kMinBendLines || o.bendLines > kMaxBendLines)
    throw PatternError(Refused{Reason::BendLinesOutOfRange, {}, {kMinBendLines, kMaxBendLines}});
  // NaN compares false with everything, so the sign test alone would let it through. A gap of 0 is
  // accepted: the blanks then touch.
  if (!std::isfinite(o.gap) || o.gap < 0.0) throw PatternError(Refused{Reason::GapNegative});
}

// Half angle of one of `pieces` equal pieces, stored like Fi itself.
double HalfAngle(const Development& d, int pieces) {
  // Later formulas start from this rounded value, so the half angle reported in the result is
  // exactly the one the geometry used.
  return Store(static_cast<Extended>(d.Fi) / static_cast<Extended>(pieces));
}

// The layout test on a stored half angle, with pi at extended precision.
int Layout(double phi) { return 2.0L * static_cast<Extended>(phi) < calc::kPi ? 1 : 2; }

// One piece at the origin, in the script's frame with phi in place of Fi.
// Every value is formed in the order of the script's (or the blank rule's)
// formula and stored once.
struct Shape {
  int layout = 1;
  double centreY = 0;
  double startAngle = 0, endAngle = 0;
  // Ends of the two arcs for the piece at the origin; the other pieces differ from it only in x.
  Point innerRight, outerRight, innerLeft, outerLeft;
  double width = 0, height = 0;
};

Shape MakeShape(const Development& d, double phiStored) {
  const Extended rk = d.Rk, rkm = d.Rkm, phi = phiStored;
  Shape s;
  s.layout = Layout(phiStored);
  s.startAngle = Store(kPiHalf - phi);
  s.endAngle = Store(kPiHalf + phi);
  if (s.layout == 1) {
    // Apex below the blank; the inner arc's ends on the X axis.
    s.centreY = Store(-(rkm * std::cos(phi)));
    s.innerRight = {Store(rkm * std::sin(phi)), 0.0};
    s.outerRight = {Store(rk * std::sin(phi)), Store(rk * std::cos(phi) - rkm * std::cos(phi))};
    s.innerLeft = {Store(rkm * std::sin(-phi)), 0.0};
    s.outerLeft = {Store(rk * std::sin(-phi)), Store(rk * std::cos(phi) - rkm * std::cos(phi))};
    s.width = Store(2.0L * rk * std::sin(phi));
    s.height = Store(rk - rkm * std::cos(phi));
  } else {
    // Apex on or above the origin; the outer arc's ends on the X axis.
    const Extended lift = std::sin(phi - kPiHalf);  // -cos(phi), >= 0 here
    // With Rk = 200, Rkm = 100 and phi = 120 degrees: lift is 0.5, the apex is at y = 100, the
    // inner right end at (86.6, 50), the outer one at (173.2, 0), and the blank is 400 x 300.
    s.centreY = Store(rk * lift);
    s.innerRight = {Store(rkm * std::cos(kPiHalf - phi)), Store(rkm * std::sin(kPiHalf - phi) + rk * lift)};
    s.outerRight = {Store(rk * std::cos(kPiHalf - phi)), Store((std::sin(kPiHalf - phi) + lift) * rk)};
    s.innerLeft = {Store(rkm * std::cos(kPiHalf + phi)), Store(rkm * std::sin(kPiHalf + phi) + rk * lift)};
    s.outerLeft = {Store(rk * std::cos(kPiHalf + phi)), Store((std::sin(kPiHalf + phi) + lift) * rk)};
    // From phi = 90 degrees on the outer arc reaches both ends of its horizontal diameter, so the
    // width no longer depends on phi.
    s.width = Store(2.0L * rk);
    s.height = Store(rk - std::sin(kPiHalf - phi) * rk);
  }
  return s;
}

double Shift(double value, Extended dx) { return Store(static_cast<Extended>(value) + dx); }
Point Shift(Point p, Extended dx) { return {Shift(p.x, dx), p.y}; }

Point OnCircle(Extended cx, Extended cy, Extended r, Extended angle) {
  return {Store(cx + r * std::cos(angle)), Store(cy + r * std::sin(angle))};
}

// A text height for the label that fits between the arcs along the axis
// and across the piece at its middle radius.
double LabelHeight(const Development& d, double phiStored, const std::string& label) {
  const Extended rk = d.Rk, rkm = d.Rkm, phi = phiStored;
  // The chord at the middle radius, 2 * (rk + rkm) / 2 * sin(phi). The angle is capped because the
  // sine falls again beyond 90 degrees while the piece does not get narrower.
  const Extended across = (rk + rkm) * std::sin(std::min(phi, kPiHalf));
  return Store(std::min((rk - rkm) / 6.0L, across / LabelSpan(label)));
}

}  // namespace

Extended LabelSpan(const std::string& label) {
  // The label "12/64" has five characters and so spans 5 * 0.7 + 1 = 4.5 heights. The added 1 also
  // keeps the divisor in LabelHeight above zero.
  return static_cast<Extended>(calc::display::CodePoints(label)) * 0.7L + 1.0L;
}

double Width(const Rect& r) { return Store(static_cast<Extended>(r.right) - r.left); }

double Height(const Rect& r) { return Store(static_cast<Extended>(r.top) - r.bottom); }

void CheckDevelopment(const Development& d) {
  if (!std::isfinite(d.Rk) || !std::isfinite(d.Rkm) || !std::isfinite(d.Fi))
    throw PatternError(Refused{Reason::DevelopmentNotFinite});
  if (!(d.Rkm > 0.0) || !(d.Rk > d.Rkm)) throw PatternError(Refused{Reason::DevelopmentRadii});
  // The double nearest to pi lies just below pi, so a full-circle sector passes.
  if (!(d.Fi > 0.0) || !(static_cast<Extended>(d.Fi) <= calc::kPi))
    throw PatternError(Refused{Reason::DevelopmentAngle});
}

BlankSize PieceBlank(const Development& development, int pieces) {
  CheckDevelopment(development);
  // The bend lines and gap are only fillers that pass the check; neither affects the blank's size.
  CheckOptions(Options{pieces, 0, kDefaultGap});
  const Shape s = MakeShape(development, HalfAngle(development, pieces));
  return {s.layout, s.width, s.height};
}

SectorPieces BuildPattern(const Development& development, const Options& options) {
  CheckDevelopment(development);
  CheckOptions(options);
  const double phiStored = HalfAngle(development, options.pieces);
  const Shape s = MakeShape(development, phiStored);
  const Extended rk = development.Rk, rkm = development.Rkm, phi = phiStored;
  const int n = options.pieces;

  SectorPieces p;
  p.layout = s.layout;
  p.pieces = n;
  p.bendLines = options.bendLines;
  p.gap = options.gap;
  p.halfAngle = phiStored;
  p.pieceAngle = Store(2.0L * phi);
  p.pieceAngleDeg = Store(2.0L * phi * calc::kDegreesPerRadian);
  p.pieceWidth = s.width;
  p.pieceHeight = s.height;
  // Half the angle 2 * phi times the difference of the squared radii, so the factors of 2 cancel.
  p.pieceArea = Store((rk * rk - rkm * rkm) * phi);

  const Extended step = static_cast<Extended>(s.width) + static_cast<Extended>(options.gap);
  const Extended half = static_cast<Extended>(s.width) / 2.0L;
  const Extended start = s.startAngle;
  // K lines divide the piece into K + 1 equal angles: three lines in a 60 degree piece stand 15
  // degrees apart. Without bend lines the divisor is 1.
  const Extended bendStep = 2.0L * phi / static_cast<Extended>(options.bendLines + 1);

  p.items.reserve(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    // Multiplied afresh for each piece instead of summed up, so rounding does not accumulate along
    // the row. Blanks 200 wide with a gap of 10 put piece k = 2 at 420.
    const Extended dx = static_cast<Extended>(k) * step;
    Piece piece;
    piece.index = k;
    const Point centre{Store(dx), s.centreY};
    piece.outer = {centre,     development.Rk,          s.startAngle,
                   s.endAngle, Shift(s.outerRight, dx), Shift(s.outerLeft, dx)};
    piece.inner = {centre,     development.Rkm,         s.startAngle,
                   s.endAngle, Shift(s.innerRight, dx), Shift(s.innerLeft, dx)};
    // The edges reuse the arcs' stored end points, so the outline closes without a rounding gap.
    piece.rightEdge = {piece.inner.startPoint, piece.outer.startPoint};
    piece.leftEdge = {piece.inner.endPoint, piece.outer.endPoint};
    piece.blank = {Store(dx - half), 0.0, Store(dx + half), s.height};
    // The middle generator, on the part only: from the inner arc to the
    // outer one.
    piece.axis = {{centre.x, Store(static_cast<Extended>(s.centreY) + rkm)},
                  {centre.x, Store(static_cast<Extended>(s.centreY) + rk)}};

    piece.bendLines.reserve(static_cast<size_t>(options.bendLines));
    for (int j = 1; j <= options.bendLines; ++j) {
      const Extended angle = start + static_cast<Extended>(j) * bendStep;
      // Takes the unrounded dx, not centre.x, so each end is rounded once.
      piece.bendLines.push_back(
          {OnCircle(dx, s.centreY, rkm, angle), OnCircle(dx, s.centreY, rk, angle)});
    }

    piece.label = std::to_string(k + 1) + "/" + std::to_string(n);
    piece.labelPosition = {centre.x, Store(static_cast<Extended>(s.centreY) + (rk + rkm) / 2.0L)};
    // Sized per piece, as a longer label such as "10/12" may need a smaller height than "1/12".
    piece.labelHeight = LabelHeight(development, phiStored, piece.label);
    p.items.push_back(std::move(piece));
  }
  // The items are not empty here, since CheckOptions demands at least one piece.
  p.extent = {p.items.front().blank.left, 0.0, p.items.back().blank.right, s.height};
  return p;
}

Development CourseOf(const Development& d, int course, int courses) {
  if (courses < 1 || course < 0 || course >= courses)
    throw PatternError(Refused{Reason::CourseOutOfRange});
  const Extended rk = d.Rk, rkm = d.Rkm, step = (rk - rkm) / static_cast<Extended>(courses);
  Development c = d;
  // With Rk = 300, Rkm = 100 and four courses the step is 50, so course 1 runs from 250 to 200. A
  // course's Rkm and the next one's Rk come from the same expression, which makes the joint radius
  // identical to the last bit.
  c.Rk = course == 0 ? d.Rk : Store(rk - step * static_cast<Extended>(course));
  c.Rkm = course + 1 == courses ? d.Rkm : Store(rk - step * static_cast<Extended>(course + 1));
  return c;
}

Development AsCut(const Development& d, const Allowances& a) {
  if (a.large == 0 && a.small == 0) return d;
  // An allowance equal to Rkm is refused too, as it would leave an inner radius of 0.
  if (!(a.small < d.Rkm))
    throw PatternError(Refused{Reason::SmallAllowanceReachesApex, {a.small, d.Rkm}});
  Development cut = d;
  // Only the radii change and the angle stays: 200 and 100 with allowances of 5 and 3 become 205
  // and 97.
  cut.Rk = Store(static_cast<Extended>(d.Rk) + a.large);
  cut.Rkm = Store(static_cast<Extended>(d.Rkm) - a.small);
  return cut;
}

void CheckBendLinesInAll(int courses, int pieces, int bendLines, bool fitted) {
  // The cast on the first factor makes the whole product 64-bit, so large counts do not overflow
  // int. The limit is 64 * 360 = 23040: 2 x 32 x 360 just passes, 2 x 64 x 360 is refused.
  const long long lines = static_cast<long long>(courses) * pieces * bendLines;
  if (lines <= kMaxBendLinesInAll) return;
  throw PatternError(Refused{fitted ? Reason::BendLinesInAllFitted : Reason::BendLinesInAll,
                             {},
                             {kMaxBendLinesInAll, lines, courses, pieces, bendLines}});
}

}  // namespace pattern
