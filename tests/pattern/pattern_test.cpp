#include "pattern/pattern.h"
#include "pattern/outline.h"
#include "pattern/sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/geometry.h"
#include "calc/number_text.h"
#include "script/script_text.h"

namespace {

using pattern::BuildPattern;
using pattern::Development;
using pattern::Options;
using pattern::SectorPieces;
using pattern::Piece;
using pattern::Point;
using Ld = long double;

constexpr Ld kPi = 3.14159265358979323846264338327950288L;

// Random developments of both layouts, from a thin ring to a near-disc, and
// sector angles from a few degrees to almost a full circle.
std::vector<Development> RandomDevelopments(int count, unsigned seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> radius(20.0, 5000.0);
  std::uniform_real_distribution<double> ratio(0.02, 0.98);
  std::uniform_real_distribution<double> angle(0.02, 3.13);
  std::vector<Development> cases;
  for (int i = 0; i < count; ++i) {
    const double rk = radius(random);
    cases.push_back({rk, rk * ratio(random), angle(random)});
  }
  return cases;
}

Ld Tolerance(const Development& d) { return 1e-9L * d.Rk; }

struct Box {
  Ld left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
  void Add(Ld x, Ld y) {
    left = std::min(left, x), right = std::max(right, x);
    bottom = std::min(bottom, y), top = std::max(top, y);
  }
};

// The bounding box of a piece's outline: the ends of both arcs and every
// quadrant point that an arc passes.
Box OutlineBox(const Piece& piece) {
  Box box;
  for (const pattern::Arc* arc : {&piece.outer, &piece.inner}) {
    box.Add(arc->startPoint.x, arc->startPoint.y);
    box.Add(arc->endPoint.x, arc->endPoint.y);
    for (int quadrant = -4; quadrant <= 8; ++quadrant) {
      const Ld a = quadrant * (kPi / 2);
      if (a > arc->startAngle && a < arc->endAngle)
        box.Add(arc->centre.x + arc->radius * std::cos(a),
                arc->centre.y + arc->radius * std::sin(a));
    }
  }
  return box;
}

Ld Distance(Point a, Point b) { return std::hypot(Ld(a.x) - b.x, Ld(a.y) - b.y); }

Point OnArc(const pattern::Arc& arc, Ld angle) {
  return {double(arc.centre.x + arc.radius * std::cos(angle)),
          double(arc.centre.y + arc.radius * std::sin(angle))};
}

TEST(PatternProperties, PieceAnglesAddUpToTheSectorAngle) {
  for (const Development& d : RandomDevelopments(200, 1)) {
    for (int n : {1, 2, 3, 7, 64}) {
      const SectorPieces p = BuildPattern(d, {n, 0, 10.0});
      Ld sum = 0;
      for (const Piece& piece : p.items) sum += Ld(piece.outer.endAngle) - piece.outer.startAngle;
      EXPECT_NEAR(double(sum), 2.0 * d.Fi, 1e-13 * n) << "Fi " << d.Fi << " N " << n;
      EXPECT_NEAR(p.pieceAngle * n, 2.0 * d.Fi, 1e-13 * n);
      EXPECT_NEAR(p.pieceAngleDeg, p.pieceAngle * 180.0 / M_PI, 1e-10);
    }
  }
}

TEST(PatternProperties, EachPieceFillsItsBlankAndTheBlanksDoNotOverlap) {
  for (const Development& d : RandomDevelopments(200, 2)) {
    for (int n : {1, 2, 5, 64}) {
      for (double gap : {0.0, 10.0, 37.5}) {
        const SectorPieces p = BuildPattern(d, {n, 0, gap});
        ASSERT_EQ(p.items.size(), size_t(n));
        const Ld tol = Tolerance(d);
        for (const Piece& piece : p.items) {
          SCOPED_TRACE("Rk " + std::to_string(d.Rk) + " Rkm " + std::to_string(d.Rkm) + " Fi " +
                       std::to_string(d.Fi) + " N " + std::to_string(n) + " k " +
                       std::to_string(piece.index));
          const Box box = OutlineBox(piece);
          // Inside and touching on all four sides at once.
          EXPECT_NEAR(double(box.left), piece.blank.left, double(tol));
          EXPECT_NEAR(double(box.right), piece.blank.right, double(tol));
          EXPECT_NEAR(double(box.bottom), piece.blank.bottom, double(tol));
          EXPECT_NEAR(double(box.top), piece.blank.top, double(tol));
          EXPECT_NEAR(piece.blank.right - piece.blank.left, p.pieceWidth, double(tol));
          EXPECT_NEAR(piece.blank.top - piece.blank.bottom, p.pieceHeight, double(tol));
          // The blank's bottom edge is the X axis, its middle the piece's axis.
          EXPECT_EQ(piece.blank.bottom, 0.0);
          EXPECT_EQ(piece.axis.from.x, piece.outer.centre.x);
          EXPECT_NEAR((piece.blank.left + piece.blank.right) / 2, piece.outer.centre.x,
                      double(tol));
        }
        for (int k = 1; k < n; ++k) {
          const Ld between = Ld(p.items[k].blank.left) - p.items[k - 1].blank.right;
          EXPECT_GE(double(between), gap - double(Tolerance(d)));
          EXPECT_NEAR(double(between), gap, double(Tolerance(d)));
        }
        EXPECT_EQ(p.extent.left, p.items.front().blank.left);
        EXPECT_EQ(p.extent.right, p.items.back().blank.right);
      }
    }
  }
}

// What a CAM program rebuilds from centre, radius and angles must close the
// contour with the straight edges.
TEST(PatternProperties, ArcsAndEdgesFormOneClosedContour) {
  for (const Development& d : RandomDevelopments(200, 3)) {
    for (int n : {1, 4}) {
      const SectorPieces p = BuildPattern(d, {n, 0, 10.0});
      for (const Piece& piece : p.items) {
        for (const pattern::Arc* arc : {&piece.outer, &piece.inner}) {
          EXPECT_LT(arc->startAngle, arc->endAngle);
          EXPECT_LT(double(Distance(OnArc(*arc, arc->startAngle), arc->startPoint)),
                    double(Tolerance(d)));
          EXPECT_LT(double(Distance(OnArc(*arc, arc->endAngle), arc->endPoint)),
                    double(Tolerance(d)));
          EXPECT_EQ(arc->centre.x, piece.outer.centre.x);
          EXPECT_EQ(arc->centre.y, piece.outer.centre.y);
        }
        EXPECT_EQ(piece.outer.radius, d.Rk);
        EXPECT_EQ(piece.inner.radius, d.Rkm);
        EXPECT_EQ(piece.rightEdge.from.x, piece.inner.startPoint.x);
        EXPECT_EQ(piece.rightEdge.to.y, piece.outer.startPoint.y);
        EXPECT_EQ(piece.leftEdge.from.y, piece.inner.endPoint.y);
        EXPECT_EQ(piece.leftEdge.to.x, piece.outer.endPoint.x);
        EXPECT_GT(piece.rightEdge.from.x, piece.leftEdge.from.x);
      }
    }
  }
}

TEST(PatternProperties, PiecesAreTheFirstPieceShiftedRight) {
  for (const Development& d : RandomDevelopments(50, 4)) {
    const SectorPieces p = BuildPattern(d, {6, 3, 12.5});
    const Piece& first = p.items.front();
    for (const Piece& piece : p.items) {
      const Ld shift = piece.index * (Ld(p.pieceWidth) + 12.5L);
      const Ld tol = Tolerance(d);
      EXPECT_NEAR(double(piece.outer.centre.x - shift), first.outer.centre.x, double(tol));
      EXPECT_NEAR(double(piece.outer.endPoint.x - shift), first.outer.endPoint.x, double(tol));
      EXPECT_EQ(piece.outer.endPoint.y, first.outer.endPoint.y);
      EXPECT_EQ(piece.inner.startAngle, first.inner.startAngle);
      EXPECT_NEAR(double(piece.bendLines[1].to.x - shift), first.bendLines[1].to.x, double(tol));
      EXPECT_EQ(piece.label, std::to_string(piece.index + 1) + "/6");
    }
  }
}

TEST(PatternProperties, BendLinesLieStrictlyInsideTheirPieceAtEqualSteps) {
  for (const Development& d : RandomDevelopments(100, 5)) {
    for (int bends : {1, 8, 360}) {
      const SectorPieces p = BuildPattern(d, {3, bends, 10.0});
      const Ld tol = Tolerance(d);
      for (const Piece& piece : p.items) {
        ASSERT_EQ(piece.bendLines.size(), size_t(bends));
        const Point centre = piece.outer.centre;
        Ld previous = piece.outer.startAngle;
        for (int j = 1; j <= bends; ++j) {
          const pattern::Segment& line = piece.bendLines[j - 1];
          EXPECT_NEAR(double(Distance(line.from, centre)), d.Rkm, double(tol));
          EXPECT_NEAR(double(Distance(line.to, centre)), d.Rk, double(tol));
          const Ld angle = std::atan2(Ld(line.to.y) - centre.y, Ld(line.to.x) - centre.x);
          // atan2 answers in (-pi, pi]; the piece may pass pi on the left.
          const Ld unwrapped = angle < previous - kPi ? angle + 2 * kPi : angle;
          EXPECT_GT(unwrapped, previous);
          EXPECT_LT(unwrapped, Ld(piece.outer.endAngle));
          EXPECT_NEAR(double(unwrapped - piece.outer.startAngle),
                      double(j * 2 * Ld(p.halfAngle) / (bends + 1)), 1e-12);
          previous = unwrapped;
        }
      }
    }
  }
}

TEST(PatternProperties, LabelStandsOnTheAxisBetweenTheArcs) {
  for (const Development& d : RandomDevelopments(100, 6)) {
    const SectorPieces p = BuildPattern(d, {64, 0, 10.0});
    for (const Piece& piece : p.items) {
      EXPECT_EQ(piece.labelPosition.x, piece.axis.from.x);
      const Ld r = Distance(piece.labelPosition, piece.outer.centre);
      EXPECT_GT(double(r - piece.labelHeight / 2), d.Rkm);
      EXPECT_LT(double(r + piece.labelHeight / 2), d.Rk);
      EXPECT_GT(piece.labelHeight, 0.0);
    }
  }
}

// The script's lines as numbers: the point of line `number` (1-based).
struct ScriptPoints {
  std::vector<std::string> lines;
  explicit ScriptPoints(const std::string& text) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      lines.push_back(line.substr(0, line.size() - 1));
  }
  std::string Text(int number) const { return lines.at(number - 1); }
  std::pair<double, double> At(int number) const {
    const std::string& line = lines.at(number - 1);
    const size_t comma = line.find(',');
    return {std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1))};
  }
};

