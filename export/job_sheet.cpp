#include "export/job_sheet.h"

#include <cmath>
#include <string>

#include "calc/extended.h"
#include "calc/number_text.h"
#include "export/pdf_drawing.h"
#include "script/atomic_file.h"
#include "script/script_text.h"

namespace exporter {

using calc::Extended;
using calc::Store;

double JobSheetScale(double blankWidth, double blankHeight) {
  return LargestStandardScale(blankWidth, blankHeight,
                              kJobSheetFrameWidth - 2 * kJobSheetDimensionBand,
                              kJobSheetFrameHeight - 2 * kJobSheetDimensionBand);
}

std::vector<MarkingPoint> MarkingTable(const calc::Calculation& values) {
  // The point lines of the script (numbered from 1): 4-20 the small arc,
  // 25-41 the large arc, 46, 47, 50, 51 the ends of the straight edges.
  const std::string text = script::ScriptText(values, "");
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  std::vector<int> numbers;
  for (int line = 4; line <= 20; ++line) numbers.push_back(line);
  for (int line = 25; line <= 41; ++line) numbers.push_back(line);
  for (const int line : {46, 47, 50, 51}) numbers.push_back(line);
  const char* const edgePlaces[4] = {"правая кромка, малая дуга", "правая кромка, большая дуга",
                                     "левая кромка, малая дуга", "левая кромка, большая дуга"};

  std::vector<MarkingPoint> table;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const std::string& line = lines.at(static_cast<size_t>(numbers[i] - 1));
    const size_t comma = line.find(',');
    MarkingPoint point;
    point.number = static_cast<int>(i) + 1;
    point.x = line.substr(0, comma);
    point.y = line.substr(comma + 1);
    if (i >= 34) point.place = edgePlaces[i - 34];
    table.push_back(point);
  }
  return table;
}

