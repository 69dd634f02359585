#pragma once
// The pages of a tiled template, which MakeTiledTemplate draws in order:
// the overview (template_overview.cpp), then each printed tile
// (template_tile.cpp). Every length they write is in the content's format.

#include "export/pdf_common.h"
#include "export/pdf_template.h"

namespace exporter {

// The overview: the heading, the check square, the case and the
// instructions, and the drawing under its tile grid with the page numbers.
void DrawOverview(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan);

// The page of tile (row, col): its part of the drawing 1:1 with trim marks
// and registration crosses, its neighbours named on the margins and a
// scale bar.
void DrawTile(PdfCanvas& pdf, const TemplateContent& content, const TilePlan& plan, int row,
              int col);

}  // namespace exporter
