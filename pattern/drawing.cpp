#include "pattern/drawing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/display_format.h"
#include "calc/text.h"

namespace pattern {

using calc::Extended;
using calc::Store;

Element Reversed(const Element& e) {
  Element r = e;
  r.from = e.to;
  r.to = e.from;
  r.clockwise = !e.clockwise;
  return r;
}

namespace {

// The largest extent of the pieces' blanks between two sides. Equal pieces
// differ only where their shifted places round differently: the first one,
// centred on the Y axis, gives the exact size.
double LargestBlank(const Drawing& d, double Rect::*low, double Rect::*high) {
  const auto size = [&](const DrawnPiece& p) {
    return Store(static_cast<Extended>(p.blank.*high) - p.blank.*low);
  };
  if (d.pieces.empty()) return 0;
  if (d.equalPieces) return size(d.pieces.front());
  double largest = 0;
  for (const DrawnPiece& p : d.pieces) largest = std::max(largest, size(p));
  return largest;
}

}  // namespace

double Drawing::LargestBlankWidth() const { return LargestBlank(*this, &Rect::left, &Rect::right); }

double Drawing::LargestBlankHeight() const {
  return LargestBlank(*this, &Rect::bottom, &Rect::top);
}

Extended FoldBetweenFacets(Space apex, Space p0, Space p1, Space p2) {
  const auto normal = [&apex](Space a, Space b) {
    const Extended ux = a.x - apex.x, uy = a.y - apex.y, uz = a.z - apex.z;
    const Extended vx = b.x - apex.x, vy = b.y - apex.y, vz = b.z - apex.z;
    return Space{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
  };
  const Space n0 = normal(p0, p1), n1 = normal(p1, p2);
  const Extended cx = n0.y * n1.z - n0.z * n1.y, cy = n0.z * n1.x - n0.x * n1.z,
                 cz = n0.x * n1.y - n0.y * n1.x;
  return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz),
                    n0.x * n1.x + n0.y * n1.y + n0.z * n1.z);
}

namespace {

Element ArcElement(Edge edge, const Arc& arc, bool clockwise) {
  Element e;
  e.edge = edge;
  e.clockwise = clockwise;
  e.from = clockwise ? arc.endPoint : arc.startPoint;
  e.to = clockwise ? arc.startPoint : arc.endPoint;
  e.centre = arc.centre;
  e.radius = arc.radius;
  e.startAngle = arc.startAngle;
  e.endAngle = arc.endAngle;
  return e;
}

Element LineElement(Point from, Point to) {
  Element e;
  e.edge = Edge::Cut;
  e.line = true;
  e.from = from;
  e.to = to;
  return e;
}

// The fold at every bend line of a right circular cone formed as M equal
// flat facets: its large end a regular M-gon. The cone is rebuilt from its
// development: slant Rk, base radius Rk * Fi / pi (the large edge's length
// 2 Fi Rk is the base circle's).
double ConcentricFold(const Development& d, int facets) {
  const Extended rk = d.Rk, fi = d.Fi;
  const Extended r = rk * fi / calc::kPi;
  const Extended h = std::sqrt(rk * rk - r * r);
  const Extended step = 2.0L * calc::kPi / static_cast<Extended>(facets);
  const auto at = [&](int j) {
    const Extended a = step * static_cast<Extended>(j);
    return Space{r * std::cos(a), r * std::sin(a), 0.0L};
  };
  return Store(FoldBetweenFacets({0.0L, 0.0L, h}, at(-1), at(0), at(1)) *
               calc::kDegreesPerRadian);
}

}  // namespace

