/*
 * Bounds, turns and measures rings, and carries them to and from Clipper's integer units. Every
 * function works only from its arguments and returns a new value, so calls need no order. A ring
 * is closed implicitly: its last point joins its first, which is why the edge loops wrap with % n.
 */
#include "nest/geometry.h"

#include <cmath>

namespace nest::detail {

// Starts from the first point, so the ring must not be empty.
Box BoxOf(const Ring& ring) {
  Box box{ring.front(), ring.front()};
  for (const Pt& p : ring) {
    for (int axis = 0; axis < 2; ++axis) {
      box.min[axis] = std::min(box.min[axis], p[axis]);
      box.max[axis] = std::max(box.max[axis], p[axis]);
    }
  }
  return box;
}

Box BoxOf(const std::vector<Ring>& rings) {
  Box box = BoxOf(rings.front());
  for (const Ring& ring : rings) {
    const Box b = BoxOf(ring);
    for (int axis = 0; axis < 2; ++axis) {
      box.min[axis] = std::min(box.min[axis], b.min[axis]);
      box.max[axis] = std::max(box.max[axis], b.max[axis]);
    }
  }
  return box;
}

// The shift is added before rounding, so each coordinate is rounded once, not once for the point
// and again for the shift.
ClipperLib::Path ToPath(const Ring& ring, Pt shift) {
  ClipperLib::Path path;
  path.reserve(ring.size());
  for (const Pt& p : ring) {
    path.emplace_back(static_cast<ClipperLib::cInt>(std::llround((p.x + shift.x) * kUnitsPerMm)),
                      static_cast<ClipperLib::cInt>(std::llround((p.y + shift.y) * kUnitsPerMm)));
  }
  return path;
}

Ring FromPath(const ClipperLib::Path& path) {
  Ring ring;
  ring.reserve(path.size());
  for (const ClipperLib::IntPoint& p : path)
    ring.push_back({static_cast<calc::Extended>(p.X) / kUnitsPerMm,
                    static_cast<calc::Extended>(p.Y) / kUnitsPerMm});
  return ring;
}

Ring Rotated(const Ring& ring, calc::Extended radians) {
  calc::Extended c = std::cos(radians), s = std::sin(radians);
  // Quarter turns exactly, so that a part as long as the sheet's room is
  // not made longer by cos(pi/2)'s rounding.
  const calc::Extended quarters = radians / calc::kPiHalf;
  if (std::fabs(quarters - std::round(quarters)) < 1e-15L) {
    static constexpr calc::Extended kCos[4] = {1, 0, -1, 0};
    // The mask also wraps negative turns: -1 gives 3, so c = 0 and s = kCos[2] = -1, a clockwise
    // quarter. The sine is read as the cosine three quarters further on.
    const int q = static_cast<int>(std::round(quarters)) & 3;
    c = kCos[q];
    s = kCos[(q + 3) & 3];
  }
  Ring turned;
  turned.reserve(ring.size());
  for (const Pt& p : ring) turned.push_back({c * p.x - s * p.y, s * p.x + c * p.y});
  return turned;
}

calc::Extended DoubleArea(const Ring& ring) {
  calc::Extended sum = 0;
  for (size_t i = 0, n = ring.size(); i < n; ++i) {
    const Pt& a = ring[i];
    const Pt& b = ring[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

// Weights each edge by its signed cross product and divides by six times the signed area, so the
// signs cancel and either orientation gives the same point. A ring of zero area would divide by
// zero.
Pt Centroid(const Ring& ring) {
  calc::Extended x = 0, y = 0;
  for (size_t i = 0, n = ring.size(); i < n; ++i) {
    const Pt& a = ring[i];
    const Pt& b = ring[(i + 1) % n];
    const calc::Extended cross = a.x * b.y - b.x * a.y;
    x += (a.x + b.x) * cross;
    y += (a.y + b.y) * cross;
  }
  const calc::Extended area6 = 3 * DoubleArea(ring);
  return {x / area6, y / area6};
}

namespace {

calc::Extended Cross(const Pt& a, const Pt& b) { return a.x * b.y - a.y * b.x; }

}  // namespace

bool StartsInside(const Ring& ring, size_t i, const Pt& d, bool left) {
  const size_t n = ring.size();
  const Pt& v = ring[i];
  const Pt& next = ring[(i + 1) % n];
  const Pt& prev = ring[(i + n - 1) % n];
  // The inside at v is the turn from `a` counterclockwise to `b`.
  Pt a{next.x - v.x, next.y - v.y}, b{prev.x - v.x, prev.y - v.y};
  if (!left) std::swap(a, b);
  const calc::Extended turn = Cross(a, b);
  // With a = (1, 0) and b = (0, 1), d = (1, 1) passes both tests, while d = (1, 0) runs along an
  // edge and fails.
  if (turn > 0) return Cross(a, d) > 0 && Cross(d, b) > 0;  // a convex corner
  // The inside spans more than half a turn here, so passing either test is enough.
  if (turn < 0) return Cross(a, d) > 0 || Cross(d, b) > 0;  // a reflex one
  // A straight vertex: the inside is on the left of `a`; a spike has none.
  return a.x * b.x + a.y * b.y < 0 && Cross(a, d) > 0;
}

}  // namespace nest::detail
