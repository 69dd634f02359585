// The exact area of an outline, and the polygon the placer keeps apart:
// it must contain the true outline and stay within 0.05 mm of it.
#include "nest/flatten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "outlines.h"

namespace nest {
namespace {

using test::Sector;

struct SectorCase {
  double inner, outer, degrees;
};

// Small and large radii, narrow and nearly closed sectors.
const SectorCase kSectors[] = {
    {200, 400, 340}, {5000, 6000, 10}, {280, 560, 90}, {1333, 2230, 22.3}, {20, 6000, 170}};

TEST(OutlineArea, AnnularSectorsMatchTheirClosedForm) {
  for (const SectorCase& c : kSectors) {
    const long double exact = c.degrees / 360.0L * std::numbers::pi_v<long double> *
                              (c.outer * 1.0L * c.outer - c.inner * 1.0L * c.inner);
    const pattern::Outline outline = Sector(c.inner, c.outer, c.degrees, {123.5, -77});
    EXPECT_NEAR(static_cast<double>(OutlineArea(outline) / exact), 1.0, 1e-12)
        << c.inner << "/" << c.outer;
    // The same outline walked the other way round encloses it negatively.
    pattern::Outline reversed;
    for (auto e = outline.rbegin(); e != outline.rend(); ++e)
      reversed.push_back(pattern::Reversed(*e));
    EXPECT_NEAR(static_cast<double>(OutlineArea(reversed) / exact), -1.0, 1e-12);
  }
}

TEST(OutlineArea, PolygonWithANotch) {
  // 400 x 200 less a triangle 40 wide, 30 deep cut into the bottom edge.
  const pattern::Outline notched =
      test::Polygon({{0, 0}, {100, 0}, {120, 30}, {140, 0}, {400, 0}, {400, 200}, {0, 200}});
  EXPECT_DOUBLE_EQ(static_cast<double>(OutlineArea(notched)), 400.0 * 200 - 40.0 * 30 / 2);
}

TEST(OutlineArea, RefusesAnOpenOutline) {
  pattern::Outline open = test::Rectangle(100, 50);
  open[2].to.x += 0.5;
  EXPECT_THROW(OutlineArea(open), std::invalid_argument);
  EXPECT_THROW(OutlineArea({}), std::invalid_argument);
}

std::vector<pattern::Point> Points(const detail::Ring& ring) {
  std::vector<pattern::Point> points;
  for (const detail::Pt& p : ring) points.push_back({double(p.x), double(p.y)});
  return points;
}

double DistanceToRing(const pattern::Point& p, const std::vector<pattern::Point>& ring) {
  return test::Distance(p, test::Polygon(ring));
}

TEST(Flatten, ContainsTheTrueOutlineAndStaysWithinTheTolerance) {
  for (const SectorCase& c : kSectors) {
    for (bool reversed : {false, true}) {
      pattern::Outline outline = Sector(c.inner, c.outer, c.degrees);
      if (reversed) {  // a clockwise outline: its arcs swap convex and concave
        pattern::Outline back;
        for (auto e = outline.rbegin(); e != outline.rend(); ++e)
          back.push_back(pattern::Reversed(*e));
        outline = back;
      }
      const std::vector<pattern::Point> ring = Points(detail::Flatten(outline));
      double worstOutside = 0, worstFar = 0;
      for (const pattern::Point& p : test::Samples(outline, 0.5)) {
        if (!test::Inside(p, ring)) worstOutside = std::max(worstOutside, DistanceToRing(p, ring));
      }
      // The polygon's corners and the middles of its edges are where it
      // stands furthest off the arcs.
      for (size_t i = 0; i < ring.size(); ++i) {
        const pattern::Point &a = ring[i], &b = ring[(i + 1) % ring.size()];
        for (double t : {0.0, 0.25, 0.5, 0.75})
          worstFar = std::max(
              worstFar, test::Distance({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, outline));
      }
      EXPECT_LT(worstOutside, 1e-9) << c.inner << "/" << c.outer << " reversed " << reversed;
      EXPECT_LT(worstFar, 0.05) << c.inner << "/" << c.outer << " reversed " << reversed;
      EXPECT_GT(worstFar, 0.01) << "as coarse as the tolerance allows, not finer";
    }
  }
}

}  // namespace
}  // namespace nest
