#pragma once
// The nesting's own plane geometry: points and rings in extended precision
// for the sliding placer, and their integer images for Clipper, which
// offsets the outlines by the gap and checks a chosen position for overlap.

#include <polyclipping/clipper.hpp>
#include <vector>

#include "calc/extended.h"

namespace nest::detail {

struct Pt {
  calc::Extended x = 0;
  calc::Extended y = 0;
  calc::Extended operator[](int axis) const { return axis == 0 ? x : y; }
  calc::Extended& operator[](int axis) { return axis == 0 ? x : y; }
};
using Ring = std::vector<Pt>;

struct Box {
  Pt min, max;
};

// Clipper's integer units per millimetre: 0.1 um, so a 100 m sheet stays
// far inside Clipper's 62-bit range while rounding moves a vertex by no more
// than 0.071 um.
inline constexpr calc::Extended kUnitsPerMm = 1e4L;
// Grown onto every offset so that the rounding of both rings of a pair to
// whole units cannot eat into the gap: 2 um, many times the rounding.
inline constexpr calc::Extended kRoundingAllowanceMm = 2e-3L;

Box BoxOf(const Ring& ring);
Box BoxOf(const std::vector<Ring>& rings);
ClipperLib::Path ToPath(const Ring& ring, Pt shift = {});
Ring FromPath(const ClipperLib::Path& path);
// The ring turned counterclockwise by `radians` about the origin.
Ring Rotated(const Ring& ring, calc::Extended radians);
// Twice the signed area (positive counterclockwise).
calc::Extended DoubleArea(const Ring& ring);
Pt Centroid(const Ring& ring);
// Whether a ray from vertex i of the ring along `d` starts strictly into the
// ring's inside: on the left of its edges when `left` (a counterclockwise
// outline, or the clockwise hole of one), else on their right. Such a ray
// never gives the nearest contact of a polygon that overlaps nothing, since
// its own boundary further along the ray meets the same obstacle first.
bool StartsInside(const Ring& ring, size_t i, const Pt& d, bool left);

}  // namespace nest::detail
