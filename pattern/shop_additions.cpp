#include "pattern/shop_additions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "pattern/layout.h"
#include "pattern/outline.h"

namespace pattern {

using calc::Extended;
using calc::Store;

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
      if (e.edge == Edge::Large)
        large.push_back(e);
      else if (e.edge == Edge::Small)
        small.push_back(e);
      else
        cuts.push_back(&e);
    }
    if (cuts.size() != 2 || large.empty() || small.empty())
      throw PatternError(Refused{Reason::OutlineNotCutsAndEdges});
    const StraightLine right = Inside(*cuts[0], half), left = Inside(*cuts[1], half);
    large = Trimmed(Trimmed(large, right, true), left, false);
    small = Trimmed(Trimmed(small, left, true), right, false);
    // The trim lines run from the right cut to the left one, as the large
    // edge does.
    bool trimLeft = true;
    for (Outline& trim : piece.trimLines) {
      trim = Trimmed(Trimmed(trim, right, true), left, false);
      trimLeft = trimLeft && !trim.empty();
    }
    // Each cut must meet each edge within the half of it on its side:
    // otherwise the gap leaves no material between the cuts.
    const bool material = !large.empty() && !small.empty() && trimLeft;
    if (!material) throw PatternError(Refused{Reason::WeldGapTooWide, {weldGap}, {}, piece.label});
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

void ApplyLap(Drawing& drawing, double lap) {
  if (!(lap > 0.0)) return;
  // The refusal names the lap and the piece.
  const auto refuse = [lap](const DrawnPiece& piece, Reason reason) {
    throw PatternError(Refused{reason, {lap}, {}, piece.label});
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
      throw PatternError(Refused{Reason::OutlineNotCutsAndEdges});
    const Element cut = o[left];
    const StraightLine outer = Inside(cut, -static_cast<Extended>(lap));
    const std::optional<Element> large = ExtendedTo(o[left - 1], outer);
    const std::optional<Element> small = ExtendedTo(Reversed(o[left + 1]), outer);
    if (!large) refuse(piece, Reason::LapLargeEdgeShort);
    if (!small) refuse(piece, Reason::LapSmallEdgeShort);
    // The exact edges within the allowances run on across the strip too:
    // its allowance is trimmed off with the rest.
    for (Outline& trim : piece.trimLines) {
      const std::optional<Element> on = ExtendedTo(trim.back(), outer);
      if (!on)
        refuse(piece, trim.back().edge == Edge::Large ? Reason::LapLargeEdgeShort
                                                      : Reason::LapSmallEdgeShort);
      trim.back() = *on;
    }
    // The strip must stay clear of the piece's own right cut: the sweep
    // round the apex from the right cut to the strip's far corners is
    // under a whole turn.
    const Extended sweep = TurnBetween(piece.apex, o[0].to, cut.from);
    const Extended beyond = std::max(TurnBetween(piece.apex, cut.from, large->to),
                                     TurnBetween(piece.apex, cut.to, small->to));
    if (sweep == 0.0L || !(sweep + beyond < kTurn) || !(beyond < calc::kPiHalf))
      refuse(piece, Reason::LapOverlapsPiece);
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

namespace {

// A V notch in the outline at p on one of its edges: its sides meet the
// edge half the width before and after p along the edge, its tip lies the
// depth from p along `into` (a unit vector into the part).
void Notch(Outline& o, Point p, Extended intoX, Extended intoY, const std::string& piece) {
  const auto refuse = [&] {
    throw PatternError(Refused{Reason::NotchDoesNotFit, {kNotchWidth, kNotchDepth}, {}, piece});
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

// Where the line from p along (ux, uy) meets the piece's trim line of that
// edge, nearest to p; none when the edge has no allowance. A chain's
// elements may join where the line passes: an end within rounding of the
// line counts, as neither element may take the crossing then.
std::optional<Point> OnTrimLine(const DrawnPiece& piece, Edge edge, Point p, Extended ux,
                                Extended uy) {
  std::optional<Point> nearest;
  Extended best = 0.0L;
  const auto offLine = [&](Point q) {
    return std::fabs((static_cast<Extended>(q.x) - p.x) * uy -
                     (static_cast<Extended>(q.y) - p.y) * ux);
  };
  for (const Outline& trim : piece.trimLines) {
    if (trim.empty() || trim.front().edge != edge) continue;
    for (const Element& e : trim) {
      std::vector<Point> meets = Meets(e, p.x, p.y, ux, uy);
      for (const Point& end : {e.from, e.to})
        if (offLine(end) < 1.0e-9L) meets.push_back(end);
      for (const Point& q : meets) {
        const Extended d =
            std::hypot(static_cast<Extended>(q.x) - p.x, static_cast<Extended>(q.y) - p.y);
        if (!nearest || d < best) {
          nearest = q;
          best = d;
        }
      }
    }
  }
  return nearest;
}

// The match mark where a mark generator meets an edge at `end`, running
// into the part along (ux, uy). Where an allowance is trimmed off that edge
// the mark is a tick from the trim line, with notches too: a notch in the
// cut edge would go with the strip, and the parts are fitted by the edge
// that is left.
void MarkEdge(DrawnPiece& piece, Marks marks, Edge edge, Point end, Extended ux, Extended uy) {
  const std::optional<Point> trim = OnTrimLine(piece, edge, end, ux, uy);
  if (!trim && marks == Marks::Notches) {
    Notch(piece.outline, end, ux, uy, piece.label);
    return;
  }
  const Point from = trim.value_or(end);
  const Extended t = kTickLength;
  piece.markLines.push_back({from, {Store(from.x + ux * t), Store(from.y + uy * t)}});
}

// The axis kept on the part: where a notch took an end's edge away, the end
// moves to the outline's nearest meet with the axis's line (the notch's
// tip on a generator's mark).
void AxisOnOutline(DrawnPiece& piece) {
  Segment& a = piece.axis;
  const Extended dx = static_cast<Extended>(a.to.x) - a.from.x;
  const Extended dy = static_cast<Extended>(a.to.y) - a.from.y;
  for (Point* end : {&a.from, &a.to}) {
    std::optional<Point> nearest;
    Extended best = 0.0L;
    for (const Element& e : piece.outline) {
      for (const Point& q : Meets(e, a.from.x, a.from.y, dx, dy)) {
        const Extended d =
            std::hypot(static_cast<Extended>(q.x) - end->x, static_cast<Extended>(q.y) - end->y);
        if (!nearest || d < best) {
          nearest = q;
          best = d;
        }
      }
    }
    // An end on the outline stays as it is, to the bit.
    if (nearest && best > 1.0e-6L) *end = *nearest;
  }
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
      MarkEdge(piece, marks, Edge::Small, g.from, ux, uy);
      MarkEdge(piece, marks, Edge::Large, g.to, -ux, -uy);
    }
    if (marks == Marks::Notches) AxisOnOutline(piece);
  }
}

}  // namespace pattern