std::string PointText(Point p) {
  return calc::FixedText(p.x, 10, 4) + "," + calc::FixedText(p.y, 10, 4);
}

void ExpectScriptCoordinates(const Development& d) {
  calc::Calculation c;
  c.Rk = d.Rk, c.Rkm = d.Rkm, c.Fi = d.Fi;
  const ScriptPoints script(script::ScriptText(c, "0"));
  ASSERT_EQ(script.lines.size(), 58u);
  const SectorPieces p = BuildPattern(d, {});
  const Piece& piece = p.items.at(0);
  SCOPED_TRACE("Rk " + std::to_string(d.Rk) + " Rkm " + std::to_string(d.Rkm) + " Fi " +
               std::to_string(d.Fi));
  // The straight edges: lines 46/47 and 50/51, text for text.
  EXPECT_EQ(PointText(piece.rightEdge.from), script.Text(46));
  EXPECT_EQ(PointText(piece.rightEdge.to), script.Text(47));
  EXPECT_EQ(PointText(piece.leftEdge.from), script.Text(50));
  EXPECT_EQ(PointText(piece.leftEdge.to), script.Text(51));
  // The arcs' ends (first and last fit points) within 0.0001 mm.
  const auto near = [&](Point model, int line) {
    EXPECT_NEAR(model.x, script.At(line).first, 1e-4) << "line " << line;
    EXPECT_NEAR(model.y, script.At(line).second, 1e-4) << "line " << line;
  };
  near(piece.inner.startPoint, 4);
  near(piece.inner.endPoint, 20);
  near(piece.outer.startPoint, 25);
  near(piece.outer.endPoint, 41);
  // Every fit point lies on the model's arc.
  for (int i = 0; i <= 16; ++i) {
    const auto [xi, yi] = script.At(4 + i);
    EXPECT_NEAR(double(Distance({xi, yi}, piece.inner.centre)), d.Rkm, 1e-4);
    const auto [xo, yo] = script.At(25 + i);
    EXPECT_NEAR(double(Distance({xo, yo}, piece.outer.centre)), d.Rk, 1e-4);
  }
  // The zoom window is the blank with 10 mm around it.
  near({piece.blank.left - 10, piece.blank.bottom - 10}, 55);
  near({piece.blank.right + 10, piece.blank.top + 10}, 56);
}

