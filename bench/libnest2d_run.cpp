#include "libnest2d_run.h"

#include <cmath>

#define LIBNEST2D_GEOMETRIES_clipper
#define LIBNEST2D_OPTIMIZER_nlopt
#include <libnest2d/libnest2d.hpp>

namespace bench {

namespace {

// Clipper works in integers: micrometres.
constexpr double kScale = 1000.0;

ClipperLib::cInt Scaled(double mm) {
  return static_cast<ClipperLib::cInt>(std::llround(mm * kScale));
}

// libnest2d's Clipper backend takes its contours clockwise and closed (the
// first point repeated at the end).
libnest2d::Item ItemOf(const Polygon& polygon) {
  ClipperLib::Path path;
  for (auto p = polygon.rbegin(); p != polygon.rend(); ++p)
    path.emplace_back(Scaled(p->x), Scaled(p->y));
  path.push_back(path.front());
  return libnest2d::Item(path);
}

}  // namespace

int Libnest2dSheets(const std::vector<Polygon>& parts, double width, double height, double gap) {
  std::vector<libnest2d::Item> items;
  items.reserve(parts.size());
  for (const Polygon& p : parts) items.push_back(ItemOf(p));
  const libnest2d::Box bin({0, 0}, {Scaled(width), Scaled(height)});
  libnest2d::NestConfig<libnest2d::NfpPlacer, libnest2d::FirstFitSelection> config;
  config.placer_config.rotations = {0.0, libnest2d::Pi / 2, libnest2d::Pi, 3 * libnest2d::Pi / 2};
  config.placer_config.alignment = libnest2d::NfpPlacer::Config::Alignment::BOTTOM_LEFT;
  config.placer_config.starting_point = libnest2d::NfpPlacer::Config::Alignment::BOTTOM_LEFT;
  // `distance` inflates every item by half the gap for the search.
  return static_cast<int>(libnest2d::nest(items, bin, Scaled(gap), config));
}

}  // namespace bench
