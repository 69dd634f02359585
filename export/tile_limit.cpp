// The template's page limit: the refusal of a template of too many pages,
// and the same refusal from the least size of a drawing before it is made.

#include <algorithm>
#include <cstdio>
#include <string>

#include "calc/text.h"
#include "export/pdf_template.h"

namespace exporter {

namespace {

using calc::text::Arg;
using calc::text::Tr;

std::string PagesText(long double pages) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0Lf", pages);
  return buffer;
}

}  // namespace

void RefuseTilePages(Paper paper, long double pages, bool counted) {
  const std::string paperName = PaperName(paper);
  const std::string count = PagesText(pages);
  const std::string most = std::to_string(kMaxTilePages);
  throw TooManyPagesError(
      counted ? Arg(Tr("exporter",
                       "Шаблон 1:1 на бумаге %1 занял бы %2 листов с частями контура, а "
                       "допускается не больше %3. Возьмите бумагу большего формата, разделите "
                       "развертку на части или выведите ее в DXF для резки или плоттера."),
                    {paperName, count, most})
              : Arg(Tr("exporter",
                       "Шаблон 1:1 на бумаге %1 занял бы не менее %2 листов с частями контура, а "
                       "допускается не больше %3. Возьмите бумагу большего формата, разделите "
                       "развертку на части или выведите ее в DXF для резки или плоттера."),
                    {paperName, count, most}),
      pages);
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
