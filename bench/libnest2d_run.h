#pragma once
// Debian's libnest2d called directly, as a shop would try it: outlines
// already flattened to polygons, its no-fit-polygon placer with first-fit
// selection, the quarter and half turns, bottom-left alignment. Kept in a
// file of its own: its headers take most of the benchmark's compile time.

#include <vector>

namespace bench {

struct PolygonPoint {
  double x = 0;
  double y = 0;
};
// A closed polygon, counterclockwise, mm, the last point not repeated.
using Polygon = std::vector<PolygonPoint>;

struct Libnest2dResult {
  int bins = 0;
  // Its placements checked with Clipper: pairs of parts on one bin closer
  // than the gap (less 0.01 mm), and parts reaching out of their bin.
  int tooClose = 0;
  int outside = 0;
};

// The parts nested on bins of `width` x `height` mm, `gap` mm between any
// two.
Libnest2dResult Libnest2dNest(const std::vector<Polygon>& parts, double width, double height,
                              double gap);

}  // namespace bench
