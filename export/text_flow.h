#pragma once
// A column of text lines that the printed files flow over pages: the lines
// broken at blanks to the column's width, then as many of them as reach no
// lower than the page's bottom margin on each page, the rest on the pages
// that follow. The job sheet's case column and the template's first page
// share it, so that no line runs off the paper and none is printed twice.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "export/pdf_common.h"

namespace exporter {

// One printed line: its text, bold or not, and the room (mm) left above it
// besides the line step. A line at the top of a page needs no such room.
struct FlowLine {
  std::string text;
  bool bold = false;
  double gapBefore = 0;
};

// Texts (text, bold) as lines of a column, the first of them `gapBefore` lower.
void AddFlowLines(std::vector<FlowLine>& lines,
                  const std::vector<std::pair<std::string, bool>>& texts, double gapBefore = 0);

// A column's font, line step and width, mm.
struct FlowColumn {
  double x = 0, width = 0;
  double size = kBodyText, step = kBodyStep;
};

// Each line broken at blanks to the column's width (PdfCanvas::Wrap), the
// first part keeping the line's gap.
std::vector<FlowLine> WrapFlow(PdfCanvas& pdf, const FlowColumn& column,
                               const std::vector<FlowLine>& lines);

// Where the wrapped lines fall: on the first page from the baseline
// `firstY`, on each page after it from `topY`, each page taking the lines
// that reach no lower than `bottom` with their descent (cairo's extents of
// the font they are drawn in), and at least one. `ends[p]` is the end of
// page p's lines, `endY` the baseline after the last line.
struct FlowPages {
  std::vector<std::size_t> ends;
  double endY = 0;

  std::size_t Begin(std::size_t page) const { return page == 0 ? 0 : ends[page - 1]; }
  std::size_t Count() const { return ends.size(); }
};
FlowPages PlanFlow(PdfCanvas& pdf, const FlowColumn& column, const std::vector<FlowLine>& lines,
                   double firstY, double topY, double bottom);

// Draws page `page` of the lines from the baseline `y` (at `topY` of PlanFlow
// on the pages after the first), each fitted to the width; a line that
// begins a page after the first leaves out its gap.
void DrawFlowPage(PdfCanvas& pdf, const FlowColumn& column, const std::vector<FlowLine>& lines,
                  const FlowPages& pages, std::size_t page, double y);

// The least height (mm) a drawing is given under lines continued from the
// page before; with less room left there it takes a page of its own.
inline constexpr double kLeastContinuedDrawing = 80.0;

// The heading of a page that continues one: "Шаблон ... (продолжение)".
std::string ContinuedHeading(const std::string& heading);

}  // namespace exporter