namespace {

constexpr double kPageWidth = 210.0;
constexpr double kPageHeight = 297.0;
constexpr double kBody = 3.0;
constexpr double kStep = 3.8;
constexpr double kTable = 2.7;
constexpr double kRow = 3.1;
constexpr double kDimension = 2.8;

std::string Mm(Extended value) { return calc::FixedText(Store(value), 9, 2); }

// A point of the frame at a radius and angle about the arcs' centre.
struct PagePoint {
  double x, y;
};
PagePoint Polar(const Placement& place, const pattern::Arc& arc, Extended radius, Extended angle) {
  return {place.X(Store(arc.centre.x + radius * std::cos(angle))),
          place.Y(Store(arc.centre.y + radius * std::sin(angle)))};
}

void DrawDevelopment(PdfCanvas& pdf, const PrintCase& printCase) {
  cairo_t* cr = pdf.Context();
  const calc::Calculation& v = printCase.development.values;
  const calc::DimensionTexts& t = printCase.development.texts;
  // The whole development, as the script draws it.
  const pattern::Pattern whole = pattern::BuildPattern({v.Rk, v.Rkm, v.Fi}, {});
  const pattern::Piece& piece = whole.items.front();
  const double width = whole.pieceWidth, height = whole.pieceHeight;

  pdf.Rectangle(kJobSheetFrameLeft, kJobSheetFrameTop, kJobSheetFrameWidth, kJobSheetFrameHeight,
                0.2);
  const double scale = JobSheetScale(width, height);
  pdf.Text(kJobSheetFrameLeft + 2, kJobSheetFrameTop + 5, 3.5, "Развертка, М " + ScaleText(scale),
           Align::Left, true);

  const double factor = 1.0 / scale;
  const double band = kJobSheetDimensionBand;
  const double areaW = kJobSheetFrameWidth - 2 * band, areaH = kJobSheetFrameHeight - 2 * band;
  const double left = kJobSheetFrameLeft + band + (areaW - width * factor) / 2;
  const double top = kJobSheetFrameTop + band + (areaH - height * factor) / 2;
  const Placement place{left, top, -width / 2, height, factor};

  // The blank, thin, under the development.
  RectPath(cr, place, piece.blank);
  pdf.Stroke(0.15, 0.55, 0.55, 0.55);
  DrawPiece(pdf, place, piece, 0.35);

  // B1 under the blank, B2 at its right.
  const double x0 = place.X(piece.blank.left), x1 = place.X(piece.blank.right);
  const double yBottom = place.Y(0), yTop = place.Y(height);
  const double dimY = yBottom + 7;
  pdf.Line(x0, yBottom + 1, x0, dimY + 1.5, 0.15);
  pdf.Line(x1, yBottom + 1, x1, dimY + 1.5, 0.15);
  DimensionLine(pdf, x0, dimY, x1, dimY);
  pdf.Text((x0 + x1) / 2, dimY - 1.2, kDimension, "B1 = " + t.b1, Align::Centre);
  const double dimX = x1 + 7;
  pdf.Line(x1 + 1, yBottom, dimX + 1.5, yBottom, 0.15);
  pdf.Line(x1 + 1, yTop, dimX + 1.5, yTop, 0.15);
  DimensionLine(pdf, dimX, yBottom, dimX, yTop);
  cairo_save(cr);
  cairo_translate(cr, dimX - 1.2, (yBottom + yTop) / 2);
  cairo_rotate(cr, -calc::kPiHalf);
  pdf.Text(0, 0, kDimension, "B2 = " + t.b2, Align::Centre);
  cairo_restore(cr);

  // Rk and Rkm: radial leaders from the middle radius to each arc.
  const pattern::Arc& outer = piece.outer;
  const Extended rk = v.Rk, rkm = v.Rkm, fi = v.Fi;
  const Extended middle = (rk + rkm) / 2;
  const Extended axis = calc::kPiHalf;
  {
    const Extended angle = axis + fi / 2;
    const PagePoint from = Polar(place, outer, middle, angle), to = Polar(place, outer, rk, angle);
    pdf.Line(from.x, from.y, to.x, to.y, 0.15);
    Arrowhead(cr, to.x, to.y, to.x - from.x, to.y - from.y);
    pdf.Text(from.x, from.y + 3.5, kDimension, "Rk = " + t.rk, Align::Centre);
  }
  {
    const Extended angle = axis - fi / 2;
    const PagePoint from = Polar(place, outer, middle, angle), to = Polar(place, outer, rkm, angle);
    pdf.Line(from.x, from.y, to.x, to.y, 0.15);
    Arrowhead(cr, to.x, to.y, to.x - from.x, to.y - from.y);
    pdf.Text(from.x, from.y - 1.5, kDimension, "Rkm = " + t.rkm, Align::Centre);
  }

  // The angle shown: between the axis and the right edge; in layout 2 on
  // the open side, below the apex.
  Extended from = axis - fi, to = axis, radius = rkm + (rk - rkm) * 0.8L;
  if (t.layout != calc::Layout::Under180) {
    from = -axis;
    to = axis - fi;
    // Below the apex the blank reaches down to y = 0.
    const Extended apexHeight = outer.centre.y;
    radius = std::min(rkm * 0.8L, apexHeight * 0.8L);
    if (radius * factor < 5) radius = 5 / static_cast<Extended>(factor);
    // Extension of the right edge back to the apex, for the angle's side.
    const PagePoint apex = Polar(place, outer, 0, 0);
    const PagePoint edge = Polar(place, outer, rkm, axis - fi);
    pdf.Line(apex.x, apex.y, edge.x, edge.y, 0.15, 0.3);
  }
  cairo_new_path(cr);
  ArcPath(cr, place, outer.centre.x, outer.centre.y, Store(radius), Store(from), Store(to));
  pdf.Stroke(0.15, 0, 0, 0);
  const PagePoint a = Polar(place, outer, radius, from), b = Polar(place, outer, radius, to);
  const Extended tangentFrom = from + calc::kPiHalf, tangentTo = to + calc::kPiHalf;
  Arrowhead(cr, a.x, a.y, static_cast<double>(std::cos(tangentFrom)),
            static_cast<double>(std::sin(tangentFrom)));
  Arrowhead(cr, b.x, b.y, -static_cast<double>(std::cos(tangentTo)),
            -static_cast<double>(std::sin(tangentTo)));
  const PagePoint label = Polar(place, outer, radius, (from + to) / 2);
  pdf.Text(label.x + 1.5, label.y - 1.5, kDimension, t.angle.text, Align::Left);
}

void DrawTable(PdfCanvas& pdf, const PrintCase& printCase) {
  const calc::Calculation& v = printCase.development.values;
  const std::vector<MarkingPoint> table = MarkingTable(v);
  const double x = 106, width = kPageWidth - 10 - x;
  double y = 26;
  pdf.FittedText(x, y, 3.2, width, "Точки разметки (как в файле scr), мм", Align::Left, true);
  y += 3.6;
  pdf.FittedText(x, y, kTable, width, "Ноль - середина нижнего края заготовки; X вправо, Y вверх.");
  y += 5;

  const Extended fi = v.Fi;
  const auto block = [&](double bx, const char* title, int first, Extended radius) {
    double by = y;
    pdf.Text(bx, by, kTable, title, Align::Left, true);
    by += kRow;
    pdf.Text(bx + 5, by, kTable, "№", Align::Right, true);
    pdf.Text(bx + 25, by, kTable, "X", Align::Right, true);
    pdf.Text(bx + 44, by, kTable, "Y", Align::Right, true);
    by += kRow;
    for (int i = first; i < first + 17; ++i) {
      const MarkingPoint& p = table[static_cast<size_t>(i)];
      pdf.Text(bx + 5, by, kTable, std::to_string(p.number), Align::Right);
      pdf.FittedText(bx + 25, by, kTable, 19, p.x, Align::Right);
      pdf.FittedText(bx + 44, by, kTable, 19, p.y, Align::Right);
      by += kRow;
    }
    // Chords for a trammel: between neighbouring points (16 equal steps of
    // Fi/8) and between the arc's ends.
    pdf.FittedText(bx, by, kTable, 44, "хорда шага " + Mm(2 * radius * std::sin(fi / 16)));
    by += kRow;
    pdf.FittedText(bx, by, kTable, 44, "хорда концов " + Mm(2 * radius * std::sin(fi)));
    by += kRow;
    return by;
  };
  const double end1 = block(x, "Малая дуга, R = Rkm", 0, v.Rkm);
  const double end2 = block(x + 48, "Большая дуга, R = Rk", 17, v.Rk);
  y = std::max(end1, end2) + 1.5;

  pdf.Text(x, y, kTable, "Концы кромок", Align::Left, true);
  y += kRow;
  for (size_t i = 34; i < table.size(); ++i) {
    const MarkingPoint& p = table[i];
    pdf.Text(x + 5, y, kTable, std::to_string(p.number), Align::Right);
    pdf.FittedText(x + 25, y, kTable, 19, p.x, Align::Right);
    pdf.FittedText(x + 44, y, kTable, 19, p.y, Align::Right);
    pdf.FittedText(x + 47, y, kTable, width - 47, p.place);
    y += kRow;
  }
}

}  // namespace

