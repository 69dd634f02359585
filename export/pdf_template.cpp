#include "export/pdf_template.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "calc/extended.h"
#include "calc/display_format.h"
#include "calc/number_text.h"
#include "calc/text.h"
#include "export/pdf_drawing.h"

namespace exporter {

using calc::Extended;
using calc::Store;
using calc::text::Arg;
using calc::text::Tr;

const char* OrientationName(PageOrientation orientation) {
  return orientation == PageOrientation::Landscape ? "landscape" : "portrait";
}

std::string OrientationText(PageOrientation orientation) {
  return orientation == PageOrientation::Landscape ? Tr("exporter", "альбомная")
                                                   : Tr("exporter", "книжная");
}

namespace {

// Tiles needed along one side: the first shows `window`, each further one
// adds window - overlap.
Extended TilesAlong(Extended region, Extended window) {
  if (region <= window) return 1;
  return 1 + std::ceil((region - window) / (window - kTileMargin));
}

}  // namespace

TileGrid MakeTileGrid(double blankWidth, double blankHeight, Paper paper,
                      PageOrientation orientation) {
  // Halving and negating a double are exact: the rectangle holds W and B.
  return MakeTileGrid(pattern::Rect{-blankWidth / 2, 0.0, blankWidth / 2, blankHeight}, paper,
                      orientation);
}

TileGrid MakeTileGrid(const pattern::Rect& blank, Paper paper, PageOrientation orientation) {
  const PaperSize size = PaperDimensions(paper);
  TileGrid g;
  g.paper = paper;
  g.orientation = orientation;
  const bool landscape = orientation == PageOrientation::Landscape;
  g.pageWidth = landscape ? size.height : size.width;
  g.pageHeight = landscape ? size.width : size.height;
  const Extended w = static_cast<Extended>(g.pageWidth) - 2 * kTileMargin;
  const Extended h = static_cast<Extended>(g.pageHeight) - 2 * kTileMargin;
  g.windowWidth = Store(w);
  g.windowHeight = Store(h);
  const Extended width = static_cast<Extended>(blank.right) - blank.left;
  const Extended height = static_cast<Extended>(blank.top) - blank.bottom;
  g.x0 = Store(static_cast<Extended>(blank.left) - kTileMargin);
  g.yTop = Store(static_cast<Extended>(blank.top) + kTileMargin);
  g.cols = TilesAlong(width + 2 * kTileMargin, w);
  g.rows = TilesAlong(height + 2 * kTileMargin, h);
  return g;
}

pattern::Rect TileWindow(const TileGrid& grid, int row, int col) {
  const Extended w = grid.windowWidth, h = grid.windowHeight;
  const Extended left = static_cast<Extended>(grid.x0) + col * (w - kTileMargin);
  const Extended top = static_cast<Extended>(grid.yTop) - row * (h - kTileMargin);
  return {Store(left), Store(top - h), Store(left + w), Store(top)};
}

namespace {

struct Candidate {
  TileGrid grid;
  Extended printed = 0;  // exact when counted, else a lower bound
  bool counted = false;
  std::vector<char> crossed;  // counted: row by row, the tiles the outline crosses
};

// The tiles of the grid that the cut lines cross, row by row. Each element
// is tested only against the tiles its bounds reach, so the work grows with
// the elements and the tiles they pass, not with their product.
std::vector<char> CrossedTiles(const Outline& outline, const TileGrid& grid) {
  const int rows = static_cast<int>(grid.rows), cols = static_cast<int>(grid.cols);
  std::vector<char> crossed(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0);
  // A window's left and right depend on its column only, its bottom and top
  // on its row only.
  std::vector<pattern::Rect> rowWindows, colWindows;
  for (int r = 0; r < rows; ++r) rowWindows.push_back(TileWindow(grid, r, 0));
  for (int c = 0; c < cols; ++c) colWindows.push_back(TileWindow(grid, 0, c));
  for (const pattern::Element& e : outline) {
    const pattern::Rect b = Bounds(e);
    for (int r = 0; r < rows; ++r) {
      const pattern::Rect& row = rowWindows[static_cast<size_t>(r)];
      if (row.bottom > b.top || row.top < b.bottom) continue;
      for (int c = 0; c < cols; ++c) {
        const pattern::Rect& col = colWindows[static_cast<size_t>(c)];
        if (col.left > b.right || col.right < b.left) continue;
        char& tile = crossed[static_cast<size_t>(r) * static_cast<size_t>(cols) +
                             static_cast<size_t>(c)];
        if (!tile && ElementCrosses(e, TileWindow(grid, r, c))) tile = 1;
      }
    }
  }
  return crossed;
}

Candidate Count(const Outline& outline, const TileGrid& grid) {
  Candidate c{grid, 0, false, {}};
  // The outline reaches every row and every column of the grid (it spans the
  // blank, and the grid has no row or column outside the blank's margins to
  // spare), so no fewer tiles than the longer side of the grid are printed:
  // a grid longer than the page limit is refused without looking further.
  c.printed = std::max(grid.rows, grid.cols);
  if (c.printed > kMaxTilePages) return c;
  c.crossed = CrossedTiles(outline, grid);
  c.printed = static_cast<Extended>(std::count(c.crossed.begin(), c.crossed.end(), 1));
  c.counted = true;
  return c;
}

}  // namespace

TilePlan PlanTiles(const Outline& outline, const pattern::Rect& blank, Paper paper) {
  const Candidate portrait = Count(outline, MakeTileGrid(blank, paper, PageOrientation::Portrait));
  const Candidate landscape =
      Count(outline, MakeTileGrid(blank, paper, PageOrientation::Landscape));
  const Candidate& best = landscape.printed < portrait.printed ? landscape : portrait;

  if (!best.counted || best.printed > kMaxTilePages)
    RefuseTilePages(paper, best.printed, best.counted);

  TilePlan plan;
  plan.grid = best.grid;
  plan.rows = static_cast<int>(best.grid.rows);
  plan.cols = static_cast<int>(best.grid.cols);
  plan.pageOfTile.assign(best.crossed.size(), 0);
  int page = 1;  // the overview
  for (size_t i = 0; i < best.crossed.size(); ++i) {
    if (best.crossed[i]) plan.pageOfTile[i] = ++page;
  }
  plan.tilePages = page - 1;
  plan.skipped = plan.rows * plan.cols - plan.tilePages;
  plan.pages = page;
  return plan;
}

namespace {

constexpr double kBody = 3.0;  // mm, text size of the overview
constexpr double kStep = 4.0;  // mm between lines
// The check square's side: 100 mm, or 4 inches on a template in inches.
double SquareSide(calc::Units units) { return units == calc::Units::In ? 101.6 : 100.0; }
constexpr double kMarginText = 2.6;

std::string TileName(int row, int col) {
  return Arg(Tr("exporter", "ряд %1, колонка %2"), {std::to_string(row + 1), std::to_string(col + 1)});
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
      case Side::Above: return Arg(Tr("exporter", "выше: пустой лист (%1)"), {tile});
      case Side::Below: return Arg(Tr("exporter", "ниже: пустой лист (%1)"), {tile});
      case Side::Left: return Arg(Tr("exporter", "слева: пустой лист (%1)"), {tile});
      case Side::Right: break;
    }
    return Arg(Tr("exporter", "справа: пустой лист (%1)"), {tile});
  }
  const std::string number = std::to_string(page);
  switch (side) {
    case Side::Above: return Arg(Tr("exporter", "выше: стр. %1 (%2)"), {number, tile});
    case Side::Below: return Arg(Tr("exporter", "ниже: стр. %1 (%2)"), {number, tile});
    case Side::Left: return Arg(Tr("exporter", "слева: стр. %1 (%2)"), {number, tile});
    case Side::Right: break;
  }
  return Arg(Tr("exporter", "справа: стр. %1 (%2)"), {number, tile});
}

