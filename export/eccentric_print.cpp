#include "export/eccentric_print.h"

#include <algorithm>
#include <string>
#include <utility>

#include "calc/extended.h"
#include "calc/number_text.h"
#include "export/job_sheet.h"
#include "export/pdf_drawing.h"
#include "script/atomic_file.h"

namespace exporter {

using calc::Extended;
using calc::Store;

namespace {

pattern::Point P(eccentric::Point p) { return {p.x, p.y}; }

OutlineElement Line(eccentric::Point from, eccentric::Point to) {
  OutlineElement e;
  e.line = true;
  e.from = P(from);
  e.to = P(to);
  return e;
}

// A chain element as drawn forwards, or backwards (ends swapped, the arc's
// direction turned).
OutlineElement Element(const eccentric::EdgeElement& c, bool backwards) {
  OutlineElement e;
  e.line = c.line;
  e.clockwise = c.clockwise != backwards;
  e.from = P(backwards ? c.to : c.from);
  e.to = P(backwards ? c.from : c.to);
  e.centre = P(c.centre);
  e.radius = c.radius;
  e.startAngle = c.startAngle;
  e.endAngle = c.endAngle;
  return e;
}

Outline PieceOutline(const eccentric::Piece& piece) {
  Outline outline;
  outline.push_back(Line(piece.rightCut.from, piece.rightCut.to));
  for (const eccentric::EdgeElement& e : piece.outer) outline.push_back(Element(e, false));
  outline.push_back(Line(piece.leftCut.to, piece.leftCut.from));
  for (auto it = piece.inner.rbegin(); it != piece.inner.rend(); ++it)
    outline.push_back(Element(*it, true));
  return outline;
}

// Millimetres and degrees for a person: 2 decimals; points, lengths and
// closures with the 4 of the report's station table.
std::string Number(double value) { return calc::FixedText(value, 12, 2); }
std::string Fine(double value) { return calc::FixedText(value, 12, 4); }
std::string Signed(double value) { return calc::SignedFixedText(value, 12, 4); }

// The axis of a piece: the centre line of its blank, bottom to top.
pattern::Segment Axis(const eccentric::Piece& piece) {
  const double x = Store((static_cast<Extended>(piece.blank.left) + piece.blank.right) / 2.0L);
  return {{x, piece.blank.bottom}, {x, piece.blank.top}};
}

pattern::Rect Blank(const eccentric::Rect& r) { return {r.left, r.bottom, r.right, r.top}; }

// Every piece: bend lines dashed, the axis dash-dot (both thinner), the
// outline in black, as the concentric pieces are drawn.
void DrawPattern(PdfCanvas& pdf, const Placement& place, const eccentric::Pattern& pattern,
                 double outlineWidth) {
  cairo_t* cr = pdf.Context();
  const double thin = outlineWidth * 2 / 3;
  for (const eccentric::Piece& piece : pattern.pieces) {
    for (const eccentric::BendLine& bend : piece.bendLines)
      SegmentPath(cr, place, {P(bend.line.from), P(bend.line.to)});
  }
  pdf.Stroke(thin, kBendColour[0], kBendColour[1], kBendColour[2], {4.0, 2.0});
  for (const eccentric::Piece& piece : pattern.pieces) SegmentPath(cr, place, Axis(piece));
  pdf.Stroke(thin, kAxisColour[0], kAxisColour[1], kAxisColour[2], {8.0, 1.5, 1.0, 1.5});
  cairo_new_path(cr);
  for (const eccentric::Piece& piece : pattern.pieces) {
    OutlinePath(cr, place, PieceOutline(piece));
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  pdf.Stroke(outlineWidth, 0, 0, 0);
}

// The case as both documents print it: the inputs, then the offset, seam,
// pattern angle, blank and the closure of both edges.
std::vector<std::pair<std::string, bool>> CaseBlock(const EccentricPrintCase& c) {
  const eccentric::Pattern& p = c.pattern;
  std::vector<std::pair<std::string, bool>> lines;
  lines.emplace_back("Исходные данные", true);
  for (const std::string& text : InputLines(c.texts)) lines.emplace_back(text, false);
  lines.emplace_back("Эксцентричный переход", true);
  lines.emplace_back(
      c.flat ? "Смещение осей: плоский с одной стороны (e = " + Number(p.offset) + " мм)"
             : "Смещение осей e = " + Number(p.offset) + " мм",
      false);
  lines.emplace_back(std::string("Шов по ") +
                         (p.seam == eccentric::Seam::Short ? "короткой" : "длинной") +
                         " образующей",
                     false);
  lines.emplace_back("Угол развертки: " + Number(p.patternAngleDeg) + "°", false);
  lines.emplace_back("Заготовка: " + Number(p.width) + " x " + Number(p.height) + " мм", false);
  lines.emplace_back("Замыкание кромок (длина кромки - пи*D нейтрального слоя):", false);
  lines.emplace_back("большая " + Signed(p.checks.closureOuter) + " мм, малая " +
                         Signed(p.checks.closureInner) + " мм",
                     false);
  return lines;
}

std::string PieceText(const eccentric::Pattern& p) {
  if (p.pieces.size() == 1) return "Шаблон всей развертки 1:1 - вырезать 1 шт.";
  return "Шаблоны всех " + std::to_string(p.pieces.size()) +
         " частей развертки 1:1 - каждую вырезать 1 шт.";
}

// The pieces and sheets, when the pattern is split or fitted to a sheet.
std::vector<std::string> PieceLines(const EccentricPrintCase& c) {
  const eccentric::Pattern& p = c.pattern;
  std::vector<std::string> lines;
  if (p.pieces.size() <= 1 && !c.fit) return lines;
  std::string blanks = "Частей: " + std::to_string(p.pieces.size()) +
                       " (равные углы развертки), зазор " + Number(p.gap) +
                       " мм; заготовки частей:";
  for (const eccentric::Piece& piece : p.pieces)
    blanks += (piece.index == 0 ? " " : "; ") +
              Number(Store(static_cast<Extended>(piece.blank.right) - piece.blank.left)) + " x " +
              Number(piece.blank.top);
  lines.push_back(blanks + " мм");
  if (c.fit && c.fit->fits) {
    const eccentric::SheetFit& f = *c.fit;
    lines.push_back("Лист " + Number(f.sheetWidth) + " x " + Number(f.sheetHeight) +
                    " мм: заготовок на листе " + std::to_string(f.perSheet) + " (" +
                    std::to_string(f.columns) + " x " + std::to_string(f.rows) +
                    (f.turned ? ", повернуты на 90°)" : ", без поворота)") + ", листов " +
                    std::to_string(f.sheets) + ", использование " +
                    calc::FixedText(static_cast<Extended>(f.utilisation) * 100.0L, 9, 1) + " %");
  }
  return lines;
}

}  // namespace

Outline EccentricOutline(const eccentric::Pattern& pattern) {
  Outline outline;
  for (const eccentric::Piece& piece : pattern.pieces) {
    const Outline one = PieceOutline(piece);
    outline.insert(outline.end(), one.begin(), one.end());
  }
  return outline;
}

std::vector<StationRow> StationTable(const eccentric::Pattern& pattern) {
  std::vector<StationRow> rows;
  const size_t count = pattern.stations.size();
  for (size_t i = 0; i < count; ++i) {
    const eccentric::Station& s = pattern.stations[i];
    const bool last = i + 1 == count;
    rows.push_back({std::to_string(i), Number(s.angleDeg), Fine(s.trueLength), Fine(s.outer.x),
                    Fine(s.outer.y), last ? "" : Fine(s.chordOuter), Fine(s.inner.x),
                    Fine(s.inner.y), last ? "" : Fine(s.chordInner)});
  }
  return rows;
}

std::vector<BendRow> BendTable(const eccentric::Pattern& pattern) {
  std::vector<BendRow> rows;
  for (size_t j = 0; j < pattern.bendLines.size(); ++j) {
    const eccentric::BendLine& b = pattern.bendLines[j];
    rows.push_back({std::to_string(j + 1), Number(b.phiDeg), Number(b.foldDeg), Fine(b.line.from.x),
                    Fine(b.line.from.y), Fine(b.line.to.x), Fine(b.line.to.y)});
  }
  return rows;
}

TemplateDocument MakeEccentricTemplate(const EccentricPrintCase& printCase, Paper paper) {
  const eccentric::Pattern& pattern = printCase.pattern;
  TemplateContent content;
  content.caseLines = CaseBlock(printCase);
  content.pieceText = PieceText(pattern);
  content.outline = EccentricOutline(pattern);
  content.blank = Blank(pattern.extent);
  content.draw = [&pattern](PdfCanvas& pdf, const Placement& place, double width) {
    DrawPattern(pdf, place, pattern, width);
  };
  return MakeTiledTemplate(content, paper);
}

TilePlan WriteEccentricTemplate(const std::filesystem::path& file,
                                const EccentricPrintCase& printCase, Paper paper) {
  TemplateDocument doc = MakeEccentricTemplate(printCase, paper);
  script::WriteFileAtomically(file, doc.pdf);
  return doc.plan;
}

namespace {

constexpr double kPageWidth = 210.0;
constexpr double kPageHeight = 297.0;
constexpr double kMargin = 10.0;
constexpr double kBody = 3.0;
constexpr double kStep = 3.8;
constexpr double kTable = 2.6;
constexpr double kRow = 3.1;
constexpr double kDimension = 2.8;

// The whole pattern as laid out in the files, in the frame from `top` to
// the page's bottom margin, at the largest standard scale that fits with
// its width and height dimensioned.
void DrawDrawing(PdfCanvas& pdf, const eccentric::Pattern& pattern, double top) {
  cairo_t* cr = pdf.Context();
  const double frameW = kPageWidth - 2 * kMargin, frameH = kPageHeight - kMargin - top;
  const double band = kJobSheetDimensionBand;
  const eccentric::Rect& extent = pattern.extent;
  const double width = Store(static_cast<Extended>(extent.right) - extent.left);
  const double height = Store(static_cast<Extended>(extent.top) - extent.bottom);
  pdf.Rectangle(kMargin, top, frameW, frameH, 0.2);
  const double areaW = frameW - 2 * band, areaH = frameH - 2 * band;
  if (areaH < 10) return;
  const double scale = LargestStandardScale(width, height, areaW, areaH);
  pdf.Text(kMargin + 2, top + 5, 3.5, "Развертка, М " + ScaleText(scale), Align::Left, true);
  const double factor = 1.0 / scale;
  const double left = kMargin + band + (areaW - width * factor) / 2;
  const double upper = top + band + (areaH - height * factor) / 2;
  const Placement place{left, upper, extent.left, extent.top, factor};

  for (const eccentric::Piece& piece : pattern.pieces) RectPath(cr, place, Blank(piece.blank));
  pdf.Stroke(0.15, 0.55, 0.55, 0.55);
  DrawPattern(pdf, place, pattern, 0.35);

  // The width under the blanks, the height at their right.
  const double x0 = place.X(extent.left), x1 = place.X(extent.right);
  const double yBottom = place.Y(extent.bottom), yTop = place.Y(extent.top);
  const double dimY = yBottom + 7;
  pdf.Line(x0, yBottom + 1, x0, dimY + 1.5, 0.15);
  pdf.Line(x1, yBottom + 1, x1, dimY + 1.5, 0.15);
  DimensionLine(pdf, x0, dimY, x1, dimY);
  pdf.Text((x0 + x1) / 2, dimY - 1.2, kDimension, Number(width) + " мм", Align::Centre);
  const double dimX = x1 + 7;
  pdf.Line(x1 + 1, yBottom, dimX + 1.5, yBottom, 0.15);
  pdf.Line(x1 + 1, yTop, dimX + 1.5, yTop, 0.15);
  DimensionLine(pdf, dimX, yBottom, dimX, yTop);
  cairo_save(cr);
  cairo_translate(cr, dimX - 1.2, (yBottom + yTop) / 2);
  cairo_rotate(cr, -calc::kPiHalf);
  pdf.Text(0, 0, kDimension, Number(height) + " мм", Align::Centre);
  cairo_restore(cr);
}

// A table over as many A4 pages as its rows need: a title on each page
// ("(продолжение)" on the further ones), notes under the first title, the
// column heads, then the rows. Columns are right-aligned at their `right`
// edge, `width` wide.
struct Column {
  const char* head;
  double right;
  double width;
};

void Table(PdfCanvas& pdf, const std::string& title, const std::vector<std::string>& notes,
           const std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows) {
  size_t next = 0;
  bool first = true;
  while (first || next < rows.size()) {
    pdf.BeginPage(kPageWidth, kPageHeight);
    double y = 16;
    pdf.FittedText(kMargin, y, 4.0, kPageWidth - 2 * kMargin,
                   first ? title : title + " (продолжение)", Align::Left, true);
    y += 6;
    if (first) {
      for (const std::string& note : notes) {
        for (const std::string& part : pdf.Wrap(kBody, kPageWidth - 2 * kMargin, note)) {
          pdf.FittedText(kMargin, y, kBody, kPageWidth - 2 * kMargin, part);
          y += kStep;
        }
      }
      y += 1.5;
    }
    for (const Column& c : columns)
      pdf.FittedText(c.right, y, kTable, c.width, c.head, Align::Right, true);
    pdf.Line(kMargin, y + 1, kPageWidth - kMargin, y + 1, 0.15);
    y += kRow + 0.6;
    for (; next < rows.size() && y <= kPageHeight - kMargin; ++next, y += kRow) {
      for (size_t i = 0; i < columns.size(); ++i)
        pdf.FittedText(columns[i].right, y, kTable, columns[i].width, rows[next][i], Align::Right);
    }
    first = false;
  }
}

void StationPages(PdfCanvas& pdf, const EccentricPrintCase& c) {
  const eccentric::Pattern& p = c.pattern;
  std::vector<std::string> notes = {
      std::to_string(p.stations.size() - 1) +
          " равных шагов по окружности торцов от шва; угол - от образующей шва, образующая - ее "
          "длина между торцами; хорда - расстояние до следующей точки той же кромки.",
      "Ноль - середина нижнего края заготовки всей развертки; X вправо, Y вверх."};
  if (p.pieces.size() > 1) notes.push_back("Точки даны для всей развертки до деления на части.");
  const std::vector<Column> columns = {
      {"№", 18, 8},          {"угол°", 36, 17}, {"образующая", 58, 21},
      {"большая X", 80, 21}, {"Y", 102, 21},    {"хорда", 124, 21},
      {"малая X", 146, 21},  {"Y", 168, 21},    {"хорда", 190, 21}};
  std::vector<std::vector<std::string>> rows;
  for (const StationRow& s : StationTable(p))
    rows.push_back({s.number, s.angle, s.trueLength, s.outerX, s.outerY, s.chordOuter, s.innerX,
                    s.innerY, s.chordInner});
  Table(pdf, "Точки разметки по образующим, мм", notes, columns, rows);

  if (p.bendLines.empty()) return;
  const std::vector<Column> bendColumns = {
      {"№", 18, 8},   {"угол от шва°", 44, 25}, {"гиб°", 64, 19}, {"малая X", 92, 27},
      {"Y", 120, 27}, {"большая X", 148, 27},   {"Y", 176, 27}};
  std::vector<std::vector<std::string>> bendRows;
  for (const BendRow& b : BendTable(p))
    bendRows.push_back({b.number, b.angle, b.fold, b.innerX, b.innerY, b.outerX, b.outerY});
  Table(pdf, "Линии гиба по образующим",
        {"Угол от шва - где образующая линии встречает большой торец; гиб - угол, на который "
         "лист сгибают по линии; концы - на малой и большой кромке, в системе таблицы точек."},
        bendColumns, bendRows);
}

}  // namespace

std::string MakeEccentricJobSheet(const EccentricPrintCase& printCase) {
  const eccentric::Pattern& p = printCase.pattern;
  PdfCanvas pdf("Карта раскроя эксцентричного перехода");
  pdf.BeginPage(kPageWidth, kPageHeight);
  pdf.FittedText(kMargin, 16, 5.0, kPageWidth - 2 * kMargin, "Карта раскроя: эксцентричный переход",
                 Align::Left, true);

  // The case on the left, the checks and pieces on the right.
  const double leftX = kMargin, rightX = 106;
  constexpr double columnW = 92;
  double yLeft = 26, yRight = 26;
  const auto line = [&pdf](double x, double& y, const std::string& text, bool bold) {
    for (const std::string& part : pdf.Wrap(kBody, columnW, text, bold)) {
      pdf.FittedText(x, y, kBody, columnW, part, Align::Left, bold);
      y += kStep;
    }
  };
  for (const auto& [text, bold] : CaseBlock(printCase)) line(leftX, yLeft, text, bold);
  line(leftX, yLeft,
       "Образующие между торцами: от " + Number(p.shortestGenerator) + " до " +
           Number(p.longestGenerator) + " мм",
       false);

  line(rightX, yRight, "Проверки", true);
  line(rightX, yRight, "Разница длин швов: " + Fine(p.checks.seamDifference) + " мм", false);
  line(rightX, yRight,
       "Дуги кромок не дальше " + Fine(p.checks.chainDeviation) + " мм от точной кромки", false);
  for (const std::string& text : PieceLines(printCase)) line(rightX, yRight, text, false);
  yRight += 1.5;
  line(rightX, yRight, kNoAllowancesNote, true);
  line(rightX, yRight,
       "Точки разметки по образующим и линии гиба - в таблицах на следующих страницах.", false);

  const double top = std::max({kJobSheetFrameTop, yLeft + 2, yRight + 2});
  DrawDrawing(pdf, p, top);
  StationPages(pdf, printCase);
  return pdf.Finish();
}

void WriteEccentricJobSheet(const std::filesystem::path& file,
                            const EccentricPrintCase& printCase) {
  const std::string pdf = MakeEccentricJobSheet(printCase);
  script::WriteFileAtomically(file, pdf);
}

}  // namespace exporter
