#include "export/pdf_drawing.h"

namespace exporter {

void RectPath(cairo_t* cr, const Placement& place, const pattern::Rect& rect) {
  const double x0 = place.X(rect.left), x1 = place.X(rect.right);
  const double y0 = place.Y(rect.top), y1 = place.Y(rect.bottom);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
}

void ArcPath(cairo_t* cr, const Placement& place, double cx, double cy, double radius,
             double startAngle, double endAngle) {
  // In a space with Y up the arc runs counterclockwise with rising angles,
  // as cairo draws it; the path keeps page coordinates after the restore.
  cairo_save(cr);
  cairo_translate(cr, place.X(cx), place.Y(cy));
  cairo_scale(cr, place.factor, -place.factor);
  cairo_arc(cr, 0, 0, radius, startAngle, endAngle);
  cairo_restore(cr);
}

void SegmentPath(cairo_t* cr, const Placement& place, const pattern::Segment& segment) {
  cairo_move_to(cr, place.X(segment.from.x), place.Y(segment.from.y));
  cairo_line_to(cr, place.X(segment.to.x), place.Y(segment.to.y));
}

void DrawPiece(PdfCanvas& pdf, const Placement& place, const pattern::Piece& piece,
               double outlineWidth) {
  cairo_t* cr = pdf.Context();
  const double thin = outlineWidth * 2 / 3;
  for (const pattern::Segment& bend : piece.bendLines) SegmentPath(cr, place, bend);
  pdf.Stroke(thin, kBendColour[0], kBendColour[1], kBendColour[2], {4.0, 2.0});
  SegmentPath(cr, place, piece.axis);
  pdf.Stroke(thin, kAxisColour[0], kAxisColour[1], kAxisColour[2], {8.0, 1.5, 1.0, 1.5});

  // One closed path: inner arc right to left, left edge out, outer arc back
  // left to right, right edge in.
  const pattern::Arc& inner = piece.inner;
  const pattern::Arc& outer = piece.outer;
  cairo_new_path(cr);
  ArcPath(cr, place, inner.centre.x, inner.centre.y, inner.radius, inner.startAngle,
          inner.endAngle);
  cairo_line_to(cr, place.X(outer.endPoint.x), place.Y(outer.endPoint.y));
  cairo_save(cr);
  cairo_translate(cr, place.X(outer.centre.x), place.Y(outer.centre.y));
  cairo_scale(cr, place.factor, -place.factor);
  cairo_arc_negative(cr, 0, 0, outer.radius, outer.endAngle, outer.startAngle);
  cairo_restore(cr);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  pdf.Stroke(outlineWidth, 0, 0, 0);
}

}  // namespace exporter
