// Which vertices of a polygon a sliding ray may start from: a ray that
// starts into the polygon's own inside is left out by the placer, so
// leaving out one that starts outside would let a part slide through
// another. Checked against a point just along the ray, inside or not.
#include "nest/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace nest::detail {
namespace {

// Whether p lies inside the ring by more than `clear` from its boundary.
bool WellInside(const Ring& ring, const Pt& p, calc::Extended clear) {
  bool inside = false;
  for (size_t i = 0, n = ring.size(); i < n; ++i) {
    const Pt &a = ring[i], &b = ring[(i + 1) % n];
    const Pt ab{b.x - a.x, b.y - a.y};
    const calc::Extended t = std::clamp(
        ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0L, 1.0L);
    if (std::hypot(a.x + t * ab.x - p.x, a.y + t * ab.y - p.y) < clear) return false;
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ab.x / ab.y) inside = !inside;
  }
  return inside;
}

TEST(StartsInside, MatchesAPointJustAlongTheRay) {
  const struct {
    std::string name;
    Ring ring;
  } cases[] = {
      // A reflex corner at (40, 40), a straight vertex at (100, 20).
      {"L", {{0, 0}, {100, 0}, {100, 20}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}},
      {"slanted triangle", {{0, 0}, {90, 30}, {20, 80}}},
      // A notch whose sides slope both ways, and a spike-thin tooth.
      {"notched", {{0, 0}, {30, 0}, {45, 25}, {60, 0}, {100, 0}, {100, 50}, {0, 50}}},
      {"tooth", {{0, 0}, {100, 0}, {100, 30}, {54, 30}, {52, 90}, {50, 30}, {0, 30}}},
  };
  const Pt directions[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.6L, 0.8L}};
  for (const auto& c : cases) {
    for (bool clockwise : {false, true}) {
      Ring ring = c.ring;
      if (clockwise) std::reverse(ring.begin(), ring.end());
      for (size_t i = 0; i < ring.size(); ++i) {
        for (const Pt& d : directions) {
          const Pt ahead{ring[i].x + 1e-3L * d.x, ring[i].y + 1e-3L * d.y};
          EXPECT_EQ(StartsInside(ring, i, d, !clockwise), WellInside(ring, ahead, 1e-6L))
              << c.name << (clockwise ? " clockwise" : "") << " vertex " << i << " toward "
              << static_cast<double>(d.x) << ", " << static_cast<double>(d.y);
        }
      }
    }
  }
}

}  // namespace
}  // namespace nest::detail
