// The oblique cone of the eccentric reducer: its surface, and the angle of
// each generator in the pattern by adaptive Gauss-Kronrod quadrature in
// calc::Extended (see eccentric.h).

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "eccentric/eccentric.h"
#include "eccentric/eccentric_detail.h"

namespace eccentric {

namespace {

using calc::Extended;
using calc::Store;
using detail::kNodes;
using detail::kTwoPi;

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

}  // namespace

double FlatOffset(double dn, double dv) {
  return Store((static_cast<Extended>(dn) - static_cast<Extended>(dv)) / 2.0L);
}

// ---- the surface --------------------------------------------------------

Cone::Cone(const calc::Calculation& c, double offset, Seam seam) {
  if (!std::isfinite(c.DnNeitr) || !std::isfinite(c.DvNeitr) || !std::isfinite(c.H) ||
      !std::isfinite(c.Dn) || !(c.DvNeitr > 0.0) || !(c.H > 0.0))
    throw EccentricError(pattern::Refused{pattern::Reason::ConeNotPositive});
  if (c.DnNeitr == c.DvNeitr)
    throw EccentricError(pattern::Refused{pattern::Reason::ObliqueCylinder});
  if (!(c.DnNeitr > c.DvNeitr))
    throw EccentricError(pattern::Refused{pattern::Reason::LargerNotLarger});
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
    throw EccentricError(
        pattern::Refused{pattern::Reason::ConeTooFlat, {Store(kMinRisePerRun * (r1_ - r2_))}});

  step_ = kTwoPi / kNodes;
  nodes_.resize(kNodes + 1);
  nodes_[0] = 0.0L;
  for (int j = 1; j <= kNodes; ++j)
    nodes_[j] = nodes_[j - 1] + Integrate(step_ * static_cast<Extended>(j - 1),
                                          j == kNodes ? kTwoPi : step_ * static_cast<Extended>(j));
  theta_ = calc::CheckFinite(nodes_[kNodes]);
  // A cone so steep that its pattern angle is lost in a double is no reducer.
  if (!(Store(theta_) > 0.0)) throw EccentricError(pattern::Refused{pattern::Reason::ConeTooSteep});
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

Cone::EdgePoints Cone::Edges(Extended t, Extended centre) const {
  const Extended gamma = Psi(t) - centre;
  const Extended sine = std::sin(gamma), cosine = std::cos(gamma);
  const Extended outer = Length(true, t), inner = Length(false, t);
  return {{-(outer * sine), outer * cosine}, {-(inner * sine), inner * cosine}};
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

}  // namespace eccentric
