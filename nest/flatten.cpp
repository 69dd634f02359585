#include "nest/flatten.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "nest/nest.h"

namespace nest::detail {

using calc::Extended;

calc::Extended ArcSweep(const pattern::Element& arc) {
  Extended sweep = static_cast<Extended>(arc.endAngle) - arc.startAngle;
  while (sweep <= 0) sweep += 2 * calc::kPi;
  while (sweep > 2 * calc::kPi) sweep -= 2 * calc::kPi;
  return sweep;
}

namespace {

bool Finite(const pattern::Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Ends that meet: within 0.1 um, or a part in a billion of their size.
bool Meet(const pattern::Point& a, const pattern::Point& b) {
  const Extended size = std::max({Extended{1}, std::fabs(Extended{a.x}), std::fabs(Extended{a.y})});
  return std::hypot(Extended{a.x} - b.x, Extended{a.y} - b.y) <= 1e-4L + 1e-9L * size;
}

[[noreturn]] void Refuse(int part, const std::string& why) {
  throw std::invalid_argument(
      (part < 0 ? std::string("outline") : "part " + std::to_string(part + 1)) + ": " + why);
}

// Appends an arc's points after its start (which the caller has put) and
// before its end: tangent-polygon corners on a convex arc, chord ends on a
// concave one.
void AppendArc(const pattern::Element& e, bool convex, Ring& ring) {
  const Extended r = e.radius;
  const Extended sweep = ArcSweep(e);
  // The largest step whose polygon stands within kFlatteningMm of the arc:
  // a tangent corner lies r (1 / cos(step/2) - 1) out, a chord's middle
  // r (1 - cos(step/2)) in. A quarter turn at most, so that the corners of
  // a tangent polygon stay near the arc.
  const Extended half = convex ? std::acos(r / (r + kFlatteningMm))
                               : std::acos(std::max(Extended{-1}, 1 - kFlatteningMm / r));
  const Extended step = std::min(2 * half, calc::kPiHalf);
  const int n = static_cast<int>(std::ceil(sweep / step - 1e-12L));
  const Extended delta = sweep / n;
  // Counterclockwise arcs are walked from startAngle, clockwise from endAngle.
  const Extended start = e.clockwise ? Extended{e.endAngle} : Extended{e.startAngle};
  const Extended turn = e.clockwise ? -delta : delta;
  const Pt c{e.centre.x, e.centre.y};
  if (convex) {
    const Extended out = r / std::cos(delta / 2);
    for (int i = 0; i < n; ++i) {
      const Extended a = start + (i + 0.5L) * turn;
      ring.push_back({c.x + out * std::cos(a), c.y + out * std::sin(a)});
    }
  } else {
    for (int i = 1; i < n; ++i) {
      const Extended a = start + i * turn;
      ring.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
  }
}

// The signed area the outline's elements enclose, from the end points and
// the circular segment each arc adds to (counterclockwise) or takes from
// (clockwise) its chord.
Extended SignedArea(const pattern::Outline& outline) {
  Extended sum = 0;
  for (const pattern::Element& e : outline) {
    sum += (Extended{e.from.x} * e.to.y - Extended{e.to.x} * e.from.y) / 2;
    if (e.line) continue;
    const Extended sweep = ArcSweep(e);
    const Extended segment = Extended{e.radius} * e.radius * (sweep - std::sin(sweep)) / 2;
    sum += e.clockwise ? -segment : segment;
  }
  return sum;
}

}  // namespace

void CheckOutline(const pattern::Outline& outline, int part) {
  if (outline.empty()) Refuse(part, "the outline is empty");
  for (size_t i = 0; i < outline.size(); ++i) {
    const pattern::Element& e = outline[i];
    if (!Finite(e.from) || !Finite(e.to)) Refuse(part, "an element's end is not a number");
    if (!e.line && !(std::isfinite(e.radius) && e.radius > 0 && Finite(e.centre) &&
                     std::isfinite(e.startAngle) && std::isfinite(e.endAngle)))
      Refuse(part, "an arc has no radius, centre or angles");
    if (!Meet(e.to, outline[(i + 1) % outline.size()].from))
      Refuse(part, "the outline is not closed: element " + std::to_string(i + 1) +
                       " ends away from where the next one starts");
  }
}

Ring Flatten(const pattern::Outline& outline) {
  // Material lies left of a counterclockwise outline's way, so there a
  // counterclockwise arc has it on its centre's side; a clockwise outline
  // the other way round.
  const bool counterclockwise = SignedArea(outline) >= 0;
  Ring ring;
  for (const pattern::Element& e : outline) {
    ring.push_back({e.from.x, e.from.y});
    if (!e.line) AppendArc(e, e.clockwise != counterclockwise, ring);
  }
  if (!counterclockwise) std::reverse(ring.begin(), ring.end());
  return ring;
}

std::vector<calc::Extended> EdgeDirections(const pattern::Outline& outline) {
  std::vector<Extended> directions;
  auto add = [&](const pattern::Point& a, const pattern::Point& b) {
    const Extended dx = Extended{b.x} - a.x, dy = Extended{b.y} - a.y;
    if (std::hypot(dx, dy) > 1e-6L) directions.push_back(std::atan2(dy, dx));
  };
  // The longest run of consecutive arcs (around the closing point too), by
  // its length along the arcs.
  const size_t n = outline.size();
  Extended bestLength = 0;
  size_t bestFirst = 0, bestCount = 0;
  for (size_t first = 0; first < n; ++first) {
    if (outline[first].line || !outline[(first + n - 1) % n].line) continue;
    Extended length = 0;
    size_t count = 0;
    while (count < n && !outline[(first + count) % n].line)
      length += pattern::ElementLength(outline[(first + count++) % n]);
    if (length > bestLength) bestLength = length, bestFirst = first, bestCount = count;
  }
  if (bestCount > 0) add(outline[bestFirst].from, outline[(bestFirst + bestCount - 1) % n].to);
  for (const pattern::Element& e : outline)
    if (e.line) add(e.from, e.to);
  return directions;
}

}  // namespace nest::detail

namespace nest {

calc::Extended OutlineArea(const pattern::Outline& outline) {
  detail::CheckOutline(outline, -1);
  return detail::SignedArea(outline);
}

}  // namespace nest
