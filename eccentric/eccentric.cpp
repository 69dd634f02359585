#include "eccentric/eccentric.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace eccentric {

namespace {

using calc::Extended;
using calc::Store;

constexpr Extended kTwoPi = 2.0L * calc::kPi;

// psi is tabulated at this many equal steps of t; any other t integrates
// from the node below it.
constexpr int kNodes = 512;

// Absolute error allowed in psi over the whole turn, rad. Even at a generator
// of 10^7 mm this is 10^-7 mm in the pattern.
constexpr Extended kPsiTolerance = 1.0e-14L;
constexpr int kMaxDepth = 60;

// Gauss-Kronrod 7/15 on [-1, 1]: Kronrod nodes (the odd ones, 1, 3, 5, are
// the Gauss nodes), Kronrod weights and Gauss weights.
constexpr Extended kXk[8] = {
    0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
    0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
    0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
    0.207784955007898467600689403773245L, 0.0L};
constexpr Extended kWk[8] = {
    0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
    0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
    0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
    0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
constexpr Extended kWg[4] = {
    0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
    0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};

struct Estimate {
  Extended value;
  Extended error;
  Extended magnitude;  // integral of |f|, for the rounding floor
};

template <typename F>
Estimate GaussKronrod(const F& f, Extended a, Extended b) {
  const Extended centre = (a + b) / 2.0L, half = (b - a) / 2.0L;
  const Extended fc = f(centre);
  Extended kronrod = kWk[7] * fc, gauss = kWg[3] * fc, magnitude = kWk[7] * std::fabs(fc);
  for (int i = 0; i < 7; ++i) {
    const Extended dx = half * kXk[i];
    const Extended f1 = f(centre - dx), f2 = f(centre + dx);
    kronrod += kWk[i] * (f1 + f2);
    magnitude += kWk[i] * (std::fabs(f1) + std::fabs(f2));
    if (i % 2 == 1) gauss += kWg[i / 2] * (f1 + f2);
  }
  return {kronrod * half, std::fabs((kronrod - gauss) * half), magnitude * std::fabs(half)};
}

// Adaptive bisection until the Kronrod-Gauss difference is below the share
// of the tolerance that the interval's length earns, or down at the
// rounding level of extended precision.
template <typename F>
Extended Adaptive(const F& f, Extended a, Extended b, Extended tolerancePerRadian, int depth) {
  const Estimate e = GaussKronrod(f, a, b);
  const Extended allowed = tolerancePerRadian * std::fabs(b - a);
  const Extended floor = 64.0L * std::numeric_limits<Extended>::epsilon() * e.magnitude;
  if (e.error <= allowed || e.error <= floor || depth >= kMaxDepth) return e.value;
  const Extended mid = (a + b) / 2.0L;
  return Adaptive(f, a, mid, tolerancePerRadian, depth + 1) +
         Adaptive(f, mid, b, tolerancePerRadian, depth + 1);
}

Point StorePoint(Extended x, Extended y) { return {Store(x), Store(y)}; }

Extended Distance(Point p, Point q) {
  return std::hypot(static_cast<Extended>(q.x) - p.x, static_cast<Extended>(q.y) - p.y);
}

struct Vec {
  Extended x, y;
};

Vec Unit(Vec v) {
  const Extended n = std::hypot(v.x, v.y);
  return {v.x / n, v.y / n};
}

// ---- arc chains ---------------------------------------------------------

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

Extended ElementLength(const EdgeElement& e) {
  if (e.line) return Distance(e.from, e.to);
  return static_cast<Extended>(e.radius) *
         (static_cast<Extended>(e.endAngle) - static_cast<Extended>(e.startAngle));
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
  Extended angle = std::atan2(dy, dx);
  const Extended start = e.startAngle, end = e.endAngle;
  while (angle < start) angle += kTwoPi;
  while (angle >= start + kTwoPi) angle -= kTwoPi;
  if (angle <= end) return std::fabs(std::hypot(dx, dy) - static_cast<Extended>(e.radius));
  return std::min(std::hypot(x.x - e.from.x, x.y - e.from.y),
                  std::hypot(x.x - e.to.x, x.y - e.to.y));
}

class ChainFitter {
 public:
  ChainFitter(const Cone& cone, bool outer, Extended apexY)
      : cone_(cone), outer_(outer), apexY_(apexY) {}

  Vec At(Extended t) const {
    const Cone::Local p = cone_.Edge(outer_, t);
    return {p.x, p.y + apexY_};
  }
  Vec TangentAt(Extended t) const {
    const Cone::Local d = cone_.Tangent(outer_, t);
    return Unit({d.x, d.y});
  }

  // The chain from the stored point `first` (t = 0) to `last` (t = 2 pi).
  std::vector<EdgeElement> Fit(Point first, Point last) {
    std::vector<EdgeElement> chain;
    Point p = first;
    Vec tp = TangentAt(0.0L);
    for (int i = 1; i <= kInitialSegments; ++i) {
      const Extended t0 = kTwoPi * static_cast<Extended>(i - 1) / kInitialSegments;
      const Extended t1 = kTwoPi * static_cast<Extended>(i) / kInitialSegments;
      const Vec q = At(t1);
      const Point qs = i == kInitialSegments ? last : StorePoint(q.x, q.y);
      const Vec tq = TangentAt(t1);
      Segment(chain, t0, p, tp, t1, qs, tq, 0);
      p = qs;
      tp = tq;
    }
    return chain;
  }

  Extended deviation() const { return deviation_; }

 private:
  // A biarc from p (tangent tp) to q (tangent tq); splits [t0, t1] until the
  // curve stays within the fitting tolerance of it.
  void Segment(std::vector<EdgeElement>& chain, Extended t0, Point p, Vec tp, Extended t1, Point q,
               Vec tq, int depth) {
    const EdgeElement first = Biarc(p, tp, q, tq, 0), second = Biarc(p, tp, q, tq, 1);
    Extended worst = 0.0L;
    for (int s = 1; s <= kSamplesPerSegment; ++s) {
      const Extended t =
          t0 + (t1 - t0) * static_cast<Extended>(s) / static_cast<Extended>(kSamplesPerSegment + 1);
      const Vec x = At(t);
      worst = std::max(worst, std::min(DistanceToElement(x, first), DistanceToElement(x, second)));
    }
    if (worst <= kFitTolerance || depth >= kMaxFitDepth) {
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
  EdgeElement Biarc(Point p, Vec tp, Point q, Vec tq, int half) const {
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

  const Cone& cone_;
  bool outer_;
  Extended apexY_;
  Extended deviation_ = 0.0L;
};

// Golden-section search for the largest value of g on [lo, hi].
template <typename G>
Extended Maximise(const G& g, Extended lo, Extended hi) {
  const Extended ratio = 0.618033988749894848204586834365638118L;
  Extended a = lo, b = hi;
  Extended c = b - ratio * (b - a), d = a + ratio * (b - a);
  Extended gc = g(c), gd = g(d);
  for (int i = 0; i < 120 && b - a > 1.0e-15L; ++i) {
    if (gc >= gd) {
      b = d;
      d = c;
      gd = gc;
      c = b - ratio * (b - a);
      gc = g(c);
    } else {
      a = c;
      c = d;
      gc = gd;
      d = a + ratio * (b - a);
      gd = g(d);
    }
  }
  return std::max({g(lo), g(hi), g((a + b) / 2.0L)});
}

// The largest value of g over [0, 2 pi]: the best of the tabulated samples,
// refined between its neighbours.
template <typename G>
Extended MaxOverTurn(const G& g, int samples) {
  int best = 0;
  Extended bestValue = g(0.0L);
  for (int j = 1; j <= samples; ++j) {
    const Extended value = g(kTwoPi * static_cast<Extended>(j) / samples);
    if (value > bestValue) {
      bestValue = value;
      best = j;
    }
  }
  const Extended lo = kTwoPi * static_cast<Extended>(std::max(best - 1, 0)) / samples;
  const Extended hi = kTwoPi * static_cast<Extended>(std::min(best + 1, samples)) / samples;
  return std::max(bestValue, Maximise(g, lo, hi));
}

// The shortest text that reads back to the same double.
std::string Text(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

void CheckOptions(const Options& o) {
  if (o.stations < kMinStations || o.stations > kMaxStations)
    throw EccentricError("stations must be from " + std::to_string(kMinStations) + " to " +
                         std::to_string(kMaxStations));
  if (o.bendLines < 0 || o.bendLines > kMaxBendLines)
    throw EccentricError("bend lines must be from 0 to " + std::to_string(kMaxBendLines));
}

}  // namespace

double FlatOffset(double dn, double dv) {
  return Store((static_cast<Extended>(dn) - static_cast<Extended>(dv)) / 2.0L);
}

// ---- the surface --------------------------------------------------------

Cone::Cone(const calc::Calculation& c, double offset, Seam seam) {
  if (!std::isfinite(c.DnNeitr) || !std::isfinite(c.DvNeitr) || !std::isfinite(c.H) ||
      !std::isfinite(c.Dn) || !(c.DvNeitr > 0.0) || !(c.H > 0.0))
    throw EccentricError("the reducer needs finite diameters and height above 0 mm");
  if (c.DnNeitr == c.DvNeitr)
    throw EccentricError(
        "equal neutral-layer diameters make an oblique cylinder, not a cone: the ends must "
        "differ");
  if (!(c.DnNeitr > c.DvNeitr))
    throw EccentricError("the larger diameter must be larger than the smaller one");
  const Extended limit = kMaxOffsetPerDn * static_cast<Extended>(c.Dn);
  if (!std::isfinite(offset) || offset < 0.0 || static_cast<Extended>(offset) > limit)
    throw EccentricError("the offset must be from 0 to " + Text(Store(limit)) +
                         " mm (0 to 10 * Dn)");

  r1_ = static_cast<Extended>(c.DnNeitr) / 2.0L;
  r2_ = static_cast<Extended>(c.DvNeitr) / 2.0L;
  k_ = r2_ / r1_;
  a_ = calc::CheckFinite(static_cast<Extended>(offset) / (1.0L - k_));
  h_ = calc::CheckFinite(static_cast<Extended>(c.H) / (1.0L - k_));
  sign_ = seam == Seam::Short ? 1.0L : -1.0L;

  step_ = kTwoPi / kNodes;
  nodes_.resize(kNodes + 1);
  nodes_[0] = 0.0L;
  for (int j = 1; j <= kNodes; ++j)
    nodes_[j] = nodes_[j - 1] + Integrate(step_ * static_cast<Extended>(j - 1),
                                          j == kNodes ? kTwoPi : step_ * static_cast<Extended>(j));
  theta_ = calc::CheckFinite(nodes_[kNodes]);
}

Extended Cone::Integrand(Extended t) const {
  const Extended c = sign_ * std::cos(t), s = std::sin(t);
  const Extended radial = r1_ - a_ * c;
  const Extended l1sq = radial * radial + (a_ * s) * (a_ * s) + h_ * h_;
  return r1_ * std::sqrt(radial * radial + h_ * h_) / l1sq;
}

Extended Cone::Integrate(Extended from, Extended to) const {
  if (to == from) return 0.0L;
  return Adaptive([this](Extended t) { return Integrand(t); }, from, to, kPsiTolerance / kTwoPi, 0);
}

Extended Cone::Psi(Extended t) const {
  if (t <= 0.0L) return 0.0L;
  if (t >= kTwoPi) return theta_;
  const int j = std::min(static_cast<int>(t / step_), kNodes - 1);
  return nodes_[j] + Integrate(step_ * static_cast<Extended>(j), t);
}

Extended Cone::L1(Extended t) const {
  const Extended c = sign_ * std::cos(t), s = std::sin(t);
  const Extended radial = r1_ - a_ * c;
  return std::sqrt(radial * radial + (a_ * s) * (a_ * s) + h_ * h_);
}

Cone::Local Cone::Edge(bool outer, Extended t) const {
  const Extended gamma = Psi(t) - theta_ / 2.0L;
  const Extended l = outer ? L1(t) : k_ * L1(t);
  return {-(l * std::sin(gamma)), l * std::cos(gamma)};
}

Cone::Local Cone::Tangent(bool outer, Extended t) const {
  const Extended gamma = Psi(t) - theta_ / 2.0L;
  const Extended l1 = L1(t);
  const Extended scale = outer ? 1.0L : k_;
  const Extended l = scale * l1;
  const Extended dl = scale * (a_ * sign_ * r1_ * std::sin(t) / l1);
  const Extended dgamma = Integrand(t);
  const Extended sg = std::sin(gamma), cg = std::cos(gamma);
  return {-dl * sg - l * cg * dgamma, dl * cg - l * sg * dgamma};
}

Extended Cone::InversePsi(Extended psi) const {
  if (psi <= 0.0L) return 0.0L;
  if (psi >= theta_) return kTwoPi;
  const auto upper = std::upper_bound(nodes_.begin(), nodes_.end(), psi);
  const int j = static_cast<int>(upper - nodes_.begin()) - 1;
  Extended lo = step_ * static_cast<Extended>(j);
  Extended hi = j + 1 >= kNodes ? kTwoPi : step_ * static_cast<Extended>(j + 1);
  Extended t = lo + (psi - nodes_[j]) / Integrand(lo);
  for (int i = 0; i < 100; ++i) {
    if (!(t > lo && t < hi)) t = (lo + hi) / 2.0L;
    const Extended f = Psi(t) - psi;
    if (f == 0.0L) break;
    if (f > 0.0L)
      hi = t;
    else
      lo = t;
    const Extended next = t - f / Integrand(t);
    if (std::fabs(next - t) <= 4.0L * std::numeric_limits<Extended>::epsilon() * t) {
      t = next;
      break;
    }
    t = next;
  }
  return std::clamp(t, 0.0L, kTwoPi);
}

Cone::Space Cone::LargeEnd(Extended t) const {
  return {r1_ * sign_ * std::cos(t), r1_ * sign_ * std::sin(t), 0.0L};
}

Cone::Space Cone::Apex() const { return {a_, 0.0L, h_}; }

// ---- the pattern --------------------------------------------------------

Pattern Develop(const calc::Calculation& calculation, const Options& options) {
  CheckOptions(options);
  const Cone cone(calculation, options.offset, options.seam);
  const Extended k = cone.K();
  const Extended theta = cone.Theta();

  Pattern p;
  p.offset = options.offset;
  p.seam = options.seam;
  p.patternAngle = Store(theta);
  p.patternAngleDeg = Store(theta * calc::kDegreesPerRadian);

  // The blank: the outer edge reaches furthest sideways and up; the lowest
  // point is on the inner edge where a generator points up (cos gamma >= 0),
  // on the outer edge where it points down.
  const auto side = [&](Extended t) {
    const Cone::Local q = cone.Edge(true, t);
    return std::fabs(q.x);
  };
  const auto up = [&](Extended t) { return cone.Edge(true, t).y; };
  const auto down = [&](Extended t) {
    const Cone::Local q = cone.Edge(true, t);
    return q.y >= 0.0L ? -(k * q.y) : -q.y;
  };
  const Extended halfWidth = MaxOverTurn(side, kNodes);
  const Extended top = MaxOverTurn(up, kNodes);
  const Extended bottom = -MaxOverTurn(down, kNodes);
  const Extended apexY = -bottom;
  p.apex = {0.0, Store(apexY)};
  p.width = Store(2.0L * halfWidth);
  p.height = Store(top - bottom);

  const auto place = [&](bool outer, Extended t) {
    const Cone::Local q = cone.Edge(outer, t);
    return StorePoint(q.x, q.y + apexY);
  };
  p.rightSeam = {place(false, 0.0L), place(true, 0.0L)};
  p.leftSeam = {place(false, kTwoPi), place(true, kTwoPi)};
  p.shortestGenerator = Store((1.0L - k) * std::min(cone.L1(0.0L), cone.L1(calc::kPi)));
  p.longestGenerator = Store((1.0L - k) * std::max(cone.L1(0.0L), cone.L1(calc::kPi)));

  // Stations at equal steps of the angle round the ends.
  const int n = options.stations;
  p.stations.resize(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    Station& s = p.stations[static_cast<size_t>(i)];
    const Extended t = kTwoPi * static_cast<Extended>(i) / static_cast<Extended>(n);
    s.angleDeg = Store(360.0L * static_cast<Extended>(i) / static_cast<Extended>(n));
    s.trueLength = Store((1.0L - k) * cone.L1(t));
    if (i == 0) {
      s.outer = p.rightSeam.to;
      s.inner = p.rightSeam.from;
    } else if (i == n) {
      s.outer = p.leftSeam.to;
      s.inner = p.leftSeam.from;
    } else {
      s.outer = place(true, t);
      s.inner = place(false, t);
    }
  }
  for (int i = 0; i < n; ++i) {
    Station& s = p.stations[static_cast<size_t>(i)];
    const Station& next = p.stations[static_cast<size_t>(i) + 1];
    s.chordOuter = Store(Distance(s.outer, next.outer));
    s.chordInner = Store(Distance(s.inner, next.inner));
  }

  // The edges as arc chains, exactly closed on the seam lines' ends.
  ChainFitter outerFit(cone, true, apexY), innerFit(cone, false, apexY);
  p.outer = outerFit.Fit(p.rightSeam.to, p.leftSeam.to);
  p.inner = innerFit.Fit(p.rightSeam.from, p.leftSeam.from);
  p.checks.chainDeviation = Store(std::max(outerFit.deviation(), innerFit.deviation()));

  Extended outerLength = 0.0L, innerLength = 0.0L;
  for (const EdgeElement& e : p.outer) outerLength += ElementLength(e);
  for (const EdgeElement& e : p.inner) innerLength += ElementLength(e);
  p.checks.closureOuter = Store(outerLength - calc::kPi * calculation.DnNeitr);
  p.checks.closureInner = Store(innerLength - calc::kPi * calculation.DvNeitr);
  p.checks.seamDifference = Store(std::fabs(Distance(p.rightSeam.from, p.rightSeam.to) -
                                            Distance(p.leftSeam.from, p.leftSeam.to)));
  if (options.offset == 0.0) {
    const Extended l1 = cone.L1(0.0L);
    const Extended rk = calculation.Rk, rkm = calculation.Rkm, fi = calculation.Fi;
    p.checks.concentricDeviation =
        Store(std::max({std::fabs(l1 - rk) / rk, std::fabs(k * l1 - rkm) / rkm,
                        std::fabs(theta / 2.0L - fi) / fi}));
  }

  // Bend lines at equal steps of the pattern angle; the cone formed as flat
  // facets between them (and the seam) folds at each by the angle between
  // the planes of its two facets.
  const int lines = options.bendLines;
  if (lines > 0) {
    std::vector<Extended> ts(static_cast<size_t>(lines) + 2);
    ts.front() = 0.0L;
    ts.back() = kTwoPi;
    for (int j = 1; j <= lines; ++j)
      ts[static_cast<size_t>(j)] =
          cone.InversePsi(theta * static_cast<Extended>(j) / static_cast<Extended>(lines + 1));
    const Cone::Space apex = cone.Apex();
    const auto normal = [&](Extended t0, Extended t1) {
      const Cone::Space p0 = cone.LargeEnd(t0), p1 = cone.LargeEnd(t1);
      const Extended ux = p0.x - apex.x, uy = p0.y - apex.y, uz = p0.z - apex.z;
      const Extended vx = p1.x - apex.x, vy = p1.y - apex.y, vz = p1.z - apex.z;
      return Cone::Space{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    };
    for (int j = 1; j <= lines; ++j) {
      const size_t i = static_cast<size_t>(j);
      const Cone::Space n0 = normal(ts[i - 1], ts[i]), n1 = normal(ts[i], ts[i + 1]);
      const Extended cx = n0.y * n1.z - n0.z * n1.y, cy = n0.z * n1.x - n0.x * n1.z,
                     cz = n0.x * n1.y - n0.y * n1.x;
      const Extended fold = std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz),
                                       n0.x * n1.x + n0.y * n1.y + n0.z * n1.z);
      BendLine b;
      b.line = {place(false, ts[i]), place(true, ts[i])};
      b.phiDeg = Store(ts[i] * 360.0L / kTwoPi);
      b.foldDeg = Store(fold * calc::kDegreesPerRadian);
      p.bendLines.push_back(b);
    }
  }
  return p;
}

}  // namespace eccentric
