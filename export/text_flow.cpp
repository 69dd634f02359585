/*
 * Breaks texts into lines of a column, divides the lines among pages and draws one page at a time.
 * WrapFlow comes first, since PlanFlow counts each entry as one printed line; DrawFlowPage then
 * needs the same column and wrapped lines, because the page ends are indexes into them.
 */
#include "export/text_flow.h"

#include "calc/text.h"

namespace exporter {

void AddFlowLines(std::vector<FlowLine>& lines,
                  const std::vector<std::pair<std::string, bool>>& texts, double gapBefore) {
  for (const auto& [text, bold] : texts) {
    lines.push_back({text, bold, gapBefore});
    gapBefore = 0;
  }
}

std::vector<FlowLine> WrapFlow(PdfCanvas& pdf, const FlowColumn& column,
                               const std::vector<FlowLine>& lines) {
  std::vector<FlowLine> wrapped;
  for (const FlowLine& line : lines) {
    double gap = line.gapBefore;
    for (std::string& part : pdf.Wrap(column.size, column.width, line.text, line.bold)) {
      wrapped.push_back({std::move(part), line.bold, gap});
      gap = 0;
    }
  }
  return wrapped;
}

FlowPages PlanFlow(PdfCanvas& pdf, const FlowColumn& column, const std::vector<FlowLine>& lines,
                   double firstY, double topY, double bottom) {
  FlowPages pages;
  double y = firstY;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A line fitted to the width may be drawn smaller, never lower. The
    // line that does not fit begins the next page, without its gap.
    const double gap = lines[i].gapBefore;
    // With bottom 280, y 277 and descent 1, a gap of 2 still fits and a gap of 3 moves the line
    // on. A moved line is not tested again, so each page after the first takes at least one.
    if (y + gap + pdf.Descent(column.size, lines[i].bold) > bottom) {
      pages.ends.push_back(i);
      y = topY;
    } else {
      y += gap;
    }
    y += column.step;
  }
  // Closes the last page, so even an empty list of lines counts as one page.
  pages.ends.push_back(lines.size());
  pages.endY = y;
  return pages;
}

void DrawFlowPage(PdfCanvas& pdf, const FlowColumn& column, const std::vector<FlowLine>& lines,
                  const FlowPages& pages, std::size_t page, double y) {
  for (std::size_t i = pages.Begin(page); i < pages.ends[page]; ++i) {
    // Must match the gaps PlanFlow counted, or lines would land lower than planned; the very first
    // line of page 0 keeps its gap.
    if (page == 0 || i > pages.Begin(page)) y += lines[i].gapBefore;
    pdf.FittedText(column.x, y, column.size, column.width, lines[i].text, Align::Left,
                   lines[i].bold);
    y += column.step;
  }
}

std::string ContinuedHeading(const std::string& heading) {
  return calc::text::Arg(calc::text::Tr("exporter", "%1 (продолжение)"), {heading});
}

}  // namespace exporter