std::string PieceText(const pattern::Drawing& d) {
  const size_t n = d.pieces.size();
  if (n == 1) return Tr("exporter", "Шаблон всей развертки 1:1 - вырезать 1 шт.");
  if (d.equalPieces)
    return Arg(Tr("exporter", "Шаблон одной из %1 равных частей 1:1 - вырезать %1 шт."),
               {std::to_string(n)});
  return Arg(Tr("exporter", "Шаблоны всех %1 частей развертки 1:1 - каждую вырезать 1 шт."),
             {std::to_string(n)});
}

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
  double size = kBody;  // text, mm
  double step = kStep;  // between lines, mm
  bool columns = true;  // the columns of each row's pages are listed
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
           t.columns ? Tr("exporter", "Номера страниц по рядам (ряды сверху вниз, колонки слева направо)")
                     : Tr("exporter", "Номера страниц по рядам (ряды сверху вниз)"),
           Align::Left, true);
  for (int group = 0; group < t.groups; ++group) {
    const double left = x + group * (t.groupWidth + 2 * kTableGap);
    const double columnsX = left + t.widths[0] + kTableGap + t.widths[1] + kTableGap;
    double y = top + t.step + t.size;
    pdf.Text(left + t.widths[0], y, t.size, Tr("exporter", "ряд"), Align::Right, true);
    pdf.Text(left + t.widths[0] + kTableGap, y, t.size, Tr("exporter", "страницы"), Align::Left, true);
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
              const Placement& place) {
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
  bool grid = false;  // there is room for the grid
  double boxX = 0, boxY = 0, boxW = 0, boxH = 0;  // the grid's box, numbers outside it
  double scale = 0;                                // its denominator
};

