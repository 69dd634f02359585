/*
 * Checks the flat patterns of eccentric reducers against results found by other routes: the
 * concentric pattern, distances in space, the exact edge curve, a fine polyhedron and a Python
 * model. Diameters and a height go through Compute into a calc::Calculation, which is developed
 * with an offset, a seam, stations, bend lines and pieces; the tests then measure the returned
 * points, chains and blanks. One table of cases feeds both the whole-pattern tests and, by index,
 * the tests of pieces. The tests share no changing state and may run in any order.
 */
#include "eccentric/eccentric.h"
#include "eccentric/eccentric_detail.h"
#include "pattern/drawing.h"
#include "pattern/outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "../export/reader_checks.h"
#include "../script/temp_folder.h"
#include "calc/errors.h"
#include "calc/geometry.h"
#include "pattern/pattern.h"
#include "refusal_said.h"

namespace {

// The blanks (width, height) of the N pieces as the sheet fit sizes them,
// without drawing them.
std::vector<eccentric::BlankSize> Blanks(const calc::Calculation& c, double offset,
                                         eccentric::Seam seam, int pieces) {
  using namespace eccentric::detail;
  // Reaches into eccentric::detail, because the public Develop would build whole patterns when
  // only sizes are wanted. A change to those internals therefore breaks this helper even if the
  // public results stay the same.
  return BlanksOf(CutCone(eccentric::Cone(c, offset, seam), {}), pieces);
}

using eccentric::Seam;

// Only the four inputs are set. ComputeGeometry derives the rest, among them the neutral-layer
// diameters (for S = 1 and Dn = 3000, DnNeitr is 2999), the radii Rk and Rkm, and Fi, which is
// half the pattern's angle in radians.
calc::Calculation Compute(double s, double dv, double dn, double h) {
  calc::Calculation in;
  in.S = s, in.Dv = dv, in.Dn = dn, in.H = h;
  return calc::ComputeGeometry(in);
}

// A negative offset is a marker that the helpers replace with FlatOffset before developing, so
// this table can't be used to try a negative offset itself. The limits test fills
// eccentric::Options directly for that.
struct Case {
  const char* name;
  double s, dv, dn, h;
  double offset;  // < 0: flat on one side
  Seam seam = Seam::Short;
};

// Turns the marker offset into a real one, then calls eccentric::Develop. FlatOffset takes the
// large diameter first. Tests that need the offset again repeat the same conversion, and the two
// must stay alike, or a pattern would be compared with a different cone.
eccentric::Developed Develop(const Case& c, int stations = 24, int bendLines = 0) {
  const calc::Calculation g = Compute(c.s, c.dv, c.dn, c.h);
  eccentric::Options o;
  o.offset = c.offset < 0 ? eccentric::FlatOffset(c.dn, c.dv) : c.offset;
  o.seam = c.seam;
  o.stations = stations;
  o.bendLines = bendLines;
  return eccentric::Develop(g, o);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would show the parameter as raw bytes. Test names don't come from here but
// from the lambda given at instantiation.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

double Dist(eccentric::Point p, eccentric::Point q) { return std::hypot(p.x - q.x, p.y - q.y); }

// The point of an element's circle at a DXF angle, as a reader computes it.
eccentric::Point OnArc(const eccentric::EdgeElement& e, double angle) {
  // Works in radians, counterclockwise from the x axis, and uses only centre, radius and angle.
  // The stored end points play no part, which is what lets the tests compare them with the arc's
  // own data. Callers sort out straight elements first.
  return {e.centre.x + e.radius * std::cos(angle), e.centre.y + e.radius * std::sin(angle)};
}

// ---- e = 0 is the concentric development ----------------------------------

struct Concentric {
  const char* name;
  double s, dv, dn, h;
};
void PrintTo(const Concentric& c, std::ostream* os) { *os << c.name; }

class ZeroOffset : public testing::TestWithParam<Concentric> {};

// The offset keeps its default, the concentric case. All generators are then alike, so moving the
// seam from the short side to the long one must change nothing, and both seams are held to the
// same expected drawing.
TEST_P(ZeroOffset, ReproducesTheConcentricDevelopment) {
  const Concentric c = GetParam();
  const calc::Calculation g = Compute(c.s, c.dv, c.dn, c.h);
  for (const Seam seam : {Seam::Short, Seam::Long}) {
    eccentric::Options o;
    o.seam = seam;
    const eccentric::Developed p = eccentric::Develop(g, o);
    ASSERT_TRUE(p.checks.concentricDeviation.has_value());
    EXPECT_LT(*p.checks.concentricDeviation, 1e-12);
    // Fi is half of the sector, hence the factor 2. The tolerance is relative to the angle, so the
    // narrow sector of the steep cone is tested as strictly as a wide one.
    EXPECT_NEAR(p.patternAngle, 2.0 * g.Fi, 1e-12 * g.Fi);
    // The blank and the seam ends are those of the concentric drawing.
    const pattern::SectorPieces concentric = pattern::BuildPattern({g.Rk, g.Rkm, g.Fi}, {});
    const pattern::Piece& piece = concentric.items.front();
    // Lengths are compared relative to the large radius, since rounding errors grow with the
    // coordinates. The steep case shows the scale: its radii differ by 2 mm over a height of 20000
    // mm, so Rk is about 515000 mm and 1e-11 of it about 0.000005 mm.
    const double scale = g.Rk;
    EXPECT_NEAR(p.width, concentric.pieceWidth, 1e-11 * scale);
    EXPECT_NEAR(p.height, concentric.pieceHeight, 1e-11 * scale);
    EXPECT_NEAR(p.apex.y, piece.outer.centre.y, 1e-11 * scale);
    const auto near = [&](eccentric::Point a, pattern::Point b) {
      EXPECT_NEAR(a.x, b.x, 1e-11 * scale);
      EXPECT_NEAR(a.y, b.y, 1e-11 * scale);
    };
    // On either seam `from` is the end on the small edge and `to` the end on the large edge. The
    // chain tests below rely on the same order.
    near(p.rightSeam.from, piece.rightEdge.from);
    near(p.rightSeam.to, piece.rightEdge.to);
    near(p.leftSeam.from, piece.leftEdge.from);
    near(p.leftSeam.to, piece.leftEdge.to);
    // Every station lies on the concentric arcs.
    for (const eccentric::Station& s : p.stations) {
      // The apex lies on x = 0, so only y needs shifting before the distance is taken.
      EXPECT_NEAR(std::hypot(s.outer.x, s.outer.y - p.apex.y), g.Rk, 1e-11 * scale);
      EXPECT_NEAR(std::hypot(s.inner.x, s.inner.y - p.apex.y), g.Rkm, 1e-11 * scale);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroOffset,
                         testing::Values(Concentric{"window_case", 0.5, 200, 400, 300},
                                         Concentric{"over_180_degrees", 0.5, 200, 400, 50},
                                         Concentric{"steep", 1, 100, 104, 20000},
                                         Concentric{"nearly_flat", 2, 300, 2000, 4},
                                         Concentric{"thick_small", 5, 40, 80, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- eccentric cases: closure, chains, symmetry, stations, blank ---------

const std::vector<Case> kCases = {
    {"flat_done_when_case", 2, 300, 500, 400, -1},
    {"flat_long_seam", 2, 300, 500, 400, -1, Seam::Long},
    {"offset_100", 0.5, 200, 400, 300, 100},
    {"offset_beyond_flat", 0.5, 200, 400, 300, 350},
    {"largest_offset", 1, 100, 300, 200, 3000},
    {"largest_offset_long_seam", 1, 100, 300, 200, 3000, Seam::Long},
    {"flat_and_nearly_flat_cone", 2, 300, 500, 5, -1},
    {"flat_low_cone_long_seam", 2, 300, 2000, 20, -1, Seam::Long},
    {"steep_cone", 1, 100, 110, 5000, 5},
    {"tiny_offset", 0.5, 200, 400, 300, 1e-6},
};

class Eccentric : public testing::TestWithParam<Case> {};

// Tests the edge chains in three steps: how they join, whether each arc's centre, radius and
// angles reproduce its stored ends, and how far points on the arcs lie from the exact edge.
TEST_P(Eccentric, EdgesCloseAndChainsFollowTheExactCurve) {
  const Case c = GetParam();
  const calc::Calculation g = Compute(c.s, c.dv, c.dn, c.h);
  const eccentric::Developed p = Develop(c);
  EXPECT_LT(std::fabs(p.checks.closureOuter), 0.01);
  EXPECT_LT(std::fabs(p.checks.closureInner), 0.01);
  EXPECT_LE(p.checks.chainDeviation, eccentric::kEdgeTolerance);
  EXPECT_LT(p.checks.seamDifference, 1e-9);
  // The value must be absent and not just small. Even the case with an offset of 1e-6 mm counts as
  // eccentric here.
  EXPECT_FALSE(p.checks.concentricDeviation.has_value());

  const eccentric::Cone cone(g, c.offset < 0 ? eccentric::FlatOffset(c.dn, c.dv) : c.offset,
                             c.seam);
  for (const bool outer : {true, false}) {
    const std::vector<eccentric::EdgeElement>& chain = outer ? p.outer : p.inner;
    // Has to stop the test, because front() and back() on an empty vector are undefined.
    ASSERT_FALSE(chain.empty());
    // Joined end to end, from seam to seam, with the very same numbers.
    EXPECT_EQ(chain.front().from.x, outer ? p.rightSeam.to.x : p.rightSeam.from.x);
    EXPECT_EQ(chain.front().from.y, outer ? p.rightSeam.to.y : p.rightSeam.from.y);
    EXPECT_EQ(chain.back().to.x, outer ? p.leftSeam.to.x : p.leftSeam.from.x);
    EXPECT_EQ(chain.back().to.y, outer ? p.leftSeam.to.y : p.leftSeam.from.y);
    for (size_t i = 1; i < chain.size(); ++i) {
      EXPECT_EQ(chain[i].from.x, chain[i - 1].to.x);
      EXPECT_EQ(chain[i].from.y, chain[i - 1].to.y);
    }
    for (const eccentric::EdgeElement& e : chain) {
      if (e.line) continue;
      // The ends a CAM program computes from centre, radius and angles.
      const eccentric::Point start = OnArc(e, e.startAngle), end = OnArc(e, e.endAngle);
      // Angles are kept counterclockwise whichever way the chain runs. An arc walked clockwise
      // from 1.8 to 1.6 rad has startAngle 1.6 and endAngle 1.8, so its start angle belongs to
      // `to` and the ends must be swapped before comparing.
      const eccentric::Point first = e.clockwise ? e.to : e.from;
      const eccentric::Point last = e.clockwise ? e.from : e.to;
      EXPECT_LT(Dist(start, first), 1e-6) << (outer ? "outer" : "inner");
      EXPECT_LT(Dist(end, last), 1e-6) << (outer ? "outer" : "inner");
      // Holds across the cut at pi as well: an arc from 3.0 to 3.3 rad has to keep 3.3, not the
      // equal direction -2.98, or the sampling below would run the long way round.
      EXPECT_GT(e.endAngle, e.startAngle);
      // Every point of the arc lies near the exact edge: its distance to the
      // foot point found from the generator at the same angle about the apex.
      for (int s = 0; s <= 8; ++s) {
        const double angle = e.startAngle + (e.endAngle - e.startAngle) * s / 8.0;
        const eccentric::Point q = OnArc(e, angle);
        // Moves the sample into the cone's own frame, where the apex is the origin. The middle
        // generator points along +y there.
        const long double qx = q.x, qy = static_cast<long double>(q.y) - p.apex.y;
        // First guess for the curve parameter. The arctangent gives the angle from the middle
        // generator, positive to the left; adding half of Theta counts it from the right seam
        // instead, so that seam gives 0 and the left one Theta. InversePsi turns this pattern
        // angle into the parameter that Edge and Tangent take.
        long double t = cone.InversePsi(std::atan2(-qx, qy) + cone.Theta() / 2.0L);
        for (int i = 0; i < 8; ++i) {
          const eccentric::Cone::Local c = cone.Edge(outer, t), d = cone.Tangent(outer, t);
          // Projects the remaining error onto the tangent and moves the parameter by that share,
          // which brings the point to the foot of the perpendicular. Inside this loop `c` is the
          // edge point and hides the test case of the same name.
          t -= ((c.x - qx) * d.x + (c.y - qy) * d.y) / (d.x * d.x + d.y * d.y);
        }
        // Evaluated anew, since the point computed in the last pass belongs to the parameter
        // before its final correction.
        const eccentric::Cone::Local c = cone.Edge(outer, t);
        EXPECT_LT(static_cast<double>(std::hypot(c.x - qx, c.y - qy)), eccentric::kEdgeTolerance);
      }
    }
  }
}

// Compares station i with station n - i, its mirror image in x = 0. The count must be even for the
// last check: with 36 intervals, station 18 is the generator opposite the seam and has to lie on
// the axis.
TEST_P(Eccentric, SymmetricAboutTheGeneratorOppositeTheSeam) {
  const eccentric::Developed p = Develop(GetParam(), 36);
  // The number of intervals, one less than the number of stations, since the seam's generator
  // appears at both ends of the pattern.
  const size_t n = p.stations.size() - 1;
  const double scale = std::max(1.0, p.height);
  for (size_t i = 0; i <= n; ++i) {
    const eccentric::Station& a = p.stations[i];
    const eccentric::Station& b = p.stations[n - i];
    EXPECT_NEAR(a.outer.x, -b.outer.x, 1e-9 * scale);
    EXPECT_NEAR(a.outer.y, b.outer.y, 1e-9 * scale);
    EXPECT_NEAR(a.inner.x, -b.inner.x, 1e-9 * scale);
    EXPECT_NEAR(a.inner.y, b.inner.y, 1e-9 * scale);
    EXPECT_NEAR(a.trueLength, b.trueLength, 1e-9 * scale);
  }
  EXPECT_NEAR(p.stations[n / 2].outer.x, 0.0, 1e-9 * scale);
}

// Rebuilds each generator in space from the two end circles, without using the cone class, and
// compares its length with the table and with the flat pattern. Afterwards it checks that the
// blank is neither too small nor larger than the chains need.
TEST_P(Eccentric, StationsAgreeWithTheSolidAndLieInTheBlank) {
  const Case c = GetParam();
  const calc::Calculation g = Compute(c.s, c.dv, c.dn, c.h);
  const double e = c.offset < 0 ? eccentric::FlatOffset(c.dn, c.dv) : c.offset;
  const int n = 24;
  const eccentric::Developed p = Develop(c, n);
  ASSERT_EQ(p.stations.size(), static_cast<size_t>(n) + 1);
  const double r1 = g.DnNeitr / 2, r2 = g.DvNeitr / 2;
  // Polar angle of the seam. For the case offset_100 the neutral radii differ by 100 mm: at angle
  // 0 the ends are 100 - 100 = 0 apart sideways and the generator is 300 mm, the shortest; at pi
  // they are 200 apart and it is about 360.6 mm.
  const double phi0 = c.seam == Seam::Short ? 0.0 : M_PI;
  double lowest = 1e300, highest = -1e300, widest = 0;
  for (int i = 0; i <= n; ++i) {
    const eccentric::Station& s = p.stations[static_cast<size_t>(i)];
    // Counted from the seam, not from the polar axis, so the first station reads 0 and the last
    // 360 for either seam.
    EXPECT_DOUBLE_EQ(s.angleDeg, 360.0 * i / n);
    // The true length is the distance in space between the two end points
    // at the same polar angle.
    const double phi = phi0 + 2 * M_PI * i / n;
    // The small circle's centre is shifted by `e` along x, and both end points are taken at the
    // same angle about their own centres.
    const double dx = e + r2 * std::cos(phi) - r1 * std::cos(phi);
    const double dy = r2 * std::sin(phi) - r1 * std::sin(phi);
    EXPECT_NEAR(s.trueLength, std::sqrt(dx * dx + dy * dy + g.H * g.H), 1e-9 * s.trueLength);
    // The generator's pattern length equals its true length.
    EXPECT_NEAR(Dist(s.outer, s.inner), s.trueLength, 1e-9 * s.trueLength);
    if (i < n) {
      const eccentric::Station& next = p.stations[static_cast<size_t>(i) + 1];
      EXPECT_DOUBLE_EQ(s.chordOuter, Dist(s.outer, next.outer));
      EXPECT_DOUBLE_EQ(s.chordInner, Dist(s.inner, next.inner));
    } else {
      // A chord runs to the next station, so the last station has none and holds zero.
      EXPECT_EQ(s.chordOuter, 0.0);
    }
    for (const eccentric::Point q : {s.outer, s.inner}) {
      EXPECT_LE(std::fabs(q.x), p.width / 2 + 1e-9);
      EXPECT_GE(q.y, -1e-9);
      EXPECT_LE(q.y, p.height + 1e-9);
    }
  }
  // The blank touches the chains on all four sides (the chains are within
  // 0.01 mm of the edges).
  for (const auto* chain : {&p.outer, &p.inner})
    for (const eccentric::EdgeElement& el : *chain) {
      // A straight element has its extremes at its ends, so two points do. An arc can bulge past
      // its ends and is sampled; the highest sample can fall short by r(1 - cos(a/128)), about
      // 0.008 mm for a radius of 1000 mm and an arc of 0.5 rad, which is still within the 0.01
      // allowed below.
      const int parts = el.line ? 1 : 64;
      for (int s = 0; s <= parts; ++s) {
        const eccentric::Point q =
            el.line ? (s == 0 ? el.from : el.to)
                    : OnArc(el, el.startAngle + (el.endAngle - el.startAngle) * s / parts);
        lowest = std::min(lowest, q.y);
        highest = std::max(highest, q.y);
        widest = std::max(widest, std::fabs(q.x));
      }
    }
  // The bounds inside the loop above would also hold for an oversized blank. These three show that
  // the chains reach its edges.
  EXPECT_NEAR(lowest, 0.0, 0.01);
  EXPECT_NEAR(highest, p.height, 0.01);
  EXPECT_NEAR(widest, p.width / 2, 0.01);
}

TEST_P(Eccentric, BendLinesLieOnGeneratorsAtEqualPatternAngles) {
  const int k = 7;
  const eccentric::Developed p = Develop(GetParam(), 24, k);
  ASSERT_EQ(p.bendLines.size(), static_cast<size_t>(k));
  // Seven lines make eight equal sectors, with no line on a seam.
  const double step = p.patternAngle / (k + 1);
  double previousPhi = 0;
  for (int j = 0; j < k; ++j) {
    const eccentric::BendLine& b = p.bendLines[static_cast<size_t>(j)];
    // Collinear with the apex, at the angle j+1 steps from the right seam.
    const double innerAngle = std::atan2(b.line.from.y - p.apex.y, b.line.from.x);
    const double outerAngle = std::atan2(b.line.to.y - p.apex.y, b.line.to.x);
    EXPECT_NEAR(innerAngle, outerAngle, 1e-9);
    const double seamAngle = std::atan2(p.rightSeam.to.y - p.apex.y, p.rightSeam.to.x);
    const double turned = outerAngle - seamAngle;
    // The difference of two arctangents drops below zero when the line lies beyond the cut at pi:
    // -3.0 less 0.2 is -3.2, which stands for a turn of 3.083 rad. This matters for patterns wider
    // than a half circle.
    EXPECT_NEAR(turned < 0 ? turned + 2 * M_PI : turned, step * (j + 1), 1e-9);
    // Equal steps in the pattern are not equal steps around an eccentric cone, so only the order
    // is checked here. Starting from 0 also keeps the first line off the seam.
    EXPECT_GT(b.aroundDeg, previousPhi);
    previousPhi = b.aroundDeg;
    EXPECT_GT(b.foldDeg, 0.0);
    EXPECT_LT(b.foldDeg, 180.0);
  }
}

// Each case's `name` becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Eccentric, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same options serve both developments and only the offset changes between them, so the spread
// of fold angles found in the second comes from the offset alone.
TEST(EccentricFolds, EqualOnAConcentricConeAndUnequalOffAxis) {
  const calc::Calculation g = Compute(0.5, 200, 400, 300);
  eccentric::Options o;
  o.bendLines = 11;
  const eccentric::Developed concentric = eccentric::Develop(g, o);
  for (const eccentric::BendLine& b : concentric.bendLines)
    EXPECT_NEAR(b.foldDeg, concentric.bendLines.front().foldDeg, 1e-9);
  // Off axis the facets meet at different angles.
  o.offset = 100;
  const eccentric::Developed offset = eccentric::Develop(g, o);
  double least = 360, most = 0;
  for (const eccentric::BendLine& b : offset.bendLines) {
    least = std::min(least, b.foldDeg);
    most = std::max(most, b.foldDeg);
  }
  EXPECT_GT(most - least, 1.0);
  // Symmetric about the generator opposite the seam.
  for (size_t j = 0; j < offset.bendLines.size(); ++j)
    EXPECT_NEAR(offset.bendLines[j].foldDeg,
                offset.bendLines[offset.bendLines.size() - 1 - j].foldDeg, 1e-9);
}

// ---- pieces and sheets ---------------------------------------------------

class EccentricPieces : public testing::TestWithParam<Case> {};

// Develops the pattern whole, then in 2, 3 and 5 pieces, and compares each piece with the matching
// part of the exact cone. Pieces are turned and moved when laid out, so only lengths and angles
// about a piece's own apex can be compared, not coordinates.
TEST_P(EccentricPieces, CutAtEqualAnglesIntoRigidCopiesSideBySide) {
  const Case c = GetParam();
  const calc::Calculation g = Compute(c.s, c.dv, c.dn, c.h);
  eccentric::Options o;
  o.offset = c.offset < 0 ? eccentric::FlatOffset(c.dn, c.dv) : c.offset;
  o.seam = c.seam;
  o.bendLines = 2;
  o.gap = 15;
  const eccentric::Developed whole = eccentric::Develop(g, o);
  // With one piece the list holds the whole pattern, so readers of `pieces` need no special case
  // for it.
  ASSERT_EQ(whole.pieces.size(), 1u);
  EXPECT_EQ(whole.pieces[0].outer.size(), whole.outer.size());
  EXPECT_EQ(whole.pieces[0].blank.right, whole.width / 2);
  const eccentric::Cone cone(g, o.offset, o.seam);
  for (const int n : {2, 3, 5}) {
    o.pieces = n;
    const eccentric::Developed p = eccentric::Develop(g, o);
    ASSERT_EQ(p.pieces.size(), static_cast<size_t>(n));
    EXPECT_LT(std::fabs(p.checks.closureOuter), 0.01);
    EXPECT_LT(std::fabs(p.checks.closureInner), 0.01);
    EXPECT_LE(p.checks.chainDeviation, eccentric::kEdgeTolerance);
    // The option counts bend lines per piece, while the pattern's own list gathers those of all
    // pieces: 2 lines in 5 pieces give 10.
    EXPECT_EQ(p.bendLines.size(), static_cast<size_t>(2 * n));
    // The first piece is centred on x = 0 and the others follow to its right, so only this one has
    // a symmetric blank.
    EXPECT_NEAR(p.pieces[0].blank.left, -p.pieces[0].blank.right, 1e-9 * p.height);
    for (int k = 0; k < n; ++k) {
      const eccentric::Piece& piece = p.pieces[static_cast<size_t>(k)];
      const double scale = std::max(1.0, p.height);
      // Angle of the piece about its apex: Theta / N.
      const auto angle = [&](eccentric::Point q) {
        return std::atan2(q.y - piece.apex.y, q.x - piece.apex.x);
      };
      double turned = angle(piece.leftCut.to) - angle(piece.rightCut.to);
      if (turned < 0) turned += 2 * M_PI;
      EXPECT_NEAR(turned, p.patternAngle / n, 1e-9);
      // A rigid copy of the whole pattern's part: the same distances.
      const long double t0 = cone.InversePsi(cone.Theta() * k / n);
      // Cuts fall at equal pattern angles, which InversePsi turns into unequal parameters around
      // the cone.
      const long double t1 = cone.InversePsi(cone.Theta() * (k + 1) / n);
      const auto wholeOuter = [&](long double t) {
        const eccentric::Cone::Local q = cone.Edge(true, t);
        return eccentric::Point{static_cast<double>(q.x), static_cast<double>(q.y)};
      };
      // At the two seams the exact parameters 0 and 2 pi are used instead of the values found by
      // inversion, which may carry a rounding error.
      EXPECT_NEAR(Dist(piece.rightCut.to, piece.leftCut.to),
                  Dist(wholeOuter(k == 0 ? 0 : t0), wholeOuter(k + 1 == n ? 2 * M_PI : t1)),
                  1e-8 * scale);
      // L1 is the distance from the apex to the large edge and K the ratio of the small end to the
      // large one, so the part of the generator between the edges is (1 - K) of L1.
      EXPECT_NEAR(Dist(piece.rightCut.from, piece.rightCut.to),
                  (1 - static_cast<double>(cone.K())) * static_cast<double>(cone.L1(t0)),
                  1e-8 * scale);
      // Closed chains from cut to cut.
      for (const bool outer : {true, false}) {
        const auto& chain = outer ? piece.outer : piece.inner;
        const eccentric::Segment& r = piece.rightCut;
        const eccentric::Segment& l = piece.leftCut;
        EXPECT_EQ(chain.front().from.x, outer ? r.to.x : r.from.x);
        EXPECT_EQ(chain.back().to.y, outer ? l.to.y : l.from.y);
        for (size_t i = 1; i < chain.size(); ++i) EXPECT_EQ(chain[i].from.x, chain[i - 1].to.x);
      }
      // Inside its blank, touching it on all four sides; blanks `gap` apart.
      double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
      for (const auto* chain : {&piece.outer, &piece.inner})
        for (const eccentric::EdgeElement& e : *chain)
          for (int s = 0; s <= 32; ++s) {
            const eccentric::Point q =
                e.line ? (s == 0 ? e.from : e.to)
                       : OnArc(e, e.startAngle + (e.endAngle - e.startAngle) * s / 32);
            left = std::min(left, q.x), right = std::max(right, q.x);
            bottom = std::min(bottom, q.y), top = std::max(top, q.y);
          }
      EXPECT_NEAR(left, piece.blank.left, 0.01);
      EXPECT_NEAR(right, piece.blank.right, 0.01);
      EXPECT_NEAR(bottom, 0.0, 0.01);
      EXPECT_NEAR(top, piece.blank.top, 0.01);
      // The first piece has no neighbour on its left. The 15 is the gap set in the options above.
      if (k > 0) {
        EXPECT_NEAR(piece.blank.left - p.pieces[static_cast<size_t>(k) - 1].blank.right, 15.0,
                    1e-9 * scale);
      }
      ASSERT_EQ(piece.bendLines.size(), 2u);
      EXPECT_EQ(piece.label, std::to_string(k + 1) + "/" + std::to_string(n));
      for (const eccentric::BendLine& b : piece.bendLines) {
        // Strictly inside the piece's angle, along a generator.
        double at = angle(b.line.to) - angle(piece.rightCut.to);
        // Wrapped like `turned`, so that both angles count counterclockwise from the right cut.
        if (at < 0) at += 2 * M_PI;
        EXPECT_GT(at, 1e-6);
        EXPECT_LT(at, turned - 1e-6);
        EXPECT_NEAR(angle(b.line.from), angle(b.line.to), 1e-9);
      }
    }
  }
}

// Cases are picked by position, so a case inserted or moved in kCases silently changes which ones
// run here. New cases are best added at the end.
INSTANTIATE_TEST_SUITE_P(Cases, EccentricPieces,
                         testing::Values(kCases[0], kCases[1], kCases[4], kCases[6], kCases[8]),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the sheet fit with a plain search rule written out here: the piece count it returns
// must fit, and one piece fewer must not.
TEST(EccentricSheet, LeastPiecesThatFitAndTheSheetsTheyTake) {
  const calc::Calculation g = Compute(4, 3000, 4000, 1500);
  eccentric::Options o;
  o.offset = eccentric::FlatOffset(4000, 3000);
  // Pieces of an eccentric cone differ in size, so each blank has to fit, either as drawn or
  // turned by 90 degrees.
  const auto fits = [&](int n, double w, double h) {
    for (const eccentric::BlankSize& b : Blanks(g, o.offset, o.seam, n))
      if (!((b.width <= w && b.height <= h) || (b.height <= w && b.width <= h))) return false;
    return true;
  };
  for (const auto& [w, h] : {std::pair{1250.0, 2500.0}, {1500.0, 3000.0}, {2000.0, 6000.0}}) {
    // One course, no margin: the least pieces whose blanks fit.
    const eccentric::SheetFit fit = eccentric::FitSheet(g, o, {w, h}, {}, 0, 1);
    ASSERT_TRUE(fit.fits) << w << "x" << h;
    EXPECT_EQ(fit.courses, 1);
    EXPECT_TRUE(fits(fit.pieces, w, h));
    // A single piece has no smaller split to try.
    if (fit.pieces > 1) {
      EXPECT_FALSE(fits(fit.pieces - 1, w, h));
    }
    std::cout << w << "x" << h << ": " << fit.pieces << " pieces, " << fit.perSheet
              << " on a sheet at most, " << fit.sheets << " sheets, utilisation "
              << fit.utilisation << '\n';
    ASSERT_EQ(fit.placements.size(), static_cast<size_t>(fit.pieces));
    // `perSheet` is the most pieces on any one sheet, so the product may exceed the piece count
    // when some sheet is less full.
    EXPECT_GE(fit.perSheet * fit.sheets, fit.pieces);
    EXPECT_GT(fit.utilisation, 0.0);
    EXPECT_LE(fit.utilisation, 1.0);
  }
  const eccentric::SheetFit none = eccentric::FitSheet(g, o, {100, 100});
  EXPECT_FALSE(none.fits);
  EXPECT_NE(Said(none.refused).find("100x100"), std::string::npos) << Said(none.refused);
}

// A sheet that takes no split is refused without developing any, on the
// ground that every part's blank holds its middle generator upright (the
// shortest generator's share of its course) and a chord of its small edge
// across (at least 2 r sin(angle / 2) for the smallest apex distance r of
// that edge and the piece's angle); that ground is checked here for splits
// of every kind.
TEST(EccentricSheet, NoBlankIsSmallerThanTheBoundOfTheQuickRefusal) {
  struct Case {
    double s, dv, dn, h, offset;
    Seam seam;
  };
  const Case cases[] = {{2, 300, 500, 400, 100, Seam::Short},
                        {2, 300, 500, 400, 100, Seam::Long},
                        {3, 100, 1200, 150, 550, Seam::Long},
                        {1, 50, 500, 20, 5000, Seam::Short}};
  for (const Case& c : cases) {
    const calc::Calculation g = Compute(c.s, c.dv, c.dn, c.h);
    eccentric::Options o;
    o.offset = c.offset;
    o.seam = c.seam;
    const eccentric::Cone cone(g, c.offset, c.seam);
    // The shortest generator lies either at the seam or opposite it, depending on the seam chosen,
    // so both parameters, 0 and pi, are tried.
    const long double l1 = std::min(cone.L1(0), cone.L1(M_PIl));
    const long double r = cone.K() * l1, generator = (1 - cone.K()) * l1;
    for (const int courses : {1, 3}) {
      for (const int n : {1, 2, 3, 7, 64}) {
        // The half angle is capped at a right angle because the sine falls again beyond it. For
        // one piece of 4 rad the half angle is 2 and its sine 0.909, although such a piece already
        // spans the full 2r across.
        const long double across = 2 * r * std::sin(std::min(cone.Theta() / (2 * n), M_PIl / 2));
        for (int i = 0; i < courses; ++i) {
          // Every course is a reducer of its own, with its own diameters and its share of the
          // height and offset, and is split into n pieces separately.
          const calc::Calculation course = eccentric::CourseCalculation(g, i, courses);
          for (const eccentric::BlankSize& b : Blanks(course, eccentric::CourseOffset(c.offset, courses),
                                                          o.seam, n)) {
            SCOPED_TRACE(std::to_string(c.dn) + " e " + std::to_string(c.offset) + ", course " +
                         std::to_string(i + 1) + "/" + std::to_string(courses) + ", " +
                         std::to_string(n) + " pieces");
            // Courses divide the generator equally, so each has to hold 1/courses of it. The
            // factor just below 1 only absorbs rounding.
            EXPECT_GE(b.height, generator / courses * (1 - 1e-12));
            EXPECT_GE(b.width, across * (1 - 1e-12));
          }
        }
      }
    }
    // Just under the finest split's bound: refused, naming the sheet.
    const double side = static_cast<double>(
        std::min(generator / pattern::kMaxCourses,
                 2 * r * std::sin(std::min(cone.Theta() / (2 * pattern::kMaxPieces), M_PIl / 2))) *
        0.99);
    const eccentric::SheetFit none = eccentric::FitSheet(g, o, {side, side}, {}, 0);
    EXPECT_FALSE(none.fits);
    EXPECT_NE(Said(none.refused).find("даже при 16 курсах и 64 частях"), std::string::npos)
        << Said(none.refused);
  }
}

TEST(EccentricSheet, AreaWithoutOffsetIsTheAnnularSector) {
  const calc::Calculation g = Compute(0.5, 200, 400, 300);
  const eccentric::Developed p = eccentric::Develop(g, {});
  // Half the radius squared times the full angle 2·Fi leaves Fi alone. Here the neutral radii are
  // 199.75 and 99.75 mm and the slant about 316.23 mm, which gives about 297541 mm², the same as
  // pi times the sum of the radii times the slant.
  EXPECT_NEAR(p.area, (g.Rk * g.Rk - g.Rkm * g.Rkm) * g.Fi, 1e-9 * p.area);
  // Off axis the area grows with the slanted generators, as a solid's
  // surface: here checked against the sum of the facets of a fine polyhedron.
  eccentric::Options o;
  o.offset = 100;
  const eccentric::Developed q = eccentric::Develop(g, o);
  const eccentric::Cone cone(g, 100, Seam::Short);
  const eccentric::Cone::Space apex = cone.Apex();
  const int m = 20000;
  long double facets = 0;
  for (int i = 0; i < m; ++i) {
    const eccentric::Cone::Space a = cone.LargeEnd(2 * M_PIl * i / m);
    const eccentric::Cone::Space b = cone.LargeEnd(2 * M_PIl * (i + 1) / m);
    const long double ux = a.x - apex.x, uy = a.y - apex.y, uz = a.z - apex.z;
    const long double vx = b.x - apex.x, vy = b.y - apex.y, vz = b.z - apex.z;
    const long double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    // Half the length of the cross product is the area of the triangle from the apex to two
    // neighbouring points of the large end.
    facets += std::sqrt(cx * cx + cy * cy + cz * cz) / 2;
  }
  const long double k = cone.K();
  // The triangles cover the cone up to its apex. The part cut off by the small end is similar with
  // ratio K, so its area is K² of the whole and 1 - K² remains. The flat facets fall slightly
  // short of the curved surface, by well under the tolerance allowed.
  EXPECT_NEAR(q.area, static_cast<double>(facets * (1 - k * k)), 1e-6 * q.area);
}

// ---- bad values ---------------------------------------------------------

TEST(EccentricLimits, RefusesValuesOutOfRangeNamingTheRange) {
  const calc::Calculation g = Compute(0.5, 200, 400, 300);
  struct Bad {
    eccentric::Options options;
    const char* says;
  };
  // The values fill eccentric::Options by position: offset, seam, stations, bend lines, pieces,
  // gap. Reordering its members would shift them. NAN needs its own row because it compares false
  // with both ends of a range, so a check written as "below or above" would let it through.
  const Bad bad[] = {
      {{-0.001, Seam::Short, 24, 0}, "от 0 до 10·Dn = 4000.00 мм"},
      {{4000.001, Seam::Short, 24, 0}, "от 0 до 10·Dn = 4000.00 мм"},
      {{NAN, Seam::Short, 24, 0}, "от 0 до 10·Dn = 4000.00 мм"},
      {{INFINITY, Seam::Short, 24, 0}, "от 0 до 10·Dn = 4000.00 мм"},
      {{10, Seam::Short, 1, 0}, "от 2 до 3600"},
      {{10, Seam::Short, 3601, 0}, "от 2 до 3600"},
      {{10, Seam::Short, 24, 361}, "линий гиба должно быть от 0 до 360"},
      {{10, Seam::Short, 24, -1}, "линий гиба должно быть от 0 до 360"},
      {{10, Seam::Short, 24, 0, 0}, "частей должно быть от 1 до 64"},
      {{10, Seam::Short, 24, 0, 65}, "частей должно быть от 1 до 64"},
      {{10, Seam::Short, 24, 0, 2, -1}, "зазор между заготовками должен быть конечной"},
  };
  for (const Bad& b : bad) {
    try {
      eccentric::Develop(g, b.options);
      // Reached only if nothing was thrown. Another type of exception isn't caught here and fails
      // the test as well.
      ADD_FAILURE() << "accepted " << b.says;
    } catch (const eccentric::EccentricError& e) {
      EXPECT_NE(Said(e).find(b.says), std::string::npos) << Said(e);
    }
  }
  // The limit itself is allowed.
  eccentric::Options edge;
  // Ten times Dn = 400 is 4000, so the range includes its end.
  edge.offset = 4000;
  EXPECT_NO_THROW(eccentric::Develop(g, edge));
}

// The flattest reducer and the largest drawing are developed within
// 0.01 mm; just beyond either, the case is refused at once, naming the limit.
TEST(EccentricLimits, FlattestAndLargestAreDevelopedAndBeyondRefused) {
  struct Edge {
    const char* name;
    double s, dv, dn, inside, beyond;  // heights, mm
    const char* says;
  };
  // The flattest: 1/1000 of (2999 - 99) / 2 = 1.45 mm. The tallest: this
  // steep cone's blank is 1.24 mm taller than the reducer.
  const Edge edges[] = {
      {"flattest", 1, 100, 3000, 1.450001, 1.449999,
       "не меньше 1/1000 разности радиусов торцов по нейтральному слою: не меньше 1.4500 мм"},
      {"tallest", 1, 300, 500, 99998, 99999.5,
       "Заготовка 1567.65 x 100000.74 мм больше наибольшей, которую строят чертежи: 100000.00 мм "
       "(100 м)"},
  };
  // Each row is tried just inside and just outside its limit. For the tallest, 99998 + 1.24 =
  // 99999.24 mm still fits into 100000, while 99999.5 + 1.24 = 100000.74 doesn't, and that is the
  // height the message has to name.
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.name);
    eccentric::Options o;
    o.offset = eccentric::FlatOffset(e.dn, e.dv);
    const eccentric::Developed p = eccentric::Develop(Compute(e.s, e.dv, e.dn, e.inside), o);
    EXPECT_LE(p.checks.chainDeviation, eccentric::kEdgeTolerance);
    EXPECT_LE(std::max(p.width, p.height), pattern::kMaxDrawingSize);
    try {
      eccentric::Develop(Compute(e.s, e.dv, e.dn, e.beyond), o);
      ADD_FAILURE() << "developed beyond the limit";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(Said(error).find(e.says), std::string::npos) << Said(error);
    }
  }
}

TEST(EccentricLimits, RefusesAnObliqueCylinder) {
  calc::Calculation g = Compute(0.5, 200, 400, 300);
  // Set after Compute, so that the ends become equal while the other fields still describe the
  // cone. With equal ends the generators run parallel and meet in no apex, and the development has
  // no centre to turn about.
  g.DvNeitr = g.DnNeitr;
  eccentric::Options o;
  o.offset = 50;
  try {
    eccentric::Develop(g, o);
    ADD_FAILURE() << "an oblique cylinder was developed";
  } catch (const eccentric::EccentricError& e) {
    EXPECT_NE(Said(e).find("наклонный цилиндр"), std::string::npos) << Said(e);
  }
}

// ---- the independent model ----------------------------------------------

// Random reducers, flat ones, large offsets and steep and low cones, both
// seams: the station table against the Python model (mpmath quadrature at 40
// digits, and a triangulation of the surface unfolded strip by strip).
TEST(EccentricCrossCheck, StationsAgreeWithAnIndependentModel) {
  // The fixed seed gives the same cases on every run with the same standard library. Each case
  // takes its draws in sequence, so an added or moved draw changes all the later cases.
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  struct Drawn {
    double s, dv, dn, h, e;
    Seam seam;
    int stations;
  };
  std::vector<Drawn> drawn = {
      {2, 300, 500, 400, eccentric::FlatOffset(500, 300), Seam::Short, 24},
      {2, 300, 500, 5, eccentric::FlatOffset(500, 300), Seam::Long, 12},
      {1, 100, 300, 200, 3000, Seam::Short, 24},
      {1, 100, 110, 5000, 20, Seam::Long, 16},
  };
  for (int i = 0; i < 8; ++i) {
    const double s = 0.5 + 4.5 * unit(random);
    const double dv = 2.2 * s + 1000 * unit(random);
    const double dn = dv + 2 * s + 1500 * unit(random);
    // Squaring the draw favours low cones: a draw of 0.5 adds 500 mm rather than 1000. The lower
    // bounds tied to the thickness keep the diameters and the height clear of degenerate shapes.
    const double h = 2 * s + 2000 * std::pow(unit(random), 2);
    // Every third case is flat on one side. The others reach up to 2·Dn, well inside the permitted
    // 10·Dn, and squaring favours the small offsets.
    const double e =
        i % 3 == 0 ? eccentric::FlatOffset(dn, dv) : 2 * dn * std::pow(unit(random), 2);
    drawn.push_back({s, dv, dn, h, e, i % 2 ? Seam::Long : Seam::Short, 8 + 4 * (i % 4)});
  }
  nlohmann::json cases = nlohmann::json::array();
  for (const Drawn& d : drawn) {
    const calc::Calculation g = Compute(d.s, d.dv, d.dn, d.h);
    eccentric::Options o;
    o.offset = d.e;
    o.seam = d.seam;
    o.stations = d.stations;
    const eccentric::Developed p = eccentric::Develop(g, o);
    nlohmann::json stations = nlohmann::json::array();
    for (const eccentric::Station& s : p.stations)
      stations.push_back({{"outer", {s.outer.x, s.outer.y}},
                          {"inner", {s.inner.x, s.inner.y}},
                          {"true_length", s.trueLength}});
    // The neutral-layer diameters are passed on, not the input ones, so the model checks the
    // development alone and not the step from Dn and Dv to the neutral layer.
    cases.push_back({{"DnNeitr", g.DnNeitr},
                     {"DvNeitr", g.DvNeitr},
                     {"H", g.H},
                     {"offset", d.e},
                     {"seam", d.seam == Seam::Short ? "short" : "long"},
                     {"theta_deg", p.patternAngleDeg},
                     {"apex_y", p.apex.y},
                     {"width", p.width},
                     {"height", p.height},
                     {"stations", stations}});
  }
  const script_test::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "cases.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the checker opens it.
  std::ofstream(file) << cases.dump();
  // The interpreter and the checkers' folder come from macros that the build has to define. Paths
  // are quoted because the command is put together as one string.
  const auto [status, output] = reader_checks::RunCommand(
      std::string(KVO_SYSTEM_PYTHON) + " " +
      reader_checks::Quote(std::filesystem::path(KVO_ECCENTRIC_CHECKERS) / "cross_check.py") + " " +
      reader_checks::Quote(file) + " 0.001");
  EXPECT_EQ(status, 0) << output;
  std::cout << output;
}

}  // namespace
