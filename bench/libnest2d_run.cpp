#include "libnest2d_run.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// The backends as Debian's build of the library would set them; without a
// threading backend its loops over the placed items do nothing at all.
#define LIBNEST2D_GEOMETRIES_clipper
#define LIBNEST2D_OPTIMIZER_nlopt
#define LIBNEST2D_THREADING_std
#include <libnest2d/libnest2d.hpp>

namespace bench {

namespace {

// Clipper works in integers: micrometres.
constexpr double kScale = 1000.0;

ClipperLib::cInt Scaled(double mm) {
  return static_cast<ClipperLib::cInt>(std::llround(mm * kScale));
}

// libnest2d's Clipper backend takes its contours clockwise and closed (the
// first point repeated at the end). It lays the first part of each bin as
// given, without turning it: a part that fits the bin only turned a
// quarter is handed over turned (its other turns are tried as usual).
libnest2d::Item ItemOf(const Polygon& polygon, double width, double height) {
  double x0 = polygon.front().x, x1 = x0, y0 = polygon.front().y, y1 = y0;
  for (const PolygonPoint& p : polygon) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const bool turn = (x1 - x0 > width || y1 - y0 > height) && y1 - y0 <= width && x1 - x0 <= height;
  ClipperLib::Path path;
  for (auto p = polygon.rbegin(); p != polygon.rend(); ++p)
    path.emplace_back(turn ? Scaled(-p->y) : Scaled(p->x), turn ? Scaled(p->x) : Scaled(p->y));
  path.push_back(path.front());
  return libnest2d::Item(path);
}

// The shape grown by `by` (Clipper units), as Clipper's paths.
ClipperLib::Paths Grown(const libnest2d::Item& item, double by) {
  ClipperLib::ClipperOffset offset;
  offset.AddPath(item.transformedShape().Contour, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
  ClipperLib::Paths grown;
  offset.Execute(grown, by);
  return grown;
}

double Area(const ClipperLib::Paths& paths) {
  double area = 0;
  for (const ClipperLib::Path& p : paths) area += ClipperLib::Area(p);
  return std::abs(area);
}

// Pairs on one bin whose shapes grown by half the gap (less 0.005 mm)
// overlap, and shapes not inside their bin.
void Check(const std::vector<libnest2d::Item>& items, double width, double height, double gap,
           Libnest2dResult& result) {
  const double half = std::max(0.0, gap / 2 - 0.005) * kScale;
  std::vector<ClipperLib::Paths> grown;
  for (const libnest2d::Item& item : items) {
    grown.push_back(Grown(item, half));
    const auto box = item.boundingBox();
    if (box.minCorner().X < -1 || box.minCorner().Y < -1 || box.maxCorner().X > Scaled(width) + 1 ||
        box.maxCorner().Y > Scaled(height) + 1)
      ++result.outside;
  }
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j) {
      if (items[i].binId() != items[j].binId()) continue;
      ClipperLib::Clipper clipper;
      clipper.AddPaths(grown[i], ClipperLib::ptSubject, true);
      clipper.AddPaths(grown[j], ClipperLib::ptClip, true);
      ClipperLib::Paths both;
      clipper.Execute(ClipperLib::ctIntersection, both, ClipperLib::pftNonZero,
                      ClipperLib::pftNonZero);
      if (Area(both) > kScale * kScale * 1e-4) ++result.tooClose;
    }
}

}  // namespace

Libnest2dResult Libnest2dNest(const std::vector<Polygon>& parts, double width, double height,
                              double gap) {
  std::vector<libnest2d::Item> items;
  items.reserve(parts.size());
  for (const Polygon& p : parts) items.push_back(ItemOf(p, width, height));
  // libnest2d keeps every part half the gap inside its bin: the bin is
  // grown by that half at each edge.
  const libnest2d::Box bin({Scaled(-gap / 2), Scaled(-gap / 2)},
                           {Scaled(width + gap / 2), Scaled(height + gap / 2)});
  libnest2d::NestConfig<libnest2d::NfpPlacer, libnest2d::FirstFitSelection> config;
  config.placer_config.rotations = {0.0, libnest2d::Pi / 2, libnest2d::Pi, 3 * libnest2d::Pi / 2};
  config.placer_config.alignment = libnest2d::NfpPlacer::Config::Alignment::BOTTOM_LEFT;
  config.placer_config.starting_point = libnest2d::NfpPlacer::Config::Alignment::BOTTOM_LEFT;
  // `distance` inflates every item by half the gap for the search.
  Libnest2dResult result;
  result.bins = static_cast<int>(libnest2d::nest(items, bin, Scaled(gap), config));
  for (const libnest2d::Item& item : items)
    if (item.binId() < 0 || item.binId() >= result.bins)
      throw std::runtime_error("libnest2d left a part on no bin");
  Check(items, width, height, gap, result);
  return result;
}

}  // namespace bench
