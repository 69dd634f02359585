#pragma once
// A drawing's frame placed on a PDF page, and cut lines made of straight
// lines and circular arcs in that frame: what the printed files draw and
// tile.

#include <vector>

#include "pattern/pattern.h"

namespace exporter {

// The frame's point (frameX, frameY) lands on the page at (pageX, pageY);
// one mm of the frame is `factor` mm of paper (1 for full size, 1/20 at 1:20).
struct Placement {
  double pageX = 0, pageY = 0;
  double frameX = 0, frameY = 0;
  double factor = 1;

  double X(double x) const { return pageX + (x - frameX) * factor; }
  double Y(double y) const { return pageY + (frameY - y) * factor; }
};

// One element of a cut line in a frame (mm, Y up): a straight line from
// `from` to `to`, or a circular arc about `centre` passed from `from` to `to`
// counterclockwise, or clockwise when `clockwise`. Whatever the direction,
// `startAngle` < `endAngle` (rad from +X) span the arc counterclockwise, so a
// counterclockwise arc starts at `startAngle` and a clockwise one at
// `endAngle`.
struct OutlineElement {
  bool line = false;
  bool clockwise = false;
  pattern::Point from;
  pattern::Point to;
  pattern::Point centre;
  double radius = 0;
  double startAngle = 0;
  double endAngle = 0;
};
// Cut lines: the elements of one or more closed outlines.
using Outline = std::vector<OutlineElement>;

}  // namespace exporter
