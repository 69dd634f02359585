#pragma once
// A part's cut outline of lines and arcs as a polygon that contains it: the
// polygon the placer keeps apart from the others, so that keeping polygons
// apart keeps the true outlines apart.

#include <vector>

#include "nest/geometry.h"
#include "pattern/drawing.h"

namespace nest::detail {

// How far the polygon may stand off an arc, mm: the flattening's own share
// of the 0.05 mm allowed, the rest left for the integer rounding.
inline constexpr calc::Extended kFlatteningMm = 0.04L;

// The counterclockwise angle an arc element spans, rad, in (0, 2 pi].
calc::Extended ArcSweep(const pattern::Element& arc);

// Throws std::invalid_argument when the outline is empty, has an element
// that is no size (not finite, an arc of no radius) or does not close: an
// element that does not start where the one before ends. `part` (from 0;
// -1 for none) names it.
void CheckOutline(const pattern::Outline& outline, int part);

// The counterclockwise polygon that contains the outline and lies within
// kFlatteningMm of it: a convex arc (material on its centre's side) by its
// tangent polygon through its true end points, a concave one by chords.
Ring Flatten(const pattern::Outline& outline);

// The directions (rad from +X) worth laying along a sheet's edge: the chord
// of the outline's longest chain of arcs and every straight element.
std::vector<calc::Extended> EdgeDirections(const pattern::Outline& outline);

}  // namespace nest::detail
