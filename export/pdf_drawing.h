#pragma once
// Drawing a piece of the pattern onto a PDF page: the piece's frame (mm, Y
// up) placed on the page (mm, Y down) at a scale.

#include <cairo.h>

#include "export/pdf_common.h"
#include "export/pdf_outline.h"
#include "pattern/drawing.h"

namespace exporter {

// Adds a rectangle of the frame to the current path.
void RectPath(cairo_t* cr, const PageMapping& place, const pattern::Rect& rect);
// Adds an arc of the frame (counterclockwise there) to the current path.
void ArcPath(cairo_t* cr, const PageMapping& place, double cx, double cy, double radius,
             double startAngle, double endAngle);
// Adds a segment of the frame to the current path.
void SegmentPath(cairo_t* cr, const PageMapping& place, const pattern::Segment& segment);

// Adds one closed outline to the current path, clockwise: the outline's
// elements backwards, from the end of the small edge round to the cut that
// closes it, each from where the previous one ended; a last straight
// element that comes back to the first element's start is drawn by closing
// the path. With a window (a rectangle of the frame), only the elements that
// cross it, and the path is closed only when they are all there.
void OutlinePath(cairo_t* cr, const PageMapping& place, const Outline& outline,
                 const pattern::Rect* window = nullptr);

// The pieces: outlines in black with a line `outlineWidth` mm wide, the bend
// lines dashed and the axes dash-dot (both thinner). With a window (a
// rectangle of the frame), only what crosses it: a page of a tiled template
// draws its own part, not the whole pattern clipped.
void DrawPieces(PdfCanvas& pdf, const PageMapping& place,
                const std::vector<pattern::DrawnPiece>& pieces, double outlineWidth,
                const pattern::Rect* window = nullptr);

// A filled black arrowhead with its tip at the page point (x, y), pointing
// along (dx, dy).
void Arrowhead(cairo_t* cr, double x, double y, double dx, double dy);
// A dimension line between two page points with arrowheads at both ends.
void DimensionLine(PdfCanvas& pdf, double x0, double y0, double x1, double y1);

}  // namespace exporter