Drawing DrawingOf(const Development& development, const Pattern& p) {
  Drawing d;
  const Extended fi = development.Fi;
  d.patternAngleDeg = Store(2.0L * fi * calc::kDegreesPerRadian);
  d.pieceAngleDeg = p.pieceAngleDeg;
  const BlankSize whole = PieceBlank(development, 1);
  d.width = whole.width;
  d.height = whole.height;
  d.apex = p.items.front().outer.centre;
  d.equalPieces = true;
  d.gap = p.gap;
  d.bendLinesPerPiece = p.bendLines;
  d.extent = p.extent;
  const double fold = p.bendLines > 0 ? ConcentricFold(development, p.pieces * (p.bendLines + 1))
                                      : 0.0;
  const Extended bendStep =
      2.0L * static_cast<Extended>(p.halfAngle) / static_cast<Extended>(p.bendLines + 1);
  for (const Piece& piece : p.items) {
    DrawnPiece drawn;
    drawn.index = piece.index;
    drawn.blank = piece.blank;
    drawn.apex = piece.outer.centre;
    drawn.outline = {LineElement(piece.rightEdge.from, piece.rightEdge.to),
                     ArcElement(Edge::Large, piece.outer, false),
                     LineElement(piece.leftEdge.to, piece.leftEdge.from),
                     ArcElement(Edge::Small, piece.inner, true)};
    for (size_t j = 0; j < piece.bendLines.size(); ++j) {
      // Round the axis from the seam: the piece's own share plus the line's.
      const Extended around =
          (static_cast<Extended>(piece.index) * 2.0L * static_cast<Extended>(p.halfAngle) +
           static_cast<Extended>(j + 1) * bendStep) /
          (2.0L * fi) * 360.0L;
      drawn.bendLines.push_back({piece.bendLines[j], Store(around), fold});
    }
    drawn.axis = piece.axis;
    // The match marks' generators that fall inside this piece: the whole
    // sweep's quarter points, counted from the seam at piece 0's right cut.
    for (const double turn : kMarkTurns) {
      const Extended at = static_cast<Extended>(turn) * static_cast<Extended>(p.pieces);
      const Extended inPiece = at - static_cast<Extended>(piece.index);
      // Another piece's, or on a joint (within rounding).
      if (!(inPiece > 1.0e-9L && inPiece < 1.0L - 1.0e-9L)) continue;
      const Extended a = static_cast<Extended>(piece.outer.startAngle) +
                         inPiece * 2.0L * static_cast<Extended>(p.halfAngle);
      const Extended cx = piece.outer.centre.x, cy = piece.outer.centre.y;
      const auto on = [&](Extended r) {
        return Point{Store(cx + r * std::cos(a)), Store(cy + r * std::sin(a))};
      };
      drawn.markGenerators.push_back({on(piece.inner.radius), on(piece.outer.radius)});
    }
    drawn.label = piece.label;
    drawn.labelPosition = piece.labelPosition;
    drawn.labelHeight = piece.labelHeight;
    d.pieces.push_back(std::move(drawn));
  }
  return d;
}

Extended ElementLength(const Element& e) {
  if (e.line)
    return std::hypot(static_cast<Extended>(e.to.x) - e.from.x,
                      static_cast<Extended>(e.to.y) - e.from.y);
  return static_cast<Extended>(e.radius) *
         (static_cast<Extended>(e.endAngle) - static_cast<Extended>(e.startAngle));
}

Extended EdgeLength(const Drawing& drawing, Edge edge) {
  Extended length = 0.0L;
  for (const DrawnPiece& piece : drawing.pieces)
    for (const Element& e : piece.outline)
      if (e.edge == edge) length += ElementLength(e);
  return length;
}

