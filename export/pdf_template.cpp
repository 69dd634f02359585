// The tiled template as a document: what a drawing's template shows, and
// its overview and printed tiles in page order.

#include "export/pdf_template.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/text.h"
#include "export/pdf_drawing.h"
#include "export/template_pages.h"
#include "pattern/layout.h"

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
  // The tiles are numbered after the overview's pages. The overview names
  // the count of all pages, and a longer count can take a line more: it is
  // planned again until it takes no more pages than the tiles follow.
  for (int overview = 1;;) {
    const int needed = OverviewPages(pdf, content, doc.plan);
    if (needed <= overview) break;
    NumberTilesAfter(doc.plan, needed);
    overview = needed;
  }
  DrawOverview(pdf, content, doc.plan);
  for (int r = 0; r < doc.plan.rows; ++r) {
    for (int c = 0; c < doc.plan.cols; ++c) {
      if (doc.plan.PageOf(r, c) > 0) DrawTile(pdf, content, doc.plan, r, c);
    }
  }
  doc.pdf = pdf.Finish();
  return doc;
}

namespace {

// The pieces a template prints and what it says of them.
struct PrintedPieces {
  std::vector<pattern::DrawnPiece> pieces;
  std::string pieceText;
  std::vector<TemplatePart> parts;
};

// Some course of several has more than one piece, all equal.
bool SomeCourseEqual(const pattern::Drawing& d) {
  if (d.courses < 2 || d.courseEqualPieces.size() != static_cast<size_t>(d.courses)) return false;
  for (int course = 0; course < d.courses; ++course) {
    const auto count =
        std::count_if(d.pieces.begin(), d.pieces.end(),
                      [course](const pattern::DrawnPiece& p) { return p.course == course; });
    if (d.courseEqualPieces[static_cast<size_t>(course)] && count > 1) return true;
  }
  return false;
}

// Course by course: the first piece of a course of equal pieces, to be cut
// as many times as the course has pieces, every piece of another course;
// moved side by side, the drawing's gap between their blanks, so that the
// pieces left out leave no empty paper between them.
PrintedPieces ByCourse(const pattern::Drawing& d) {
  PrintedPieces printed;
  printed.pieceText =
      Tr("exporter", "Шаблоны курсов 1:1 - равные части курса напечатаны один раз:");
  calc::Extended right = d.pieces.front().blank.left - static_cast<calc::Extended>(d.gap);
  for (int course = 0; course < d.courses; ++course) {
    std::vector<const pattern::DrawnPiece*> own;
    for (const pattern::DrawnPiece& p : d.pieces)
      if (p.course == course) own.push_back(&p);
    if (own.empty()) continue;
    const bool equal = d.courseEqualPieces[static_cast<size_t>(course)];
    const std::string count = std::to_string(own.size());
    if (equal) own.resize(1);
    for (const pattern::DrawnPiece* p : own) {
      pattern::DrawnPiece piece = *p;
      pattern::Move(piece, right + d.gap - piece.blank.left, 0.0L);
      right = piece.blank.right;
      const std::string text =
          equal ? Arg(Tr("exporter", "курс %1: любая из %2 равных частей - вырезать %2"),
                      {std::to_string(course + 1), count})
                : Arg(Tr("exporter", "%1 - вырезать 1"), {piece.label});
      printed.parts.push_back({piece.outline, text});
      printed.pieces.push_back(std::move(piece));
    }
  }
  return printed;
}

// Equal pieces: one template serves them all.
PrintedPieces Printed(const pattern::Drawing& d) {
  if (SomeCourseEqual(d)) return ByCourse(d);
  PrintedPieces printed;
  printed.pieces = d.equalPieces ? std::vector<pattern::DrawnPiece>{d.pieces.front()} : d.pieces;
  printed.pieceText = PieceText(d);
  return printed;
}

}  // namespace

TemplateDocument MakeTemplate(const pattern::Drawing& drawing,
                              const std::vector<std::pair<std::string, bool>>& caseLines,
                              const calc::display::Format& format, Paper paper) {
  PrintedPieces printed = Printed(drawing);
  TemplateContent content;
  content.caseLines = caseLines;
  content.pieceText = std::move(printed.pieceText);
  content.parts = std::move(printed.parts);
  content.format = format;
  const std::vector<pattern::DrawnPiece>& pieces = printed.pieces;
  content.blank = pieces.front().blank;
  for (const pattern::DrawnPiece& piece : pieces) {
    content.outline.insert(content.outline.end(), piece.outline.begin(), piece.outline.end());
    content.blank.left = std::min(content.blank.left, piece.blank.left);
    content.blank.bottom = std::min(content.blank.bottom, piece.blank.bottom);
    content.blank.right = std::max(content.blank.right, piece.blank.right);
    content.blank.top = std::max(content.blank.top, piece.blank.top);
  }
  content.draw = [&pieces](PdfCanvas& pdf, const PageMapping& place, double width,
                           const pattern::Rect* window) {
    DrawPieces(pdf, place, pieces, width, window);
  };
  try {
    return MakeTiledTemplate(content, paper);
  } catch (const TooManyPagesError& refused) {
    // Refused again with the advice this drawing's split allows.
    const int courses = std::max(1, drawing.courses);
    RefuseTilePages(paper, refused.Pages(), refused.Counted(),
                    {courses, static_cast<int>(drawing.pieces.size()) / courses,
                     drawing.equalPieces || SomeCourseEqual(drawing)});
  }
}

}  // namespace exporter
