// The tile grid of a template and the plan of its pages: how many rows and
// columns of paper cover the drawing, which of them the cut lines cross,
// and the orientation that prints fewer pages.

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/extended.h"
#include "calc/text.h"
#include "export/pdf_template.h"

namespace exporter {

using calc::Extended;
using calc::Store;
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
        char& tile =
            crossed[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(c)];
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

void NumberTilesAfter(TilePlan& plan, int overviewPages) {
  const int shift = overviewPages - (plan.pages - plan.tilePages);
  for (int& page : plan.pageOfTile)
    if (page > 0) page += shift;
  plan.pages += shift;
}

}  // namespace exporter
