// A tile page of the template: its window of the drawing at 1:1, the marks
// to trim and join it by, and on its margins its name, its neighbours and a
// scale bar to check the print with.

#include <string>

#include "calc/extended.h"
#include "calc/text.h"
#include "export/pdf_drawing.h"
#include "export/template_pages.h"

namespace exporter {

namespace {

using calc::text::Arg;
using calc::text::Tr;

constexpr double kMarginText = 2.6;

std::string TileName(int row, int col) {
  return Arg(Tr("exporter", "ряд %1, колонка %2"),
             {std::to_string(row + 1), std::to_string(col + 1)});
}

// The neighbouring tiles named on a tile's margins.
enum class Side { Above, Below, Left, Right };

// "слева: стр. 4 (ряд 2, колонка 1)", or empty when there is no such tile.
std::string NeighbourText(const TilePlan& plan, Side side, int row, int col) {
  if (row < 0 || col < 0 || row >= plan.rows || col >= plan.cols) return "";
  const int page = plan.PageOf(row, col);
  const std::string tile = TileName(row, col);
  if (page == 0) {
    switch (side) {
      case Side::Above:
        return Arg(Tr("exporter", "выше: пустой лист (%1)"), {tile});
      case Side::Below:
        return Arg(Tr("exporter", "ниже: пустой лист (%1)"), {tile});
      case Side::Left:
        return Arg(Tr("exporter", "слева: пустой лист (%1)"), {tile});
      case Side::Right:
        break;
    }
    return Arg(Tr("exporter", "справа: пустой лист (%1)"), {tile});
  }
  const std::string number = std::to_string(page);
  switch (side) {
    case Side::Above:
      return Arg(Tr("exporter", "выше: стр. %1 (%2)"), {number, tile});
    case Side::Below:
      return Arg(Tr("exporter", "ниже: стр. %1 (%2)"), {number, tile});
    case Side::Left:
      return Arg(Tr("exporter", "слева: стр. %1 (%2)"), {number, tile});
    case Side::Right:
      break;
  }
  return Arg(Tr("exporter", "справа: стр. %1 (%2)"), {number, tile});
}

// A registration cross in the piece's frame.
void Cross(PdfCanvas& pdf, const PageMapping& place, double x, double y) {
  cairo_t* cr = pdf.Context();
  const double px = place.X(x), py = place.Y(y);
  cairo_move_to(cr, px - 4, py);
  cairo_line_to(cr, px + 4, py);
  cairo_move_to(cr, px, py - 4);
  cairo_line_to(cr, px, py + 4);
  pdf.Stroke(0.15, 0.5, 0.5, 0.5);
}

// Trim marks: the window's edges carried out into the margins.
void DrawTrimMarks(PdfCanvas& pdf, const TileGrid& g) {
  const double m = kTileMargin;
  for (const double x : {m, m + g.windowWidth}) {
    pdf.Line(x, 2, x, m - 1, 0.2);
    pdf.Line(x, g.pageHeight - m + 1, x, g.pageHeight - 2, 0.2);
  }
  for (const double y : {m, m + g.windowHeight}) {
    pdf.Line(2, y, m - 1, y, 0.2);
    pdf.Line(g.pageWidth - m + 1, y, g.pageWidth - 2, y, 0.2);
  }
}

// Inside the window: its border, the crosses, then the drawing.
void DrawTileWindow(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan, int row,
                    int col) {
  const double w = plan.grid.windowWidth, h = plan.grid.windowHeight;
  const double m = kTileMargin;
  cairo_t* cr = pdf.Context();
  const pattern::Rect win = TileWindow(plan.grid, row, col);
  const PageMapping place{m, m, win.left, win.top, 1.0};
  cairo_save(cr);
  cairo_rectangle(cr, m, m, w, h);
  cairo_clip(cr);
  pdf.Rectangle(m, m, w, h, 0.2, 0.5);
  const auto printed = [&plan](int r, int c) {
    return r >= 0 && c >= 0 && r < plan.rows && c < plan.cols && plan.PageOf(r, c) > 0;
  };
  // Crosses stand in the middle of each overlap strip shared with a printed
  // neighbour, at the same points of the frame on both tiles.
  const double strip = kTileMargin / 2;
  if (printed(row, col - 1)) {
    for (const double f : {0.25, 0.75}) Cross(pdf, place, win.left + strip, win.top - f * h);
  }
  if (printed(row, col + 1)) {
    for (const double f : {0.25, 0.75}) Cross(pdf, place, win.right - strip, win.top - f * h);
  }
  if (printed(row - 1, col)) {
    for (const double f : {0.25, 0.75}) Cross(pdf, place, win.left + f * w, win.top - strip);
  }
  if (printed(row + 1, col)) {
    for (const double f : {0.25, 0.75}) Cross(pdf, place, win.left + f * w, win.bottom + strip);
  }
  // What crosses the window, or passes within a line's width of it.
  const pattern::Rect seen{win.left - 1, win.bottom - 1, win.right + 1, win.top + 1};
  content.draw(pdf, place, 0.3, &seen);
  cairo_restore(cr);
}

// A text along a side margin, centred on (x, y) and turned by `angle`.
void TurnedText(PdfCanvas& pdf, double x, double y, double angle, const std::string& text) {
  cairo_t* cr = pdf.Context();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  pdf.Text(0, 0, kMarginText, text, Align::Centre);
  cairo_restore(cr);
}

// The margins: the page and its tile, then the neighbours on each side.
void DrawTileNames(PdfCanvas& pdf, const TilePlan& plan, int row, int col) {
  const double pageW = plan.grid.pageWidth, pageH = plan.grid.pageHeight;
  const double h = plan.grid.windowHeight;
  const double m = kTileMargin;
  const int page = plan.PageOf(row, col);
  pdf.Text(m + 1.5, m - 2, kMarginText,
           Arg(Tr("exporter", "Стр. %1 из %2: %3"),
               {std::to_string(page), std::to_string(plan.pages), TileName(row, col)}),
           Align::Left, true);
  const std::string above = NeighbourText(plan, Side::Above, row - 1, col);
  if (!above.empty()) pdf.Text(pageW - m - 1.5, m - 2, kMarginText, above, Align::Right);
  const std::string below = NeighbourText(plan, Side::Below, row + 1, col);
  if (!below.empty()) pdf.Text(pageW - m - 1.5, pageH - m + 4.2, kMarginText, below, Align::Right);
  const std::string left = NeighbourText(plan, Side::Left, row, col - 1);
  if (!left.empty()) TurnedText(pdf, m - 2, m + h / 2, -calc::kPiHalf, left);
  const std::string right = NeighbourText(plan, Side::Right, row, col + 1);
  if (!right.empty()) TurnedText(pdf, pageW - m + 2, m + h / 2, calc::kPiHalf, right);
}

// What to cut of the parts whose cut lines cross the tile's window, one
// after another.
std::string PartsShown(const TemplateContent& content, const pattern::Rect& window) {
  std::string shown;
  for (const TemplatePart& part : content.parts) {
    if (!OutlineCrosses(part.outline, window)) continue;
    shown += (shown.empty() ? "" : "; ") + part.text;
  }
  return shown;
}

// A scale bar, a ruler to check this page too: 50 mm with 10 mm divisions,
// or 2 in with 1/4 in divisions (whole inches longer); then what to cut:
// of a template of several parts, of those the tile shows.
void DrawScaleBar(PdfCanvas& pdf, const TemplateContent& content, const TileGrid& g,
                  const pattern::Rect& window) {
  const double m = kTileMargin;
  const double barY = g.pageHeight - m + 3;
  const bool inches = content.format.Inches();
  const int divisions = inches ? 8 : 5;
  const double division = inches ? 6.35 : 10.0;
  const double bar = divisions * division;
  pdf.Line(m, barY, m + bar, barY, 0.25);
  for (int i = 0; i <= divisions; ++i) {
    const double tick = i == 0 || i == divisions ? 1.5 : inches && i % 4 == 0 ? 1.2 : 0.8;
    pdf.Line(m + division * i, barY - tick, m + division * i, barY, 0.2);
  }
  pdf.Text(m + bar + 2, barY + 1, kMarginText,
           content.format.ShortLength(bar) + " " + content.format.Unit(), Align::Left);
  if (content.parts.empty()) {
    pdf.Text(m + 66, barY + 1, kMarginText, content.pieceText, Align::Left);
    return;
  }
  pdf.FittedText(m + 66, barY + 1, kMarginText, g.pageWidth - 2 * m - 66,
                 PartsShown(content, window), Align::Left);
}

}  // namespace

void DrawTile(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan, int row,
              int col) {
  pdf.BeginPage(plan.grid.pageWidth, plan.grid.pageHeight);
  DrawTrimMarks(pdf, plan.grid);
  DrawTileWindow(pdf, content, plan, row, col);
  DrawTileNames(pdf, plan, row, col);
  DrawScaleBar(pdf, content, plan.grid, TileWindow(plan.grid, row, col));
}

}  // namespace exporter
