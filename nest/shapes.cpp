/*
 * Turns part outlines into the geometry that the placer reads. Each outline is checked and
 * compared with those already met, and only a new one is flattened and turned. Every turn starts
 * from the same flat ring, gets its box first, then its grown and shrunk polygons, and last its
 * sorted edges, which need the box. Parts refer to the results by index.
 */
#include "nest/shapes.h"

#include <algorithm>
#include <cmath>

#include "nest/flatten.h"
#include "nest/nest.h"

namespace nest::detail {

using calc::Extended;

namespace {

// How far inside the polygon its overlap check runs, mm (see Turned).
constexpr Extended kInnerMm = -1e-3L;

bool SamePoint(const pattern::Point& a, const pattern::Point& b) {
  return a.x == b.x && a.y == b.y;
}

// Equality is exact and element by element from the same starting element. One contour listed from
// another element counts as a different shape, which costs extra preparation but leaves the
// geometry right.
bool SameOutline(const pattern::Outline& a, const pattern::Outline& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const pattern::Element &p = a[i], &q = b[i];
    if (p.line != q.line || !SamePoint(p.from, q.from) || !SamePoint(p.to, q.to)) return false;
    if (!p.line &&
        (p.clockwise != q.clockwise || !SamePoint(p.centre, q.centre) || p.radius != q.radius ||
         p.startAngle != q.startAngle || p.endAngle != q.endAngle))
      return false;
  }
  return true;
}

// The angles (deg, [0, 360)) to try: the quarter turns, and those that turn
// each edge direction onto +X, with their quarter turns; angles within
// 0.001 degrees of one before are dropped.
std::vector<Extended> AnglesToTry(const pattern::Outline& outline) {
  std::vector<Extended> angles;
  auto add = [&](Extended deg) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      // fmod keeps the sign of its argument, hence the shift below: an edge at 30 degrees comes in
      // as -30 and gives 330, 60, 150 and 240.
      Extended a = std::fmod(deg + 90 * quarter, Extended{360});
      if (a < 0) a += 360;
      angles.push_back(a);
    }
  };
  add(0);
  for (Extended direction : EdgeDirections(outline)) add(-direction * calc::kDegreesPerRadian);
  std::sort(angles.begin(), angles.end());
  // Each angle is measured against the last one kept, not its neighbour, so a run of close angles
  // cannot vanish whole: of 0, 0.0008 and 0.0016, both 0 and 0.0016 stay.
  std::vector<Extended> kept;
  for (Extended a : angles)
    if (kept.empty() || a - kept.back() > 1e-3L) kept.push_back(a);
  while (kept.size() > 1 && kept.back() > 360 - 1e-3L) kept.pop_back();  // the same as 0
  return kept;
}

void SortEdges(Turned& turned) {
  const Ring& ring = turned.ring;
  const size_t n = ring.size();
  for (int axis = 0; axis < 2; ++axis) {
    const Extended lo = turned.box.min[axis], hi = turned.box.max[axis];
    turned.edgesBy[axis].Reset(lo, hi, (hi - lo) / 64, 256);
    for (size_t i = 0; i < n; ++i)
      turned.edgesBy[axis].Add(static_cast<int>(i), ring[i][axis], ring[(i + 1) % n][axis]);
    Pt toward;
    toward[axis] = -1;
    // The sign of the area gives the ring's winding, and so the side of its edges where the inside
    // lies.
    const bool left = DoubleArea(ring) > 0;
    for (size_t i = 0; i < n; ++i)
      if (!StartsInside(ring, i, toward, left)) turned.leading[axis].push_back(static_cast<int>(i));
  }
}

// The polygon grown by `by` mm with mitred corners (cut square where a
// corner is sharp): both contain the polygon's true (round) offset.
ClipperLib::Paths Grown(const Ring& ring, Extended by) {
  // The limit of 2 lets a mitred tip reach twice `by` from its corner; corners under 60 degrees
  // would pass that and are squared.
  ClipperLib::ClipperOffset offset(2.0);
  offset.AddPath(ToPath(ring), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths grown;
  offset.Execute(grown, static_cast<double>(by * kUnitsPerMm));
  return grown;
}

Shape ShapeOf(const pattern::Outline& outline, Extended gap) {
  Shape shape;
  shape.area = std::fabs(OutlineArea(outline));
  const Ring flat = Flatten(outline);
  // Negative until the first turn is measured. Of equal boxes the first stays, so a 100 by 20
  // rectangle gets length 100.
  Extended leastBox = -1;
  for (Extended deg : AnglesToTry(outline)) {
    Turned turned;
    turned.angleDeg = deg;
    turned.ring = Rotated(flat, deg / calc::kDegreesPerRadian);
    turned.box = BoxOf(turned.ring);
    turned.centroid = Centroid(turned.ring);
    turned.grownPaths = Grown(turned.ring, gap + kRoundingAllowanceMm);
    turned.innerPaths = Grown(turned.ring, kInnerMm);
    for (const ClipperLib::Path& path : turned.grownPaths) turned.grown.push_back(FromPath(path));
    SortEdges(turned);
    const Extended w = turned.box.max.x - turned.box.min.x, h = turned.box.max.y - turned.box.min.y;
    if (leastBox < 0 || w * h < leastBox) leastBox = w * h, shape.length = std::max(w, h);
    shape.turns.push_back(std::move(turned));
  }
  return shape;
}

}  // namespace

Shapes PrepareShapes(const std::vector<pattern::Outline>& parts, Extended gap) {
  Shapes prepared;
  std::vector<int> firstPartOf;  // the part each shape was made from
  for (size_t i = 0; i < parts.size(); ++i) {
    CheckOutline(parts[i], static_cast<int>(i));
    int found = -1;
    for (size_t s = 0; s < firstPartOf.size() && found < 0; ++s)
      if (SameOutline(parts[firstPartOf[s]], parts[i])) found = static_cast<int>(s);
    if (found < 0) {
      found = static_cast<int>(prepared.shapes.size());
      // Stays in step with prepared.shapes: entry s names the part that shape s was made from.
      firstPartOf.push_back(static_cast<int>(i));
      prepared.shapes.push_back(ShapeOf(parts[i], gap));
    }
    prepared.shapeOfPart.push_back(found);
  }
  return prepared;
}

}  // namespace nest::detail
