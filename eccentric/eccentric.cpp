// The eccentric development as the writers draw it: the whole pattern in the
// exact frame, its stations and bend lines, and the pieces as cut.

#include "eccentric/eccentric.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/parallel.h"
#include "eccentric/eccentric_detail.h"
#include "pattern/outline.h"
#include "pattern/pattern.h"
#include "pattern/pyramid.h"

namespace eccentric {

namespace {

using calc::Extended;
using calc::Store;
using namespace detail;

Extended Distance(Point p, Point q) {
  return std::hypot(static_cast<Extended>(q.x) - p.x, static_cast<Extended>(q.y) - p.y);
}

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
  calc::ParallelFor(static_cast<size_t>(facets) - 1, [&](size_t i) {
    const int m = static_cast<int>(i) + 1;
    ts[static_cast<size_t>(m)] =
        cone.InversePsi(cone.Theta() * static_cast<Extended>(m) / static_cast<Extended>(facets));
  });
  return ts;
}

// The folds at the facet boundaries ts (the last one the seam again): those
// of the closed pyramid whose faces are the strips as developed, each of
// the pattern angle Theta / M, with its edges nearest the cone's generators
// at the boundaries.
std::vector<Extended> Folds(const Cone& cone, const std::vector<Extended>& ts) {
  const size_t facets = ts.size() - 1;
  const Cone::Space apex = cone.Apex();
  std::vector<pattern::Space> guides(facets);
  Extended slant = 0.0L;
  for (size_t m = 0; m < facets; ++m) {
    const Cone::Space end = cone.LargeEnd(ts[m]);
    guides[m] = {end.x - apex.x, end.y - apex.y, end.z - apex.z};
    const pattern::Space& g = guides[m];
    slant = std::max(slant, std::sqrt(g.x * g.x + g.y * g.y + g.z * g.z));
  }
  const std::vector<Extended> alphas(facets, cone.Theta() / static_cast<Extended>(facets));
  return pattern::CloseFacets(alphas, guides, slant).folds;
}

Extended ChainLength(const std::vector<EdgeElement>& chain) {
  Extended length = 0.0L;
  for (const EdgeElement& e : chain) length += pattern::ElementLength(e);
  return length;
}

// The stored ends of piece c's cuts and its edge chains over [t0, t1] in
// frame f; the chains' largest distance from the exact edges.
Extended CutEdges(const Cone& cut, Extended t0, Extended t1, const Frame& f, Piece& c) {
  c.rightCut = {Place(cut, false, t0, f), Place(cut, true, t0, f)};
  c.leftCut = {Place(cut, false, t1, f), Place(cut, true, t1, f)};
  ChainFitter o(cut, true, f), i(cut, false, f);
  c.outer = o.Fit(t0, t1, c.rightCut.to, c.leftCut.to);
  c.inner = i.Fit(t0, t1, c.rightCut.from, c.leftCut.from);
  return std::max(o.deviation(), i.deviation());
}

// The exact edges of piece c over [t0, t1] in frame f, where the surface as
// cut carries an allowance beyond them; the chains' largest distance from
// them.
Extended TrimEdges(const Cone& cone, const Cone& cut, Extended t0, Extended t1, const Frame& f,
                   Piece& c) {
  Extended deviation = 0.0L;
  for (const bool outer : {true, false}) {
    if (cut.Allowance(outer) == 0.0L) continue;
    ChainFitter fit(cone, outer, f);
    (outer ? c.trimOuter : c.trimInner) =
        fit.Fit(t0, t1, Place(cone, outer, t0, f), Place(cone, outer, t1, f));
    deviation = std::max(deviation, fit.deviation());
  }
  return deviation;
}

// The whole development in the exact frame: the angle, area and blank (as
// developed and as cut), the seam lines and the extreme generators. This
// frame is the exact development's, whatever is added for cutting: the
// stations and the script keep their coordinates.
struct Whole {
  Frame frame;
  Extended halfWidth = 0;
};
Whole DevelopWhole(const Cone& cone, const Cone& cut, const Options& options, Developed& p) {
  const Extended k = cone.K();
  const Extended theta = cone.Theta();
  p.offset = options.offset;
  p.seam = options.seam;
  p.patternAngle = Store(theta);
  p.patternAngleDeg = Store(theta * calc::kDegreesPerRadian);
  p.area = Store(cone.Area());
  p.gap = options.gap;

  // Symmetric about the generator opposite the seam: the blank's half width
  // is the larger of the two sides, so the apex stays on the Y axis.
  const Extent whole = ExtentOf(cone, theta / 2.0L, 0.0L, kTwoPi, kNodes);
  const Extended halfWidth = std::max(whole.right, -whole.left);
  const Frame frame{theta / 2.0L, 0.0L, -whole.bottom};
  p.apex = {0.0, Store(frame.dy)};
  p.width = Store(2.0L * halfWidth);
  p.height = Store(whole.top - whole.bottom);
  p.cutWidth = p.width;
  p.cutHeight = p.height;
  if (cut.HasAllowances()) {
    const Extent cutWhole = ExtentOf(cut, theta / 2.0L, 0.0L, kTwoPi, kNodes);
    p.cutWidth = Store(2.0L * std::max(cutWhole.right, -cutWhole.left));
    p.cutHeight = Store(cutWhole.top - cutWhole.bottom);
  }
  pattern::CheckDrawingSize(p.cutWidth, p.cutHeight);

  p.rightSeam = {Place(cone, false, 0.0L, frame), Place(cone, true, 0.0L, frame)};
  p.leftSeam = {Place(cone, false, kTwoPi, frame), Place(cone, true, kTwoPi, frame)};
  p.shortestGenerator = Store((1.0L - k) * std::min(cone.L1(0.0L), cone.L1(calc::kPi)));
  p.longestGenerator = Store((1.0L - k) * std::max(cone.L1(0.0L), cone.L1(calc::kPi)));
  return {frame, halfWidth};
}

// Stations at n equal steps of the angle round the ends, with the chords
// between neighbours.
void AddStations(const Cone& cone, const Frame& frame, int n, Developed& p) {
  const Extended k = cone.K();
  p.stations.resize(static_cast<size_t>(n) + 1);
  calc::ParallelFor(static_cast<size_t>(n) + 1, [&](size_t index) {
    const int i = static_cast<int>(index);
    Station& s = p.stations[index];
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
  });
  for (int i = 0; i < n; ++i) {
    Station& s = p.stations[static_cast<size_t>(i)];
    const Station& next = p.stations[static_cast<size_t>(i) + 1];
    s.chordOuter = Store(Distance(s.outer, next.outer));
    s.chordInner = Store(Distance(s.inner, next.inner));
  }
}

// Bend lines at equal steps of the pattern angle within each piece; the
// cone formed as flat facets between them (and the joints of the pieces)
// folds at each line by the angle between the planes of its two facets.
struct Facets {
  std::vector<Extended> ts;        // the facet boundaries
  std::vector<size_t> lineFacets;  // the facet boundary of each bend line
  std::vector<Extended> linePsi;   // the pattern angle of each bend line
  std::vector<Extended> folds;     // at each boundary but the last (rad)
};
Facets AddBendLines(const Cone& cone, const Frame& frame, int pieces, int lines, Developed& p) {
  Facets f;
  f.ts = FacetBoundaries(cone, pieces, lines);
  const std::vector<Extended>& ts = f.ts;
  if (lines > 0) f.folds = Folds(cone, ts);
  for (size_t m = 1; m + 1 < ts.size(); ++m)
    if (m % static_cast<size_t>(lines + 1) != 0) f.lineFacets.push_back(m);
  f.linePsi.resize(f.lineFacets.size());
  p.bendLines.resize(f.lineFacets.size());
  calc::ParallelFor(f.lineFacets.size(), [&](size_t j) {
    const size_t m = f.lineFacets[j];
    f.linePsi[j] = cone.Psi(ts[m]);
    BendLine& b = p.bendLines[j];
    b.line = Generator(cone, ts[m], f.linePsi[j], frame);
    b.aroundDeg = Store(ts[m] * 360.0L / kTwoPi);
    b.foldDeg = Store(f.folds[m] * calc::kDegreesPerRadian);
  });
  return f;
}

// Piece c's bend lines (from `first` of the whole pattern's), the match
// marks' generators inside it and its label, in its frame f.
void MarkPiece(const Cone& cone, const Cone& cut, const Facets& facets, const Developed& p,
               size_t first, int lines, Extended t0, Extended t1, Extended width, const Frame& f,
               Piece& c) {
  for (int j = 0; j < lines; ++j) {
    const size_t line = first + static_cast<size_t>(j);
    BendLine b = p.bendLines[line];
    const Extended t = facets.ts[facets.lineFacets[line]];
    b.line = Generator(cut, t, facets.linePsi[line], f);
    c.bendLines.push_back(b);
  }
  for (const double turn : pattern::kMarkTurns) {
    const Extended t = kTwoPi * static_cast<Extended>(turn);
    // Another piece's, or on a joint (within rounding of the joint's angle).
    if (!(t > t0 + 1.0e-9L && t < t1 - 1.0e-9L)) continue;
    c.markGenerators.push_back(Generator(cut, t, cone.Psi(t), f));
  }
  // The label on the middle generator, halfway between the edges.
  const Extended k = cone.K();
  const Extended tm = cone.InversePsi(f.centre);
  const Extended l1 = cone.L1(tm);
  c.labelPosition = StorePoint(f.dx, f.dy + (1.0L + k) * l1 / 2.0L);
  c.labelHeight =
      Store(std::min((1.0L - k) * l1 / 6.0L, width / 2.0L / pattern::LabelSpan(c.label)));
}

// The pieces as cut, side by side, `gap` apart; the developed edges' lengths
// and the chains' largest deviation from the exact edges.
struct Cut {
  Extended outerLength = 0, innerLength = 0, deviation = 0;
};
Cut AddPieces(const Cone& cone, const Cone& cut, const Whole& whole, const Options& options,
              const Facets& facets, Developed& p) {
  const int pieces = options.pieces;
  const size_t count = static_cast<size_t>(pieces);
  // One piece without allowances is the whole pattern in its frame; any
  // other piece lies in a frame of its own.
  const bool own = pieces > 1 || cut.HasAllowances();
  std::vector<PieceFrame> frames(count);
  if (own)
    calc::ParallelFor(
        count, [&](size_t k) { frames[k] = FramePiece(cut, static_cast<int>(k), pieces, 0.0L); });
  // Side by side: the blank's centre is found with the widths before it,
  // each frame shifted from 0 to it.
  struct Placed {
    Frame f;
    Extended t0 = 0.0L, t1 = kTwoPi, width = 0.0L;
  };
  std::vector<Placed> placed(count);
  p.pieces.resize(count);
  Extended centreX = 0.0L, previousHalf = 0.0L;
  for (size_t k = 0; k < count; ++k) {
    Piece& c = p.pieces[k];
    c.index = static_cast<int>(k);
    c.label = std::to_string(k + 1) + "/" + std::to_string(pieces);
    Placed& q = placed[k];
    q.f = whole.frame;
    q.width = 2.0L * whole.halfWidth;
    Extended height = p.height;
    if (own) {
      PieceFrame pf = frames[k];
      if (k > 0) centreX += previousHalf + static_cast<Extended>(options.gap) + pf.width / 2.0L;
      pf.frame.dx += centreX;
      q = {pf.frame, pf.t0, pf.t1, pf.width};
      height = pf.height;
    }
    previousHalf = q.width / 2.0L;
    c.blank = {Store(centreX - q.width / 2.0L), 0.0, Store(centreX + q.width / 2.0L),
               Store(height)};
    c.apex = StorePoint(q.f.dx, q.f.dy);
  }
  std::vector<Extended> deviations(count, 0.0L);
  calc::ParallelFor(count, [&](size_t k) {
    Piece& c = p.pieces[k];
    const Placed& q = placed[k];
    if (own) {
      deviations[k] =
          std::max(CutEdges(cut, q.t0, q.t1, q.f, c), TrimEdges(cone, cut, q.t0, q.t1, q.f, c));
    } else {
      c.rightCut = p.rightSeam;
      c.leftCut = p.leftSeam;
      c.outer = p.outer;
      c.inner = p.inner;
    }
    MarkPiece(cone, cut, facets, p, k * static_cast<size_t>(options.bendLines), options.bendLines,
              q.t0, q.t1, q.width, q.f, c);
    if (!facets.folds.empty()) {
      // Its left cut: the joint with the next piece, or the seam.
      const size_t left = (k + 1) * static_cast<size_t>(options.bendLines + 1);
      c.leftCutFoldDeg = Store(facets.folds[left % facets.folds.size()] * calc::kDegreesPerRadian);
    }
  });
  Cut result;
  for (size_t k = 0; k < count; ++k) {
    result.deviation = std::max(result.deviation, deviations[k]);
    result.outerLength += ChainLength(p.pieces[k].outer);
    result.innerLength += ChainLength(p.pieces[k].inner);
  }
  p.extent = {p.pieces.front().blank.left, 0.0, p.pieces.back().blank.right, 0.0};
  for (const Piece& c : p.pieces) p.extent.top = std::max(p.extent.top, c.blank.top);
  return result;
}

// The piece as the writers draw it: its outline closed on its cuts, its
// bend lines, axis, marks and label.
// The piece's outline: the right cut, the large edge, the left cut, the
// small edge back.
pattern::Outline OutlineOf(const Piece& piece) {
  const auto edge = [](std::vector<EdgeElement> chain, pattern::Edge which) {
    for (EdgeElement& e : chain) e.edge = which;
    return chain;
  };
  pattern::Outline outline;
  EdgeElement cut;
  cut.line = true;
  cut.from = piece.rightCut.from;
  cut.to = piece.rightCut.to;
  outline.push_back(cut);
  for (const EdgeElement& e : edge(piece.outer, pattern::Edge::Large)) outline.push_back(e);
  cut.from = piece.leftCut.to;
  cut.to = piece.leftCut.from;
  outline.push_back(cut);
  const std::vector<EdgeElement> inner = edge(piece.inner, pattern::Edge::Small);
  for (auto it = inner.rbegin(); it != inner.rend(); ++it)
    outline.push_back(pattern::Reversed(*it));
  return outline;
}

pattern::DrawnPiece DrawnOf(const Piece& piece) {
  pattern::DrawnPiece drawn;
  drawn.index = piece.index;
  drawn.blank = piece.blank;
  drawn.apex = piece.apex;
  drawn.outline = OutlineOf(piece);
  drawn.bendLines = piece.bendLines;
  drawn.leftCutFoldDeg = piece.leftCutFoldDeg;
  // The piece's frame puts its middle generator (the middle of its share of
  // the pattern angle) along +Y through its apex: the axis is that true
  // generator, not the middle of the blank, which an oblique piece does not
  // share with it.
  drawn.axis = pattern::AxisOnPart(drawn.outline, piece.apex.x);
  drawn.markGenerators = piece.markGenerators;
  const auto trim = [&drawn](std::vector<EdgeElement> chain, pattern::Edge which) {
    if (chain.empty()) return;
    for (EdgeElement& e : chain) e.edge = which;
    drawn.trimLines.push_back(std::move(chain));
  };
  trim(piece.trimOuter, pattern::Edge::Large);
  trim(piece.trimInner, pattern::Edge::Small);
  drawn.label = piece.label;
  drawn.labelPosition = piece.labelPosition;
  drawn.labelHeight = piece.labelHeight;
  return drawn;
}

}  // namespace