TEST(PatternScriptFrame, OnePieceIsTheScriptsDevelopment) {
  // The window's starting case, its layout-2 variant, and random ones.
  for (const auto& [s, dv, dn, h] : std::vector<std::tuple<double, double, double, double>>{
           {0.5, 200, 400, 300}, {0.5, 200, 400, 50}, {5, 40, 80, 7}, {1, 3.6, 10, 5}}) {
    calc::Calculation in;
    in.S = s, in.Dv = dv, in.Dn = dn, in.H = h;
    const calc::Calculation c = calc::ComputeGeometry(in);
    ExpectScriptCoordinates({c.Rk, c.Rkm, c.Fi});
  }
  for (const Development& d : RandomDevelopments(300, 7)) ExpectScriptCoordinates(d);
}

// The layout test compares 2*phi with pi at extended precision. The double
// nearest pi/2 lies below pi/2, so twice it is still under pi: layout 1,
// where a test in doubles (2*Fi == M_PI) would choose layout 2.
TEST(PatternScriptFrame, LayoutIsDecidedWithPiAtExtendedPrecision) {
  const double halfPi = M_PI / 2;
  ASSERT_EQ(2 * halfPi, M_PI);
  EXPECT_EQ(BuildPattern({1000, 500, halfPi}, {}).layout, 1);
  EXPECT_EQ(BuildPattern({1000, 500, std::nextafter(halfPi, 4.0)}, {}).layout, 2);
  // phi = Fi / N: the double nearest pi cut in two is that same value.
  EXPECT_EQ(BuildPattern({1000, 500, M_PI}, {2, 0, 10}).layout, 1);
  EXPECT_EQ(BuildPattern({1000, 500, M_PI}, {1, 0, 10}).layout, 2);
  // Layout 1 puts the inner arc's ends on the X axis, layout 2 the outer's.
  const SectorPieces one = BuildPattern({1000, 500, halfPi}, {});
  EXPECT_EQ(one.items[0].inner.startPoint.y, 0.0);
  EXPECT_NEAR(one.pieceWidth, 2000.0, 1e-9);
  EXPECT_NEAR(one.pieceHeight, 1000.0, 1e-9);
  const SectorPieces two = BuildPattern({1000, 500, std::nextafter(halfPi, 4.0)}, {});
  EXPECT_NEAR(two.items[0].outer.startPoint.y, 0.0, 1e-12);
  EXPECT_EQ(two.pieceWidth, 2000.0);
  EXPECT_NEAR(two.pieceHeight, 1000.0, 1e-9);
}