namespace {

constexpr Extended kTurn = 2.0L * calc::kPi;

// Where the line through p along d crosses the line through a along e: the
// multiple u of e from a; none when they are parallel. (p + s d = a + u e;
// the cross product of both sides with d leaves u = ((p - a) x d) / (e x d).)
std::optional<Extended> Crossing(Extended ax, Extended ay, Extended ex, Extended ey, Extended px,
                                 Extended py, Extended dx, Extended dy) {
  const Extended denominator = ex * dy - ey * dx;
  if (denominator == 0.0L) return std::nullopt;
  return ((px - ax) * dy - (py - ay) * dx) / denominator;
}

// Where the line through p along d meets the circle about c of radius r:
// none, or two points (equal where it touches).
std::vector<std::pair<Extended, Extended>> OnCircle(Extended cx, Extended cy, Extended r,
                                                    Extended px, Extended py, Extended dx,
                                                    Extended dy) {
  const Extended fx = px - cx, fy = py - cy;
  const Extended a = dx * dx + dy * dy, b = dx * fx + dy * fy, c = fx * fx + fy * fy - r * r;
  const Extended discriminant = b * b - a * c;
  if (discriminant < 0.0L || a == 0.0L) return {};
  const Extended root = std::sqrt(discriminant);
  std::vector<std::pair<Extended, Extended>> points;
  for (const Extended sign : {-1.0L, 1.0L}) {
    const Extended s = (-b + sign * root) / a;
    points.push_back({px + s * dx, py + s * dy});
  }
  return points;
}

// Where the line through p along d meets the element, as points of the
// element ordered from its `from` to its `to`.
std::vector<Point> Meets(const Element& e, Extended px, Extended py, Extended dx, Extended dy) {
  std::vector<Point> points;
  if (e.line) {
    const Extended ax = e.from.x, ay = e.from.y;
    const Extended ex = static_cast<Extended>(e.to.x) - ax, ey = static_cast<Extended>(e.to.y) - ay;
    // p + s d = a + u (b - a); the cross product of both sides with d
    // leaves u = ((p - a) x d) / ((b - a) x d).
    const std::optional<Extended> u = Crossing(ax, ay, ex, ey, px, py, dx, dy);
    if (u && *u >= 0.0L && *u <= 1.0L) points.push_back({Store(ax + *u * ex), Store(ay + *u * ey)});
    return points;
  }
  const Extended cx = e.centre.x, cy = e.centre.y;
  // The angle travelled from `from`, for the order along the element.
  const Extended from = e.clockwise ? e.endAngle : e.startAngle;
  std::vector<std::pair<Extended, Point>> found;
  for (const auto& [x, y] : OnCircle(cx, cy, e.radius, px, py, dx, dy)) {
    Extended angle = std::atan2(y - cy, x - cx);
    while (angle < e.startAngle) angle += kTurn;
    while (angle >= e.startAngle + kTurn) angle -= kTurn;
    if (angle > e.endAngle) continue;
    const Extended travelled = e.clockwise ? from - angle : angle - from;
    found.push_back({travelled, {Store(x), Store(y)}});
  }
  std::sort(found.begin(), found.end(),
            [](const auto& l, const auto& r) { return l.first < r.first; });
  for (const auto& f : found) points.push_back(f.second);
  return points;
}

// The angle of p about the arc's centre, within a turn of `near`.
double AngleNear(const Element& e, Point p, Extended low, Extended high) {
  Extended angle = std::atan2(static_cast<Extended>(p.y) - e.centre.y,
                              static_cast<Extended>(p.x) - e.centre.x);
  while (angle > high) angle -= kTurn;
  while (angle < low) angle += kTurn;
  return Store(angle);
}

// The element from p on (p lies on it).
Element StartingAt(Element e, Point p) {
  e.from = p;
  if (e.line) return e;
  if (e.clockwise)
    e.endAngle = AngleNear(e, p, e.startAngle, static_cast<Extended>(e.startAngle) + kTurn);
  else
    e.startAngle = AngleNear(e, p, static_cast<Extended>(e.endAngle) - kTurn, e.endAngle);
  return e;
}

// The element up to p.
Element EndingAt(Element e, Point p) {
  e.to = p;
  if (e.line) return e;
  if (e.clockwise)
    e.startAngle = AngleNear(e, p, static_cast<Extended>(e.endAngle) - kTurn, e.endAngle);
  else
    e.endAngle = AngleNear(e, p, e.startAngle, static_cast<Extended>(e.startAngle) + kTurn);
  return e;
}

// A line moved to its left (into a counterclockwise outline) by `by`.
struct Line {
  Extended px, py, dx, dy;
};
Line Inside(const Element& cut, Extended by) {
  const Extended dx = static_cast<Extended>(cut.to.x) - cut.from.x;
  const Extended dy = static_cast<Extended>(cut.to.y) - cut.from.y;
  const Extended length = std::hypot(dx, dy);
  return {cut.from.x - dy / length * by, cut.from.y + dx / length * by, dx, dy};
}

// How far along the element the point nearest to p lies, and how far p is
// from it; none when p is beyond the element's ends.
struct Nearest {
  Extended along, off;
};
std::optional<Nearest> Along(const Element& e, Point p) {
  constexpr Extended kEnds = 1.0e-6L;  // mm beyond an end that still counts
  const Extended px = p.x, py = p.y;
  if (e.line) {
    const Extended dx = static_cast<Extended>(e.to.x) - e.from.x;
    const Extended dy = static_cast<Extended>(e.to.y) - e.from.y;
    const Extended length = std::hypot(dx, dy);
    const Extended s = ((px - e.from.x) * dx + (py - e.from.y) * dy) / length;
    if (s < -kEnds || s > length + kEnds) return std::nullopt;
    const Extended off = std::fabs((px - e.from.x) * dy - (py - e.from.y) * dx) / length;
    return Nearest{std::clamp(s, 0.0L, length), off};
  }
  const Extended dx = px - e.centre.x, dy = py - e.centre.y;
  const Extended r = e.radius;
  Extended angle = std::atan2(dy, dx);
  while (angle < static_cast<Extended>(e.startAngle) - kEnds / r) angle += kTurn;
  while (angle >= static_cast<Extended>(e.startAngle) + kTurn) angle -= kTurn;
  if (angle > static_cast<Extended>(e.endAngle) + kEnds / r) return std::nullopt;
  const Extended travelled = e.clockwise ? static_cast<Extended>(e.endAngle) - angle
                                         : angle - static_cast<Extended>(e.startAngle);
  return Nearest{std::clamp(travelled * r, 0.0L, ElementLength(e)),
                 std::fabs(std::hypot(dx, dy) - r)};
}

// The chain cut where the line first meets it from its start (`fromStart`)
// or from its end, within the half of the chain on that side; empty when
// the line misses that half. (Beyond the half, a line through a sector of
// more than 180 degrees meets the far side of the edge too.)
std::vector<Element> Trimmed(const std::vector<Element>& chain, const Line& l, bool fromStart) {
  const size_t n = chain.size();
  Extended total = 0.0L;
  for (const Element& e : chain) total += ElementLength(e);
  Extended passed = 0.0L;  // along the chain from the side trimmed, before element i
  for (size_t k = 0; k < n && passed <= total / 2.0L; ++k) {
    const size_t i = fromStart ? k : n - 1 - k;
    const Extended length = ElementLength(chain[i]);
    const std::vector<Point> meets = Meets(chain[i], l.px, l.py, l.dx, l.dy);
    const Point at = meets.empty() ? Point{} : fromStart ? meets.front() : meets.back();
    if (const std::optional<Nearest> on = meets.empty() ? std::nullopt : Along(chain[i], at)) {
      if (passed + (fromStart ? on->along : length - on->along) > total / 2.0L) return {};
      std::vector<Element> result;
      if (fromStart) {
        result.push_back(StartingAt(chain[i], at));
        result.insert(result.end(), chain.begin() + static_cast<long>(i) + 1, chain.end());
      } else {
        result.assign(chain.begin(), chain.begin() + static_cast<long>(i));
        result.push_back(EndingAt(chain[i], at));
      }
      return result;
    }
    passed += length;
  }
  return {};
}

}  // namespace

