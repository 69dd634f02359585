#include "pattern/outline.h"

#include <algorithm>
#include <cmath>

namespace pattern {

using calc::Extended;
using calc::Store;

Extended TurnedInto(Extended angle, Extended low, Extended high) {
  while (angle < low) angle += kTurn;
  while (angle >= high) angle -= kTurn;
  return angle;
}

// Where the line through p along d crosses the line through a along e: the
// multiple u of e from a; none when they are parallel. (p + s d = a + u e;
// the cross product of both sides with d leaves u = ((p - a) x d) / (e x d).)
std::optional<Extended> Crossing(Extended ax, Extended ay, Extended ex, Extended ey, Extended px,
                                 Extended py, Extended dx, Extended dy) {
  const Extended denominator = ex * dy - ey * dx;
  if (denominator == 0.0L) return std::nullopt;
  return ((px - ax) * dy - (py - ay) * dx) / denominator;
}

// Where the line through p along d meets the circle about c of radius r:
// none, or two points (equal where it touches).
std::vector<std::pair<Extended, Extended>> OnCircle(Extended cx, Extended cy, Extended r,
                                                    Extended px, Extended py, Extended dx,
                                                    Extended dy) {
  const Extended fx = px - cx, fy = py - cy;
  const Extended a = dx * dx + dy * dy, b = dx * fx + dy * fy, c = fx * fx + fy * fy - r * r;
  const Extended discriminant = b * b - a * c;
  if (discriminant < 0.0L || a == 0.0L) return {};
  const Extended root = std::sqrt(discriminant);
  std::vector<std::pair<Extended, Extended>> points;
  for (const Extended sign : {-1.0L, 1.0L}) {
    const Extended s = (-b + sign * root) / a;
    points.push_back({px + s * dx, py + s * dy});
  }
  return points;
}

// Where the line through p along d meets the element, as points of the
// element ordered from its `from` to its `to`.
std::vector<Point> Meets(const Element& e, Extended px, Extended py, Extended dx, Extended dy) {
  std::vector<Point> points;
  if (e.line) {
    const Extended ax = e.from.x, ay = e.from.y;
    const Extended ex = static_cast<Extended>(e.to.x) - ax, ey = static_cast<Extended>(e.to.y) - ay;
    // p + s d = a + u (b - a); the cross product of both sides with d
    // leaves u = ((p - a) x d) / ((b - a) x d).
    const std::optional<Extended> u = Crossing(ax, ay, ex, ey, px, py, dx, dy);
    if (u && *u >= 0.0L && *u <= 1.0L) points.push_back({Store(ax + *u * ex), Store(ay + *u * ey)});
    return points;
  }
  const Extended cx = e.centre.x, cy = e.centre.y;
  // The angle travelled from `from`, for the order along the element.
  const Extended from = e.clockwise ? e.endAngle : e.startAngle;
  std::vector<std::pair<Extended, Point>> found;
  for (const auto& [x, y] : OnCircle(cx, cy, e.radius, px, py, dx, dy)) {
    const Extended angle = TurnedInto(std::atan2(y - cy, x - cx), e.startAngle,
                                      static_cast<Extended>(e.startAngle) + kTurn);
    if (angle > e.endAngle) continue;
    const Extended travelled = e.clockwise ? from - angle : angle - from;
    found.push_back({travelled, {Store(x), Store(y)}});
  }
  std::sort(found.begin(), found.end(),
            [](const auto& l, const auto& r) { return l.first < r.first; });
  for (const auto& f : found) points.push_back(f.second);
  return points;
}

// The angle of p about the arc's centre, within a turn of `near`.
double AngleNear(const Element& e, Point p, Extended low, Extended high) {
  Extended angle =
      std::atan2(static_cast<Extended>(p.y) - e.centre.y, static_cast<Extended>(p.x) - e.centre.x);
  while (angle > high) angle -= kTurn;
  while (angle < low) angle += kTurn;
  return Store(angle);
}

// The element from p on (p lies on it).
Element StartingAt(Element e, Point p) {
  e.from = p;
  if (e.line) return e;
  if (e.clockwise)
    e.endAngle = AngleNear(e, p, e.startAngle, static_cast<Extended>(e.startAngle) + kTurn);
  else
    e.startAngle = AngleNear(e, p, static_cast<Extended>(e.endAngle) - kTurn, e.endAngle);
  return e;
}

// The element up to p.
Element EndingAt(Element e, Point p) {
  e.to = p;
  if (e.line) return e;
  if (e.clockwise)
    e.startAngle = AngleNear(e, p, static_cast<Extended>(e.endAngle) - kTurn, e.endAngle);
  else
    e.endAngle = AngleNear(e, p, e.startAngle, static_cast<Extended>(e.startAngle) + kTurn);
  return e;
}

StraightLine Inside(const Element& cut, Extended by) {
  const Extended dx = static_cast<Extended>(cut.to.x) - cut.from.x;
  const Extended dy = static_cast<Extended>(cut.to.y) - cut.from.y;
  const Extended length = std::hypot(dx, dy);
  return {cut.from.x - dy / length * by, cut.from.y + dx / length * by, dx, dy};
}

std::optional<Nearest> Along(const Element& e, Point p) {
  constexpr Extended kEnds = 1.0e-6L;  // mm beyond an end that still counts
  const Extended px = p.x, py = p.y;
  if (e.line) {
    const Extended dx = static_cast<Extended>(e.to.x) - e.from.x;
    const Extended dy = static_cast<Extended>(e.to.y) - e.from.y;
    const Extended length = std::hypot(dx, dy);
    const Extended s = ((px - e.from.x) * dx + (py - e.from.y) * dy) / length;
    if (s < -kEnds || s > length + kEnds) return std::nullopt;
    const Extended off = std::fabs((px - e.from.x) * dy - (py - e.from.y) * dx) / length;
    return Nearest{std::clamp(s, 0.0L, length), off};
  }
  const Extended dx = px - e.centre.x, dy = py - e.centre.y;
  const Extended r = e.radius;
  const Extended angle =
      TurnedInto(std::atan2(dy, dx), static_cast<Extended>(e.startAngle) - kEnds / r,
                 static_cast<Extended>(e.startAngle) + kTurn);
  if (angle > static_cast<Extended>(e.endAngle) + kEnds / r) return std::nullopt;
  const Extended travelled = e.clockwise ? static_cast<Extended>(e.endAngle) - angle
                                         : angle - static_cast<Extended>(e.startAngle);
  return Nearest{std::clamp(travelled * r, 0.0L, ElementLength(e)),
                 std::fabs(std::hypot(dx, dy) - r)};
}

// The chain cut where the line first meets it from its start (`fromStart`)
// or from its end, within the half of the chain on that side; empty when
// the line misses that half. (Beyond the half, a line through a sector of
// more than 180 degrees meets the far side of the edge too.)
std::vector<Element> Trimmed(const std::vector<Element>& chain, const StraightLine& l,
                             bool fromStart) {
  const size_t n = chain.size();
  Extended total = 0.0L;
  for (const Element& e : chain) total += ElementLength(e);
  Extended passed = 0.0L;  // along the chain from the side trimmed, before element i
  for (size_t k = 0; k < n && passed <= total / 2.0L; ++k) {
    const size_t i = fromStart ? k : n - 1 - k;
    const Extended length = ElementLength(chain[i]);
    const std::vector<Point> meets = Meets(chain[i], l.px, l.py, l.dx, l.dy);
    const Point at = meets.empty() ? Point{} : fromStart ? meets.front() : meets.back();
    if (const std::optional<Nearest> on = meets.empty() ? std::nullopt : Along(chain[i], at)) {
      if (passed + (fromStart ? on->along : length - on->along) > total / 2.0L) return {};
      std::vector<Element> result;
      if (fromStart) {
        result.push_back(StartingAt(chain[i], at));
        result.insert(result.end(), chain.begin() + static_cast<long>(i) + 1, chain.end());
      } else {
        result.assign(chain.begin(), chain.begin() + static_cast<long>(i));
        result.push_back(EndingAt(chain[i], at));
      }
      return result;
    }
    passed += length;
  }
  return {};
}

// The element carried on beyond its `to`, along its line or round its
// circle, up to where it first meets the line l; none when it does not
// within half a turn.
std::optional<Element> ExtendedTo(const Element& e, const StraightLine& l) {
  Element x = e;
  if (e.line) {
    const Extended ax = e.from.x, ay = e.from.y;
    const Extended ex = static_cast<Extended>(e.to.x) - ax, ey = static_cast<Extended>(e.to.y) - ay;
    const std::optional<Extended> u = Crossing(ax, ay, ex, ey, l.px, l.py, l.dx, l.dy);
    if (!u || !(*u >= 1.0L)) return std::nullopt;
    x.to = {Store(ax + *u * ex), Store(ay + *u * ey)};
    return x;
  }
  const Extended cx = e.centre.x, cy = e.centre.y;
  std::optional<Extended> travel;  // round the circle from `to`, the way the arc runs
  Point at;
  for (const auto& [px, py] : OnCircle(cx, cy, e.radius, l.px, l.py, l.dx, l.dy)) {
    const Extended angle = std::atan2(py - cy, px - cx);
    const Extended t = TurnedInto(e.clockwise ? static_cast<Extended>(e.startAngle) - angle
                                              : angle - static_cast<Extended>(e.endAngle),
                                  0.0L, kTurn);
    if (!travel || t < *travel) {
      travel = t;
      at = {Store(px), Store(py)};
    }
  }
  if (!travel || *travel > calc::kPi) return std::nullopt;
  x.to = at;
  if (e.clockwise)
    x.startAngle = Store(static_cast<Extended>(e.startAngle) - *travel);
  else
    x.endAngle = Store(static_cast<Extended>(e.endAngle) + *travel);
  return x;
}

// The angle from a to b round p, counterclockwise, in [0, 2 pi).
Extended TurnBetween(Point p, Point a, Point b) {
  return TurnedInto(
      std::atan2(static_cast<Extended>(b.y) - p.y, static_cast<Extended>(b.x) - p.x) -
          std::atan2(static_cast<Extended>(a.y) - p.y, static_cast<Extended>(a.x) - p.x),
      0.0L, kTurn);
}

Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
          std::max(a.top, b.top)};
}

