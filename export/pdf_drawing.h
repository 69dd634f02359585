#pragma once
// Drawing a piece of the pattern onto a PDF page: the piece's frame (mm, Y
// up) placed on the page (mm, Y down) at a scale.

#include <cairo.h>

#include "export/pdf_common.h"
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

// Adds a rectangle of the frame to the current path.
void RectPath(cairo_t* cr, const Placement& place, const pattern::Rect& rect);
// Adds an arc of the frame (counterclockwise there) to the current path.
void ArcPath(cairo_t* cr, const Placement& place, double cx, double cy, double radius,
             double startAngle, double endAngle);
// Adds a segment of the frame to the current path.
void SegmentPath(cairo_t* cr, const Placement& place, const pattern::Segment& segment);

// Line styles of the pattern on paper.
inline constexpr double kBendColour[3] = {0.0, 0.0, 0.8};  // blue, dashed
inline constexpr double kAxisColour[3] = {0.0, 0.5, 0.0};  // green, dash-dot

// The outline in black with a line `outlineWidth` mm wide, the bend lines
// dashed and the axis dash-dot (both thinner).
void DrawPiece(PdfCanvas& pdf, const Placement& place, const pattern::Piece& piece,
               double outlineWidth);

}  // namespace exporter