void ApplyWeldGap(Drawing& drawing, double weldGap) {
  if (!(weldGap > 0.0)) return;
  const Extended half = static_cast<Extended>(weldGap) / 2.0L;
  for (DrawnPiece& piece : drawing.pieces) {
    // The outline: the right cut, the large edge, the left cut, the small
    // edge (see DrawnPiece).
    const Outline& o = piece.outline;
    std::vector<Element> large, small;
    std::vector<const Element*> cuts;
    for (const Element& e : o) {
      if (e.edge == Edge::Large) large.push_back(e);
      else if (e.edge == Edge::Small) small.push_back(e);
      else cuts.push_back(&e);
    }
    if (cuts.size() != 2 || large.empty() || small.empty())
      throw PatternError(calc::text::Tr("pattern", "контур части не из двух резов и двух кромок"));
    const Line right = Inside(*cuts[0], half), left = Inside(*cuts[1], half);
    large = Trimmed(Trimmed(large, right, true), left, false);
    small = Trimmed(Trimmed(small, left, true), right, false);
    // Each cut must meet each edge within the half of it on its side:
    // otherwise the gap leaves no material between the cuts.
    const bool material = !large.empty() && !small.empty();
    if (!material)
      throw PatternError(calc::text::Arg(
          calc::text::Tr("pattern", "Зазор под сварку %1 %2 не оставляет материала: он шире части %3."),
          {calc::display::ShortLength(weldGap), calc::display::Unit(), piece.label}));
    Element rightCut = *cuts[0], leftCut = *cuts[1];
    rightCut.from = small.back().to;
    rightCut.to = large.front().from;
    leftCut.from = large.back().to;
    leftCut.to = small.front().from;
    Outline trimmed{rightCut};
    trimmed.insert(trimmed.end(), large.begin(), large.end());
    trimmed.push_back(leftCut);
    trimmed.insert(trimmed.end(), small.begin(), small.end());
    piece.outline = std::move(trimmed);
  }
}

