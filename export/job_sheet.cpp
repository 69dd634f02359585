#include "export/job_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/extended.h"
#include "calc/text.h"
#include "export/pdf_drawing.h"
#include "export/text_flow.h"

namespace exporter {

using calc::Extended;
using calc::Store;

namespace {

constexpr double kMargin = kPageMargin;
constexpr double kDimension = 2.8;
// The case column's first baseline, the room above its notes, and the lowest
// its text reaches: the page's bottom margin.
constexpr double kColumnTop = 26;
constexpr double kNotesGap = 1.5;
constexpr double kTextBottom = kPageHeight - kMargin;

// A point of the frame at a radius and angle about the apex.
struct PagePoint {
  double x, y;
};
PagePoint Polar(const PageMapping& place, pattern::Point centre, Extended radius, Extended angle) {
  return {place.X(Store(centre.x + radius * std::cos(angle))),
          place.Y(Store(centre.y + radius * std::sin(angle)))};
}

// Rk and Rkm as radial leaders from the middle radius to each arc, and the
// angle between the axis and the right edge; over 180 degrees on the open
// side, below the apex.
void DrawArcDimensions(PdfCanvas& pdf, const PageMapping& place, pattern::Point centre,
                       const ArcDimensions& a, double factor) {
  cairo_t* cr = pdf.Context();
  const Extended rk = a.rk, rkm = a.rkm, fi = a.fi;
  const Extended middle = (rk + rkm) / 2;
  const Extended axis = calc::kPiHalf;
  {
    const Extended angle = axis + fi / 2;
    const PagePoint from = Polar(place, centre, middle, angle),
                    to = Polar(place, centre, rk, angle);
    pdf.Line(from.x, from.y, to.x, to.y, 0.15);
    Arrowhead(cr, to.x, to.y, to.x - from.x, to.y - from.y);
    pdf.Text(from.x, from.y + 3.5, kDimension, "Rk = " + a.rkText, Align::Centre);
  }
  {
    const Extended angle = axis - fi / 2;
    const PagePoint from = Polar(place, centre, middle, angle),
                    to = Polar(place, centre, rkm, angle);
    pdf.Line(from.x, from.y, to.x, to.y, 0.15);
    Arrowhead(cr, to.x, to.y, to.x - from.x, to.y - from.y);
    pdf.Text(from.x, from.y - 1.5, kDimension, "Rkm = " + a.rkmText, Align::Centre);
  }

  Extended from = axis - fi, to = axis, radius = rkm + (rk - rkm) * 0.8L;
  if (a.over180) {
    from = -axis;
    to = axis - fi;
    // Below the apex the blank reaches down to y = 0.
    const Extended apexHeight = centre.y;
    radius = std::min(rkm * 0.8L, apexHeight * 0.8L);
    if (radius * factor < 5) radius = 5 / static_cast<Extended>(factor);
    // Extension of the right edge back to the apex, for the angle's side.
    const PagePoint apex = Polar(place, centre, 0, 0);
    const PagePoint edge = Polar(place, centre, rkm, axis - fi);
    pdf.Line(apex.x, apex.y, edge.x, edge.y, 0.15, 0.3);
  }
  cairo_new_path(cr);
  ArcPath(cr, place, centre.x, centre.y, Store(radius), Store(from), Store(to));
  pdf.Stroke(0.15, 0, 0, 0);
  const PagePoint p0 = Polar(place, centre, radius, from), p1 = Polar(place, centre, radius, to);
  const Extended tangentFrom = from + calc::kPiHalf, tangentTo = to + calc::kPiHalf;
  Arrowhead(cr, p0.x, p0.y, static_cast<double>(std::cos(tangentFrom)),
            static_cast<double>(std::sin(tangentFrom)));
  Arrowhead(cr, p1.x, p1.y, -static_cast<double>(std::cos(tangentTo)),
            -static_cast<double>(std::sin(tangentTo)));
  const PagePoint label = Polar(place, centre, radius, (from + to) / 2);
  pdf.Text(label.x + 1.5, label.y - 1.5, kDimension, a.angleText, Align::Left);
}

// The rectangle `r` dimensioned: its width under it, its height at its right.
void DimensionBlank(PdfCanvas& pdf, const PageMapping& place, const pattern::Rect& r,
                    const std::string& widthText, const std::string& heightText) {
  cairo_t* cr = pdf.Context();
  const double x0 = place.X(r.left), x1 = place.X(r.right);
  const double yBottom = place.Y(r.bottom), yTop = place.Y(r.top);
  const double dimY = yBottom + 7;
  pdf.Line(x0, yBottom + 1, x0, dimY + 1.5, 0.15);
  pdf.Line(x1, yBottom + 1, x1, dimY + 1.5, 0.15);
  DimensionLine(pdf, x0, dimY, x1, dimY);
  pdf.Text((x0 + x1) / 2, dimY - 1.2, kDimension, widthText, Align::Centre);
  const double dimX = x1 + 7;
  pdf.Line(x1 + 1, yBottom, dimX + 1.5, yBottom, 0.15);
  pdf.Line(x1 + 1, yTop, dimX + 1.5, yTop, 0.15);
  DimensionLine(pdf, dimX, yBottom, dimX, yTop);
  cairo_save(cr);
  cairo_translate(cr, dimX - 1.2, (yBottom + yTop) / 2);
  cairo_rotate(cr, -calc::kPiHalf);
  pdf.Text(0, 0, kDimension, heightText, Align::Centre);
  cairo_restore(cr);
}

// The pattern as cut in the frame from `top` to the page's bottom margin,
// each piece over its blank, drawn as the DXF draws it, and dimensioned.
void DrawDevelopment(PdfCanvas& pdf, const JobSheetContent& c, double top) {
  cairo_t* cr = pdf.Context();
  // The exact development's blank is the drawing's, its size the stored
  // one; otherwise the rectangle of all the blanks.
  const pattern::Rect& extent = c.exactWhole ? c.cut.pieces.front().blank : c.cut.extent;
  const double width =
      c.exactWhole ? c.cut.width : Store(static_cast<Extended>(extent.right) - extent.left);
  const double height =
      c.exactWhole ? c.cut.height : Store(static_cast<Extended>(extent.top) - extent.bottom);
  const double frameW = kPageWidth - 2 * kMargin, frameH = kPageHeight - kMargin - top;
  pdf.Rectangle(kMargin, top, frameW, frameH, 0.2);
  const double band = kJobSheetDimensionBand;
  const double areaW = frameW - 2 * band, areaH = frameH - 2 * band;
  if (areaH < 10) return;  // no room left: the tables say it all
  const double scale = LargestStandardScale(width, height, areaW, areaH);
  pdf.Text(kMargin + 2, top + 5, 3.5,
           calc::text::Arg(calc::text::Tr("exporter", "Развертка, М %1"), {ScaleText(scale)}),
           Align::Left, true);

  const double factor = 1.0 / scale;
  const double left = kMargin + band + (areaW - width * factor) / 2;
  const double upper = top + band + (areaH - height * factor) / 2;
  const PageMapping place{left, upper, extent.left, extent.top, factor};

  // The blanks, thin, under the pieces.
  for (const pattern::DrawnPiece& piece : c.cut.pieces) RectPath(cr, place, piece.blank);
  pdf.Stroke(0.15, 0.55, 0.55, 0.55);
  DrawPieces(pdf, place, c.cut.pieces, 0.35);

  if (c.exactWhole) {
    DimensionBlank(pdf, place, extent, c.widthText, c.heightText);
    if (c.arcs) DrawArcDimensions(pdf, place, c.cut.apex, *c.arcs, factor);
    return;
  }
  const std::string unit = " " + c.format.Unit();
  DimensionBlank(pdf, place, extent, c.format.ShopLength(width) + unit,
                 c.format.ShopLength(height) + unit);
}

// The case lines after the first page's, each page headed as the
// continuation of the sheet, then the development under the last line, or
// on a page of its own where the frame would be lower than
// kLeastContinuedDrawing there.
void ContinueCase(PdfCanvas& pdf, const JobSheetContent& c, const FlowColumn& column,
                  const std::vector<FlowLine>& lines, const FlowPages& pages) {
  const auto continuation = [&pdf, &c] {
    pdf.BeginPage(kPageWidth, kPageHeight);
    pdf.FittedText(kMargin, 16, 5.0, kPageWidth - 2 * kMargin, ContinuedHeading(c.heading),
                   Align::Left, true);
  };
  for (std::size_t page = 1; page < pages.Count(); ++page) {
    continuation();
    DrawFlowPage(pdf, column, lines, pages, page, kColumnTop);
  }
  double top = pages.endY + 2;
  if (kPageHeight - kMargin - top < kLeastContinuedDrawing) {
    continuation();
    top = kColumnTop;
  }
  DrawDevelopment(pdf, c, top);
}

}  // namespace

std::string MakeJobSheet(const JobSheetContent& c) {
  PdfCanvas pdf(c.title);
  pdf.BeginPage(kPageWidth, kPageHeight);
  pdf.FittedText(kMargin, 16, 5.0, kPageWidth - 2 * kMargin, c.heading, Align::Left, true);

  // The case, left column, the notes 1.5 mm under it; what the page cannot
  // take continues on the pages after it.
  const FlowColumn column{kMargin, 92};
  std::vector<FlowLine> lines;
  AddFlowLines(lines, c.caseLines);
  AddFlowLines(lines, c.notes, kNotesGap);
  lines = WrapFlow(pdf, column, lines);
  const FlowPages pages = PlanFlow(pdf, column, lines, kColumnTop, kColumnTop, kTextBottom);
  DrawFlowPage(pdf, column, lines, pages, 0, kColumnTop);

  const double right =
      c.rightColumn ? c.rightColumn(pdf, c.format, 106, kColumnTop, kPageWidth - kMargin - 106) : 0;
  if (pages.Count() == 1) {
    const double y = pages.endY + (c.notes.empty() ? kNotesGap : 0);
    DrawDevelopment(pdf, c, std::max({kJobSheetFrameTop, y + 2, right + 2}));
  } else {
    ContinueCase(pdf, c, column, lines, pages);
  }
  if (c.furtherPages) c.furtherPages(pdf, c.format);
  return pdf.Finish();
}

}  // namespace exporter
