// The overview page of a template: the check square, the case and how to
// print and join the pages, and the drawing under its tile grid to scale,
// each tile with its page number, or for a grid too fine for that, the rows
// and columns numbered along its edges and a table of each row's pages.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/display_format.h"
#include "calc/text.h"
#include "export/pdf_drawing.h"
#include "export/template_pages.h"
#include "export/text_flow.h"

namespace exporter {

namespace {

using calc::text::Arg;
using calc::text::Tr;

constexpr double kBody = kOverviewText;
constexpr double kStep = kOverviewStep;

// The region the grid covers, in the piece's frame.
pattern::Rect GridExtent(const TilePlan& plan) {
  const pattern::Rect first = TileWindow(plan.grid, 0, 0);
  const pattern::Rect last = TileWindow(plan.grid, plan.rows - 1, plan.cols - 1);
  return {first.left, last.bottom, last.right, first.top};
}

// The least size of a number on the overview (its em, mm): smaller grids
// number their rows and columns and list their pages in a table instead.
constexpr double kLeastNumber = 2.5;
// Rows and columns of the tiles along the grid's edges.
constexpr double kEdgeNumber = kLeastNumber;
// A grid drawn smaller than this (mm) beside the table is left out.
constexpr double kLeastGrid = 30.0;

// "7" or "7–12".
std::string Range(int first, int last) {
  return first == last ? std::to_string(first)
                       : std::to_string(first) + "\u2013" + std::to_string(last);
}

// One row of the grid with printed tiles: its pages, which follow one
// another (tiles are printed row by row), and the columns they lie in.
struct RowOfPages {
  std::string row, pages, columns;
};

std::vector<RowOfPages> PagesByRow(const TilePlan& plan) {
  std::vector<RowOfPages> rows;
  for (int r = 0; r < plan.rows; ++r) {
    int first = 0, last = 0;
    std::string columns;
    for (int c = 0; c < plan.cols; ++c) {
      if (plan.PageOf(r, c) == 0) continue;
      if (first == 0) first = plan.PageOf(r, c);
      last = plan.PageOf(r, c);
      // A run of printed columns.
      if (c > 0 && plan.PageOf(r, c - 1) > 0) continue;
      int end = c;
      while (end + 1 < plan.cols && plan.PageOf(r, end + 1) > 0) ++end;
      columns += (columns.empty() ? "" : ", ") + Range(c + 1, end + 1);
    }
    if (first > 0) rows.push_back({std::to_string(r + 1), Range(first, last), columns});
  }
  return rows;
}

// The table of pages by rows, in as many side-by-side groups of columns as
// the width takes: its size and how it is drawn.
struct PageTable {
  double size = kBody;         // text, mm
  double step = kStep;         // between lines, mm
  bool columns = true;         // the columns of each row's pages are listed
  std::vector<double> widths;  // of the row, pages and columns texts
  int groups = 1;
  int linesPerGroup = 0;
  double groupWidth = 0;

