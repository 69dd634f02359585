// The edges of the eccentric pattern as chains of arcs (lines where a
// stretch is straight), fitted as biarcs between points of the exact edge
// and split until the edge stays within kFitTolerance of them.

#include <algorithm>
#include <cmath>

#include "eccentric/eccentric_detail.h"
#include "pattern/outline.h"

namespace eccentric::detail {

namespace {

using calc::Extended;
using calc::Store;

Vec Unit(Vec v) {
  const Extended n = std::hypot(v.x, v.y);
  return {v.x / n, v.y / n};
}

// Lines instead of arcs when the arc would be this flat or this large: a
// DXF reader's end points of a huge arc lose the precision of the joints.
constexpr Extended kMaxRadius = 1.0e6L;      // mm
constexpr Extended kLeastSagitta = 1.0e-7L;  // mm
constexpr Extended kFitTolerance = 0.002L;   // mm, a fifth of kEdgeTolerance
constexpr int kSamplesPerSegment = 12;
constexpr int kInitialSegments = 16;
constexpr int kMaxFitDepth = 40;

// The element from stored p to stored q that leaves p along the unit tangent t.
EdgeElement Element(Point p, Vec t, Point q) {
  EdgeElement e;
  e.from = p;
  e.to = q;
  const Vec w{static_cast<Extended>(q.x) - p.x, static_cast<Extended>(q.y) - p.y};
  const Extended ww = w.x * w.x + w.y * w.y;
  const Extended cross = t.x * w.y - t.y * w.x;
  const Extended curvature = ww > 0.0L ? 2.0L * cross / ww : 0.0L;
  if (curvature == 0.0L || 1.0L / std::fabs(curvature) > kMaxRadius ||
      ww * std::fabs(curvature) / 8.0L < kLeastSagitta) {
    e.line = true;
    return e;
  }
  const Extended cx = p.x - t.y / curvature, cy = p.y + t.x / curvature;
  e.centre = StorePoint(cx, cy);
  e.radius = Store(1.0L / std::fabs(curvature));
  e.clockwise = curvature < 0.0L;
  const Extended c0 = e.centre.x, c1 = e.centre.y;
  Extended start = std::atan2(p.y - c1, p.x - c0), end = std::atan2(q.y - c1, q.x - c0);
  if (e.clockwise) std::swap(start, end);
  if (end <= start) end += kTwoPi;
  e.startAngle = Store(start);
  e.endAngle = Store(end);
  return e;
}

Extended DistanceToSegment(Vec x, Point a, Point b) {
  const Vec d{static_cast<Extended>(b.x) - a.x, static_cast<Extended>(b.y) - a.y};
  const Vec v{x.x - a.x, x.y - a.y};
  const Extended dd = d.x * d.x + d.y * d.y;
  Extended s = dd > 0.0L ? (v.x * d.x + v.y * d.y) / dd : 0.0L;
  s = std::clamp(s, 0.0L, 1.0L);
  return std::hypot(v.x - s * d.x, v.y - s * d.y);
}

Extended DistanceToElement(Vec x, const EdgeElement& e) {
  if (e.line) return DistanceToSegment(x, e.from, e.to);
  const Extended dx = x.x - e.centre.x, dy = x.y - e.centre.y;
  const Extended start = e.startAngle, end = e.endAngle;
  const Extended angle = pattern::TurnedInto(std::atan2(dy, dx), start, start + kTwoPi);
  if (angle <= end) return std::fabs(std::hypot(dx, dy) - static_cast<Extended>(e.radius));
  return std::min(std::hypot(x.x - e.from.x, x.y - e.from.y),
                  std::hypot(x.x - e.to.x, x.y - e.to.y));
}

}  // namespace

Vec ChainFitter::At(Extended t) const {
  const Cone::Local p = cone_.Edge(outer_, t, frame_.centre);
  return {p.x + frame_.dx, p.y + frame_.dy};
}

Vec ChainFitter::TangentAt(Extended t) const {
  const Cone::Local d = cone_.Tangent(outer_, t, frame_.centre);
  return Unit({d.x, d.y});
}

std::vector<EdgeElement> ChainFitter::Fit(Extended t0, Extended t1, Point first, Point last) {
  std::vector<EdgeElement> chain;
  const int parts =
      std::max(2, static_cast<int>(std::ceil(kInitialSegments * (t1 - t0) / kTwoPi - 1.0e-9L)));
  Point p = first;
  Vec tp = TangentAt(t0);
  for (int i = 1; i <= parts; ++i) {
    const Extended a = t0 + (t1 - t0) * static_cast<Extended>(i - 1) / parts;
    const Extended b = i == parts ? t1 : t0 + (t1 - t0) * static_cast<Extended>(i) / parts;
    const Vec q = At(b);
    const Point qs = i == parts ? last : StorePoint(q.x, q.y);
    const Vec tq = TangentAt(b);
    Segment(chain, a, p, tp, b, qs, tq, 0);
    p = qs;
    tp = tq;
  }
  return chain;
}

// A biarc from p (tangent tp) to q (tangent tq); splits [t0, t1] until the
// curve stays within the fitting tolerance of it.
EdgeElement ChainFitter::LastElement(Extended t0, Extended t1, Point first, Point last,
                                     bool& close) const {
  // Fit's last equal part, from the stored point where the one before ends.
  const int parts =
      std::max(2, static_cast<int>(std::ceil(kInitialSegments * (t1 - t0) / kTwoPi - 1.0e-9L)));
  Extended a = t0 + (t1 - t0) * static_cast<Extended>(parts - 1) / parts;
  const Vec start = At(a);
  Point p = parts > 1 ? StorePoint(start.x, start.y) : first;
  Vec tp = TangentAt(a);
  const Vec tq = TangentAt(t1);
  // Segment's right halves down to the one it keeps.
  for (int depth = 0;; ++depth) {
    const EdgeElement head = Biarc(p, tp, last, tq, 0), tail = Biarc(p, tp, last, tq, 1);
    const Extended worst = Worst(a, t1, head, tail);
    if (worst <= kFitTolerance || depth >= kMaxFitDepth) {
      close = worst <= kFitTolerance;
      return tail;
    }
    a = (a + t1) / 2.0L;
    const Vec m = At(a);
    p = StorePoint(m.x, m.y);
    tp = TangentAt(a);
  }
}

Extended ChainFitter::Worst(Extended t0, Extended t1, const EdgeElement& first,
                            const EdgeElement& second) const {
  Extended worst = 0.0L;
  for (int s = 1; s <= kSamplesPerSegment; ++s) {
    const Extended t =
        t0 + (t1 - t0) * static_cast<Extended>(s) / static_cast<Extended>(kSamplesPerSegment + 1);
    const Vec x = At(t);
    worst = std::max(worst, std::min(DistanceToElement(x, first), DistanceToElement(x, second)));
  }
  calc::CheckFinite(worst);
  return worst;
}

void ChainFitter::Segment(std::vector<EdgeElement>& chain, Extended t0, Point p, Vec tp,
                          Extended t1, Point q, Vec tq, int depth) {
  const EdgeElement first = Biarc(p, tp, q, tq, 0), second = Biarc(p, tp, q, tq, 1);
  const Extended worst = Worst(t0, t1, first, second);
  if (worst <= kFitTolerance || depth >= kMaxFitDepth || --budget_ <= 0) {
    deviation_ = std::max(deviation_, worst);
    chain.push_back(first);
    chain.push_back(second);
    return;
  }
  const Extended tm = (t0 + t1) / 2.0L;
  const Vec m = At(tm);
  const Point ms = StorePoint(m.x, m.y);
  const Vec tm_ = TangentAt(tm);
  Segment(chain, t0, p, tp, tm, ms, tm_, depth + 1);
  Segment(chain, tm, ms, tm_, t1, q, tq, depth + 1);
}

// One half of the biarc whose two arcs have equal tangent lengths d:
// the joint is the middle of P0 + d T0 and P1 - d T1, stored once.
EdgeElement ChainFitter::Biarc(Point p, Vec tp, Point q, Vec tq, int half) const {
  const Vec v{static_cast<Extended>(q.x) - p.x, static_cast<Extended>(q.y) - p.y};
  const Vec t{tp.x + tq.x, tp.y + tq.y};
  const Extended vv = v.x * v.x + v.y * v.y, vt = v.x * t.x + v.y * t.y;
  const Extended c = 4.0L - (t.x * t.x + t.y * t.y);
  const Extended root = std::sqrt(std::max(0.0L, vt * vt + c * vv));
  const Extended d = vt + root > 0.0L ? vv / (vt + root) : std::sqrt(vv) / 2.0L;
  const Point joint = StorePoint((p.x + d * tp.x + q.x - d * tq.x) / 2.0L,
                                 (p.y + d * tp.y + q.y - d * tq.y) / 2.0L);
  if (half == 0) return Element(p, tp, joint);
  // The second arc, built backwards from q, then turned round.
  EdgeElement e = Element(q, {-tq.x, -tq.y}, joint);
  std::swap(e.from, e.to);
  if (!e.line) e.clockwise = !e.clockwise;
  return e;
}

}  // namespace eccentric::detail
