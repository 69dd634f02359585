#pragma once
// The geometry of cut outlines: where lines meet elements, elements cut at
// a point or carried on to a line, lines moved parallel, the bounds of an
// element, and the one normaliser of angles every outline's arcs go through.
// All in extended precision; a point is stored only where it becomes part of
// an element.

#include <optional>
#include <utility>
#include <vector>

#include "calc/extended.h"
#include "pattern/drawing.h"

namespace pattern {

inline constexpr calc::Extended kTurn = 2.0L * calc::kPi;

// The angle moved by whole turns into [low, high); `high` is at most a turn
// above `low`.
calc::Extended TurnedInto(calc::Extended angle, calc::Extended low, calc::Extended high);

// A straight line through (px, py) along (dx, dy).
struct StraightLine {
  calc::Extended px, py, dx, dy;
};

// Where the line through p along d crosses the line through a along e: the
// multiple u of e from a; none when they are parallel. (p + s d = a + u e;
// the cross product of both sides with d leaves u = ((p - a) x d) / (e x d).)
std::optional<calc::Extended> Crossing(calc::Extended ax, calc::Extended ay, calc::Extended ex,
                                       calc::Extended ey, calc::Extended px, calc::Extended py,
                                       calc::Extended dx, calc::Extended dy);

// Where the line through p along d meets the circle about c of radius r:
// none, or two points (equal where it touches).
std::vector<std::pair<calc::Extended, calc::Extended>> OnCircle(
    calc::Extended cx, calc::Extended cy, calc::Extended r, calc::Extended px, calc::Extended py,
    calc::Extended dx, calc::Extended dy);

// Where the line through p along d meets the element, as points of the
// element ordered from its `from` to its `to`.
std::vector<Point> Meets(const Element& e, calc::Extended px, calc::Extended py, calc::Extended dx,
                         calc::Extended dy);

// The angle of p about the arc's centre, within [low, high] (a turn apart).
double AngleNear(const Element& e, Point p, calc::Extended low, calc::Extended high);

// The element from p on (p lies on it).
Element StartingAt(Element e, Point p);
// The element up to p.
Element EndingAt(Element e, Point p);

// A cut line moved to its left (into a counterclockwise outline) by `by`.
StraightLine Inside(const Element& cut, calc::Extended by);

// How far along the element the point nearest to p lies, and how far p is
// from it; none when p is beyond the element's ends.
struct Nearest {
  calc::Extended along, off;
};
std::optional<Nearest> Along(const Element& e, Point p);

// The chain cut where the line first meets it from its start (`fromStart`)
// or from its end, within the half of the chain on that side; empty when
// the line misses that half. (Beyond the half, a line through a sector of
// more than 180 degrees meets the far side of the edge too.)
std::vector<Element> Trimmed(const std::vector<Element>& chain, const StraightLine& l,
                             bool fromStart);

// The element carried on beyond its `to`, along its line or round its
// circle, up to where it first meets the line l; none when it does not
// within half a turn.
std::optional<Element> ExtendedTo(const Element& e, const StraightLine& l);

// The angle from a to b round p, counterclockwise, in [0, 2 pi).
calc::Extended TurnBetween(Point p, Point a, Point b);

// The smallest rectangle that holds both.
Rect Union(const Rect& a, const Rect& b);

// The angle (rad from +X) lies on the arc, within a whole turn.
bool OnArc(const Element& arc, calc::Extended angle);

// The rectangle that holds the element exactly: its ends, and for an arc
// the points where it passes a quarter of the turn.
Rect ElementBounds(const Element& element);

// The point `along` mm from the element's `from`, in its direction of travel.
Point PointAt(const Element& e, calc::Extended along);

// A straight cut from one point to another.
Element LineElement(Point from, Point to);

// The axis of a piece whose middle generator is the vertical line at x: from
// where it meets the small edge to where it meets the large edge, on the
// part only.
Segment AxisOnPart(const Outline& outline, double x);

}  // namespace pattern