// The overview below its text for a grid whose cells are too small for page
// numbers of kLeastNumber: the grid with its rows numbered at the left and
// its columns above (as many as have room), and beside or under it the
// table of each row's pages and columns, from `top` down to `bottom`. Of
// the places that leave the table whole, the one that draws the grid
// largest is taken; where the table leaves the grid too little room, the
// table stands alone; where it does not fit at all, it leaves out the
// columns, then closes up its lines.
void DrawFineOverview(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan,
                      double top, double bottom) {
  const TileGrid& g = plan.grid;
  const double x = kTileMargin, width = g.pageWidth - 2 * kTileMargin;
  const std::vector<RowOfPages> rows = PagesByRow(plan);
  const pattern::Rect extent = GridExtent(plan);
  const double regionW = extent.right - extent.left, regionH = extent.top - extent.bottom;
  const double rowBand = pdf.TextWidth(kEdgeNumber, std::to_string(plan.rows), true) + 2;
  const double columnBand = kEdgeNumber + 2;
  const double gridTop = top + 2 + columnBand;
  constexpr double kBeside = 8.0;  // mm between the grid and a table beside it

  std::optional<FineLayout> chosen;
  const auto consider = [&](FineLayout layout) {
    if (layout.table.Height() > bottom - layout.tableTop) return;
    if (layout.grid) {
      if (layout.boxW < kLeastGrid || layout.boxH < kLeastGrid) return;
      layout.scale = LargestStandardScale(regionW, regionH, layout.boxW, layout.boxH);
    }
    if (!chosen || (layout.grid && (!chosen->grid || layout.scale < chosen->scale))) chosen = layout;
  };
  const struct {
    double size, step;
    bool columns;
  } tables[] = {{kBody, kStep, true}, {kBody, kStep, false}, {kLeastNumber, 3.0, false}};
  for (const auto& t : tables) {
    // Under the grid, across the page.
    FineLayout under;
    under.table = LayOutTable(pdf, rows, width, t.size, t.step, t.columns);
    under.tableX = x;
    under.tableTop = bottom - under.table.Height();
    under.grid = true;
    under.boxX = x + rowBand;
    under.boxW = width - 2 * rowBand;
    under.boxY = gridTop;
    under.boxH = under.tableTop - 4 - gridTop;
    consider(under);
    // Beside the grid, the grid taking a share of the width.
    for (const double share : {0.8, 0.65, 0.5, 0.4, 0.3}) {
      FineLayout beside;
      beside.grid = true;
      beside.boxX = x + rowBand;
      beside.boxY = gridTop;
      beside.boxH = bottom - gridTop;
      beside.boxW = share * (width - rowBand);
      // The grid drawn at its scale may be narrower than its box: the table
      // takes the rest.
      const double drawn =
          beside.boxW < kLeastGrid || beside.boxH < kLeastGrid
              ? beside.boxW
              : regionW / LargestStandardScale(regionW, regionH, beside.boxW, beside.boxH);
      beside.tableX = beside.boxX + drawn + kBeside;
      beside.boxW = drawn;
      beside.table = LayOutTable(pdf, rows, x + width - beside.tableX, t.size, t.step, t.columns);
      // Under the grid's heading, which runs across the page.
      beside.tableTop = top + 2;
      consider(beside);
    }
    if (chosen) break;
  }
  if (!chosen) {
    // The table alone, from the heading down.
    for (const auto& t : tables) {
      FineLayout alone;
      alone.table = LayOutTable(pdf, rows, width, t.size, t.step, t.columns);
      alone.tableX = x;
      alone.tableTop = top - kBody;
      consider(alone);
      if (chosen) break;
    }
  }
  if (!chosen) {
    // Closed up as far as it goes, even where it runs off the page.
    FineLayout alone;
    alone.table = LayOutTable(pdf, rows, width, kLeastNumber, 3.0, false);
    alone.tableX = x;
    alone.tableTop = top - kBody;
    chosen = alone;
  }

  if (chosen->grid) {
    const double scale = chosen->scale;
    pdf.Text(kTileMargin, top, kBody,
             Arg(Tr("exporter", "Раскладка листов, М %1 (ряды и колонки пронумерованы по краям, "
                                "номера страниц - в таблице)"),
                 {ScaleText(scale)}),
             Align::Left, true);
    const double drawW = regionW / scale;
    const double originX = chosen->boxX + (chosen->boxW - drawW) / 2;
    const Placement place{originX, chosen->boxY, extent.left, extent.top, 1.0 / scale};
    DrawGrid(pdf, content, plan, place);

    // Every k-th row and column is numbered, so that the numbers do not run
    // into one another.
    const double cellW = g.windowWidth / scale, cellH = g.windowHeight / scale;
    const double widest = pdf.TextWidth(kEdgeNumber, std::to_string(plan.cols), true);
    const int rowEvery = std::max(1, static_cast<int>(std::ceil(1.3 * kEdgeNumber / cellH)));
    const int columnEvery = std::max(1, static_cast<int>(std::ceil((widest + 1.5) / cellW)));
    for (int r = 0; r < plan.rows; r += rowEvery) {
      const pattern::Rect w = TileWindow(g, r, 0);
      pdf.Text(place.X(w.left) - 1, place.Y((w.top + w.bottom) / 2) + kEdgeNumber / 3,
               kEdgeNumber, std::to_string(r + 1), Align::Right, true);
    }
    for (int c = 0; c < plan.cols; c += columnEvery) {
      const pattern::Rect w = TileWindow(g, 0, c);
      pdf.Text(place.X((w.left + w.right) / 2), place.Y(w.top) - 1, kEdgeNumber,
               std::to_string(c + 1), Align::Centre, true);
    }
  }
  DrawTable(pdf, rows, chosen->table, chosen->tableX, chosen->tableTop);
}

