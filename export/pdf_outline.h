#pragma once
// A drawing's frame placed on a PDF page, and cut lines made of straight
// lines and circular arcs in that frame: what the printed files draw and
// tile.

#include <optional>
#include <vector>

#include "pattern/drawing.h"

namespace exporter {

// The frame's point (frameX, frameY) lands on the page at (pageX, pageY);
// one mm of the frame is `factor` mm of paper (1 for full size, 1/20 at 1:20).
struct PageMapping {
  double pageX = 0, pageY = 0;
  double frameX = 0, frameY = 0;
  double factor = 1;

  double X(double x) const { return pageX + (x - frameX) * factor; }
  double Y(double y) const { return pageY + (frameY - y) * factor; }
};

// Cut lines: the elements of one or more closed outlines of the drawing.
using Outline = pattern::Outline;

// True when the segment, the element or some element of the cut lines has a
// point in the closed rectangle.
bool SegmentCrosses(const pattern::Segment& segment, const pattern::Rect& rect);
bool ElementCrosses(const pattern::Element& element, const pattern::Rect& rect);
bool OutlineCrosses(const Outline& outline, const pattern::Rect& rect);

// The part of a dashed segment that a window needs: from a whole number of
// dash periods (frame mm) after its start, so that its dashes fall where the
// whole segment's do, to where it leaves the rectangle. None when it misses.
// Long dashed lines clipped by the page instead make the PDF writer cut
// every dash of them.
std::optional<pattern::Segment> DashedPart(const pattern::Segment& segment,
                                           const pattern::Rect& rect, double period);

// A rectangle that holds the element (a line, or an arc with the points
// where it passes a quarter of the turn), a hair larger.
pattern::Rect Bounds(const pattern::Element& element);
// The two closed rectangles share a point.
bool Overlap(const pattern::Rect& a, const pattern::Rect& b);

}  // namespace exporter
