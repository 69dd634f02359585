#pragma once
// The pages of a tiled template, which MakeTiledTemplate draws in order:
// the overview (template_overview.cpp), then each printed tile
// (template_tile.cpp). Every length they write is in the content's format.

#include <string>
#include <vector>

#include "calc/display_format.h"
#include "export/pdf_common.h"
#include "export/pdf_template.h"
#include "export/text_flow.h"

namespace exporter {

// The overview's body text and its line step, and the check square's top,
// mm from the page's top.
inline constexpr double kOverviewText = 3.0;
inline constexpr double kOverviewStep = 4.0;
inline constexpr double kSquareTop = 22;

// The check square at the top right, its side and unit for the
// instructions, and where it ends.
struct CheckSquare {
  std::string side, unit;
  double left = 0, bottom = 0;
};
CheckSquare SquareOf(const calc::display::Format& format, double pageW);
void DrawCheckSquare(PdfCanvas& pdf, const calc::display::Format& format,
                     const CheckSquare& square);

// The overview's case and instructions column and the pages it flows over:
// on the first page left of the check square from kColumnTop down to the
// bottom margin, on each page after it as far down; the drawing follows its
// last line, or takes a page of its own where less than
// kLeastContinuedDrawing is left for it there.
inline constexpr double kColumnTop = kSquareTop + 3;
struct OverviewText {
  CheckSquare square;
  FlowColumn column;
  std::vector<FlowLine> lines;
  FlowPages pages;
  bool drawingPage = false;
};
OverviewText PlanOverviewText(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan);

// The overview: the heading, the check square, the case and the
// instructions, and the drawing under its tile grid with the page numbers;
// the lines below the bottom margin on the pages after it, each headed as
// its continuation, and the drawing after them.
void DrawOverview(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan);

// The pages the overview takes: its first, those its case and instructions
// continue on where the first cannot take them, and one more where the
// drawing then has no room under them. The tiles are numbered after them.
int OverviewPages(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan);

// The page of tile (row, col): its part of the drawing 1:1 with trim marks
// and registration crosses, its neighbours named on the margins and a
// scale bar.
void DrawTile(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan, int row,
              int col);

}  // namespace exporter