namespace {

// The element carried on beyond its `to`, along its line or round its
// circle, up to where it first meets the line l; none when it does not
// within half a turn.
std::optional<Element> ExtendedTo(const Element& e, const Line& l) {
  Element x = e;
  if (e.line) {
    const Extended ax = e.from.x, ay = e.from.y;
    const Extended ex = static_cast<Extended>(e.to.x) - ax, ey = static_cast<Extended>(e.to.y) - ay;
    const std::optional<Extended> u = Crossing(ax, ay, ex, ey, l.px, l.py, l.dx, l.dy);
    if (!u || !(*u >= 1.0L)) return std::nullopt;
    x.to = {Store(ax + *u * ex), Store(ay + *u * ey)};
    return x;
  }
  const Extended cx = e.centre.x, cy = e.centre.y;
  std::optional<Extended> travel;  // round the circle from `to`, the way the arc runs
  Point at;
  for (const auto& [px, py] : OnCircle(cx, cy, e.radius, l.px, l.py, l.dx, l.dy)) {
    const Extended angle = std::atan2(py - cy, px - cx);
    Extended t = e.clockwise ? static_cast<Extended>(e.startAngle) - angle
                             : angle - static_cast<Extended>(e.endAngle);
    while (t < 0.0L) t += kTurn;
    while (t >= kTurn) t -= kTurn;
    if (!travel || t < *travel) {
      travel = t;
      at = {Store(px), Store(py)};
    }
  }
  if (!travel || *travel > calc::kPi) return std::nullopt;
  x.to = at;
  if (e.clockwise)
    x.startAngle = Store(static_cast<Extended>(e.startAngle) - *travel);
  else
    x.endAngle = Store(static_cast<Extended>(e.endAngle) + *travel);
  return x;
}

// The angle from a to b round p, counterclockwise, in [0, 2 pi).
Extended TurnBetween(Point p, Point a, Point b) {
  Extended t = std::atan2(static_cast<Extended>(b.y) - p.y, static_cast<Extended>(b.x) - p.x) -
               std::atan2(static_cast<Extended>(a.y) - p.y, static_cast<Extended>(a.x) - p.x);
  while (t < 0.0L) t += kTurn;
  while (t >= kTurn) t -= kTurn;
  return t;
}

// Everything of the piece carried by `map` (a move or a quarter turn), arcs
// turned by `turn` rad; its blank is the box of its mapped corners.
template <typename Map>
void MapPiece(DrawnPiece& piece, Map map, Extended turn) {
  const Point a = map(Point{piece.blank.left, piece.blank.bottom});
  const Point b = map(Point{piece.blank.right, piece.blank.top});
  piece.blank = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  piece.apex = map(piece.apex);
  for (Element& e : piece.outline) {
    e.from = map(e.from);
    e.to = map(e.to);
    if (e.line) continue;
    e.centre = map(e.centre);
    if (turn != 0.0L) {
      e.startAngle = Store(static_cast<Extended>(e.startAngle) + turn);
      e.endAngle = Store(static_cast<Extended>(e.endAngle) + turn);
    }
  }
  const auto segment = [&map](Segment& s) {
    s.from = map(s.from);
    s.to = map(s.to);
  };
  for (BendLine& bend : piece.bendLines) segment(bend.line);
  segment(piece.axis);
  for (Segment& s : piece.markGenerators) segment(s);
  for (Segment& s : piece.markLines) segment(s);
  piece.labelPosition = map(piece.labelPosition);
}

// Everything of the piece moved by (dx, dy).
void Move(DrawnPiece& piece, Extended dx, Extended dy) {
  MapPiece(piece, [dx, dy](Point p) { return Point{Store(p.x + dx), Store(p.y + dy)}; }, 0.0L);
}

// Everything of the piece turned a quarter counterclockwise about the
// origin: (x, y) becomes (-y, x).
void Turn(DrawnPiece& piece) {
  MapPiece(piece, [](Point p) { return Point{-p.y, p.x}; }, calc::kPiHalf);
}

Rect Union(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
          std::max(a.top, b.top)};
}

}  // namespace

bool OnArc(const Element& arc, Extended angle) {
  const Extended start = arc.startAngle, end = arc.endAngle;
  while (angle < start) angle += kTurn;
  while (angle >= start + kTurn) angle -= kTurn;
  return angle <= end;
}

Rect ElementBounds(const Element& e) {
  Rect r{std::min(e.from.x, e.to.x), std::min(e.from.y, e.to.y), std::max(e.from.x, e.to.x),
         std::max(e.from.y, e.to.y)};
  if (e.line) return r;
  // An arc reaches further than its ends where it passes one of the four
  // directions from its centre.
  const Extended directions[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int i = 0; i < 4; ++i) {
    if (!OnArc(e, static_cast<Extended>(i) * calc::kPiHalf)) continue;
    const double x = Store(static_cast<Extended>(e.centre.x) + directions[i][0] * e.radius);
    const double y = Store(static_cast<Extended>(e.centre.y) + directions[i][1] * e.radius);
    r = Union(r, {x, y, x, y});
  }
  return r;
}