pattern::DrawnPiece detail::PieceEnds(const Cone& cut, const std::vector<Extended>& joints, int k,
                                      bool& close) {
  const int n = static_cast<int>(joints.size()) - 1;
  const Extended theta = cut.Theta();
  const Frame f{(theta * static_cast<Extended>(k) / n + theta * static_cast<Extended>(k + 1) / n) /
                2.0L};
  const Extended t0 = joints[static_cast<size_t>(k)], t1 = joints[static_cast<size_t>(k) + 1];
  Piece c;
  c.index = k;
  c.label = std::to_string(k + 1) + "/" + std::to_string(n);
  c.rightCut = {Place(cut, false, t0, f), Place(cut, true, t0, f)};
  c.leftCut = {Place(cut, false, t1, f), Place(cut, true, t1, f)};
  bool outerClose = false, innerClose = false;
  c.outer = {
      ChainFitter(cut, true, f).LastElement(t0, t1, c.rightCut.to, c.leftCut.to, outerClose)};
  c.inner = {
      ChainFitter(cut, false, f).LastElement(t0, t1, c.rightCut.from, c.leftCut.from, innerClose)};
  close = outerClose && innerClose;
  pattern::DrawnPiece drawn;
  drawn.index = k;
  drawn.label = c.label;
  drawn.outline = OutlineOf(c);
  const Extent e = LeastExtent(cut, joints, k);
  drawn.blank = {Store(e.left), Store(e.bottom), Store(e.right), Store(e.top)};
  return drawn;
}