std::string MakeJobSheet(const PrintCase& printCase) {
  const pattern::Pattern pattern = CasePattern(printCase);
  PdfCanvas pdf("Карта раскроя перехода");
  pdf.BeginPage(kPageWidth, kPageHeight);
  pdf.FittedText(10, 16, 5.0, kPageWidth - 20,
                 "Карта раскроя: переход с круглого сечения на круглое", Align::Left, true);

  // The case, left column.
  const double x = 10, width = 92;
  double y = 26;
  const auto line = [&](const std::string& text, bool bold = false) {
    pdf.FittedText(x, y, kBody, width, text, Align::Left, bold);
    y += kStep;
  };
  ForEachCaseLine(MakeCaseLines(printCase, pattern), line);
  y += 1.5;
  for (const std::string& part : pdf.Wrap(kBody, width, kNoAllowancesNote, true)) line(part, true);
  for (const std::string& part :
       pdf.Wrap(kBody, width,
                "Хорда шага - расстояние между соседними точками дуги, хорда концов - между "
                "крайними точками: для разметки циркулем или рулеткой.")) {
    line(part);
  }

  DrawTable(pdf, printCase);
  DrawDevelopment(pdf, printCase);
  return pdf.Finish();
}

void WriteJobSheet(const std::filesystem::path& file, const PrintCase& printCase) {
  const std::string pdf = MakeJobSheet(printCase);
  script::WriteFileAtomically(file, pdf);
}

}  // namespace exporter