void ApplyLap(Drawing& drawing, double lap) {
  if (!(lap > 0.0)) return;
  // The message names the lap (%1 %2) and the piece (%3).
  const auto refuse = [lap](const DrawnPiece& piece, const std::string& message) {
    throw PatternError(calc::text::Arg(
        message, {calc::display::ShortLength(lap), calc::display::Unit(), piece.label}));
  };
  Extended shift = 0.0L;
  for (size_t k = 0; k < drawing.pieces.size(); ++k) {
    DrawnPiece& piece = drawing.pieces[k];
    Outline& o = piece.outline;
    // The outline: the right cut, the large edge, the left cut, the small
    // edge (see DrawnPiece).
    size_t left = 1;
    while (left < o.size() && o[left].edge != Edge::Cut) ++left;
    if (o.empty() || o[0].edge != Edge::Cut || left < 2 || left + 1 >= o.size())
      throw PatternError(calc::text::Tr("pattern", "контур части не из двух резов и двух кромок"));
    const Element cut = o[left];
    const Line outer = Inside(cut, -static_cast<Extended>(lap));
    const std::optional<Element> large = ExtendedTo(o[left - 1], outer);
    const std::optional<Element> small = ExtendedTo(Reversed(o[left + 1]), outer);
    if (!large)
      refuse(piece, calc::text::Tr("pattern",
                                   "Нахлест %1 %2 не помещается у части %3: большая кромка, "
                                   "продолженная за рез, не доходит до края нахлеста."));
    if (!small)
      refuse(piece, calc::text::Tr("pattern",
                                   "Нахлест %1 %2 не помещается у части %3: малая кромка, "
                                   "продолженная за рез, не доходит до края нахлеста: она ближе "
                                   "%1 %2 к вершине конуса."));
    // The strip must stay clear of the piece's own right cut: the sweep
    // round the apex from the right cut to the strip's far corners is
    // under a whole turn.
    const Extended sweep = TurnBetween(piece.apex, o[0].to, cut.from);
    const Extended beyond = std::max(TurnBetween(piece.apex, cut.from, large->to),
                                     TurnBetween(piece.apex, cut.to, small->to));
    if (sweep == 0.0L || !(sweep + beyond < kTurn) || !(beyond < calc::kPiHalf))
      refuse(piece, calc::text::Tr("pattern",
                                   "Нахлест %1 %2 не помещается у части %3: с ним развертка части "
                                   "заходит сама на себя (больше 360°)."));
    Element strip = LineElement(large->to, small->to);
    o[left - 1] = *large;
    o[left] = strip;
    o[left + 1] = Reversed(*small);
    piece.markLines.push_back({cut.from, cut.to});
    Rect blank = piece.blank;
    for (size_t i = left - 1; i <= left + 1; ++i) blank = Union(blank, ElementBounds(o[i]));
    // Each piece after the first moves right by its own growth to the left
    // and that of the pieces between: the gaps between blanks stay. The
    // first one's growth is taken up by the frame below.
    const Extended grown = static_cast<Extended>(piece.blank.left) - blank.left;
    piece.blank = blank;
    if (k > 0) {
      shift += grown;
      Move(piece, shift, 0.0L);
    }
  }
  // The frame: the middle of the bottom edge of the first piece's blank.
  const Rect& first = drawing.pieces.front().blank;
  const Extended dx = -(static_cast<Extended>(first.left) + first.right) / 2.0L;
  const Extended dy = -static_cast<Extended>(first.bottom);
  Rect extent{};
  for (size_t k = 0; k < drawing.pieces.size(); ++k) {
    DrawnPiece& piece = drawing.pieces[k];
    Move(piece, dx, dy);
    extent = k == 0 ? piece.blank : Union(extent, piece.blank);
  }
  drawing.extent = extent;
  drawing.apex = drawing.pieces.front().apex;
  if (drawing.pieces.size() == 1) {
    drawing.width = Store(static_cast<Extended>(extent.right) - extent.left);
    drawing.height = Store(static_cast<Extended>(extent.top) - extent.bottom);
  }
}

std::string PartName(int course, int piece, int courses, int pieces) {
  const std::string part = std::to_string(piece + 1) + "/" + std::to_string(pieces);
  return courses > 1 ? calc::text::Arg(calc::text::Tr("pattern", "курс %1, часть %2"),
                                       {std::to_string(course + 1), part})
                     : calc::text::Arg(calc::text::Tr("pattern", "часть %1"), {part});
}

