#pragma once
// Outlines for the nesting's tests, and the true geometry of a placed one:
// its points sampled densely along its lines and arcs, and the exact
// distance from a point to it, computed here independently of the engine.

#include <vector>

#include "nest/nest.h"

namespace nest::test {

// The annular sector between `inner` and `outer` about `apex`, `degrees`
// wide about +Y, counterclockwise: right cut, outer arc, left cut, inner arc.
pattern::Outline Sector(double inner, double outer, double degrees, pattern::Point apex = {});
// A closed counterclockwise polygon of lines.
pattern::Outline Polygon(const std::vector<pattern::Point>& points);
pattern::Outline Rectangle(double width, double height);

// The outline moved as `placement` says: each point p to R(angle) p + d.
pattern::Outline Placed(const pattern::Outline& outline, const Placement& placement);

// Points along the outline no more than `step` apart, with every element's
// ends and each arc's points at whole quarter turns (its extremes).
std::vector<pattern::Point> Samples(const pattern::Outline& outline, double step);

// The exact distance from `p` to the outline's lines and arcs.
double Distance(const pattern::Point& p, const pattern::Outline& outline);

// Whether `p` lies inside the closed polygon through `ring`.
bool Inside(const pattern::Point& p, const std::vector<pattern::Point>& ring);

}  // namespace nest::test
