// The text of a template's overview: the check square at the top right, and
// the case and the instructions left of it, flowed over as many pages as
// they need.

#include <string>
#include <vector>

#include "calc/display_format.h"
#include "calc/text.h"
#include "export/template_pages.h"

namespace exporter {

using calc::text::Arg;
using calc::text::Tr;

namespace {

constexpr double kBody = kOverviewText;
constexpr double kStep = kOverviewStep;
// The check square's side: 100 mm, or 4 inches on a template in inches.
double SquareSide(const calc::display::Format& format) { return format.Inches() ? 101.6 : 100.0; }

// The case and the instructions, left of the square, as lines of its column.
std::vector<FlowLine> InstructionLines(const TemplateContent& content, const TilePlan& plan,
                                       const CheckSquare& square) {
  const TileGrid& g = plan.grid;
  std::vector<FlowLine> lines;
  // The order of the pushes is the order of reading. Gaps of 1 mm set off the piece's heading and
  // the printing instructions; every other line added below follows at the plain line step.
  AddFlowLines(lines, content.caseLines);
  const auto line = [&lines](const std::string& text, bool bold = false, double gap = 0) {
    lines.push_back({text, bold, gap});
  };
  line(content.pieceText, true, 1);
  for (const TemplatePart& part : content.parts) line(part.text);
  // The counts are read from the plan as passed. A grid of 3 rows by 4 columns with 10 tiles
  // crossed prints 10 and leaves 2 empty. PlanTiles allows one page for the overview, giving 11 in
  // all, and NumberTilesAfter has to shift that total when the overview grows longer.
  line(Arg(Tr("exporter",
              "Бумага %1, %2: %3 x %4 листов (ряды x колонки), печатаются %5, пустых "
              "%6; всего страниц %7."),
           {PaperName(g.paper), OrientationText(g.orientation), std::to_string(plan.rows),
            std::to_string(plan.cols), std::to_string(plan.tilePages), std::to_string(plan.skipped),
            std::to_string(plan.pages)}));
  line(Tr("exporter", "Как печатать и собирать"), true, 1);
  line(Tr(
      "exporter",
      "1. Печатайте в масштабе 100 % (\"фактический размер\"), без подгонки по размеру страницы."));
  // Side and unit are the same strings DrawCheckSquare prints on the square, so the text and the
  // drawing name one size.
  line(Arg(
      Tr("exporter",
         "2. Сначала напечатайте эту страницу и измерьте контрольный квадрат: обе стороны ровно "
         "%1 %2. Если нет, исправьте настройки печати."),
      {square.side, square.unit}));
  line(Tr("exporter", "3. Обрежьте листы по меткам: поля слева и сверху по рамке."));
  // The overlap named here is the kTileMargin by which TileWindow lets neighbouring windows share
  // the drawing; the two must stay the same value.
  line(Arg(Tr("exporter",
              "4. Наложите лист на соседние с нахлестом %1 %2 так, чтобы совпали кресты и линии, "
              "и склейте скотчем. Соседние листы названы на полях."),
           {content.format.ShortLength(kTileMargin), square.unit}));
  line(Tr("exporter",
          "5. Вырежьте по сплошной черной линии. Синий пунктир - линии гиба, штрихпунктир - ось."));
  return lines;
}

}  // namespace

// The square ends at the right margin. Its bottom also covers the caption: 22 + 100 + 6 = 128 mm,
// or 129.6 mm on a template in inches.
CheckSquare SquareOf(const calc::display::Format& format, double pageW) {
  const double kSquare = SquareSide(format);
  return {format.ShortLength(kSquare), format.Unit(), pageW - kTileMargin - kSquare,
          kSquareTop + kSquare + 6};
}

void DrawCheckSquare(PdfCanvas& pdf, const calc::display::Format& format,
                     const CheckSquare& square) {
  // CheckSquare carries the side only as text, so the length is taken from the format again. It
  // must be the format given to SquareOf, or the square would not fit the left edge worked out
  // there.
  const double kSquare = SquareSide(format);
  const std::string& side = square.side;
  const std::string& unit = square.unit;
  const double squareX = square.left;
  const double squareY = kSquareTop;
  pdf.Rectangle(squareX, squareY, kSquare, kSquare, 0.25);
  pdf.FittedText(squareX + kSquare / 2, squareY + kSquare / 2 - 2, 4.0, kSquare - 10,
                 side + " x " + side + " " + unit, Align::Centre, true);
  pdf.FittedText(squareX + kSquare / 2, squareY + kSquare / 2 + 4, kBody, kSquare - 10,
                 Tr("exporter", "проверьте линейкой до печати"), Align::Centre);
  // The caption's baseline is 5 mm under the square, 1 mm above the bottom that SquareOf reports,
  // so moving it means changing that allowance too.
  pdf.FittedText(squareX + kSquare / 2, squareY + kSquare + 5, kBody, kSquare,
                 Arg(Tr("exporter", "Контрольный квадрат %1 x %1 %2, масштаб 1:1"), {side, unit}),
                 Align::Centre);
}

OverviewText PlanOverviewText(PdfCanvas& pdf, const TemplateContent& content,
                              const TilePlan& plan) {
  const TileGrid& g = plan.grid;
  OverviewText t;
  // The steps depend on each other: the square's left edge sets the column's width, the width sets
  // where lines break, and the broken lines set the pages.
  t.square = SquareOf(content.format, g.pageWidth);
  // The text stops 6 mm short of the square. One column serves all the pages, so continued pages
  // keep this narrow width although no square stands there.
  t.column = {kTileMargin, t.square.left - 6 - kTileMargin, kBody, kStep};
  t.lines = WrapFlow(pdf, t.column, InstructionLines(content, plan, t.square));
  const double bottom = g.pageHeight - kTileMargin;
  t.pages = PlanFlow(pdf, t.column, t.lines, kColumnTop, kColumnTop, bottom);
  // The flag is set only when the text runs past the first page. With bottom at 280, text ending
  // at endY 200 leaves 280 - 206 = 74 mm, less than 80, so the drawing gets its own page; ending
  // at 190 leaves 84 and it stays.
  t.drawingPage = t.pages.Count() > 1 && bottom - (t.pages.endY + 4 + 2) < kLeastContinuedDrawing;
  return t;
}

}  // namespace exporter
