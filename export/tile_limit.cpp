// The template's page limit: the refusal of a template of too many pages,
// and the same refusal from the least size of a drawing before it is made.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/text.h"
#include "export/pdf_template.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"

namespace exporter {

namespace {

using calc::text::Arg;
using calc::text::Tr;

std::string PagesText(long double pages) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0Lf", pages);
  return buffer;
}

// What can bring the template within the limit, or make it needless.
std::string Advice(Paper paper, const TemplateSplit& split) {
  std::vector<std::string> ways;
  if (paper != Paper::A3)
    ways.push_back(Arg(Tr("exporter", "взять бумагу %1"), {PaperName(Paper::A3)}));
  if (split.finerHelps && split.pieces < pattern::kMaxPieces)
    ways.push_back(Tr("exporter", "разделить развертку на большее число частей"));
  if (split.finerHelps && split.courses < pattern::kMaxCourses)
    ways.push_back(split.courses == 1
                       ? Tr("exporter", "разделить развертку на курсы")
                       : Tr("exporter", "разделить развертку на большее число курсов"));
  ways.push_back(Tr("exporter", "вывести развертку в DXF для резки или плоттера"));
  std::string joined;
  for (const std::string& way : ways) joined += (joined.empty() ? "" : "; ") + way;
  return Arg(Tr("exporter", "Что можно сделать: %1."), {joined});
}

}  // namespace

void RefuseTilePages(Paper paper, long double pages, bool counted, const TemplateSplit& split) {
  const std::string paperName = PaperName(paper);
  const std::string count = PagesText(pages);
  const std::string most = std::to_string(kMaxTilePages);
  const std::string refused =
      counted ? Arg(Tr("exporter",
                       "Шаблон 1:1 на бумаге %1 занял бы %2 листов с частями контура, а "
                       "допускается не больше %3."),
                    {paperName, count, most})
              : Arg(Tr("exporter",
                       "Шаблон 1:1 на бумаге %1 занял бы не менее %2 листов с частями контура, "
                       "а допускается не больше %3."),
                    {paperName, count, most});
  throw TooManyPagesError(refused + " " + Advice(paper, split), pages, counted);
}

void CheckLeastTilePages(double width, double height, Paper paper) {
  // The outline reaches every row and every column of its grid, so no fewer
  // tiles than the longer side of the grid are printed, and a larger
  // drawing's grid has no fewer rows or columns.
  long double fewest = 0;
  for (const PageOrientation orientation :
       {PageOrientation::Portrait, PageOrientation::Landscape}) {
    const TileGrid grid = MakeTileGrid(width, height, paper, orientation);
    const long double printed = std::max(grid.rows, grid.cols);
    fewest = orientation == PageOrientation::Portrait ? printed : std::min(fewest, printed);
  }
  if (fewest > kMaxTilePages) RefuseTilePages(paper, fewest, false);
}

std::function<void(double, double)> LeastTileCheck(Paper paper) {
  return [paper](double width, double height) { CheckLeastTilePages(width, height, paper); };
}

}  // namespace exporter