TEST(PatternErrors, OptionsAndValuesOutOfRangeAreRefused) {
  const Development good{1000, 500, 1};
  const std::vector<Options> badOptions = {{0, 0, 10},  {65, 0, 10},     {-1, 0, 10},
                                           {1, -1, 10}, {1, 361, 10},    {1, 0, -0.5},
                                           {1, 0, NAN}, {1, 0, INFINITY}};
  for (const Options& o : badOptions) {
    EXPECT_THROW(BuildPattern(good, o), pattern::PatternError)
        << o.pieces << " " << o.bendLines << " " << o.gap;
  }
  const std::vector<Development> badValues = {
      {1000, 1000, 1}, {500, 1000, 1},   {1000, 0, 1},       {1000, -1, 1},  {1000, 500, 0},
      {1000, 500, -1}, {1000, 500, 3.2}, {INFINITY, 500, 1}, {1000, NAN, 1}, {1000, 500, NAN}};
  for (const Development& d : badValues) {
    EXPECT_THROW(BuildPattern(d, {}), pattern::PatternError) << d.Rk << " " << d.Rkm << " " << d.Fi;
    EXPECT_THROW(pattern::FitSheet(d, {1250, 2500}, {}), pattern::PatternError);
  }
  // The bounds themselves are allowed.
  EXPECT_NO_THROW(BuildPattern(good, {64, 360, 0}));
  EXPECT_NO_THROW(BuildPattern({1000, 500, double(kPi)}, {}));
}

}  // namespace

