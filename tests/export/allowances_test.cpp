// The weld gap and the edge allowances of the drawing, against models built
// here: for the concentric reducer the circles about the apex and the lines
// at half the gap from it; for the eccentric one the exact drawing of the
// same case, whose edge every point of an edge as cut must lie the
// allowance beyond along the ray from the apex.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "eccentric/eccentric.h"
#include "plan/eccentric_part.h"
#include "export/case_export.h"
#include "pattern/drawing.h"

namespace {

using pattern::Edge;
using pattern::Element;
using pattern::Point;

calc::Development Calculated(const calc::FieldTexts& texts) {
  const calc::CalculateResult result = calc::Calculate(texts);
  return std::get<calc::Development>(result);
}

plan::PlannedPattern Plan(const calc::Development& d, int pieces, pattern::Allowances a,
                              bool flat = false) {
  plan::PatternRequest request;
  request.options.pieces = pieces;
  request.allowances = a;
  if (flat)
    request.eccentric = plan::EccentricRequest{true, 0, "", pattern::Seam::Short, 24, ""};
  return plan::PlanPattern(d, request);
}

// Points along an element, its ends included.
std::vector<Point> Along(const Element& e, int steps) {
  std::vector<Point> points;
  for (int i = 0; i <= steps; ++i) {
    const long double f = static_cast<long double>(i) / steps;
    if (e.line) {
      points.push_back({static_cast<double>(e.from.x + f * (e.to.x - e.from.x)),
                        static_cast<double>(e.from.y + f * (e.to.y - e.from.y))});
    } else {
      const long double a = e.startAngle + f * (e.endAngle - e.startAngle);
      points.push_back({static_cast<double>(e.centre.x + e.radius * std::cos(a)),
                        static_cast<double>(e.centre.y + e.radius * std::sin(a))});
    }
  }
  return points;
}

// Distance of p from the infinite line through a segment.
long double FromLine(Point p, Point a, Point b) {
  const long double dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / std::hypot(dx, dy);
}

long double Distance(Point p, Point q) { return std::hypot<long double>(p.x - q.x, p.y - q.y); }

void ExpectClosed(const pattern::Outline& o) {
  for (size_t i = 0; i < o.size(); ++i) {
    const Point a = o[i].to, b = o[(i + 1) % o.size()].from;
    EXPECT_LT(Distance(a, b), 1e-9) << "gap after element " << i;
  }
}

// Concentric: every edge arc about the piece's apex with Rk + large and
// Rkm - small; both cuts at half the gap from the apex, parallel to the
// exact cuts (radial at the piece's half angle); the axis on the part.
TEST(Allowances, ConcentricArcsAndCutsAboutTheApex) {
  struct Case {
    calc::FieldTexts texts;
    int pieces;
    pattern::Allowances a;
  };
  const calc::FieldTexts under180{"0.5", "200", "400", "300"};
  // 353 degrees: a line at half the gap from the apex meets each edge on
  // the far side too.
  const calc::FieldTexts over180{"1", "100", "1000", "100"};
  for (const Case& c : {Case{under180, 1, {0, 20, 10}}, Case{under180, 3, {4, 20, 10}},
                        Case{under180, 2, {6, 0, 0}}, Case{under180, 5, {1, 1000, 300}},
                        Case{over180, 1, {4, 0, 0}}, Case{over180, 1, {50, 30, 20}}}) {
    SCOPED_TRACE(c.texts.dn + ": " + std::to_string(c.pieces) + " pieces, gap " +
                 std::to_string(c.a.weldGap));
    const calc::Development d = Calculated(c.texts);
    const calc::Calculation& v = d.values;
    const plan::PlannedPattern plan = Plan(d, c.pieces, c.a);
    ASSERT_EQ(plan.status, plan::PlannedPattern::Status::Built) << plan.message;
    const long double phi = static_cast<long double>(v.Fi) / c.pieces;
    for (const pattern::DrawnPiece& piece : plan.drawing.pieces) {
      ExpectClosed(piece.outline);
      Point apex{};
      for (const Element& e : piece.outline)
        if (!e.line) apex = e.centre;
      std::vector<const Element*> cuts;
      for (const Element& e : piece.outline) {
        if (e.line) {
          cuts.push_back(&e);
          continue;
        }
        EXPECT_EQ(e.centre.x, apex.x);
        EXPECT_EQ(e.centre.y, apex.y);
        const long double r = e.edge == Edge::Large ? v.Rk + c.a.large : v.Rkm - c.a.small;
        EXPECT_NEAR(e.radius, r, 1e-9 * r);
      }
      ASSERT_EQ(cuts.size(), 2u);
      for (size_t k = 0; k < 2; ++k) {
        const Element& cut = *cuts[k];
        EXPECT_NEAR(FromLine(apex, cut.from, cut.to), c.a.weldGap / 2, 1e-9);
        // Parallel to the exact cut: the radius at -phi (right) or +phi
        // (left) from the vertical.
        const long double angle = k == 0 ? -phi : phi;
        const long double ux = -std::sin(angle), uy = std::cos(angle);
        const long double dx = cut.to.x - cut.from.x, dy = cut.to.y - cut.from.y;
        EXPECT_NEAR((dx * uy - dy * ux) / std::hypot(dx, dy), 0, 1e-12);
        for (const Point p : {cut.from, cut.to}) {
          const long double r = Distance(p, apex);
          const long double large = v.Rk + c.a.large, small = v.Rkm - c.a.small;
          EXPECT_LT(std::min(std::fabs(r - large), std::fabs(r - small)), 1e-9 * large);
        }
      }
      EXPECT_NEAR(piece.axis.from.y - apex.y, v.Rkm - c.a.small, 1e-9 * v.Rk);
      EXPECT_NEAR(piece.axis.to.y - apex.y, v.Rk + c.a.large, 1e-9 * v.Rk);
    }
  }
}

// Eccentric, flat on one side: along the ray from the apex through any point
// of an edge as cut, the exact edge lies the allowance nearer (large) or
// further (small), within the 0.01 mm of the arcs; the cuts lie half the gap
// from the apex; the outline stays closed.
TEST(Allowances, EccentricEdgesLieTheAllowanceAlongTheGenerators) {
  const calc::Development d = Calculated({"2", "300", "500", "400"});
  const pattern::Allowances a{3, 15, 5};
  for (const int pieces : {1, 2}) {
    SCOPED_TRACE(std::to_string(pieces) + " pieces");
    const plan::PlannedPattern exact = Plan(d, pieces, {}, true);
    const plan::PlannedPattern cut = Plan(d, pieces, a, true);
    ASSERT_EQ(cut.status, plan::PlannedPattern::Status::Built) << cut.message;
    ASSERT_TRUE(plan::EccentricPatternOf(exact) && plan::EccentricPatternOf(cut));
    for (size_t k = 0; k < cut.drawing.pieces.size(); ++k) {
      const pattern::DrawnPiece& piece = cut.drawing.pieces[k];
      const Point apex = plan::EccentricPatternOf(cut)->pieces[k].apex;
      const Point exactApex = plan::EccentricPatternOf(exact)->pieces[k].apex;
      ExpectClosed(piece.outline);
      // The exact edges as (angle about the apex, distance) samples.
      for (const Edge edge : {Edge::Large, Edge::Small}) {
        std::vector<std::pair<long double, long double>> polar;
        for (const Element& e : exact.drawing.pieces[k].outline)
          if (e.edge == edge)
            for (const Point p : Along(e, 200))
              polar.push_back({std::atan2<long double>(p.y - exactApex.y, p.x - exactApex.x),
                               Distance(p, exactApex)});
        std::sort(polar.begin(), polar.end());
        const long double allowance = edge == Edge::Large ? a.large : -a.small;
        long double worst = 0;
        int checked = 0;
        for (const Element& e : piece.outline) {
          if (e.edge != edge) continue;
          for (const Point p : Along(e, 8)) {
            const long double angle = std::atan2<long double>(p.y - apex.y, p.x - apex.x);
            const auto upper = std::lower_bound(polar.begin(), polar.end(),
                                                std::pair<long double, long double>{angle, 0});
            if (upper == polar.begin() || upper == polar.end()) continue;  // beyond the exact cut
            const auto lower = upper - 1;
            const long double f = (angle - lower->first) / (upper->first - lower->first);
            const long double exactDistance = lower->second + f * (upper->second - lower->second);
            worst = std::max(worst, std::fabs(Distance(p, apex) - exactDistance - allowance));
            ++checked;
          }
        }
        EXPECT_GT(checked, 20);
        EXPECT_LT(worst, 0.01) << (edge == Edge::Large ? "large" : "small");
      }
      int cuts = 0;
      for (const Element& e : piece.outline)
        if (e.edge == Edge::Cut) {
          EXPECT_NEAR(FromLine(apex, e.from, e.to), a.weldGap / 2, 1e-6);
          ++cuts;
        }
      EXPECT_EQ(cuts, 2);
      // The axis runs from edge to edge on the part.
      EXPECT_GT(piece.axis.to.y - piece.axis.from.y, 0);
    }
    // The stations and checks are those of the exact development.
    EXPECT_EQ(plan::EccentricPatternOf(cut)->stations.size(), plan::EccentricPatternOf(exact)->stations.size());
    for (size_t i = 0; i < plan::EccentricPatternOf(cut)->stations.size(); ++i) {
      const eccentric::Station& s = plan::EccentricPatternOf(cut)->stations[i];
      const eccentric::Station& e = plan::EccentricPatternOf(exact)->stations[i];
      EXPECT_EQ(s.trueLength, e.trueLength);
      EXPECT_EQ(s.outer.x, e.outer.x);
      EXPECT_EQ(s.outer.y, e.outer.y);
      EXPECT_EQ(s.inner.x, e.inner.x);
      EXPECT_EQ(s.inner.y, e.inner.y);
    }
    EXPECT_LT(std::fabs(plan::EccentricPatternOf(cut)->checks.closureOuter), 0.01);
  }
}

// Match marks: on the concentric reducer at the quarter points of the whole
// sweep, on the eccentric one on the station generators at 90, 180 and 270
// degrees; none on a joint. Ticks run 10 mm into the part along the
// generator from both edges; a notch is a V whose sides meet the edge 3 mm
// apart and whose tip lies 3 mm into the part on the generator.
TEST(Marks, TicksAndNotchesOnTheQuarterGenerators) {
  struct Case {
    const char* name;
    calc::FieldTexts texts;
    bool flat;
    int pieces;
    int marks;  // expected over all pieces
  };
  const Case cases[] = {{"concentric", {"0.5", "200", "400", "300"}, false, 1, 3},
                        {"concentric, 180 on the joint", {"0.5", "200", "400", "300"}, false, 2, 2},
                        {"concentric, all on joints", {"0.5", "200", "400", "300"}, false, 4, 0},
                        {"eccentric", {"2", "300", "500", "400"}, true, 1, 3},
                        {"eccentric, 3 pieces", {"2", "300", "500", "400"}, true, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const calc::Development d = Calculated(c.texts);
    const plan::PlannedPattern plain = Plan(d, c.pieces, {}, c.flat);
    pattern::Allowances ticks, notches;
    ticks.marks = pattern::Marks::Ticks;
    notches.marks = pattern::Marks::Notches;
    const plan::PlannedPattern ticked = Plan(d, c.pieces, ticks, c.flat);
    const plan::PlannedPattern notched = Plan(d, c.pieces, notches, c.flat);
    ASSERT_EQ(notched.status, plan::PlannedPattern::Status::Built) << notched.message;
    // Where the marks belong, computed here.
    std::vector<pattern::Segment> expected;
    if (c.flat) {
      if (c.pieces == 1)
        for (const size_t i : {6u, 12u, 18u}) {  // 24 stations: 90, 180, 270 degrees
          const eccentric::Station& s = plan::EccentricPatternOf(plain)->stations[i];
          expected.push_back({s.inner, s.outer});
        }
    } else {
      const calc::Calculation& v = d.values;
      for (const pattern::DrawnPiece& piece : plain.drawing.pieces) {
        const Element& large = piece.outline[1];
        for (const double turn : {0.25, 0.5, 0.75}) {
          const long double inPiece = turn * c.pieces - piece.index;
          if (inPiece <= 1e-9 || inPiece >= 1 - 1e-9) continue;
          const long double a = large.startAngle + inPiece * 2 * v.Fi / c.pieces;
          const auto at = [&](long double r) {
            return Point{static_cast<double>(large.centre.x + r * std::cos(a)),
                         static_cast<double>(large.centre.y + r * std::sin(a))};
          };
          expected.push_back({at(v.Rkm), at(v.Rk)});
        }
      }
    }
    size_t count = 0;
    for (size_t k = 0; k < ticked.drawing.pieces.size(); ++k) {
      const pattern::DrawnPiece& t = ticked.drawing.pieces[k];
      const pattern::DrawnPiece& n = notched.drawing.pieces[k];
      ASSERT_EQ(t.markLines.size(), 2 * t.markGenerators.size());
      count += t.markGenerators.size();
      ExpectClosed(n.outline);
      for (size_t m = 0; m < t.markGenerators.size(); ++m) {
        const pattern::Segment& g = t.markGenerators[m];
        if (!expected.empty()) {
          bool found = false;
          for (const pattern::Segment& e : expected)
            found = found || (Distance(e.from, g.from) < 1e-6 && Distance(e.to, g.to) < 1e-6);
          EXPECT_TRUE(found) << g.from.x << "," << g.from.y;
        }
        const long double length = Distance(g.from, g.to);
        const long double ux = (g.to.x - g.from.x) / length, uy = (g.to.y - g.from.y) / length;
        // Ticks: from each edge point 10 mm along the generator into the part.
        for (const pattern::Segment& tick : {t.markLines[2 * m], t.markLines[2 * m + 1]}) {
          EXPECT_NEAR(Distance(tick.from, tick.to), 10, 1e-9);
          EXPECT_LT(FromLine(tick.to, g.from, g.to), 1e-9);
          EXPECT_LT(std::min(Distance(tick.from, g.from), Distance(tick.from, g.to)), 1e-12);
        }
        // Notches: a tip 3 mm in from each end, with sides meeting the edge
        // 3 mm apart.
        for (const bool small : {true, false}) {
          const Point end = small ? g.from : g.to;
          const long double sign = small ? 1 : -1;
          const Point tip{static_cast<double>(end.x + sign * 3 * ux),
                          static_cast<double>(end.y + sign * 3 * uy)};
          bool found = false;
          for (size_t i = 0; i + 1 < n.outline.size(); ++i) {
            const Element& in = n.outline[i];
            const Element& out = n.outline[i + 1];
            if (!in.line || !out.line || Distance(in.to, tip) > 0.011) continue;
            found = true;
            // The sides meet the edge half the width either side of the
            // mark's point (a chord of 1.5 mm of edge: 1.5 mm to 1e-5).
            EXPECT_NEAR(Distance(in.from, end), 1.5, 0.011);
            EXPECT_NEAR(Distance(out.to, end), 1.5, 0.011);
          }
          EXPECT_TRUE(found) << (small ? "small" : "large") << " edge notch";
        }
      }
    }
    EXPECT_EQ(count, static_cast<size_t>(c.marks));
    // Pieces carry only their own marks: a template must print each one.
    if (c.pieces > 1) {
      EXPECT_FALSE(ticked.drawing.equalPieces);
    }
    if (!expected.empty()) {
      EXPECT_EQ(expected.size(), count);
    }
  }
}

// The trim lines: for each edge with an allowance the exact edge, the
// concentric one an arc about the apex at Rk or Rkm, ending where the cuts
// as drawn are (moved by a weld gap) and with a lap on the strip's line;
// none for an edge without an allowance.
TEST(TrimLines, ExactEdgesEndOnTheCutsAsDrawn) {
  struct Case {
    int pieces;
    pattern::Allowances a;
    bool flat;
  };
  const auto with = [](double large, double small, double weldGap, double lap) {
    pattern::Allowances a;
    a.large = large;
    a.small = small;
    a.weldGap = weldGap;
    a.lap = lap;
    return a;
  };
  const calc::Development d = Calculated({"6", "600", "1200", "800"});
  const calc::Calculation& v = d.values;
  for (const Case& c : {Case{1, with(20, 10, 0, 0), false}, Case{3, with(20, 10, 6, 0), false},
                        Case{3, with(20, 0, 0, 15), false}, Case{3, with(0, 10, 6, 0), true},
                        Case{2, with(20, 10, 0, 15), true}}) {
    SCOPED_TRACE(std::to_string(c.pieces) + " pieces, allowances " + std::to_string(c.a.large) +
                 "/" + std::to_string(c.a.small) + ", gap " + std::to_string(c.a.weldGap) +
                 ", lap " + std::to_string(c.a.lap) + (c.flat ? ", flat" : ""));
    const plan::PlannedPattern plan = Plan(d, c.pieces, c.a, c.flat);
    ASSERT_EQ(plan.status, plan::PlannedPattern::Status::Built) << plan.message;
    for (const pattern::DrawnPiece& piece : plan.drawing.pieces) {
      const size_t edges = (c.a.large > 0 ? 1 : 0) + (c.a.small > 0 ? 1 : 0);
      ASSERT_EQ(piece.trimLines.size(), edges);
      // The outline: the right cut, the large edge, the left cut (or the
      // strip's line), the small edge.
      std::vector<const Element*> cuts;
      for (const Element& e : piece.outline)
        if (e.edge == Edge::Cut) cuts.push_back(&e);
      ASSERT_EQ(cuts.size(), 2u);
      for (const pattern::Outline& trim : piece.trimLines) {
        ASSERT_FALSE(trim.empty());
        const Edge edge = trim.front().edge;
        EXPECT_LT(FromLine(trim.front().from, cuts[0]->from, cuts[0]->to), 1e-6);
        EXPECT_LT(FromLine(trim.back().to, cuts[1]->from, cuts[1]->to), 1e-6);
        for (size_t i = 0; i + 1 < trim.size(); ++i)
          EXPECT_LT(Distance(trim[i].to, trim[i + 1].from), 1e-9);
        for (const Element& e : trim) {
          EXPECT_EQ(e.edge, edge);
          if (c.flat || e.line) continue;
          EXPECT_EQ(e.centre.x, piece.apex.x);
          EXPECT_EQ(e.centre.y, piece.apex.y);
          EXPECT_NEAR(e.radius, edge == Edge::Large ? v.Rk : v.Rkm, 1e-9 * v.Rk);
        }
      }
    }
  }
}

// What leaves no material, or reaches past the apex, is refused naming the
// numbers.
TEST(Allowances, RefusedWhenNothingIsLeft) {
  const calc::Development d = Calculated({"0.5", "200", "400", "300"});
  struct Bad {
    int pieces;
    pattern::Allowances a;
    bool flat;
    const char* says;
  };
  const Bad bad[] = {
      {1, {0, 0, 315.44}, false, "Припуск малой кромки 315.44 мм не меньше радиуса Rkm = 315.44 мм"},
      {64, {50, 0, 0}, false, "Зазор под сварку 50 мм не оставляет материала: он шире части 1/64"},
      {1, {0, 0, 400}, true, "Припуск малой кромки 400 мм доходит до вершины конуса"},
      {64, {50, 0, 0}, true, "Зазор под сварку 50 мм не оставляет материала"},
  };
  for (const Bad& b : bad) {
    const plan::PlannedPattern plan = Plan(d, b.pieces, b.a, b.flat);
    EXPECT_EQ(plan.status, plan::PlannedPattern::Status::Failed) << b.says;
    EXPECT_NE(plan.message.find(b.says), std::string::npos) << plan.message;
    EXPECT_TRUE(plan.drawing.pieces.empty());
  }
}

}  // namespace

namespace {

bool Holds(const pattern::Rect& r, Point p) {
  constexpr double tolerance = 1e-9;
  return p.x >= r.left - tolerance && p.x <= r.right + tolerance && p.y >= r.bottom - tolerance &&
         p.y <= r.top + tolerance;
}

// The blanks hold their outlines, the first one's bottom middle is the
// origin, and neighbouring blanks lie the gap apart.
void ExpectLaidOut(const pattern::Drawing& d) {
  const pattern::Rect& first = d.pieces.front().blank;
  EXPECT_NEAR(first.left + first.right, 0, 1e-9);
  EXPECT_NEAR(first.bottom, 0, 1e-9);
  for (size_t k = 0; k < d.pieces.size(); ++k) {
    const pattern::DrawnPiece& piece = d.pieces[k];
    for (const Element& e : piece.outline)
      for (const Point p : Along(e, 64)) EXPECT_TRUE(Holds(piece.blank, p)) << p.x << "," << p.y;
    if (k > 0) {
      EXPECT_NEAR(piece.blank.left - d.pieces[k - 1].blank.right, d.gap, 1e-9);
    }
  }
}

// The strip of the lap: the cut element that follows the large edge.
const Element& Strip(const pattern::DrawnPiece& piece) {
  size_t i = 1;
  while (piece.outline[i].edge != Edge::Cut) ++i;
  return piece.outline[i];
}

// The lap on the concentric reducer, against the circles about the apex:
// the strip's corners lie where a line at the lap from the left cut (and so
// from the apex) meets the arcs continued, at asin(lap / R) beyond the cut;
// the blank is the box of the right cut, those corners and the arcs'
// extreme points, computed here.
TEST(Lap, ConcentricStripOnTheArcsContinued) {
  struct Case {
    calc::FieldTexts texts;
    int pieces;
    pattern::Allowances a;
  };
  const calc::FieldTexts under180{"0.5", "200", "400", "300"};
  const calc::FieldTexts over180{"0.5", "390", "400", "3"};  // 309 degrees
  const auto lap = [](double mm, double large = 0, double small = 0) {
    pattern::Allowances a;
    a.lap = mm;
    a.large = large;
    a.small = small;
    return a;
  };
  for (const Case& c : {Case{under180, 1, lap(15)}, Case{under180, 3, lap(15, 20, 10)},
                        Case{under180, 8, lap(100)}, Case{over180, 1, lap(50)},
                        Case{over180, 2, lap(100, 5, 5)}}) {
    SCOPED_TRACE(c.texts.dn + "/" + c.texts.dv + ": " + std::to_string(c.pieces) + " pieces, lap " +
                 std::to_string(c.a.lap));
    const calc::Development d = Calculated(c.texts);
    const calc::Calculation& v = d.values;
    const plan::PlannedPattern plan = Plan(d, c.pieces, c.a);
    ASSERT_EQ(plan.status, plan::PlannedPattern::Status::Built) << plan.message;
    const long double phi = static_cast<long double>(v.Fi) / c.pieces;
    const long double R = v.Rk + c.a.large, r = v.Rkm - c.a.small;
    const long double quarter = M_PIl / 2;
    for (const pattern::DrawnPiece& piece : plan.drawing.pieces) {
      ExpectClosed(piece.outline);
      const Point apex = piece.outline[1].centre;
      EXPECT_EQ(apex.x, piece.apex.x);
      EXPECT_EQ(apex.y, piece.apex.y);
      const auto at = [&](long double radius, long double angle) {
        return Point{static_cast<double>(apex.x + radius * std::cos(angle)),
                     static_cast<double>(apex.y + radius * std::sin(angle))};
      };
      const long double left = quarter + phi, right = quarter - phi;
      const long double endR = left + std::asin(c.a.lap / R), endr = left + std::asin(c.a.lap / r);
      const Element& strip = Strip(piece);
      EXPECT_LT(Distance(strip.from, at(R, endR)), 1e-9 * R);
      EXPECT_LT(Distance(strip.to, at(r, endr)), 1e-9 * R);
      EXPECT_NEAR(FromLine(apex, strip.from, strip.to), c.a.lap, 1e-9 * R);
      // The exact cut stays drawn, on the marks' layer.
      ASSERT_EQ(piece.markLines.size(), 1u);
      EXPECT_LT(Distance(piece.markLines[0].from, at(R, left)), 1e-9 * R);
      EXPECT_LT(Distance(piece.markLines[0].to, at(r, left)), 1e-9 * R);
      // The box, from the model.
      std::vector<Point> extremes = {at(R, right), at(r, right), at(R, endR), at(r, endr)};
      for (const auto& [radius, end] : {std::pair{R, endR}, {r, endr}})
        for (int q = -1; q <= 3; ++q)
          if (q * quarter >= right && q * quarter <= end) extremes.push_back(at(radius, q * quarter));
      long double x0 = extremes[0].x, x1 = x0, y0 = extremes[0].y, y1 = y0;
      for (const Point p : extremes) {
        x0 = std::min<long double>(x0, p.x);
        x1 = std::max<long double>(x1, p.x);
        y0 = std::min<long double>(y0, p.y);
        y1 = std::max<long double>(y1, p.y);
      }
      EXPECT_NEAR(piece.blank.right - piece.blank.left, x1 - x0, 1e-9 * R);
      EXPECT_NEAR(piece.blank.top - piece.blank.bottom, y1 - y0, 1e-9 * R);
    }
    ExpectLaidOut(plan.drawing);
    if (c.pieces == 1) {
      const pattern::Rect& b = plan.drawing.pieces.front().blank;
      EXPECT_EQ(plan.drawing.width, b.right - b.left);
      EXPECT_EQ(plan.drawing.height, b.top - b.bottom);
    }
  }
}

// The lap on the eccentric reducer: the strip lies the lap from the piece's
// apex, parallel to the exact cut, which passes through the apex and stays
// drawn; its ends lie on the edges' last elements continued; the rest of
// the outline is the one without a lap, moved with its blank.
TEST(Lap, EccentricStripOnTheEdgesContinued) {
  const calc::Development d = Calculated({"2", "300", "500", "400"});
  pattern::Allowances a;
  a.lap = 20;
  a.large = 15;
  for (const int pieces : {1, 3}) {
    SCOPED_TRACE(std::to_string(pieces) + " pieces");
    pattern::Allowances without = a;
    without.lap = 0;
    const plan::PlannedPattern plain = Plan(d, pieces, without, true);
    const plan::PlannedPattern plan = Plan(d, pieces, a, true);
    ASSERT_EQ(plan.status, plan::PlannedPattern::Status::Built) << plan.message;
    ASSERT_EQ(plan.drawing.pieces.size(), static_cast<size_t>(pieces));
    for (size_t k = 0; k < plan.drawing.pieces.size(); ++k) {
      const pattern::DrawnPiece& piece = plan.drawing.pieces[k];
      const pattern::DrawnPiece& before = plain.drawing.pieces[k];
      ExpectClosed(piece.outline);
      ASSERT_EQ(piece.outline.size(), before.outline.size());
      const Element& strip = Strip(piece);
      EXPECT_NEAR(FromLine(piece.apex, strip.from, strip.to), a.lap, 1e-6);
      ASSERT_EQ(piece.markLines.size(), 1u);
      const pattern::Segment& seam = piece.markLines[0];
      EXPECT_LT(FromLine(piece.apex, seam.from, seam.to), 1e-6);
      const long double sx = seam.to.x - seam.from.x, sy = seam.to.y - seam.from.y;
      const long double tx = strip.to.x - strip.from.x, ty = strip.to.y - strip.from.y;
      EXPECT_NEAR((sx * ty - sy * tx) / std::hypot(sx, sy) / std::hypot(tx, ty), 0, 1e-12);
      // Outside the piece: the strip lies on the other side of the seam from
      // the apex's right cut.
      EXPECT_GT(FromLine(piece.outline[0].to, strip.from, strip.to),
                FromLine(piece.outline[0].to, seam.from, seam.to));
      // Its ends on the circles (or lines) of the neighbouring elements.
      for (const Element* e : {&piece.outline[&strip - piece.outline.data() - 1],
                               &piece.outline[&strip - piece.outline.data() + 1]}) {
        const Point end = e == &piece.outline[&strip - piece.outline.data() - 1] ? e->to : e->from;
        if (e->line)
          EXPECT_LT(FromLine(end, e->from, e->to), 1e-6);
        else
          EXPECT_NEAR(Distance(end, e->centre), e->radius, 1e-9 * e->radius);
      }
      // The seam is the cut without the lap; the right cut is unchanged.
      const Element& cut = before.outline[&strip - piece.outline.data()];
      EXPECT_NEAR(Distance(seam.from, seam.to), Distance(cut.from, cut.to), 1e-9);
      EXPECT_NEAR(Distance(piece.outline[0].from, piece.outline[0].to),
                  Distance(before.outline[0].from, before.outline[0].to), 1e-9);
      EXPECT_GT(piece.blank.right - piece.blank.left, before.blank.right - before.blank.left);
    }
    ExpectLaidOut(plan.drawing);
  }
}

// A lap that cannot be drawn is refused naming the numbers, and so is a lap
// together with a weld gap.
TEST(Lap, RefusedWhenTheStripCannotBeDrawn) {
  struct Bad {
    calc::FieldTexts texts;
    int pieces;
    double lap;
    double weldGap;
    const char* says;
  };
  const Bad bad[] = {
      {{"0.5", "50", "400", "300"}, 1, 100, 0,
       "Нахлест 100 мм не помещается у части 1/1: малая кромка, продолженная за рез, не доходит"},
      {{"1", "100", "1000", "100"}, 1, 15, 0,
       "Нахлест 15 мм не помещается у части 1/1: с ним развертка части заходит сама на себя"},
      {{"0.5", "200", "400", "300"}, 1, 15, 2, "Зазор под сварку и нахлест - два разных шва"},
  };
  for (const Bad& b : bad) {
    pattern::Allowances a;
    a.lap = b.lap;
    a.weldGap = b.weldGap;
    const plan::PlannedPattern plan = Plan(Calculated(b.texts), b.pieces, a);
    EXPECT_EQ(plan.status, plan::PlannedPattern::Status::Failed) << b.says;
    EXPECT_NE(plan.message.find(b.says), std::string::npos) << plan.message;
  }
  // The 353 degree development takes the strip once it is split.
  pattern::Allowances a;
  a.lap = 15;
  EXPECT_EQ(Plan(Calculated({"1", "100", "1000", "100"}), 2, a).status,
            plan::PlannedPattern::Status::Built);
}

// The sheet fit counts the strips: a sheet that takes the blank without the
// lap by a hair needs more pieces with it, and every blank chosen fits.
TEST(Lap, TheSheetFitCountsTheStrips) {
  struct Case {
    calc::FieldTexts texts;
    bool flat;
  };
  for (const Case& c : {Case{{"0.5", "200", "400", "300"}, false},
                        Case{{"2", "300", "500", "400"}, true}}) {
    const calc::Development d = Calculated(c.texts);
    plan::PatternRequest request;
    if (c.flat)
      request.eccentric = plan::EccentricRequest{true, 0, "", pattern::Seam::Short, 24, ""};
    const plan::PlannedPattern whole = plan::PlanPattern(d, request);
    ASSERT_EQ(whole.status, plan::PlannedPattern::Status::Built);
    const pattern::Rect& b = whole.drawing.pieces.front().blank;
    const pattern::Sheet sheet{b.right - b.left + 1, b.top - b.bottom + 1};
    request.sheet = sheet;
    request.sheetMargin = 0;
    const plan::PlannedPattern plain = plan::PlanPattern(d, request);
    ASSERT_EQ(plain.status, plan::PlannedPattern::Status::Built);
    EXPECT_EQ(plain.drawing.pieces.size(), 1u);
    request.allowances.lap = 15;
    const plan::PlannedPattern lapped = plan::PlanPattern(d, request);
    ASSERT_EQ(lapped.status, plan::PlannedPattern::Status::Built) << lapped.message;
    EXPECT_GT(lapped.drawing.pieces.size(), 1u);
    for (const pattern::DrawnPiece& piece : lapped.drawing.pieces) {
      const double w = piece.blank.right - piece.blank.left, h = piece.blank.top - piece.blank.bottom;
      EXPECT_TRUE((w <= sheet.width && h <= sheet.height) || (h <= sheet.width && w <= sheet.height))
          << w << " x " << h;
    }
  }
}

}  // namespace