Drawing JoinCourses(std::vector<Drawing> courses, double gap) {
  if (courses.empty()) throw PatternError("no course to draw");
  Drawing joined = courses.front();
  joined.pieces.clear();
  joined.courses = static_cast<int>(courses.size());
  if (courses.size() > 1) joined.equalPieces = false;
  Extended right = 0.0L;
  for (size_t i = 0; i < courses.size(); ++i) {
    Drawing& course = courses[i];
    // Each course's frame has its first blank's bottom middle at the
    // origin; the next course starts the gap to the right of the last.
    const Extended dx = i == 0 ? 0.0L : right + gap - course.extent.left;
    const size_t n = course.pieces.size();
    for (DrawnPiece& piece : course.pieces) {
      if (i > 0) Move(piece, dx, 0.0L);
      piece.course = static_cast<int>(i);
      if (courses.size() > 1) {
        // The label names the course too; its height shrinks with its
        // length, as the builders size it to the piece.
        const std::string label = PartName(static_cast<int>(i), piece.index,
                                           static_cast<int>(courses.size()), static_cast<int>(n));
        piece.labelHeight =
            Store(piece.labelHeight * LabelSpan(piece.label) / LabelSpan(label));
        piece.label = label;
      }
      joined.pieces.push_back(std::move(piece));
    }
    right = static_cast<Extended>(course.extent.right) + dx;
  }
  joined.extent = joined.pieces.front().blank;
  for (const DrawnPiece& piece : joined.pieces) joined.extent = Union(joined.extent, piece.blank);
  return joined;
}

Drawing CuttingPlan(const Drawing& drawing, const Sheet& sheet, int sheets, double spacing,
                    const std::vector<Placement>& placements) {
  Drawing plan = drawing;
  plan.pieces.clear();
  plan.sheets.clear();
  const Extended step = static_cast<Extended>(sheet.width) + spacing;
  for (int s = 0; s < sheets; ++s) {
    const Extended left = step * static_cast<Extended>(s);
    plan.sheets.push_back({Store(left), 0.0, Store(left + sheet.width), sheet.height});
  }
  for (const Placement& p : placements) {
    const auto found = std::find_if(drawing.pieces.begin(), drawing.pieces.end(),
                                    [&p](const DrawnPiece& d) {
                                      return d.course == p.course && d.index == p.piece;
                                    });
    if (found == drawing.pieces.end()) continue;
    DrawnPiece piece = *found;
    if (p.rotated) Turn(piece);
    // The blank's lower-left corner onto the placement's on its sheet.
    const Extended sheetLeft = step * static_cast<Extended>(p.sheet);
    Move(piece, sheetLeft + p.x - piece.blank.left, static_cast<Extended>(p.y) - piece.blank.bottom);
    plan.pieces.push_back(std::move(piece));
  }
  plan.equalPieces = false;
  plan.extent = plan.sheets.empty() ? drawing.extent : plan.sheets.front();
  for (const Rect& r : plan.sheets) plan.extent = Union(plan.extent, r);
  return plan;
}

namespace {

// The point `along` mm from the element's `from`, in its direction of travel.
Point PointAt(const Element& e, Extended along) {
  if (e.line) {
    const Extended f = along / ElementLength(e);
    return {Store(e.from.x + f * (static_cast<Extended>(e.to.x) - e.from.x)),
            Store(e.from.y + f * (static_cast<Extended>(e.to.y) - e.from.y))};
  }
  const Extended turned = along / static_cast<Extended>(e.radius);
  const Extended a = e.clockwise ? static_cast<Extended>(e.endAngle) - turned
                                 : static_cast<Extended>(e.startAngle) + turned;
  return {Store(e.centre.x + e.radius * std::cos(a)), Store(e.centre.y + e.radius * std::sin(a))};
}

// A V notch in the outline at p on one of its edges: its sides meet the
// edge half the width before and after p along the edge, its tip lies the
// depth from p along `into` (a unit vector into the part).
void Notch(Outline& o, Point p, Extended intoX, Extended intoY, const std::string& piece) {
  const auto refuse = [&] {
    throw PatternError(calc::text::Arg(
        calc::text::Tr("pattern", "Надрез метки %1 x %2 %3 не помещается на кромке части %4."),
        {calc::display::ShortLength(kNotchWidth), calc::display::ShortLength(kNotchDepth),
         calc::display::Unit(), piece}));
  };
  // The edge element nearest to p: the edges as drawn stay within 0.01 mm
  // of the exact ones the mark's point lies on.
  size_t i = 0;
  std::optional<Extended> at;
  Extended nearest = 0.01L;
  for (size_t j = 0; j < o.size(); ++j) {
    if (o[j].edge == Edge::Cut) continue;
    const std::optional<Nearest> n = Along(o[j], p);
    if (n && n->off <= nearest) {
      nearest = n->off;
      at = n->along;
      i = j;
    }
  }
  if (!at) refuse();
  p = PointAt(o[i], *at);
  const Extended half = kNotchWidth / 2.0L;
  // Half the width back and forward along the same edge.
  size_t before = i, after = i;
  Extended back = *at - half, forward = *at + half;
  while (back < 0.0L) {
    if (before == 0 || o[before - 1].edge != o[i].edge) refuse();
    --before;
    back += ElementLength(o[before]);
  }
  while (forward > ElementLength(o[after])) {
    forward -= ElementLength(o[after]);
    if (after + 1 == o.size() || o[after + 1].edge != o[i].edge) refuse();
    ++after;
  }
  const Point first = PointAt(o[before], back), last = PointAt(o[after], forward);
  const Point tip{Store(p.x + intoX * kNotchDepth), Store(p.y + intoY * kNotchDepth)};
  Element in, out;
  in.edge = out.edge = o[i].edge;
  in.line = out.line = true;
  in.from = first;
  in.to = tip;
  out.from = tip;
  out.to = last;
  Outline notched(o.begin(), o.begin() + static_cast<long>(before));
  notched.push_back(EndingAt(o[before], first));
  notched.push_back(in);
  notched.push_back(out);
  notched.push_back(StartingAt(o[after], last));
  notched.insert(notched.end(), o.begin() + static_cast<long>(after) + 1, o.end());
  o = std::move(notched);
}

}  // namespace

