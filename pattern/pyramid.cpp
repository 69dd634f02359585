#include "pattern/pyramid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pattern {

namespace {

using calc::Extended;

Space Plus(Space a, Space b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Space Minus(Space a, Space b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Space Times(Extended s, Space a) { return {s * a.x, s * a.y, s * a.z}; }
Extended Dot(Space a, Space b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Extended Angle(Space a, Space b) {
  const Space c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return std::atan2(std::sqrt(Dot(c, c)), Dot(a, b));
}

// A Gauss-Newton step far below the last bit of a stored double, and the
// most steps: from the cone's generators the pyramid is a small move away,
// and each step gains several digits.
constexpr Extended kStepDone = 1e-15L;
constexpr Extended kStepFloor = 1e-12L;
constexpr int kMostSteps = 200;
// What the closed pyramid may miss the faces' angles by, at the large end.
constexpr Extended kClosureLimit = 1e-4L;  // mm

[[noreturn]] void DoesNotClose() { throw PatternError(Refused{Reason::PyramidDoesNotClose}); }

// The constraints on the edges u_0 .. u_{M-1}: 2m keeps u_m a unit vector,
// (|u_m|^2 - 1) / 2 = 0; 2m + 1 gives face m its angle, u_m . u_{m+1} =
// cos alpha_m. Each one's gradient lies on one edge or two.
struct Part {
  size_t edge;
  Space gradient;
};
class Chain {
 public:
  explicit Chain(const std::vector<Extended>& alphas) : m_(alphas.size()) {
    for (const Extended a : alphas) cosines_.push_back(std::cos(a));
  }
  size_t Constraints() const { return 2 * m_; }
  size_t Next(size_t edge) const { return (edge + 1) % m_; }
  Extended Residual(size_t i, const std::vector<Space>& u) const {
    const size_t e = i / 2;
    if (i % 2 == 0) return (Dot(u[e], u[e]) - 1.0L) / 2.0L;
    return Dot(u[e], u[Next(e)]) - cosines_[e];
  }
  size_t Parts(size_t i, const std::vector<Space>& u, std::array<Part, 2>& parts) const {
    const size_t e = i / 2;
    if (i % 2 == 0) {
      parts[0] = {e, u[e]};
      return 1;
    }
    parts[0] = {e, u[Next(e)]};
    parts[1] = {Next(e), u[e]};
    return 2;
  }
  // The entry (i, j) of J J^T: the gradients' products on shared edges.
  Extended Entry(size_t i, size_t j, const std::vector<Space>& u) const {
    std::array<Part, 2> a, b;
    const size_t na = Parts(i, u, a), nb = Parts(j, u, b);
    Extended sum = 0.0L;
    for (size_t p = 0; p < na; ++p)
      for (size_t q = 0; q < nb; ++q)
        if (a[p].edge == b[q].edge) sum += Dot(a[p].gradient, b[q].gradient);
    return sum;
  }

 private:
  size_t m_;
  std::vector<Extended> cosines_;
};

// Cholesky factor of a symmetric positive definite matrix whose entries
// vanish beyond a cyclic distance of 2 between row and column, as J J^T
// does with the constraints in the order of Chain: the rows before the last
// two keep the band, the last two fill up (the corners of the cycle).
// O(n) work and storage, for the tens of thousands of constraints of the
// finest split.
class CyclicBandFactor {
 public:
  // False when the matrix is not positive definite (the constraints are
  // dependent: no pyramid to project on).
  template <class EntryOf>
  bool Factor(size_t n, EntryOf entry) {
    n_ = n;
    tail_ = n - kBand;
    band_.assign(tail_, {});
    full_.assign(kBand, std::vector<Extended>(n, 0.0L));
    for (size_t i = 0; i < n; ++i) {
      for (size_t j = First(i); j <= i; ++j) {
        Extended sum = entry(i, j);
        for (size_t k = std::max(First(i), First(j)); k < j; ++k) sum -= L(i, k) * L(j, k);
        if (j < i) {
          Set(i, j, sum / L(j, j));
        } else {
          if (!(sum > 0.0L)) return false;
          Set(i, i, std::sqrt(sum));
        }
      }
    }
    return true;
  }
  std::vector<Extended> Solve(std::vector<Extended> b) const {
    for (size_t i = 0; i < n_; ++i) {
      for (size_t j = First(i); j < i; ++j) b[i] -= L(i, j) * b[j];
      b[i] /= L(i, i);
    }
    for (size_t i = n_; i-- > 0;) {
      // Below row i, column i has the band rows' entries and the full rows'.
      for (size_t j = i + 1; j < std::min(i + kBand + 1, tail_); ++j) b[i] -= L(j, i) * b[j];
      for (size_t j = std::max(i + 1, tail_); j < n_; ++j) b[i] -= L(j, i) * b[j];
      b[i] /= L(i, i);
    }
    return b;
  }

 private:
  static constexpr size_t kBand = 2;
  size_t First(size_t row) const { return row < tail_ ? (row < kBand ? 0 : row - kBand) : 0; }
  Extended L(size_t i, size_t j) const {
    if (i >= tail_) return full_[i - tail_][j];
    return i - j <= kBand ? band_[i][i - j] : 0.0L;
  }
  void Set(size_t i, size_t j, Extended v) {
    if (i >= tail_)
      full_[i - tail_][j] = v;
    else
      band_[i][i - j] = v;
  }
  size_t n_ = 0, tail_ = 0;
  std::vector<std::array<Extended, kBand + 1>> band_;
  std::vector<std::vector<Extended>> full_;
};

// One Gauss-Newton projection step: dx = (g - x) - J^T (J J^T)^-1 (J (g - x)
// + c(x)); returns its largest component.
Extended ProjectionStep(const Chain& chain, const std::vector<Space>& g, std::vector<Space>& x) {
  const size_t n = chain.Constraints(), m = x.size();
  std::vector<Space> r(m);
  for (size_t e = 0; e < m; ++e) r[e] = Minus(g[e], x[e]);
  std::vector<Extended> rhs(n);
  std::array<Part, 2> parts;
  for (size_t i = 0; i < n; ++i) {
    rhs[i] = chain.Residual(i, x);
    for (size_t p = 0, count = chain.Parts(i, x, parts); p < count; ++p)
      rhs[i] += Dot(parts[p].gradient, r[parts[p].edge]);
  }
  CyclicBandFactor factor;
  if (!factor.Factor(n, [&](size_t i, size_t j) { return chain.Entry(i, j, x); })) DoesNotClose();
  const std::vector<Extended> lambda = factor.Solve(std::move(rhs));
  std::vector<Space> dx = r;
  for (size_t i = 0; i < n; ++i)
    for (size_t p = 0, count = chain.Parts(i, x, parts); p < count; ++p)
      dx[parts[p].edge] = Minus(dx[parts[p].edge], Times(lambda[i], parts[p].gradient));
  Extended largest = 0.0L;
  for (size_t e = 0; e < m; ++e) {
    x[e] = Plus(x[e], dx[e]);
    largest = std::max({largest, std::fabs(dx[e].x), std::fabs(dx[e].y), std::fabs(dx[e].z)});
  }
  return calc::CheckFinite(largest);
}

// Faces that can close round an apex: each narrower than all the others
// together, all of them less than a full turn.
void CheckFaces(const std::vector<Extended>& alphas) {
  if (alphas.size() == 2) throw PatternError(Refused{Reason::FacetsFoldFlat});
  if (alphas.size() < 3) DoesNotClose();
  Extended sum = 0.0L, widest = 0.0L;
  for (const Extended a : alphas) {
    if (!(a > 0.0L)) DoesNotClose();
    sum += a;
    widest = std::max(widest, a);
  }
  if (!(widest < sum - widest) || !(sum < 2.0L * calc::kPi)) DoesNotClose();
}

std::vector<Extended> FoldsOf(const std::vector<Space>& u) {
  const size_t m = u.size();
  std::vector<Extended> folds(m);
  for (size_t e = 0; e < m; ++e)
    folds[e] = FoldBetweenFacets({0.0L, 0.0L, 0.0L}, u[(e + m - 1) % m], u[e], u[(e + 1) % m]);
  return folds;
}

}  // namespace

ClosedPyramid CloseFacets(const std::vector<Extended>& alphas, const std::vector<Space>& guides,
                          Extended slant) {
  CheckFaces(alphas);
  const size_t m = alphas.size();
  std::vector<Space> g(m);
  for (size_t e = 0; e < m; ++e)
    g[e] = Times(1.0L / std::sqrt(Dot(guides[e], guides[e])), guides[e]);
  const Chain chain(alphas);
  std::vector<Space> x = g;
  // Done once the constraints hold and the step is below kStepDone, or,
  // with thousands of narrow faces, where J J^T is ill conditioned, once
  // the step stops shrinking at its rounding floor (some 1e-14 then, along
  // the free turns of the chain, which move no fold by a measurable amount).
  bool done = false;
  Extended previous = std::numeric_limits<Extended>::infinity();
  for (int step = 0; step < kMostSteps && !done; ++step) {
    const Extended moved = ProjectionStep(chain, g, x);
    Extended residual = 0.0L;
    for (size_t i = 0; i < chain.Constraints(); ++i)
      residual = std::max(residual, std::fabs(chain.Residual(i, x)));
    done = residual < kStepDone && (moved < kStepDone || (moved < kStepFloor && moved >= previous));
    previous = moved;
  }
  if (!done) DoesNotClose();
  // Closed to the last bits: every face's angle and every edge's length as
  // a distance at the large end.
  Extended miss = 0.0L;
  for (size_t e = 0; e < m; ++e)
    miss = std::max({miss, std::fabs(Angle(x[e], x[chain.Next(e)]) - alphas[e]),
                     std::fabs(std::sqrt(Dot(x[e], x[e])) - 1.0L)});
  if (!(slant * miss < kClosureLimit)) DoesNotClose();
  return {x, FoldsOf(x)};
}

Extended RegularPyramidFold(Extended alpha, int faces) {
  const std::vector<Extended> alphas(static_cast<size_t>(std::max(faces, 0)), alpha);
  CheckFaces(alphas);
  const Extended n = static_cast<Extended>(faces);
  const Extended beta = std::asin(std::sin(alpha / 2.0L) / std::sin(calc::kPi / n));
  const auto edge = [&](int j) {
    const Extended a = 2.0L * calc::kPi * static_cast<Extended>(j) / n;
    return Space{std::sin(beta) * std::cos(a), std::sin(beta) * std::sin(a), std::cos(beta)};
  };
  return FoldBetweenFacets({0.0L, 0.0L, 0.0L}, edge(-1), edge(0), edge(1));
}

void CheckFacetsClose(int pieces, int bendLines) {
  if (pieces == 1 && bendLines == 1) throw PatternError(Refused{Reason::FacetsFoldFlat});
}

int FewestPiecesThatFold(int bendLines) { return bendLines == 1 ? 2 : 1; }

}  // namespace pattern
