#pragma once
// A full-size (1:1) printed template of one piece, tiled over office paper:
// an overview page with the case, the tile grid, instructions and a check
// square, then the tiles that carry part of the outline. The overview's
// numbers are at least 2.5 mm high: a grid too fine for page numbers in its
// cells numbers its rows and columns along its edges and lists each row's
// pages and columns in a table.
//
// Tiling rule, in the piece's frame (origin in the middle of the blank's
// bottom edge, X right, Y up; blank W x B):
// - the region is the blank plus 10 mm on every side: x from
//   X0 = -W/2 - 10, y down from Ytop = B + 10 (for a drawing of several
//   blanks, their common rectangle plus 10 mm: X0 = left - 10,
//   Ytop = top + 10);
// - a page's printable window is the paper less 10 mm on each side, w x h;
// - tile (r, c), r from the top and c from the left, both from 0, shows x
//   from X0 + c*(w - 10) to that plus w and y from Ytop - r*(h - 10) down to
//   that minus h, so neighbours overlap by 10 mm; its window lies on the
//   page 10 mm from the page's left and top edges;
// - as many rows and columns as cover the region;
// - portrait or landscape, whichever prints fewer pages (portrait on a tie);
// - a tile that the outline (the cutting line) does not cross is not
//   printed; the overview marks it as empty;
// - pages: the overview (and the pages its text continues on, when it runs
//   past the first), then the printed tiles row by row, left to right.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/display_format.h"
#include "calc/errors.h"
#include "export/pdf_common.h"
#include "export/pdf_outline.h"
#include "pattern/pattern.h"

namespace exporter {

inline constexpr double kTileMargin = 10.0;  // mm: paper margin, region margin and overlap
inline constexpr int kMaxTilePages = 250;

enum class PageOrientation { Portrait, Landscape };
const char* OrientationName(PageOrientation orientation);  // "portrait", "landscape"
// "книжная", "альбомная" in the user's language.
std::string OrientationText(PageOrientation orientation);

// The grid of tiles by the rule, before any tile is skipped.
struct TileGrid {
  Paper paper = Paper::A4;
  PageOrientation orientation = PageOrientation::Portrait;
  double pageWidth = 0, pageHeight = 0;      // mm, as the page lies
  double windowWidth = 0, windowHeight = 0;  // w, h
  double x0 = 0, yTop = 0;                   // X0, Ytop
  // Rows and columns as extended values: absurd blanks need more than any
  // integer type holds, and the page guard has to tell them.
  long double rows = 0, cols = 0;
};
TileGrid MakeTileGrid(double blankWidth, double blankHeight, Paper paper,
                      PageOrientation orientation);
// The same for any rectangle of the frame holding the drawing.
TileGrid MakeTileGrid(const pattern::Rect& blank, Paper paper, PageOrientation orientation);

// The part of the piece's frame that tile (row, col) shows.
pattern::Rect TileWindow(const TileGrid& grid, int row, int col);

// The tiles to print.
struct TilePlan {
  TileGrid grid;
  int rows = 0, cols = 0;
  std::vector<int> pageOfTile;  // rows*cols, row by row; 0: not printed, else its page number
  int tilePages = 0;            // printed tiles
  int skipped = 0;              // tiles not printed
  int pages = 0;                // all pages: the overview and the tiles

  int PageOf(int row, int col) const { return pageOfTile[static_cast<size_t>(row * cols + col)]; }
};

// More tile pages than kMaxTilePages. what() is the message for the user: the
// count and what to do instead.
class TooManyPagesError : public calc::CommandError {
 public:
  TooManyPagesError(const std::string& message, long double pages, bool counted)
      : calc::CommandError(message), pages_(pages), counted_(counted) {}
  // The message as it is: it ends with its own full stop.
  std::string BoxText() const override { return Message(); }
  // The tile pages the template would have; a lower bound when it is too
  // large to count (the message then says "at least").
  long double Pages() const { return pages_; }
  bool Counted() const { return counted_; }

 private:
  long double pages_;
  bool counted_;
};

// How the pattern of a refused template is split, for the refusal to advise
// only what can help: a finer split makes smaller templates only where
// equal pieces are printed once (a course of unequal pieces prints them all).
struct TemplateSplit {
  int courses = 1;
  int pieces = 1;  // in each course
  bool finerHelps = false;
};

// Throws the TooManyPagesError of a template on `paper` that would print
// `pages` tiles (`counted`: exactly, else at least that many). The message
// advises what can help: A3 paper on a smaller one, a finer split of the
// pattern where it helps and is still possible, and the DXF.
[[noreturn]] void RefuseTilePages(Paper paper, long double pages, bool counted,
                                  const TemplateSplit& split = {});

// Throws TooManyPagesError when a template of a drawing at least `width` x
// `height` (mm) would print more than kMaxTilePages tiles whatever its
// outline: a drawing refused before it is made.
void CheckLeastTilePages(double width, double height, Paper paper);

// CheckLeastTilePages on `paper`, as a plan's request takes a file's check
// of the least drawing (plan::PatternRequest::leastDrawingCheck).
std::function<void(double width, double height)> LeastTileCheck(Paper paper);

// Plans the tiles of any cut lines drawn inside `blank`. Throws
// TooManyPagesError.
TilePlan PlanTiles(const Outline& outline, const pattern::Rect& blank, Paper paper);

// Numbers the printed tiles after `overviewPages` pages of the overview
// instead of one, in the same order; the count of all pages follows.
void NumberTilesAfter(TilePlan& plan, int overviewPages);

struct TemplateDocument {
  TilePlan plan;
  std::string pdf;
};

// What a tiled template shows: the case block of its overview, what to cut,
// the cut lines that decide the printed tiles, the rectangle they lie in,
// the drawing of the pattern at a placement with an outline width, within a
// window of the frame when one is given, and the units its lengths are
// written in (the check square is 100 mm, or 4 in; the scale bars follow).
// A template of several parts cut in different numbers lists each part's
// text under `pieceText` on the overview, and each tile names the parts
// whose cut lines cross it instead of `pieceText`.
struct TemplatePart {
  Outline outline;
  std::string text;  // "курс 2: любая из 4 равных частей - вырезать 4"
};
struct TemplateContent {
  std::vector<std::pair<std::string, bool>> caseLines;  // text, heading (bold)
  std::string pieceText;
  std::vector<TemplatePart> parts;  // empty: every tile says pieceText
  Outline outline;
  pattern::Rect blank;
  std::function<void(PdfCanvas&, const PageMapping&, double, const pattern::Rect*)> draw;
  calc::display::Format format;
};
// The overview and the printed tiles of that content. Throws
// TooManyPagesError or PdfError.
TemplateDocument MakeTiledTemplate(const TemplateContent& content, Paper paper);

// The template of a drawing: its first piece when the pieces are equal (cut
// it as many times), otherwise every piece as laid out in the DXF; of a
// drawing in courses of which some has equal pieces, each such course's
// first piece and every piece of the others, side by side the drawing's gap
// apart, each tile naming what to cut of the parts it shows; the
// overview carries `caseLines` (text, heading); its lengths are written in
// `format`. Throws TooManyPagesError or PdfError.
TemplateDocument MakeTemplate(const pattern::Drawing& drawing,
                              const std::vector<std::pair<std::string, bool>>& caseLines,
                              const calc::display::Format& format, Paper paper);

}  // namespace exporter
