// The extents of the eccentric pattern's edges and the frames of its
// pieces: where each piece lies in the pattern and how large its blank is.

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/parallel.h"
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
        pattern::Refused{pattern::Reason::EccentricPiecesOutOfRange, {}, {kMaxPieces}});
}

void CheckOptions(const Options& o) {
  CheckPieces(o.pieces);
  if (!std::isfinite(o.gap) || o.gap < 0.0)
    throw EccentricError(pattern::Refused{pattern::Reason::EccentricGapNegative});
  if (o.stations < kMinStations || o.stations > kMaxStations)
    throw EccentricError(
        pattern::Refused{pattern::Reason::StationsOutOfRange, {}, {kMinStations, kMaxStations}});
  if (o.bendLines < 0 || o.bendLines > kMaxBendLines)
    throw EccentricError(
        pattern::Refused{pattern::Reason::EccentricBendLinesOutOfRange, {}, {kMaxBendLines}});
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
    throw EccentricError(pattern::Refused{pattern::Reason::EccentricSmallAllowanceReachesApex,
                                          {a.small, Store(shortest)}});
  cut.SetAllowances(a.large, a.small);
  return cut;
}

BlankSize PieceBlank(const Cone& cut, int k, int n) {
  if (n == 1) {
    const Extent e = ExtentOf(cut, cut.Theta() / 2.0L, 0.0L, kTwoPi, kNodes);
    return {Store(2.0L * std::max(e.right, -e.left)), Store(e.top - e.bottom)};
  }
  const PieceFrame pf = FramePiece(cut, k, n, 0.0L);
  return {Store(pf.width), Store(pf.height)};
}

std::vector<BlankSize> BlanksOf(const Cone& cone, int pieces) {
  std::vector<BlankSize> blanks;
  for (int k = 0; k < pieces; ++k) blanks.push_back(PieceBlank(cone, k, pieces));
  return blanks;
}

// The angles t of the joints between n pieces at equal pattern angles,
// from the seam (0) to the seam (2 pi).
std::vector<Extended> Joints(const Cone& cone, int n) {
  std::vector<Extended> t(static_cast<size_t>(n) + 1);
  t.front() = 0.0L;
  t.back() = kTwoPi;
  calc::ParallelFor(static_cast<size_t>(std::max(n - 1, 0)), [&](size_t j) {
    const int k = static_cast<int>(j) + 1;
    t[static_cast<size_t>(k)] = cone.InversePsi(cone.Theta() * static_cast<Extended>(k) / n);
  });
  return t;
}

// The box of a few points of piece k's edges (between joints[k] and
// joints[k + 1]), in its blank's frame: it lies inside the blank, so when
// even the box fits the sheet neither way round, the blank does not either.
// Far cheaper than the blank itself, it lets the fit pass over the splits
// that cannot work. Stored as the blank's sizes are, so that the box never
// passes a blank that rounds down onto the sheet.
Extent LeastExtent(const Cone& cone, const std::vector<Extended>& joints, int k) {
  const int n = static_cast<int>(joints.size()) - 1;
  const Extended theta = cone.Theta();
  const Extended psi0 = theta * static_cast<Extended>(k) / n;
  const Extended psi1 = theta * static_cast<Extended>(k + 1) / n;
  const Extended t0 = joints[static_cast<size_t>(k)], t1 = joints[static_cast<size_t>(k) + 1];
  const Extended centre = (psi0 + psi1) / 2.0L;
  constexpr int kSteps = 8;
  Extent e{0, 0, 0, 0};
  for (int j = 0; j <= kSteps; ++j) {
    const Extended t = t0 + (t1 - t0) * static_cast<Extended>(j) / kSteps;
    const Extended gamma = cone.Psi(t) - centre;
    for (const bool outer : {true, false}) {
      const Extended l = cone.Length(outer, t);
      const Extended x = -(l * std::sin(gamma)), y = l * std::cos(gamma);
      const bool first = j == 0 && outer;
      e.left = first ? x : std::min(e.left, x);
      e.right = first ? x : std::max(e.right, x);
      e.bottom = first ? y : std::min(e.bottom, y);
      e.top = first ? y : std::max(e.top, y);
    }
  }
  return e;
}

BlankSize LeastBox(const Cone& cone, const std::vector<Extended>& joints, int k) {
  const Extent e = LeastExtent(cone, joints, k);
  return {Store(e.right - e.left), Store(e.top - e.bottom)};
}

}  // namespace detail

BlankSize LeastDrawing(const calc::Calculation& calculation, const Options& options,
                       const pattern::Allowances& allowances, int courses) {
  using calc::Extended;
  detail::CheckOptions(options);
  // Every course's pieces' least boxes, the courses side by side.
  std::vector<Extended> widths(static_cast<size_t>(courses)), heights(widths.size());
  calc::ParallelFor(widths.size(), [&](size_t i) {
    const int course = static_cast<int>(i);
    const Cone cut = detail::CutCone(Cone(CourseCalculation(calculation, course, courses),
                                          CourseOffset(options.offset, courses), options.seam),
                                     allowances);
    const std::vector<Extended> joints = detail::Joints(cut, options.pieces);
    for (int k = 0; k < options.pieces; ++k) {
      const BlankSize box = detail::LeastBox(cut, joints, k);
      widths[i] += box.width;
      heights[i] = std::max(heights[i], static_cast<Extended>(box.height));
    }
  });
  Extended width = static_cast<Extended>(courses * options.pieces - 1) * options.gap, height = 0;
  for (size_t i = 0; i < widths.size(); ++i) {
    width += widths[i];
    height = std::max(height, heights[i]);
  }
  // A hair under, so that rounding never makes it more than the drawing.
  constexpr Extended kHair = 1.0L - 1.0e-9L;
  return {calc::Store(width * kHair), calc::Store(height * kHair)};
}

int MostParts(const calc::Calculation& calculation) {
  const calc::Extended run =
      (static_cast<calc::Extended>(calculation.DnNeitr) - calculation.DvNeitr) / 2.0L;
  return static_cast<calc::Extended>(calculation.H) >= kFlatRisePerRun * run
             ? pattern::kMaxCourses * pattern::kMaxPieces
             : kMaxFlatParts;
}

void CheckParts(const calc::Calculation& calculation, int courses, int pieces) {
  const long long parts = static_cast<long long>(courses) * pieces;
  if (parts <= MostParts(calculation)) return;
  throw EccentricError(pattern::Refused{
      pattern::Reason::FlatTooManyParts, {}, {kMaxFlatParts, parts, courses, pieces}});
}

}  // namespace eccentric
