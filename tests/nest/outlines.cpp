/*
 * Builds closed outlines from line and arc elements, moves them, and measures them by sampling and
 * by distance. An arc's angles run counterclockwise from startAngle to endAngle whichever way it
 * is travelled; the clockwise flag only swaps its ends, and the sampling and distance code rely on
 * this. Points sampled from a closed outline come in travel order, so they can serve as the ring
 * of the inside test.
 */
#include "outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nest::test {

namespace {

constexpr double kPi = std::numbers::pi;

pattern::Element LineOf(pattern::Point a, pattern::Point b) {
  pattern::Element e;
  e.line = true;
  e.from = a;
  e.to = b;
  return e;
}

pattern::Point OnCircle(pattern::Point c, double r, double a) {
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

pattern::Element ArcOf(pattern::Point c, double r, double a0, double a1, bool clockwise) {
  pattern::Element e;
  e.centre = c;
  e.radius = r;
  e.startAngle = a0;
  e.endAngle = a1;
  e.clockwise = clockwise;
  e.from = OnCircle(c, r, clockwise ? a1 : a0);
  e.to = OnCircle(c, r, clockwise ? a0 : a1);
  return e;
}

pattern::Point Turn(pattern::Point p, const Placement& at) {
  const double a = at.angleDeg * kPi / 180;
  return {std::cos(a) * p.x - std::sin(a) * p.y + at.dx,
          std::sin(a) * p.x + std::cos(a) * p.y + at.dy};
}

// Whole turns are added until the result is positive, so angles 3 to 1 give about 4.28, and equal
// angles mean a full circle.
double Sweep(const pattern::Element& e) {
  double sweep = e.endAngle - e.startAngle;
  while (sweep <= 0) sweep += 2 * kPi;
  return sweep;
}

double SegmentDistance(pattern::Point p, pattern::Point a, pattern::Point b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  // Clamping keeps the nearest point between a and b; a segment of no length falls back to the
  // distance to a.
  const double t =
      len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double ArcDistance(pattern::Point p, const pattern::Element& e) {
  // Placing adds a turn to startAngle without normalising it, so the difference may lie outside
  // one turn; both loops are needed before it can be compared with the sweep.
  double a = std::atan2(p.y - e.centre.y, p.x - e.centre.x) - e.startAngle;
  while (a < 0) a += 2 * kPi;
  while (a >= 2 * kPi) a -= 2 * kPi;
  if (a <= Sweep(e)) return std::fabs(std::hypot(p.x - e.centre.x, p.y - e.centre.y) - e.radius);
  // Beyond the sweep, the arc's nearest point is one of its ends.
  return std::min(std::hypot(p.x - e.from.x, p.y - e.from.y),
                  std::hypot(p.x - e.to.x, p.y - e.to.y));
}

}  // namespace

pattern::Outline Sector(double inner, double outer, double degrees, pattern::Point apex) {
  // Half the width lies on each side of +Y: 90 degrees gives pi/4 to 3pi/4.
  const double a0 = kPi / 2 - degrees / 360 * kPi, a1 = kPi / 2 + degrees / 360 * kPi;
  return {LineOf(OnCircle(apex, inner, a0), OnCircle(apex, outer, a0)),
          ArcOf(apex, outer, a0, a1, false),
          LineOf(OnCircle(apex, outer, a1), OnCircle(apex, inner, a1)),
          ArcOf(apex, inner, a0, a1, true)};
}

pattern::Outline Polygon(const std::vector<pattern::Point>& points) {
  pattern::Outline outline;
  for (size_t i = 0; i < points.size(); ++i)
    outline.push_back(LineOf(points[i], points[(i + 1) % points.size()]));
  return outline;
}

pattern::Outline Rectangle(double width, double height) {
  return Polygon({{0, 0}, {width, 0}, {width, height}, {0, height}});
}

pattern::Outline Placed(const pattern::Outline& outline, const Placement& placement) {
  pattern::Outline moved = outline;
  const double turn = placement.angleDeg * kPi / 180;
  for (pattern::Element& e : moved) {
    e.from = Turn(e.from, placement);
    e.to = Turn(e.to, placement);
    e.centre = Turn(e.centre, placement);
    e.startAngle += turn;
    e.endAngle += turn;
  }
  return moved;
}

std::vector<pattern::Point> Samples(const pattern::Outline& outline, double step) {
  std::vector<pattern::Point> points;
  for (const pattern::Element& e : outline) {
    points.push_back(e.from);
    if (e.line) {
      // Rounding up keeps the spacing within the step: length 10 at step 3 gives four parts of
      // 2.5. The step must be positive. The end point is left to the next element, which starts
      // there.
      const int n =
          static_cast<int>(std::ceil(std::hypot(e.to.x - e.from.x, e.to.y - e.from.y) / step));
      for (int i = 1; i < n; ++i)
        points.push_back(
            {e.from.x + (e.to.x - e.from.x) * i / n, e.from.y + (e.to.y - e.from.y) * i / n});
      continue;
    }
    // Along the arc's way: from startAngle for a counterclockwise arc, from
    // endAngle for a clockwise one; its quarter-turn points in their place.
    const double sweep = Sweep(e);
    const int n = static_cast<int>(std::ceil(sweep * e.radius / step));
    std::vector<double> along;  // from the arc's start angle, counterclockwise
    for (int i = 1; i < n; ++i) along.push_back(sweep * i / n);
    // Starts at the first quarter turn not before startAngle: 0.5 gives pi/2. One equal to
    // startAngle is skipped below, as e.from already stands for it.
    for (double q = std::ceil(e.startAngle / (kPi / 2)) * (kPi / 2); q < e.startAngle + sweep;
         q += kPi / 2)
      if (q > e.startAngle) along.push_back(q - e.startAngle);
    std::sort(along.begin(), along.end());
    if (e.clockwise) std::reverse(along.begin(), along.end());
    for (double a : along) points.push_back(OnCircle(e.centre, e.radius, e.startAngle + a));
  }
  return points;
}

double Distance(const pattern::Point& p, const pattern::Outline& outline) {
  double least = INFINITY;
  for (const pattern::Element& e : outline)
    least = std::min(least, e.line ? SegmentDistance(p, e.from, e.to) : ArcDistance(p, e));
  return least;
}

bool Inside(const pattern::Point& p, const std::vector<pattern::Point>& ring) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const pattern::Point &a = ring[i], &b = ring[j];
    // A vertex level with p counts as not above it, so a crossing there isn't counted twice, and
    // horizontal edges drop out before the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

}  // namespace nest::test