void ApplyMarks(Drawing& drawing, Marks marks) {
  if (marks == Marks::None) return;
  // Each piece carries only the marks inside it: pieces that were equal
  // differ now, and a template must print every one.
  if (drawing.pieces.size() > 1) drawing.equalPieces = false;
  for (DrawnPiece& piece : drawing.pieces) {
    for (const Segment& g : piece.markGenerators) {
      // The generator runs from the small edge to the large one: into the
      // part from the small edge along it, from the large edge against it.
      const Extended dx = static_cast<Extended>(g.to.x) - g.from.x;
      const Extended dy = static_cast<Extended>(g.to.y) - g.from.y;
      const Extended length = std::hypot(dx, dy);
      const Extended ux = dx / length, uy = dy / length;
      if (marks == Marks::Ticks) {
        const Extended t = kTickLength;
        piece.markLines.push_back({g.from, {Store(g.from.x + ux * t), Store(g.from.y + uy * t)}});
        piece.markLines.push_back({g.to, {Store(g.to.x - ux * t), Store(g.to.y - uy * t)}});
      } else {
        Notch(piece.outline, g.from, ux, uy, piece.label);
        Notch(piece.outline, g.to, -ux, -uy, piece.label);
      }
    }
  }
}

Segment AxisOnPart(const Outline& outline, double x) {
  Extended low = 0, high = 0;
  bool any = false;
  for (const Element& e : outline) {
    for (const Point& p : Meets(e, x, 0.0L, 0.0L, 1.0L)) {
      low = any ? std::min(low, static_cast<Extended>(p.y)) : p.y;
      high = any ? std::max(high, static_cast<Extended>(p.y)) : p.y;
      any = true;
    }
  }
  return {{x, Store(low)}, {x, Store(high)}};
}

namespace {

std::string SizeText(double mm) {
  return std::isfinite(mm) ? calc::display::BlankLength(mm)
                           : calc::text::Tr("pattern", "бесконечность");
}

}  // namespace

void CheckDrawingSize(double width, double height) {
  if (width <= kMaxDrawingSize && height <= kMaxDrawingSize) return;
  throw DrawingTooLarge(calc::text::Arg(
      calc::text::Tr("pattern",
                     "Заготовка %1 x %2 %3 больше наибольшей, которую строят чертежи: %4 %3 (100 м) "
                     "в каждую сторону."),
      {SizeText(width), SizeText(height), calc::display::Unit(),
       calc::display::BlankLength(kMaxDrawingSize)}));
}

void CheckLeastDrawingSize(double width, double height) {
  if (width <= kMaxDrawingSize && height <= kMaxDrawingSize) return;
  throw DrawingTooLarge(calc::text::Arg(
      calc::text::Tr("pattern",
                     "Заготовка (не меньше %1 x %2 %3) больше наибольшей, которую строят чертежи: "
                     "%4 %3 (100 м) в каждую сторону."),
      {SizeText(width), SizeText(height), calc::display::Unit(),
       calc::display::BlankLength(kMaxDrawingSize)}));
}

}  // namespace pattern