bool OnArc(const Element& arc, Extended angle) {
  const Extended start = arc.startAngle, end = arc.endAngle;
  return TurnedInto(angle, start, start + kTurn) <= end;
}

Rect ElementBounds(const Element& e) {
  Rect r{std::min(e.from.x, e.to.x), std::min(e.from.y, e.to.y), std::max(e.from.x, e.to.x),
         std::max(e.from.y, e.to.y)};
  if (e.line) return r;
  // An arc reaches further than its ends where it passes one of the four
  // directions from its centre.
  const Extended directions[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int i = 0; i < 4; ++i) {
    if (!OnArc(e, static_cast<Extended>(i) * calc::kPiHalf)) continue;
    const double x = Store(static_cast<Extended>(e.centre.x) + directions[i][0] * e.radius);
    const double y = Store(static_cast<Extended>(e.centre.y) + directions[i][1] * e.radius);
    r = Union(r, {x, y, x, y});
  }
  return r;
}

// The point `along` mm from the element's `from`, in its direction of travel.
Point PointAt(const Element& e, Extended along) {
  if (e.line) {
    const Extended f = along / ElementLength(e);
    return {Store(e.from.x + f * (static_cast<Extended>(e.to.x) - e.from.x)),
            Store(e.from.y + f * (static_cast<Extended>(e.to.y) - e.from.y))};
  }
  const Extended turned = along / static_cast<Extended>(e.radius);
  const Extended a = e.clockwise ? static_cast<Extended>(e.endAngle) - turned
                                 : static_cast<Extended>(e.startAngle) + turned;
  return {Store(e.centre.x + e.radius * std::cos(a)), Store(e.centre.y + e.radius * std::sin(a))};
}

Element LineElement(Point from, Point to) {
  Element e;
  e.edge = Edge::Cut;
  e.line = true;
  e.from = from;
  e.to = to;
  return e;
}

Segment AxisOnPart(const Outline& outline, double x) {
  Extended low = 0, high = 0;
  bool any = false;
  for (const Element& e : outline) {
    for (const Point& p : Meets(e, x, 0.0L, 0.0L, 1.0L)) {
      low = any ? std::min(low, static_cast<Extended>(p.y)) : p.y;
      high = any ? std::max(high, static_cast<Extended>(p.y)) : p.y;
      any = true;
    }
  }
  return {{x, Store(low)}, {x, Store(high)}};
}

}  // namespace pattern
