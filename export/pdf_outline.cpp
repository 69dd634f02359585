#include "export/pdf_outline.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "calc/extended.h"
#include "pattern/outline.h"

namespace exporter {

using calc::Extended;

namespace {

bool Inside(const pattern::Rect& r, Extended x, Extended y) {
  return x >= r.left && x <= r.right && y >= r.bottom && y <= r.top;
}

bool ArcCrosses(const pattern::Element& arc, const pattern::Rect& r) {
  if (Inside(r, arc.from.x, arc.from.y) || Inside(r, arc.to.x, arc.to.y)) {
    return true;
  }
  // Otherwise the arc enters the rectangle through one of its sides.
  const Extended cx = arc.centre.x, cy = arc.centre.y, radius = arc.radius;
  const auto meets = [&](Extended px, Extended py) {
    return pattern::OnArc(arc, std::atan2(py - cy, px - cx));
  };
  for (const Extended x : {static_cast<Extended>(r.left), static_cast<Extended>(r.right)}) {
    const Extended dx = x - cx;
    const Extended square = radius * radius - dx * dx;
    if (square < 0) continue;
    const Extended dy = std::sqrt(square);
    for (const Extended y : {cy - dy, cy + dy}) {
      if (y >= r.bottom && y <= r.top && meets(x, y)) return true;
    }
  }
  for (const Extended y : {static_cast<Extended>(r.bottom), static_cast<Extended>(r.top)}) {
    const Extended dy = y - cy;
    const Extended square = radius * radius - dy * dy;
    if (square < 0) continue;
    const Extended dx = std::sqrt(square);
    for (const Extended x : {cx - dx, cx + dx}) {
      if (x >= r.left && x <= r.right && meets(x, y)) return true;
    }
  }
  return false;
}

}  // namespace

// Liang-Barsky: the part of the segment inside the rectangle, as the range
// of its parameter (0 at `from`, 1 at `to`); none when it misses.
std::optional<std::pair<Extended, Extended>> InsidePart(const pattern::Segment& s,
                                                        const pattern::Rect& r) {
  const Extended x0 = s.from.x, y0 = s.from.y;
  const Extended dx = static_cast<Extended>(s.to.x) - x0, dy = static_cast<Extended>(s.to.y) - y0;
  Extended t0 = 0, t1 = 1;
  const Extended p[4] = {-dx, dx, -dy, dy};
  const Extended q[4] = {x0 - r.left, r.right - x0, y0 - r.bottom, r.top - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const Extended t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return std::make_pair(t0, t1);
}

bool SegmentCrosses(const pattern::Segment& s, const pattern::Rect& r) {
  return InsidePart(s, r).has_value();
}

std::optional<pattern::Segment> DashedPart(const pattern::Segment& s, const pattern::Rect& r,
                                           double period) {
  const auto part = InsidePart(s, r);
  if (!part) return std::nullopt;
  const Extended x0 = s.from.x, y0 = s.from.y;
  const Extended dx = static_cast<Extended>(s.to.x) - x0, dy = static_cast<Extended>(s.to.y) - y0;
  const Extended length = std::hypot(dx, dy);
  // Start a whole number of periods along, so that the dashes fall where
  // they fall on the whole line.
  Extended start = 0;
  if (length > 0 && period > 0) start = std::floor(part->first * length / period) * period / length;
  const auto at = [&](Extended t) {
    return pattern::Point{calc::Store(x0 + t * dx), calc::Store(y0 + t * dy)};
  };
  return pattern::Segment{start == 0 ? s.from : at(start), part->second == 1 ? s.to : at(part->second)};
}

bool ElementCrosses(const pattern::Element& e, const pattern::Rect& rect) {
  return e.line ? SegmentCrosses({e.from, e.to}, rect) : ArcCrosses(e, rect);
}

bool OutlineCrosses(const Outline& outline, const pattern::Rect& rect) {
  for (const pattern::Element& e : outline) {
    if (ElementCrosses(e, rect)) return true;
  }
  return false;
}

pattern::Rect Bounds(const pattern::Element& e) {
  const pattern::Rect r = pattern::ElementBounds(e);
  // A hair wider, so that no rounding of the extreme points leaves out a
  // rectangle the arc touches; callers test the candidates exactly.
  constexpr double hair = 1.0e-3;  // mm
  return {r.left - hair, r.bottom - hair, r.right + hair, r.top + hair};
}

bool Overlap(const pattern::Rect& a, const pattern::Rect& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

}  // namespace exporter
