// The tiled template as a document: what a drawing's template shows, and
// its overview and printed tiles in page order.

#include "export/pdf_template.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/text.h"
#include "export/pdf_drawing.h"
#include "export/template_pages.h"

namespace exporter {

namespace {

using calc::text::Arg;
using calc::text::Tr;

std::string PieceText(const pattern::Drawing& d) {
  const size_t n = d.pieces.size();
  if (n == 1) return Tr("exporter", "Шаблон всей развертки 1:1 - вырезать 1 шт.");
  if (d.equalPieces)
    return Arg(Tr("exporter", "Шаблон одной из %1 равных частей 1:1 - вырезать %1 шт."),
               {std::to_string(n)});
  return Arg(Tr("exporter", "Шаблоны всех %1 частей развертки 1:1 - каждую вырезать 1 шт."),
             {std::to_string(n)});
}

}  // namespace

TemplateDocument MakeTiledTemplate(const TemplateContent& content, Paper paper) {
  TemplateDocument doc;
  doc.plan = PlanTiles(content.outline, content.blank, paper);
  PdfCanvas pdf(Tr("exporter", "Шаблон развертки 1:1"));
  DrawOverview(pdf, content, doc.plan);
  for (int r = 0; r < doc.plan.rows; ++r) {
    for (int c = 0; c < doc.plan.cols; ++c) {
      if (doc.plan.PageOf(r, c) > 0) DrawTile(pdf, content, doc.plan, r, c);
    }
  }
  doc.pdf = pdf.Finish();
  return doc;
}

TemplateDocument MakeTemplate(const pattern::Drawing& drawing,
                              const std::vector<std::pair<std::string, bool>>& caseLines,
                              const calc::display::Format& format, Paper paper) {
  // Equal pieces: one template serves them all.
  const std::vector<pattern::DrawnPiece> printed =
      drawing.equalPieces ? std::vector<pattern::DrawnPiece>{drawing.pieces.front()}
                          : drawing.pieces;
  TemplateContent content;
  content.caseLines = caseLines;
  content.pieceText = PieceText(drawing);
  content.format = format;
  content.blank = printed.front().blank;
  for (const pattern::DrawnPiece& piece : printed) {
    content.outline.insert(content.outline.end(), piece.outline.begin(), piece.outline.end());
    content.blank.left = std::min(content.blank.left, piece.blank.left);
    content.blank.bottom = std::min(content.blank.bottom, piece.blank.bottom);
    content.blank.right = std::max(content.blank.right, piece.blank.right);
    content.blank.top = std::max(content.blank.top, piece.blank.top);
  }
  content.draw = [&printed](PdfCanvas& pdf, const PageMapping& place, double width,
                            const pattern::Rect* window) {
    DrawPieces(pdf, place, printed, width, window);
  };
  return MakeTiledTemplate(content, paper);
}

}  // namespace exporter