void DrawOverview(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan,
                  calc::Units units) {
  const TileGrid& g = plan.grid;
  const double pageW = g.pageWidth, pageH = g.pageHeight;
  pdf.BeginPage(pageW, pageH);

  pdf.FittedText(kTileMargin, 16, 5.0, pageW - 2 * kTileMargin,
                 Tr("exporter", "Шаблон развертки перехода в натуральную величину (1:1)"),
                 Align::Left, true);

  // The check square, at the top right: 100 mm, or 4 inches.
  const double kSquare = SquareSide(units);
  const std::string side = calc::display::ShortLength(kSquare);
  const std::string unit = calc::display::Unit();
  const double squareX = pageW - kTileMargin - kSquare;
  const double squareY = 22;
  pdf.Rectangle(squareX, squareY, kSquare, kSquare, 0.25);
  pdf.FittedText(squareX + kSquare / 2, squareY + kSquare / 2 - 2, 4.0, kSquare - 10,
                 side + " x " + side + " " + unit, Align::Centre, true);
  pdf.FittedText(squareX + kSquare / 2, squareY + kSquare / 2 + 4, kBody, kSquare - 10,
                 Tr("exporter", "проверьте линейкой до печати"), Align::Centre);
  pdf.FittedText(squareX + kSquare / 2, squareY + kSquare + 5, kBody, kSquare,
                 Arg(Tr("exporter", "Контрольный квадрат %1 x %1 %2, масштаб 1:1"), {side, unit}),
                 Align::Centre);
  const double squareBottom = squareY + kSquare + 6;

  // The case and the instructions, left of the square.
  const double colX = kTileMargin;
  const double colW = squareX - 6 - colX;
  double y = squareY + 3;
  const auto line = [&](const std::string& text, bool bold = false) {
    for (const std::string& part : pdf.Wrap(kBody, colW, text, bold)) {
      pdf.FittedText(colX, y, kBody, colW, part, Align::Left, bold);
      y += kStep;
    }
  };
  for (const auto& [text, bold] : content.caseLines) line(text, bold);
  y += 1;
  line(content.pieceText, true);
  line(Arg(Tr("exporter", "Бумага %1, %2: %3 x %4 листов (ряды x колонки), печатаются %5, пустых "
                          "%6; всего страниц %7."),
           {PaperName(g.paper), OrientationText(g.orientation), std::to_string(plan.rows),
            std::to_string(plan.cols), std::to_string(plan.tilePages), std::to_string(plan.skipped),
            std::to_string(plan.pages)}));
  y += 1;
  line(Tr("exporter", "Как печатать и собирать"), true);
  line(Tr("exporter",
          "1. Печатайте в масштабе 100 % (\"фактический размер\"), без подгонки по размеру страницы."));
  line(Arg(Tr("exporter",
              "2. Сначала напечатайте эту страницу и измерьте контрольный квадрат: обе стороны ровно "
              "%1 %2. Если нет, исправьте настройки печати."),
           {side, unit}));
  line(Tr("exporter", "3. Обрежьте листы по меткам: поля слева и сверху по рамке."));
  line(Arg(Tr("exporter",
              "4. Наложите лист на соседние с нахлестом %1 %2 так, чтобы совпали кресты и линии, "
              "и склейте скотчем. Соседние листы названы на полях."),
           {calc::display::ShortLength(kTileMargin), unit}));
  line(Tr("exporter",
          "5. Вырежьте по сплошной черной линии. Синий пунктир - линии гиба, штрихпунктир - ось."));

  // The pattern with the tile grid, to scale, below both columns, each tile
  // with its page number; a grid too fine for numbers of a readable size
  // has its rows and columns numbered along its edges and its pages listed
  // in a table under it.
  const double top = std::max(y, squareBottom) + 4;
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
  pdf.Text(kTileMargin, top, kBody,
           Arg(Tr("exporter", "Раскладка листов, М %1 (в клетке - номер страницы)"), {ScaleText(scale)}),
           Align::Left, true);
  const double drawW = regionW / scale;
  const double originX = boxX + (boxW - drawW) / 2;
  const Placement place{originX, boxY, extent.left, extent.top, 1.0 / scale};
  DrawGrid(pdf, content, plan, place);
  for (int r = 0; r < plan.rows; ++r) {
    for (int c = 0; c < plan.cols; ++c) {
      const pattern::Rect w = TileWindow(g, r, c);
      const double cx = place.X((w.left + w.right) / 2), cy = place.Y((w.top + w.bottom) / 2);
      const int page = plan.PageOf(r, c);
      if (page > 0) {
        pdf.Text(cx, cy + numberSize / 3, numberSize, std::to_string(page), Align::Centre, true);
      } else {
        pdf.FittedText(cx, cy + numberSize / 4, numberSize * 0.6, cellW * 0.8, Tr("exporter", "пусто"),
                       Align::Centre);
      }
    }
  }
}

