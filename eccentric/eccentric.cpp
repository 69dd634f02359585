#include "eccentric/eccentric.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "calc/display_format.h"
#include "calc/text.h"
#include "pattern/outline.h"
#include "pattern/pattern.h"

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
// A value that is no number (an integrand beyond the extended range) fails
// as the calculation does; `budget` bounds the intervals of one integral, so
// that no input makes it run for long.
template <typename F>
Extended Adaptive(const F& f, Extended a, Extended b, Extended tolerancePerRadian, int depth,
                  long& budget) {
  const Estimate e = GaussKronrod(f, a, b);
  calc::CheckFinite(e.value);
  calc::CheckFinite(e.error);
  const Extended allowed = tolerancePerRadian * std::fabs(b - a);
  const Extended floor = 64.0L * std::numeric_limits<Extended>::epsilon() * e.magnitude;
  if (e.error <= allowed || e.error <= floor || depth >= kMaxDepth || --budget <= 0) return e.value;
  const Extended mid = (a + b) / 2.0L;
  return Adaptive(f, a, mid, tolerancePerRadian, depth + 1, budget) +
         Adaptive(f, mid, b, tolerancePerRadian, depth + 1, budget);
}

template <typename F>
Extended Adaptive(const F& f, Extended a, Extended b, Extended tolerancePerRadian) {
  long budget = 20000;
  return Adaptive(f, a, b, tolerancePerRadian, 0, budget);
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

// Where a drawing puts the surface: the generator at the pattern angle
// `centre` along +Y, then shifted by (dx, dy).
struct Frame {
  Extended centre = 0, dx = 0, dy = 0;
};

class ChainFitter {
 public:
  ChainFitter(const Cone& cone, bool outer, const Frame& frame)
      : cone_(cone), outer_(outer), frame_(frame) {}

  Vec At(Extended t) const {
    const Cone::Local p = cone_.Edge(outer_, t, frame_.centre);
    return {p.x + frame_.dx, p.y + frame_.dy};
  }
  Vec TangentAt(Extended t) const {
    const Cone::Local d = cone_.Tangent(outer_, t, frame_.centre);
    return Unit({d.x, d.y});
  }

  // The chain over [t0, t1] from the stored point `first` (at t0) to `last`
  // (at t1).
  std::vector<EdgeElement> Fit(Extended t0, Extended t1, Point first, Point last) {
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
    calc::CheckFinite(worst);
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
  Frame frame_;
  Extended deviation_ = 0.0L;
  long budget_ = 100000;  // biarcs of one chain at most: no input runs for long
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

// The largest value of g over [lo, hi]: the best of `samples` equal steps,
// refined between its neighbours.
template <typename G>
Extended MaxOver(const G& g, Extended lo, Extended hi, int samples) {
  const auto at = [&](int j) {
    return j == samples ? hi : lo + (hi - lo) * static_cast<Extended>(j) / samples;
  };
  int best = 0;
  Extended bestValue = g(lo);
  for (int j = 1; j <= samples; ++j) {
    const Extended value = g(at(j));
    if (value > bestValue) {
      bestValue = value;
      best = j;
    }
  }
  return std::max(bestValue,
                  Maximise(g, at(std::max(best - 1, 0)), at(std::min(best + 1, samples))));
}

// The extent of both edges over [t0, t1], apex at the origin, the generator
// at the pattern angle `centre` along +Y.
struct Extent {
  Extended left, right, bottom, top;
};
Extent ExtentOf(const Cone& cone, Extended centre, Extended t0, Extended t1, int samples) {
  const auto both = [&](Extended t, auto pick) {
    const Cone::Local o = cone.Edge(true, t, centre);
    if (cone.HasAllowances()) {
      const Cone::Local i = cone.Edge(false, t, centre);
      return std::max(pick(o.x, o.y), pick(i.x, i.y));
    }
    const Extended k = cone.K();
    return std::max(pick(o.x, o.y), pick(k * o.x, k * o.y));
  };
  Extent e;
  e.right = MaxOver([&](Extended t) { return both(t, [](Extended x, Extended) { return x; }); }, t0,
                    t1, samples);
  e.left = -MaxOver([&](Extended t) { return both(t, [](Extended x, Extended) { return -x; }); },
                    t0, t1, samples);
  e.top = MaxOver([&](Extended t) { return both(t, [](Extended, Extended y) { return y; }); }, t0,
                  t1, samples);
  e.bottom = -MaxOver([&](Extended t) { return both(t, [](Extended, Extended y) { return -y; }); },
                      t0, t1, samples);
  return e;
}

int SamplesFor(int pieces) { return std::max(16, kNodes / pieces); }

void CheckPieces(int pieces) {
  if (pieces < 1 || pieces > kMaxPieces)
    throw EccentricError(calc::text::Arg(
        calc::text::Tr("eccentric", "число частей должно быть от 1 до %1"), {std::to_string(kMaxPieces)}));
}

void CheckOptions(const Options& o) {
  CheckPieces(o.pieces);
  if (!std::isfinite(o.gap) || o.gap < 0.0)
    throw EccentricError(calc::text::Arg(
        calc::text::Tr("eccentric", "зазор между заготовками должен быть конечной длиной от 0 %1"),
        {calc::display::Unit()}));
  if (o.stations < kMinStations || o.stations > kMaxStations)
    throw EccentricError(calc::text::Arg(
        calc::text::Tr("eccentric", "число шагов таблицы разметки должно быть от %1 до %2"),
        {std::to_string(kMinStations), std::to_string(kMaxStations)}));
  if (o.bendLines < 0 || o.bendLines > kMaxBendLines)
    throw EccentricError(calc::text::Arg(calc::text::Tr("eccentric", "число линий гиба должно быть от 0 до %1"),
                                         {std::to_string(kMaxBendLines)}));
}

}  // namespace

double FlatOffset(double dn, double dv) {
  return Store((static_cast<Extended>(dn) - static_cast<Extended>(dv)) / 2.0L);
}

// ---- the surface --------------------------------------------------------

Cone::Cone(const calc::Calculation& c, double offset, Seam seam) {
  if (!std::isfinite(c.DnNeitr) || !std::isfinite(c.DvNeitr) || !std::isfinite(c.H) ||
      !std::isfinite(c.Dn) || !(c.DvNeitr > 0.0) || !(c.H > 0.0))
    throw EccentricError(calc::text::Arg(
        calc::text::Tr("eccentric", "диаметры и высота перехода должны быть конечными и больше 0 %1"),
        {calc::display::Unit()}));
  if (c.DnNeitr == c.DvNeitr)
    throw EccentricError(calc::text::Tr(
        "eccentric",
        "при равных диаметрах нейтрального слоя получается наклонный цилиндр, а не конус: "
        "диаметры торцов должны различаться"));
  if (!(c.DnNeitr > c.DvNeitr))
    throw EccentricError(calc::text::Tr("eccentric", "больший диаметр должен быть больше меньшего"));
  CheckDevelopedOffset(c.Dn, offset);

  r1_ = static_cast<Extended>(c.DnNeitr) / 2.0L;
  r2_ = static_cast<Extended>(c.DvNeitr) / 2.0L;
  k_ = r2_ / r1_;
  a_ = calc::CheckFinite(static_cast<Extended>(offset) / (1.0L - k_));
  h_ = calc::CheckFinite(static_cast<Extended>(c.H) / (1.0L - k_));
  sign_ = seam == Seam::Short ? 1.0L : -1.0L;
  // Lengths whose squares leave the extended range, or a height too small
  // for its square, are no reducer to develop.
  calc::CheckFinite((r1_ + a_) * (r1_ + a_) + h_ * h_);
  // A flatter cone turns its generators through most of the pattern angle
  // within a tiny angle round the ends, near the apex; the quadrature and the
  // arc fit then take minutes. No reducer is that flat: the limit is a
  // height of 1/1000 of the difference of the ends' neutral radii.
  if (!(h_ >= kMinRisePerRun * r1_))
    throw EccentricError(calc::text::Arg(
        calc::text::Tr("eccentric",
                       "Высота перехода должна быть не меньше 1/1000 разности радиусов торцов по "
                       "нейтральному слою: не меньше %1 %2. Более плоский переход - это кольцо, а "
                       "не конус."),
        {calc::display::PointLength(Store(kMinRisePerRun * (r1_ - r2_))), calc::display::Unit()}));

  step_ = kTwoPi / kNodes;
  nodes_.resize(kNodes + 1);
  nodes_[0] = 0.0L;
  for (int j = 1; j <= kNodes; ++j)
    nodes_[j] = nodes_[j - 1] + Integrate(step_ * static_cast<Extended>(j - 1),
                                          j == kNodes ? kTwoPi : step_ * static_cast<Extended>(j));
  theta_ = calc::CheckFinite(nodes_[kNodes]);
  // A cone so steep that its pattern angle is lost in a double is no reducer.
  if (!(Store(theta_) > 0.0))
    throw EccentricError(
        calc::text::Tr("eccentric", "конус слишком крутой: угол развертки меньше точности чисел"));
}

Extended Cone::Integrand(Extended t) const {
  const Extended c = sign_ * std::cos(t), s = std::sin(t);
  const Extended radial = r1_ - a_ * c;
  const Extended l1sq = radial * radial + (a_ * s) * (a_ * s) + h_ * h_;
  return r1_ * std::sqrt(radial * radial + h_ * h_) / l1sq;
}

Extended Cone::Integrate(Extended from, Extended to) const {
  if (to == from) return 0.0L;
  return Adaptive([this](Extended t) { return Integrand(t); }, from, to, kPsiTolerance / kTwoPi);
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

Cone::Local Cone::Edge(bool outer, Extended t, Extended centre) const {
  const Extended gamma = Psi(t) - centre;
  const Extended l = Length(outer, t);
  return {-(l * std::sin(gamma)), l * std::cos(gamma)};
}

Cone::Local Cone::Tangent(bool outer, Extended t, Extended centre) const {
  const Extended gamma = Psi(t) - centre;
  const Extended l1 = L1(t);
  const Extended scale = outer ? 1.0L : k_;
  const Extended l = outer ? l1 + large_ : k_ * l1 - small_;
  const Extended dl = scale * (a_ * sign_ * r1_ * std::sin(t) / l1);
  const Extended dgamma = Integrand(t);
  const Extended sg = std::sin(gamma), cg = std::cos(gamma);
  return {-dl * sg - l * cg * dgamma, dl * cg - l * sg * dgamma};
}

Extended Cone::Area() const {
  // L1^2 dpsi/dt = r1 sqrt((r1 - a cos phi)^2 + h^2).
  const auto f = [this](Extended t) {
    const Extended radial = r1_ - a_ * sign_ * std::cos(t);
    return r1_ * std::sqrt(radial * radial + h_ * h_);
  };
  const Extended integral = Adaptive(f, 0.0L, kTwoPi, 1.0e-12L * r1_ * r1_);
  return (1.0L - k_ * k_) / 2.0L * integral;
}

Extended Cone::InversePsi(Extended psi) const {
  if (psi <= 0.0L) return 0.0L;
  if (psi >= theta_) return kTwoPi;
  const auto upper = std::upper_bound(nodes_.begin(), nodes_.end(), psi);
  const int j = static_cast<int>(upper - nodes_.begin()) - 1;
  Extended lo = step_ * static_cast<Extended>(j);
  Extended hi = j + 1 >= kNodes ? kTwoPi : step_ * static_cast<Extended>(j + 1);
  Extended t = lo + (psi - nodes_[j]) / Integrand(lo);
  // Newton's steps are short: each integrates on from the previous step's
  // angle instead of from the node, which is most of the cost.
  Extended known = lo, knownPsi = nodes_[j];
  for (int i = 0; i < 100; ++i) {
    if (!(t > lo && t < hi)) t = (lo + hi) / 2.0L;
    const Extended psiT = knownPsi + Integrate(known, t);
    known = t;
    knownPsi = psiT;
    const Extended f = psiT - psi;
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

namespace {

Point Place(const Cone& cone, bool outer, Extended t, const Frame& f) {
  const Cone::Local q = cone.Edge(outer, t, f.centre);
  return StorePoint(q.x + f.dx, q.y + f.dy);
}

// The generator at t from the inner edge to the outer one, for a pattern
// angle psi = Psi(t) worked out once: the quadrature is the costly part.
Segment Generator(const Cone& cone, Extended t, Extended psi, const Frame& f) {
  const Extended gamma = psi - f.centre;
  const Extended sine = std::sin(gamma), cosine = std::cos(gamma);
  const auto at = [&](Extended l) { return StorePoint(-(l * sine) + f.dx, l * cosine + f.dy); };
  return {at(cone.Length(false, t)), at(cone.Length(true, t))};
}

// The angles t of the facet boundaries: the seam, the bend lines and the
// joints between pieces, at m * Theta / (N (K + 1)).
std::vector<Extended> FacetBoundaries(const Cone& cone, int pieces, int bendLines) {
  const int facets = pieces * (bendLines + 1);
  std::vector<Extended> ts(static_cast<size_t>(facets) + 1);
  ts.front() = 0.0L;
  ts.back() = kTwoPi;
  for (int m = 1; m < facets; ++m)
    ts[static_cast<size_t>(m)] =
        cone.InversePsi(cone.Theta() * static_cast<Extended>(m) / static_cast<Extended>(facets));
  return ts;
}

// The angle between the planes of the facets (t0, t1) and (t1, t2), which
// all pass through the apex: the fold at the generator t1.
Extended Fold(const Cone& cone, Extended t0, Extended t1, Extended t2) {
  const auto space = [](Cone::Space p) { return pattern::Space{p.x, p.y, p.z}; };
  return pattern::FoldBetweenFacets(space(cone.Apex()), space(cone.LargeEnd(t0)),
                                    space(cone.LargeEnd(t1)), space(cone.LargeEnd(t2)));
}

// Piece k of n: its range of t, its frame and its blank's size. Pieces lie
// left to right; `centreX` is where this piece's blank is centred.
struct PieceFrame {
  Extended t0, t1;
  Frame frame;
  Extended width, height;
};

PieceFrame FramePiece(const Cone& cone, int k, int n, Extended centreX) {
  const Extended theta = cone.Theta();
  const Extended psi0 = theta * static_cast<Extended>(k) / n;
  const Extended psi1 = theta * static_cast<Extended>(k + 1) / n;
  PieceFrame pf;
  pf.t0 = k == 0 ? 0.0L : cone.InversePsi(psi0);
  pf.t1 = k + 1 == n ? kTwoPi : cone.InversePsi(psi1);
  pf.frame.centre = (psi0 + psi1) / 2.0L;
  const Extent e = ExtentOf(cone, pf.frame.centre, pf.t0, pf.t1, SamplesFor(n));
  pf.width = e.right - e.left;
  pf.height = e.top - e.bottom;
  pf.frame.dx = centreX - (e.left + e.right) / 2.0L;
  pf.frame.dy = -e.bottom;
  return pf;
}

Extended ChainLength(const std::vector<EdgeElement>& chain) {
  Extended length = 0.0L;
  for (const EdgeElement& e : chain) length += pattern::ElementLength(e);
  return length;
}

}  // namespace

namespace {

// The surface as cut: the exact cone with the edge allowances. An allowance
// of the small edge that reaches the apex leaves no edge to cut.
Cone CutCone(const Cone& cone, const pattern::Allowances& a) {
  Cone cut = cone;
  const Extended shortest = cone.K() * std::min(cone.L1(0.0L), cone.L1(calc::kPi));
  if (!(static_cast<Extended>(a.small) < shortest))
    throw EccentricError(calc::text::Arg(
        calc::text::Tr("eccentric",
                       "Припуск малой кромки %1 %3 доходит до вершины конуса: от малой кромки до "
                       "нее по образующей не больше %2 %3."),
        {calc::display::ShortLength(a.small), calc::display::ShortLength(Store(shortest)),
         calc::display::Unit()}));
  cut.SetAllowances(a.large, a.small);
  return cut;
}

}  // namespace

Pattern Develop(const calc::Calculation& calculation, const Options& options,
                const pattern::Allowances& allowances) {
  CheckOptions(options);
  const Cone cone(calculation, options.offset, options.seam);
  const Cone cut = CutCone(cone, allowances);
  const bool added = cut.HasAllowances();
  const Extended k = cone.K();
  const Extended theta = cone.Theta();

  Pattern p;
  p.offset = options.offset;
  p.seam = options.seam;
  p.patternAngle = Store(theta);
  p.patternAngleDeg = Store(theta * calc::kDegreesPerRadian);
  p.area = Store(cone.Area());
  p.gap = options.gap;

  // The whole pattern, symmetric about the generator opposite the seam: the
  // blank's half width is the larger of the two sides, so the apex stays on
  // the Y axis.
  // This frame is the exact development's, whatever is added for cutting:
  // the stations and the script keep their coordinates.
  const Extent whole = ExtentOf(cone, theta / 2.0L, 0.0L, kTwoPi, kNodes);
  const Extended halfWidth = std::max(whole.right, -whole.left);
  const Frame frame{theta / 2.0L, 0.0L, -whole.bottom};
  p.apex = {0.0, Store(frame.dy)};
  p.width = Store(2.0L * halfWidth);
  p.height = Store(whole.top - whole.bottom);
  p.cutWidth = p.width;
  p.cutHeight = p.height;
  if (added) {
    const Extent cutWhole = ExtentOf(cut, theta / 2.0L, 0.0L, kTwoPi, kNodes);
    p.cutWidth = Store(2.0L * std::max(cutWhole.right, -cutWhole.left));
    p.cutHeight = Store(cutWhole.top - cutWhole.bottom);
  }
  pattern::CheckDrawingSize(p.cutWidth, p.cutHeight);

  p.rightSeam = {Place(cone, false, 0.0L, frame), Place(cone, true, 0.0L, frame)};
  p.leftSeam = {Place(cone, false, kTwoPi, frame), Place(cone, true, kTwoPi, frame)};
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
      const Segment g = Generator(cone, t, cone.Psi(t), frame);
      s.outer = g.to;
      s.inner = g.from;
    }
  }
  for (int i = 0; i < n; ++i) {
    Station& s = p.stations[static_cast<size_t>(i)];
    const Station& next = p.stations[static_cast<size_t>(i) + 1];
    s.chordOuter = Store(Distance(s.outer, next.outer));
    s.chordInner = Store(Distance(s.inner, next.inner));
  }

  // The edges as arc chains, exactly closed on the seam lines' ends.
  ChainFitter outerFit(cone, true, frame), innerFit(cone, false, frame);
  p.outer = outerFit.Fit(0.0L, kTwoPi, p.rightSeam.to, p.leftSeam.to);
  p.inner = innerFit.Fit(0.0L, kTwoPi, p.rightSeam.from, p.leftSeam.from);
  Extended deviation = std::max(outerFit.deviation(), innerFit.deviation());

  // Bend lines at equal steps of the pattern angle within each piece; the
  // cone formed as flat facets between them (and the joints of the pieces)
  // folds at each line by the angle between the planes of its two facets.
  const int pieces = options.pieces, lines = options.bendLines;
  const std::vector<Extended> ts = FacetBoundaries(cone, pieces, lines);
  std::vector<size_t> lineFacets;  // the facet boundary of each bend line
  for (size_t m = 1; m + 1 < ts.size(); ++m)
    if (m % static_cast<size_t>(lines + 1) != 0) lineFacets.push_back(m);
  std::vector<Extended> linePsi;  // the pattern angle of each bend line
  for (const size_t m : lineFacets) {
    linePsi.push_back(cone.Psi(ts[m]));
    BendLine b;
    b.line = Generator(cone, ts[m], linePsi.back(), frame);
    b.aroundDeg = Store(ts[m] * 360.0L / kTwoPi);
    b.foldDeg = Store(Fold(cone, ts[m - 1], ts[m], ts[m + 1]) * calc::kDegreesPerRadian);
    p.bendLines.push_back(b);
  }

  // The pieces as cut, side by side.
  Extended outerLength = 0.0L, innerLength = 0.0L;
  Extended centreX = 0.0L, previousHalf = 0.0L;
  size_t nextLine = 0;
  for (int piece = 0; piece < pieces; ++piece) {
    Piece c;
    c.index = piece;
    c.label = std::to_string(piece + 1) + "/" + std::to_string(pieces);
    Frame f = frame;
    Extended t0 = 0.0L, t1 = kTwoPi, width = 2.0L * halfWidth, height = p.height;
    if (pieces > 1 || added) {
      // The blank's centre is found with the piece's width: first the
      // frame at 0, then shifted.
      PieceFrame pf = FramePiece(cut, piece, pieces, 0.0L);
      if (piece > 0) centreX += previousHalf + static_cast<Extended>(options.gap) + pf.width / 2.0L;
      pf.frame.dx += centreX;
      f = pf.frame;
      t0 = pf.t0;
      t1 = pf.t1;
      width = pf.width;
      height = pf.height;
    }
    previousHalf = width / 2.0L;
    c.blank = {Store(centreX - width / 2.0L), 0.0, Store(centreX + width / 2.0L), Store(height)};
    c.apex = StorePoint(f.dx, f.dy);
    if (pieces == 1 && !added) {
      c.rightCut = p.rightSeam;
      c.leftCut = p.leftSeam;
      c.outer = p.outer;
      c.inner = p.inner;
    } else {
      c.rightCut = {Place(cut, false, t0, f), Place(cut, true, t0, f)};
      c.leftCut = {Place(cut, false, t1, f), Place(cut, true, t1, f)};
      ChainFitter o(cut, true, f), i(cut, false, f);
      c.outer = o.Fit(t0, t1, c.rightCut.to, c.leftCut.to);
      c.inner = i.Fit(t0, t1, c.rightCut.from, c.leftCut.from);
      deviation = std::max({deviation, o.deviation(), i.deviation()});
    }
    outerLength += ChainLength(c.outer);
    innerLength += ChainLength(c.inner);
    for (int j = 0; j < lines; ++j, ++nextLine) {
      BendLine b = p.bendLines[nextLine];
      const Extended t = ts[lineFacets[nextLine]];
      b.line = Generator(cut, t, linePsi[nextLine], f);
      c.bendLines.push_back(b);
    }
    // The match marks' generators inside this piece.
    for (const double turn : pattern::kMarkTurns) {
      const Extended t = kTwoPi * static_cast<Extended>(turn);
      // Another piece's, or on a joint (within rounding of the joint's angle).
      if (!(t > t0 + 1.0e-9L && t < t1 - 1.0e-9L)) continue;
      c.markGenerators.push_back(Generator(cut, t, cone.Psi(t), f));
    }
    // The label on the middle generator, halfway between the edges.
    const Extended tm = cone.InversePsi(f.centre);
    const Extended l1 = cone.L1(tm);
    c.labelPosition = StorePoint(f.dx, f.dy + (1.0L + k) * l1 / 2.0L);
    c.labelHeight = Store(std::min((1.0L - k) * l1 / 6.0L, width / 2.0L / pattern::LabelSpan(c.label)));
    p.pieces.push_back(std::move(c));
  }
  p.extent = {p.pieces.front().blank.left, 0.0, p.pieces.back().blank.right, 0.0};
  for (const Piece& c : p.pieces) p.extent.top = std::max(p.extent.top, c.blank.top);

  // With allowances the edges as cut are not the developed ends: the
  // closure is that of the exact edges, fitted for the whole pattern.
  if (added) {
    outerLength = ChainLength(p.outer);
    innerLength = ChainLength(p.inner);
  }
  p.checks.chainDeviation = Store(deviation);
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
  return p;
}

namespace {

std::vector<BlankSize> BlanksOf(const Cone& cone, int pieces) {
  std::vector<BlankSize> blanks;
  if (pieces == 1) {
    const Extent e = ExtentOf(cone, cone.Theta() / 2.0L, 0.0L, kTwoPi, kNodes);
    blanks.push_back({Store(2.0L * std::max(e.right, -e.left)), Store(e.top - e.bottom)});
    return blanks;
  }
  for (int k = 0; k < pieces; ++k) {
    const PieceFrame pf = FramePiece(cone, k, pieces, 0.0L);
    blanks.push_back({Store(pf.width), Store(pf.height)});
  }
  return blanks;
}

// Whether piece k of n may fit the sheet (w x h, either way round): the box
// of a few points of its edges lies inside its blank, in the blank's frame,
// so when even the box fits neither way, the blank does not either. Far
// cheaper than the blank itself, it lets the fit pass over the splits that
// cannot work.
bool MayFit(const Cone& cone, int k, int n, double w, double h) {
  const Extended theta = cone.Theta();
  const Extended psi0 = theta * static_cast<Extended>(k) / n;
  const Extended psi1 = theta * static_cast<Extended>(k + 1) / n;
  const Extended t0 = k == 0 ? 0.0L : cone.InversePsi(psi0);
  const Extended t1 = k + 1 == n ? kTwoPi : cone.InversePsi(psi1);
  const Extended centre = (psi0 + psi1) / 2.0L;
  constexpr int kSteps = 8;
  Extended left = 0, right = 0, bottom = 0, top = 0;
  for (int j = 0; j <= kSteps; ++j) {
    const Extended t = t0 + (t1 - t0) * static_cast<Extended>(j) / kSteps;
    const Extended gamma = cone.Psi(t) - centre;
    for (const bool outer : {true, false}) {
      const Extended l = cone.Length(outer, t);
      const Extended x = -(l * std::sin(gamma)), y = l * std::cos(gamma);
      const bool first = j == 0 && outer;
      left = first ? x : std::min(left, x);
      right = first ? x : std::max(right, x);
      bottom = first ? y : std::min(bottom, y);
      top = first ? y : std::max(top, y);
    }
  }
  // Stored as the blank's sizes are, so that the box never passes a blank
  // that rounds down onto the sheet.
  const double bw = Store(right - left), bh = Store(top - bottom);
  return (bw <= w && bh <= h) || (bh <= w && bw <= h);
}

}  // namespace

pattern::Drawing DrawingOf(const Pattern& p) {
  pattern::Drawing d;
  d.patternAngleDeg = p.patternAngleDeg;
  d.pieceAngleDeg =
      Store(static_cast<Extended>(p.patternAngleDeg) / static_cast<Extended>(p.pieces.size()));
  d.width = p.cutWidth;
  d.height = p.cutHeight;
  d.apex = p.pieces.front().apex;
  d.closure = pattern::Drawing::Closure{p.checks.closureOuter, p.checks.closureInner};
  // With one piece there is nothing to compare; several differ off axis.
  d.equalPieces = p.pieces.size() == 1;
  d.gap = p.gap;
  d.bendLinesPerPiece = static_cast<int>(p.pieces.front().bendLines.size());
  d.extent = p.extent;
  const auto edge = [](std::vector<EdgeElement> chain, pattern::Edge which) {
    for (EdgeElement& e : chain) e.edge = which;
    return chain;
  };
  for (const Piece& piece : p.pieces) {
    pattern::DrawnPiece drawn;
    drawn.index = piece.index;
    drawn.blank = piece.blank;
    drawn.apex = piece.apex;
    EdgeElement cut;
    cut.line = true;
    cut.from = piece.rightCut.from;
    cut.to = piece.rightCut.to;
    drawn.outline.push_back(cut);
    for (const EdgeElement& e : edge(piece.outer, pattern::Edge::Large))
      drawn.outline.push_back(e);
    cut.from = piece.leftCut.to;
    cut.to = piece.leftCut.from;
    drawn.outline.push_back(cut);
    const std::vector<EdgeElement> inner = edge(piece.inner, pattern::Edge::Small);
    for (auto it = inner.rbegin(); it != inner.rend(); ++it)
      drawn.outline.push_back(pattern::Reversed(*it));
    drawn.bendLines = piece.bendLines;
    const double x = Store((static_cast<Extended>(piece.blank.left) + piece.blank.right) / 2.0L);
    drawn.axis = pattern::AxisOnPart(drawn.outline, x);
    drawn.markGenerators = piece.markGenerators;
    drawn.label = piece.label;
    drawn.labelPosition = piece.labelPosition;
    drawn.labelHeight = piece.labelHeight;
    d.pieces.push_back(std::move(drawn));
  }
  return d;
}

std::vector<BlankSize> PieceBlanks(const calc::Calculation& calculation, double offset, Seam seam,
                                   int pieces, const pattern::Allowances& allowances) {
  CheckPieces(pieces);
  return BlanksOf(CutCone(Cone(calculation, offset, seam), allowances), pieces);
}

calc::Calculation CourseCalculation(const calc::Calculation& c, int course, int courses) {
  if (courses < 1 || course < 0 || course >= courses)
    throw EccentricError(calc::text::Tr("eccentric", "курс должен быть от 1 до числа курсов"));
  if (courses == 1) return c;
  const Extended large = c.DnNeitr, small = c.DvNeitr;
  const Extended step = (large - small) / static_cast<Extended>(courses);
  calc::Calculation k = c;
  k.DnNeitr = course == 0 ? c.DnNeitr : Store(large - step * static_cast<Extended>(course));
  k.DvNeitr =
      course + 1 == courses ? c.DvNeitr : Store(large - step * static_cast<Extended>(course + 1));
  k.H = Store(static_cast<Extended>(c.H) / static_cast<Extended>(courses));
  return k;
}

double CourseOffset(double offset, int courses) {
  return Store(static_cast<Extended>(offset) / static_cast<Extended>(courses));
}

SheetFit FitSheet(const calc::Calculation& calculation, const Options& options,
                  const pattern::Sheet& sheet, const pattern::Allowances& allowances,
                  double margin, std::optional<int> courses) {
  CheckOptions(options);
  if (!std::isfinite(sheet.width) || !std::isfinite(sheet.height) || !(sheet.width > 0.0) ||
      !(sheet.height > 0.0))
    throw EccentricError(calc::text::Arg(
        calc::text::Tr("eccentric", "ширина и высота листа должны быть конечными и больше 0 %1"),
        {calc::display::Unit()}));
  pattern::CheckSheet(sheet, options.gap, margin);
  SheetFit fit;
  fit.sheet = sheet;
  fit.margin = margin;
  fit.gap = options.gap;
  // Every blank holds its middle generator upright and a chord of its small
  // edge across: a sheet that takes not even the least of these for the
  // finest split is refused without developing anything.
  const Cone exact(calculation, options.offset, options.seam);
  const Extended shortestL1 = std::min(exact.L1(0.0L), exact.L1(calc::kPi));
  if (const std::optional<std::string> least =
          pattern::NoSplitCanFit(exact.K() * shortestL1 - allowances.small, exact.Theta(),
                                 (1.0L - exact.K()) * shortestL1, courses, sheet, margin)) {
    fit.message = pattern::NoFitMessage(sheet, margin, courses, *least);
    return fit;
  }
  const double roomWidth = Store(static_cast<Extended>(sheet.width) - 2.0L * margin);
  const double roomHeight = Store(static_cast<Extended>(sheet.height) - 2.0L * margin);
  // The courses' cones as cut, made once for each number of courses tried.
  std::vector<std::vector<Cone>> cones(pattern::kMaxCourses + 1);
  const auto conesOf = [&](int k) -> const std::vector<Cone>& {
    std::vector<Cone>& c = cones[static_cast<size_t>(k)];
    if (c.empty())
      for (int i = 0; i < k; ++i)
        c.push_back(CutCone(Cone(CourseCalculation(calculation, i, k),
                                 CourseOffset(options.offset, k), options.seam),
                            allowances));
    return c;
  };
  const pattern::SplitBlanks blanks =
      [&](pattern::Split split) -> std::optional<std::vector<pattern::PartBlank>> {
    const std::vector<Cone>& c = conesOf(split.courses);
    for (const Cone& cone : c)
      for (int k = 0; k < split.pieces; ++k)
        if (!MayFit(cone, k, split.pieces, roomWidth, roomHeight)) return std::nullopt;
    std::vector<pattern::PartBlank> b;
    for (int i = 0; i < split.courses; ++i) {
      if (allowances.lap > 0.0) {
        // The lap strips widen the blanks: the pieces as cut decide.
        Options course = options;
        course.offset = CourseOffset(options.offset, split.courses);
        course.pieces = split.pieces;
        course.bendLines = 0;
        try {
          const std::vector<pattern::PartBlank> lapped = pattern::LappedBlanks(
              DrawingOf(Develop(CourseCalculation(calculation, i, split.courses), course, allowances)),
              allowances.lap, i);
          b.insert(b.end(), lapped.begin(), lapped.end());
        } catch (const pattern::PatternError&) {
          return std::nullopt;  // not with this split; a finer one may take the strip
        }
        continue;
      }
      int j = 0;
      for (const BlankSize& size : BlanksOf(c[static_cast<size_t>(i)], split.pieces))
        b.push_back({i, j++, size.width, size.height});
    }
    return b;
  };
  const pattern::CourseFit found = pattern::SearchSplits(courses, sheet, margin, options.gap, blanks);
  Extended area = 0.0L;
  if (found.fits)
    for (const Cone& cone : conesOf(found.split.courses)) area += cone.Area();
  pattern::TakeSplit(fit, found, area);
  if (!fit.fits) fit.message = pattern::NoFitMessage(sheet, margin, courses,
                                                     calc::text::Tr("eccentric", "заготовка части"));
  return fit;
}

}  // namespace eccentric
