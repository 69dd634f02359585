// The extents of the eccentric pattern's edges and the frames of its
// pieces: where each piece lies in the pattern and how large its blank is.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "calc/display_format.h"
#include "calc/text.h"
#include "eccentric/eccentric.h"
#include "eccentric/eccentric_detail.h"

namespace eccentric {

namespace detail {

namespace {

using calc::Extended;
using calc::Store;

// Golden-section search for the largest value of g on [lo, hi], where g
// is `atLo` and `atHi`.
template <typename G>
Extended Maximise(const G& g, Extended lo, Extended hi, Extended atLo, Extended atHi) {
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
  return std::max({atLo, atHi, g((a + b) / 2.0L)});
}

// The largest value of g over the steps ts, where it is `values`: the best
// step's, refined between its neighbours.
template <typename G>
Extended MaxOver(const G& g, const std::vector<Extended>& ts, const std::vector<Extended>& values) {
  const size_t samples = ts.size() - 1;
  size_t best = 0;
  Extended bestValue = values.front();
  for (size_t j = 1; j <= samples; ++j) {
    if (values[j] > bestValue) {
      bestValue = values[j];
      best = j;
    }
  }
  const size_t lo = best > 0 ? best - 1 : 0, hi = std::min(best + 1, samples);
  return std::max(bestValue, Maximise(g, ts[lo], ts[hi], values[lo], values[hi]));
}

}  // namespace

Extent ExtentOf(const Cone& cone, Extended centre, Extended t0, Extended t1, int samples) {
  // Both edges at t, the pattern angle worked out once: the quadrature is
  // the costly part. Without allowances the small edge is the large one
  // scaled by k about the apex.
  const bool added = cone.HasAllowances();
  const Extended k = cone.K();
  const auto points = [&](Extended t) -> Cone::EdgePoints {
    if (added) return cone.Edges(t, centre);
    const Cone::Local o = cone.Edge(true, t, centre);
    return {o, {k * o.x, k * o.y}};
  };
  // Equal steps of t, shared by the four extremes.
  std::vector<Extended> ts(static_cast<size_t>(samples) + 1);
  std::vector<Cone::EdgePoints> grid;
  for (int j = 0; j <= samples; ++j) {
    ts[static_cast<size_t>(j)] = j == 0 ? t0
                                 : j == samples
                                     ? t1
                                     : t0 + (t1 - t0) * static_cast<Extended>(j) / samples;
    grid.push_back(points(ts[static_cast<size_t>(j)]));
  }
  const auto largest = [&](auto pick) {
    const auto both = [&pick](const Cone::EdgePoints& p) {
      return std::max(pick(p.outer.x, p.outer.y), pick(p.inner.x, p.inner.y));
    };
    std::vector<Extended> values;
    for (const Cone::EdgePoints& p : grid) values.push_back(both(p));
    return MaxOver([&](Extended t) { return both(points(t)); }, ts, values);
  };
  Extent e;
  e.right = largest([](Extended x, Extended) { return x; });
  e.left = -largest([](Extended x, Extended) { return -x; });
  e.top = largest([](Extended, Extended y) { return y; });
  e.bottom = -largest([](Extended, Extended y) { return -y; });
  return e;
}

namespace {

int SamplesFor(int pieces) { return std::max(16, kNodes / pieces); }

}  // namespace

void CheckPieces(int pieces) {
  if (pieces < 1 || pieces > kMaxPieces)
    throw EccentricError(
        calc::text::Arg(calc::text::Tr("eccentric", "число частей должно быть от 1 до %1"),
                        {std::to_string(kMaxPieces)}));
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
    throw EccentricError(
        calc::text::Arg(calc::text::Tr("eccentric", "число линий гиба должно быть от 0 до %1"),
                        {std::to_string(kMaxBendLines)}));
}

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

}  // namespace detail

BlankSize LeastDrawing(const calc::Calculation& calculation, const Options& options,
                       const pattern::Allowances& allowances, int courses) {
  using calc::Extended;
  using detail::kTwoPi;
  detail::CheckOptions(options);
  const int n = options.pieces;
  Extended width = 0.0L, height = 0.0L;
  for (int i = 0; i < courses; ++i) {
    const Cone cut = detail::CutCone(Cone(CourseCalculation(calculation, i, courses),
                                          CourseOffset(options.offset, courses), options.seam),
                                     allowances);
    const Extended theta = cut.Theta();
    Extended t0 = 0.0L;
    for (int k = 0; k < n; ++k) {
      const Extended psi0 = theta * static_cast<Extended>(k) / n;
      const Extended psi1 = theta * static_cast<Extended>(k + 1) / n;
      const Extended t1 = k + 1 == n ? kTwoPi : cut.InversePsi(psi1);
      // The ends of both cuts in the piece's frame, its middle generator
      // along +Y.
      Extended left = 0, right = 0, bottom = 0, top = 0;
      bool first = true;
      for (const auto& [t, psi] : {std::pair{t0, psi0}, std::pair{t1, psi1}}) {
        const Extended gamma = psi - (psi0 + psi1) / 2.0L;
        for (const bool outer : {true, false}) {
          const Extended l = cut.Length(outer, t);
          const Extended x = -(l * std::sin(gamma)), y = l * std::cos(gamma);
          left = first ? x : std::min(left, x);
          right = first ? x : std::max(right, x);
          bottom = first ? y : std::min(bottom, y);
          top = first ? y : std::max(top, y);
          first = false;
        }
      }
      width += right - left;
      height = std::max(height, top - bottom);
      t0 = t1;
    }
  }
  width += static_cast<Extended>(courses * n - 1) * options.gap;
  // A hair under, so that rounding never makes it more than the drawing.
  constexpr Extended kHair = 1.0L - 1.0e-9L;
  return {calc::Store(width * kHair), calc::Store(height * kHair)};
}

}  // namespace eccentric