// A registration cross in the piece's frame.
void Cross(PdfCanvas& pdf, const Placement& place, double x, double y) {
  cairo_t* cr = pdf.Context();
  const double px = place.X(x), py = place.Y(y);
  cairo_move_to(cr, px - 4, py);
  cairo_line_to(cr, px + 4, py);
  cairo_move_to(cr, px, py - 4);
  cairo_line_to(cr, px, py + 4);
  pdf.Stroke(0.15, 0.5, 0.5, 0.5);
}

void DrawTile(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan, int row,
              int col, calc::Units units) {
  const TileGrid& g = plan.grid;
  const double pageW = g.pageWidth, pageH = g.pageHeight;
  const double w = g.windowWidth, h = g.windowHeight;
  const double m = kTileMargin;
  pdf.BeginPage(pageW, pageH);
  cairo_t* cr = pdf.Context();
  const pattern::Rect win = TileWindow(g, row, col);
  const Placement place{m, m, win.left, win.top, 1.0};

  // Trim marks: the window's edges carried out into the margins.
  for (const double x : {m, m + w}) {
    pdf.Line(x, 2, x, m - 1, 0.2);
    pdf.Line(x, pageH - m + 1, x, pageH - 2, 0.2);
  }
  for (const double y : {m, m + h}) {
    pdf.Line(2, y, m - 1, y, 0.2);
    pdf.Line(pageW - m + 1, y, pageW - 2, y, 0.2);
  }

  // Inside the window: its border, the crosses, then the drawing.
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

  // The margins: name and page, neighbours, scale bar.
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
  if (!left.empty()) {
    cairo_save(cr);
    cairo_translate(cr, m - 2, m + h / 2);
    cairo_rotate(cr, -calc::kPiHalf);
    pdf.Text(0, 0, kMarginText, left, Align::Centre);
    cairo_restore(cr);
  }
  const std::string right = NeighbourText(plan, Side::Right, row, col + 1);
  if (!right.empty()) {
    cairo_save(cr);
    cairo_translate(cr, pageW - m + 2, m + h / 2);
    cairo_rotate(cr, calc::kPiHalf);
    pdf.Text(0, 0, kMarginText, right, Align::Centre);
    cairo_restore(cr);
  }
  // A scale bar, a ruler to check this page too: 50 mm with 10 mm
  // divisions, or 2 in with 1/4 in divisions (whole inches longer).
  const double barY = pageH - m + 3;
  const bool inches = units == calc::Units::In;
  const int divisions = inches ? 8 : 5;
  const double division = inches ? 6.35 : 10.0;
  const double bar = divisions * division;
  pdf.Line(m, barY, m + bar, barY, 0.25);
  for (int i = 0; i <= divisions; ++i) {
    const double tick = i == 0 || i == divisions ? 1.5 : inches && i % 4 == 0 ? 1.2 : 0.8;
    pdf.Line(m + division * i, barY - tick, m + division * i, barY, 0.2);
  }
  pdf.Text(m + bar + 2, barY + 1, kMarginText,
           calc::display::ShortLength(bar) + " " + calc::display::Unit(), Align::Left);
  pdf.Text(m + 66, barY + 1, kMarginText, content.pieceText, Align::Left);
}

}  // namespace