  double Height() const { return step * (2 + linesPerGroup); }  // heading, heads, lines
};

constexpr double kTableGap = 6.0;  // mm between groups and between columns

PageTable LayOutTable(PdfCanvas& pdf, const std::vector<RowOfPages>& rows, double width,
                      double size, double step, bool columns) {
  PageTable t;
  t.size = size;
  t.step = step;
  t.columns = columns;
  t.widths = {pdf.TextWidth(size, Tr("exporter", "ряд"), true),
              pdf.TextWidth(size, Tr("exporter", "страницы"), true),
              columns ? pdf.TextWidth(size, Tr("exporter", "колонки"), true) : 0.0};
  for (const RowOfPages& r : rows) {
    t.widths[0] = std::max(t.widths[0], pdf.TextWidth(size, r.row));
    t.widths[1] = std::max(t.widths[1], pdf.TextWidth(size, r.pages));
    if (columns) t.widths[2] = std::max(t.widths[2], pdf.TextWidth(size, r.columns));
  }
  t.groupWidth = t.widths[0] + kTableGap + t.widths[1] + (columns ? kTableGap + t.widths[2] : 0);
  t.groups = std::max(1, static_cast<int>((width + kTableGap) / (t.groupWidth + 2 * kTableGap)));
  t.groups = std::min(t.groups, std::max(1, static_cast<int>(rows.size())));
  t.linesPerGroup = (static_cast<int>(rows.size()) + t.groups - 1) / t.groups;
  return t;
}

void DrawTable(PdfCanvas& pdf, const std::vector<RowOfPages>& rows, const PageTable& t, double x,
               double top) {
  pdf.Text(x, top + t.size, kBody,
           t.columns
               ? Tr("exporter", "Номера страниц по рядам (ряды сверху вниз, колонки слева направо)")
               : Tr("exporter", "Номера страниц по рядам (ряды сверху вниз)"),
           Align::Left, true);
  for (int group = 0; group < t.groups; ++group) {
    const double left = x + group * (t.groupWidth + 2 * kTableGap);
    const double columnsX = left + t.widths[0] + kTableGap + t.widths[1] + kTableGap;
    double y = top + t.step + t.size;
    pdf.Text(left + t.widths[0], y, t.size, Tr("exporter", "ряд"), Align::Right, true);
    pdf.Text(left + t.widths[0] + kTableGap, y, t.size, Tr("exporter", "страницы"), Align::Left,
             true);
    if (t.columns) pdf.Text(columnsX, y, t.size, Tr("exporter", "колонки"), Align::Left, true);
    for (int i = 0; i < t.linesPerGroup; ++i) {
      const size_t index = static_cast<size_t>(group * t.linesPerGroup + i);
      if (index >= rows.size()) break;
      y += t.step;
      pdf.Text(left + t.widths[0], y, t.size, rows[index].row, Align::Right, true);
      pdf.Text(left + t.widths[0] + kTableGap, y, t.size, rows[index].pages, Align::Left, true);
      if (t.columns) pdf.Text(columnsX, y, t.size, rows[index].columns, Align::Left);
    }
  }
}

// The empty tiles shaded, every tile's window, then the outline.
void DrawGrid(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan,
              const PageMapping& place) {
  cairo_t* cr = pdf.Context();
  for (int r = 0; r < plan.rows; ++r) {
    for (int c = 0; c < plan.cols; ++c) {
      if (plan.PageOf(r, c) != 0) continue;
      RectPath(cr, place, TileWindow(plan.grid, r, c));
      cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
      cairo_fill(cr);
    }
  }
  for (int r = 0; r < plan.rows; ++r) {
    for (int c = 0; c < plan.cols; ++c) {
      RectPath(cr, place, TileWindow(plan.grid, r, c));
      pdf.Stroke(0.2, 0.45, 0.45, 0.45);
    }
  }
  content.draw(pdf, place, 0.3, nullptr);
}

// Where the grid and the table of pages go on the overview.
struct FineLayout {
  PageTable table;
  double tableX = 0, tableTop = 0;
  bool grid = false;                              // there is room for the grid
  double boxX = 0, boxY = 0, boxW = 0, boxH = 0;  // the grid's box, numbers outside it
  double scale = 0;                               // its denominator
};

// The room of the overview under its text, from `top` down to `bottom`
// across the page, and what the grid needs there: the region it covers and
// the bands of its edge numbers.
struct FineRoom {
  double x = 0, width = 0, top = 0, bottom = 0;
  pattern::Rect extent;
  double regionW = 0, regionH = 0;
  double rowBand = 0;  // left of the grid, for the rows' numbers
  double gridTop = 0;  // under the heading and the columns' numbers
};

FineRoom RoomFor(PdfCanvas& pdf, const TilePlan& plan, double top, double bottom) {
  FineRoom room;
  room.x = kTileMargin;
  room.width = plan.grid.pageWidth - 2 * kTileMargin;
  room.top = top;
  room.bottom = bottom;
  room.extent = GridExtent(plan);
  room.regionW = room.extent.right - room.extent.left;
  room.regionH = room.extent.top - room.extent.bottom;
  room.rowBand = pdf.TextWidth(kEdgeNumber, std::to_string(plan.rows), true) + 2;
  const double columnBand = kEdgeNumber + 2;
  room.gridTop = top + 2 + columnBand;
  return room;
}

// The sizes the table is tried at, largest first: with the columns of each
// row's pages, without them, then closed up.
struct TableSize {
  double size, step;
  bool columns;
};
constexpr TableSize kTableSizes[] = {
    {kBody, kStep, true}, {kBody, kStep, false}, {kLeastNumber, 3.0, false}};

// Takes `layout` when the table fits above the bottom and the grid, if it
// has one, gets its least size, and it draws the grid larger than the
// layout chosen so far.
void Consider(const FineRoom& room, FineLayout layout, std::optional<FineLayout>& chosen) {
  if (layout.table.Height() > room.bottom - layout.tableTop) return;
  if (layout.grid) {
    if (layout.boxW < kLeastGrid || layout.boxH < kLeastGrid) return;
    layout.scale = LargestStandardScale(room.regionW, room.regionH, layout.boxW, layout.boxH);
  }
  if (!chosen || (layout.grid && (!chosen->grid || layout.scale < chosen->scale))) chosen = layout;
}

// The grid with the table of size `t` under it, across the page, or beside
// it, the grid taking a share of the width.
void ConsiderGridAndTable(PdfCanvas& pdf, const FineRoom& room, const std::vector<RowOfPages>& rows,
                          const TableSize& t, std::optional<FineLayout>& chosen) {
  constexpr double kBeside = 8.0;  // mm between the grid and a table beside it
  FineLayout under;
  under.table = LayOutTable(pdf, rows, room.width, t.size, t.step, t.columns);
  under.tableX = room.x;
  under.tableTop = room.bottom - under.table.Height();
  under.grid = true;
  under.boxX = room.x + room.rowBand;
  under.boxW = room.width - 2 * room.rowBand;
  under.boxY = room.gridTop;
  under.boxH = under.tableTop - 4 - room.gridTop;
  Consider(room, under, chosen);
  for (const double share : {0.8, 0.65, 0.5, 0.4, 0.3}) {
    FineLayout beside;
    beside.grid = true;
    beside.boxX = room.x + room.rowBand;
    beside.boxY = room.gridTop;
    beside.boxH = room.bottom - room.gridTop;
    beside.boxW = share * (room.width - room.rowBand);
    // The grid drawn at its scale may be narrower than its box: the table
    // takes the rest.
    const double drawn = beside.boxW < kLeastGrid || beside.boxH < kLeastGrid
                             ? beside.boxW
                             : room.regionW / LargestStandardScale(room.regionW, room.regionH,
                                                                   beside.boxW, beside.boxH);
    beside.tableX = beside.boxX + drawn + kBeside;
    beside.boxW = drawn;
    beside.table =
        LayOutTable(pdf, rows, room.x + room.width - beside.tableX, t.size, t.step, t.columns);
    // Under the grid's heading, which runs across the page.
    beside.tableTop = room.top + 2;
    Consider(room, beside, chosen);
  }
}

// The table alone, from the heading down.
FineLayout TableAlone(PdfCanvas& pdf, const FineRoom& room, const std::vector<RowOfPages>& rows,
                      const TableSize& t) {
  FineLayout alone;
  alone.table = LayOutTable(pdf, rows, room.width, t.size, t.step, t.columns);
  alone.tableX = room.x;
  alone.tableTop = room.top - kBody;
  return alone;
}

// Of the places that leave the table whole, the one that draws the grid
// largest; where the table leaves the grid too little room, the table
// stands alone; where it does not fit at all, it leaves out the columns,
// then closes up its lines, even where it then runs off the page.
FineLayout ChooseFineLayout(PdfCanvas& pdf, const FineRoom& room,
                            const std::vector<RowOfPages>& rows) {
  std::optional<FineLayout> chosen;
  for (const TableSize& t : kTableSizes) {
    ConsiderGridAndTable(pdf, room, rows, t, chosen);
    if (chosen) return *chosen;
  }
  for (const TableSize& t : kTableSizes) {
    Consider(room, TableAlone(pdf, room, rows, t), chosen);
    if (chosen) return *chosen;
  }
  return TableAlone(pdf, room, rows, kTableSizes[2]);
}

// The grid of a fine overview at its layout, its rows numbered at the left
// and its columns above, every k-th of them so that the numbers do not run
// into one another.
void DrawEdgeNumberedGrid(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan,
                          const FineRoom& room, const FineLayout& layout) {
  const TileGrid& g = plan.grid;
  const double scale = layout.scale;
  pdf.Text(kTileMargin, room.top, kBody,
           Arg(Tr("exporter",
                  "Раскладка листов, М %1 (ряды и колонки пронумерованы по краям, "
                  "номера страниц - в таблице)"),
               {ScaleText(scale)}),
           Align::Left, true);
  const double drawW = room.regionW / scale;
  const double originX = layout.boxX + (layout.boxW - drawW) / 2;
  const PageMapping place{originX, layout.boxY, room.extent.left, room.extent.top, 1.0 / scale};
  DrawGrid(pdf, content, plan, place);

  const double cellW = g.windowWidth / scale, cellH = g.windowHeight / scale;
  const double widest = pdf.TextWidth(kEdgeNumber, std::to_string(plan.cols), true);
  const int rowEvery = std::max(1, static_cast<int>(std::ceil(1.3 * kEdgeNumber / cellH)));
  const int columnEvery = std::max(1, static_cast<int>(std::ceil((widest + 1.5) / cellW)));
  for (int r = 0; r < plan.rows; r += rowEvery) {
    const pattern::Rect w = TileWindow(g, r, 0);
    pdf.Text(place.X(w.left) - 1, place.Y((w.top + w.bottom) / 2) + kEdgeNumber / 3, kEdgeNumber,
             std::to_string(r + 1), Align::Right, true);
  }
  for (int c = 0; c < plan.cols; c += columnEvery) {
    const pattern::Rect w = TileWindow(g, 0, c);
    pdf.Text(place.X((w.left + w.right) / 2), place.Y(w.top) - 1, kEdgeNumber,
             std::to_string(c + 1), Align::Centre, true);
  }
}

// The overview below its text for a grid whose cells are too small for page
// numbers of kLeastNumber: the grid with its edges numbered (where there is
// room for it) and beside or under it the table of each row's pages and
// columns, from `top` down to `bottom`.
void DrawFineOverview(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan,
                      double top, double bottom) {
  const std::vector<RowOfPages> rows = PagesByRow(plan);
  const FineRoom room = RoomFor(pdf, plan, top, bottom);
  const FineLayout layout = ChooseFineLayout(pdf, room, rows);
  if (layout.grid) DrawEdgeNumberedGrid(pdf, content, plan, room, layout);
  DrawTable(pdf, rows, layout.table, layout.tableX, layout.tableTop);
}

// Each tile's page number in its cell of the grid drawn at `place`, or
// "пусто" for a tile not printed.
void DrawPageNumbers(PdfCanvas& pdf, const TilePlan& plan, const PageMapping& place,
                     double numberSize, double cellW) {
  for (int r = 0; r < plan.rows; ++r) {
    for (int c = 0; c < plan.cols; ++c) {
      const pattern::Rect w = TileWindow(plan.grid, r, c);
      const double cx = place.X((w.left + w.right) / 2), cy = place.Y((w.top + w.bottom) / 2);
      const int page = plan.PageOf(r, c);
      if (page > 0) {
        pdf.Text(cx, cy + numberSize / 3, numberSize, std::to_string(page), Align::Centre, true);
      } else {
        pdf.FittedText(cx, cy + numberSize / 4, numberSize * 0.6, cellW * 0.8,
                       Tr("exporter", "пусто"), Align::Centre);
      }
    }
  }
}

// The pattern with the tile grid, to scale, from `top` down to the bottom
// margin, each tile with its page number; a grid too fine for numbers of a
// readable size has its rows and columns numbered along its edges and its
// pages listed in a table under it.
void DrawLayout(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan, double top) {
  const TileGrid& g = plan.grid;
  const double pageW = g.pageWidth, pageH = g.pageHeight;
  const double boxX = kTileMargin, boxW = pageW - 2 * kTileMargin;
  const double boxY = top + 2, boxH = pageH - kTileMargin - boxY;
  const pattern::Rect extent = GridExtent(plan);
  const double regionW = extent.right - extent.left, regionH = extent.top - extent.bottom;
  if (boxH < 10) return;  // no room left on a very small page: the text says it all
  const double scale = LargestStandardScale(regionW, regionH, boxW, boxH);
  const double cellW = g.windowWidth / scale, cellH = g.windowHeight / scale;
  const double numberSize = std::min(6.0, 0.3 * std::min(cellW, cellH));
  if (numberSize < kLeastNumber) {
    DrawFineOverview(pdf, content, plan, top, pageH - kTileMargin);
    return;
  }
  pdf.Text(
      kTileMargin, top, kBody,
      Arg(Tr("exporter", "Раскладка листов, М %1 (в клетке - номер страницы)"), {ScaleText(scale)}),
      Align::Left, true);
  const double drawW = regionW / scale;
  const double originX = boxX + (boxW - drawW) / 2;
  const PageMapping place{originX, boxY, extent.left, extent.top, 1.0 / scale};
  DrawGrid(pdf, content, plan, place);
  DrawPageNumbers(pdf, plan, place, numberSize, cellW);
}

}  // namespace

int OverviewPages(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan) {
  const OverviewText text = PlanOverviewText(pdf, content, plan);
  return static_cast<int>(text.pages.Count()) + (text.drawingPage ? 1 : 0);
}

void DrawOverview(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan) {
  const TileGrid& g = plan.grid;
  const OverviewText text = PlanOverviewText(pdf, content, plan);
  const std::string heading =
      Tr("exporter", "Шаблон развертки перехода в натуральную величину (1:1)");
  const auto page = [&pdf, &g](const std::string& title) {
    pdf.BeginPage(g.pageWidth, g.pageHeight);
    pdf.FittedText(kTileMargin, 16, 5.0, g.pageWidth - 2 * kTileMargin, title, Align::Left, true);
  };
  page(heading);
  DrawCheckSquare(pdf, content.format, text.square);
  DrawFlowPage(pdf, text.column, text.lines, text.pages, 0, kColumnTop);
  // The pattern with the tile grid below both columns; under the last line
  // of a column continued on further pages, or on a page of its own.
  if (text.pages.Count() == 1) {
    DrawLayout(pdf, content, plan, std::max(text.pages.endY, text.square.bottom) + 4);
    return;
  }
  for (std::size_t next = 1; next < text.pages.Count(); ++next) {
    page(ContinuedHeading(heading));
    DrawFlowPage(pdf, text.column, text.lines, text.pages, next, kColumnTop);
  }
  double top = text.pages.endY + 4;
  if (text.drawingPage) {
    page(ContinuedHeading(heading));
    top = kColumnTop;
  }
  DrawLayout(pdf, content, plan, top);
}

}  // namespace exporter