Developed Develop(const calc::Calculation& calculation, const Options& options,
                  const pattern::Allowances& allowances) {
  CheckOptions(options);
  const Cone cone(calculation, options.offset, options.seam);
  const Cone cut = CutCone(cone, allowances);
  Developed p;
  const Whole whole = DevelopWhole(cone, cut, options, p);
  AddStations(cone, whole.frame, options.stations, p);

  // The edges as arc chains, exactly closed on the seam lines' ends.
  ChainFitter outerFit(cone, true, whole.frame), innerFit(cone, false, whole.frame);
  calc::ParallelFor(2, [&](size_t edge) {
    if (edge == 0)
      p.outer = outerFit.Fit(0.0L, kTwoPi, p.rightSeam.to, p.leftSeam.to);
    else
      p.inner = innerFit.Fit(0.0L, kTwoPi, p.rightSeam.from, p.leftSeam.from);
  });
  const Facets facets = AddBendLines(cone, whole.frame, options.pieces, options.bendLines, p);
  Cut lengths = AddPieces(cone, cut, whole, options, facets, p);

  // With allowances the edges as cut are not the developed ends: the
  // closure is that of the exact edges, fitted for the whole pattern.
  if (cut.HasAllowances()) {
    lengths.outerLength = ChainLength(p.outer);
    lengths.innerLength = ChainLength(p.inner);
  }
  p.checks.chainDeviation =
      Store(std::max({outerFit.deviation(), innerFit.deviation(), lengths.deviation}));
  p.checks.closureOuter = Store(lengths.outerLength - calc::kPi * calculation.DnNeitr);
  p.checks.closureInner = Store(lengths.innerLength - calc::kPi * calculation.DvNeitr);
  p.checks.seamDifference = Store(std::fabs(Distance(p.rightSeam.from, p.rightSeam.to) -
                                            Distance(p.leftSeam.from, p.leftSeam.to)));
  if (options.offset == 0.0) {
    const Extended k = cone.K(), theta = cone.Theta();
    const Extended l1 = cone.L1(0.0L);
    const Extended rk = calculation.Rk, rkm = calculation.Rkm, fi = calculation.Fi;
    p.checks.concentricDeviation =
        Store(std::max({std::fabs(l1 - rk) / rk, std::fabs(k * l1 - rkm) / rkm,
                        std::fabs(theta / 2.0L - fi) / fi}));
  }
  return p;
}

pattern::Drawing DrawingOf(const Developed& p) {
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
  for (const Piece& piece : p.pieces) d.pieces.push_back(DrawnOf(piece));
  return d;
}

calc::Calculation CourseCalculation(const calc::Calculation& c, int course, int courses) {
  if (courses < 1 || course < 0 || course >= courses)
    throw EccentricError(pattern::Refused{pattern::Reason::EccentricCourseOutOfRange});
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

}  // namespace eccentric
