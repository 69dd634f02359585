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

// The parts nested on bins of `width` x `height` mm (the sheet less its
// margin), `gap` mm between any two; the number of bins used.
int Libnest2dSheets(const std::vector<Polygon>& parts, double width, double height, double gap);

}  // namespace bench