TemplateDocument MakeTiledTemplate(const TemplateContent& content, Paper paper) {
  TemplateDocument doc;
  doc.plan = PlanTiles(content.outline, content.blank, paper);
  // The units of the whole document, held for this thread while it is made.
  const calc::Units units = calc::display::CurrentUnits();
  const calc::display::UnitsScope scope(units);
  PdfCanvas pdf(Tr("exporter", "Шаблон развертки 1:1"));
  DrawOverview(pdf, content, doc.plan, units);
  for (int r = 0; r < doc.plan.rows; ++r) {
    for (int c = 0; c < doc.plan.cols; ++c) {
      if (doc.plan.PageOf(r, c) > 0) DrawTile(pdf, content, doc.plan, r, c, units);
    }
  }
  doc.pdf = pdf.Finish();
  return doc;
}

TemplateDocument MakeTemplate(const pattern::Drawing& drawing,
                              const std::vector<std::pair<std::string, bool>>& caseLines,
                              Paper paper) {
  // Equal pieces: one template serves them all.
  const std::vector<pattern::DrawnPiece> printed =
      drawing.equalPieces ? std::vector<pattern::DrawnPiece>{drawing.pieces.front()}
                          : drawing.pieces;
  TemplateContent content;
  content.caseLines = caseLines;
  content.pieceText = PieceText(drawing);
  content.blank = printed.front().blank;
  for (const pattern::DrawnPiece& piece : printed) {
    content.outline.insert(content.outline.end(), piece.outline.begin(), piece.outline.end());
    content.blank.left = std::min(content.blank.left, piece.blank.left);
    content.blank.bottom = std::min(content.blank.bottom, piece.blank.bottom);
    content.blank.right = std::max(content.blank.right, piece.blank.right);
    content.blank.top = std::max(content.blank.top, piece.blank.top);
  }
  content.draw = [&printed](PdfCanvas& pdf, const Placement& place, double width,
                            const pattern::Rect* window) {
    DrawPieces(pdf, place, printed, width, window);
  };
  return MakeTiledTemplate(content, paper);
}

}  // namespace exporter