// The one normaliser of the outlines' angles: whole turns until the angle
// lies in [low, high); the upper end itself goes a turn down.
TEST(Outline, AnglesAreTurnedIntoTheirHalfOpenRange) {
  using calc::Extended;
  const Extended turn = pattern::kTurn;
  struct Case {
    Extended angle, low, high, expected;
  };
  const Case cases[] = {
      {0.5L, 0.0L, turn, 0.5L},
      {-0.5L, 0.0L, turn, -0.5L + turn},
      {0.5L + 3.0L * turn, 0.0L, turn, 0.5L + 3.0L * turn - turn - turn - turn},
      {turn, 0.0L, turn, 0.0L},
      {0.0L, 0.0L, turn, 0.0L},
      {1.0L, 2.0L, 2.0L + turn, 1.0L + turn},
      {-1.0e-7L, -1.0e-6L, turn, -1.0e-7L},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pattern::TurnedInto(c.angle, c.low, c.high), c.expected)
        << static_cast<double>(c.angle) << " into [" << static_cast<double>(c.low) << ", "
        << static_cast<double>(c.high) << ")";
}

namespace {

// The bend lines of all parts: up to the most one course takes, however the
// courses and pieces share them; beyond, refused with the numbers, as asked
// or as a sheet fit found them.
TEST(BendLinesInAll, UpToOneCoursesMostAndRefusedBeyond) {
  struct Split {
    int courses, pieces, bendLines;
    bool refused;
  };
  const Split splits[] = {{1, 64, 360, false}, {16, 64, 22, false}, {16, 4, 360, false},
                          {64, 1, 360, false}, {1, 1, 0, false},    {2, 64, 181, true},
                          {16, 64, 23, true},  {16, 64, 360, true}};
  for (const Split& s : splits) {
    SCOPED_TRACE(std::to_string(s.courses) + " x " + std::to_string(s.pieces) + " x " +
                 std::to_string(s.bendLines));
    for (const bool fitted : {false, true}) {
      try {
        pattern::CheckBendLinesInAll(s.courses, s.pieces, s.bendLines, fitted);
        EXPECT_FALSE(s.refused);
      } catch (const pattern::PatternError& e) {
        EXPECT_TRUE(s.refused);
        // The limit, the lines asked for and the split they come from.
        ASSERT_NE(e.refused(), nullptr);
        const long long lines = static_cast<long long>(s.courses) * s.pieces * s.bendLines;
        EXPECT_EQ(e.refused()->counts,
                  (std::vector<long long>{23040, lines, s.courses, s.pieces, s.bendLines}));
        EXPECT_EQ(e.refused()->reason,
                  fitted ? pattern::Reason::BendLinesInAllFitted : pattern::Reason::BendLinesInAll);
      }
    }
  }
}

}  // namespace
