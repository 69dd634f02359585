/*
 * Turns the marking points, the stations and the bend lines into printed tables, with positions in
 * page mm and y growing down the page. MarkingTable takes the script's points, and
 * DrawMarkingTable lays them out as one column on the page already begun, as DrawColumnLines does
 * with wrapped text; both return the y where the next content can go. The station and bend
 * functions only prepare column positions and rows of ready text, then hand them to Table, which
 * begins its own pages and carries on over as many as the rows need.
 */
#include "export/point_tables.h"

#include <charconv>
#include <cmath>

#include "calc/display_format.h"
#include "calc/extended.h"
#include "calc/text.h"
#include "script/script_text.h"

namespace exporter {

using calc::Extended;
using calc::Store;
using calc::text::Arg;
using calc::text::Tr;

// Gives 38 points numbered from 1, in the script's order, with coordinates kept as the script's
// text. Only the last four get a place.
std::vector<MarkingPoint> MarkingTable(const calc::Calculation& values) {
  // The script's points: 17 of the small arc, 17 of the large arc, then the
  // ends of the right and of the left edge.
  const std::vector<script::PointText> points = script::ScriptPoints(values);
  // The order has to follow the script's: index 34 (point 35) takes the first text, index 37
  // (point 38) the last.
  const std::string edgePlaces[4] = {
      Tr("exporter", "правая кромка, малая дуга"), Tr("exporter", "правая кромка, большая дуга"),
      Tr("exporter", "левая кромка, малая дуга"), Tr("exporter", "левая кромка, большая дуга")};
  std::vector<MarkingPoint> table;
  for (size_t i = 0; i < 38; ++i) {
    MarkingPoint point;
    point.number = static_cast<int>(i) + 1;
    // at() throws std::out_of_range if the script gives fewer than 38 points, so a short table is
    // never returned.
    point.x = points.at(i).x;
    point.y = points.at(i).y;
    if (i >= 34) point.place = edgePlaces[i - 34];
    table.push_back(point);
  }
  return table;
}

namespace {

constexpr double kMargin = kPageMargin;
constexpr double kBody = kBodyText;
constexpr double kStep = kBodyStep;
constexpr double kTable = 2.7;
constexpr double kRow = 3.1;

// A chord for the shop's tape or trammel: in inches with its sixteenth too.
std::string Chord(const calc::display::Format& format, Extended value) {
  return format.ShopLength(Store(value));
}

// A point of the script (its mm text) as the table shows it: the script's
// very text in mm, in inches the same point in inches with 4 decimals.
std::string PointText(const std::string& mmText, const calc::display::Format& format) {
  if (!format.Inches()) return mmText;
  double mm = 0;
  // from_chars expects a decimal point whatever the locale, so the user's language settings cannot
  // change how the text is read. Text that is no number is shown as it stands.
  const auto result = std::from_chars(mmText.data(), mmText.data() + mmText.size(), mm);
  if (result.ec != std::errc()) return mmText;
  return format.PointLength(mm);
}

}  // namespace

// Makes no page break: the returned y is 90.7 mm below the given one (8.6 of headings, 65.1 of arc
// blocks, a 1.5 gap, 15.5 of edge ends), and the caller has to have that room. The arc blocks have
// fixed positions and reach x + 92, so `width` limits only the headings and the places of the edge
// ends.
double DrawMarkingTable(PdfCanvas& pdf, const calc::Calculation& v,
                        const calc::display::Format& format, double x, double y, double width) {
  // The script is in mm; in inches the table gives its points in inches.
  std::vector<MarkingPoint> table = MarkingTable(v);
  for (MarkingPoint& p : table) {
    p.x = PointText(p.x, format);
    p.y = PointText(p.y, format);
  }
  pdf.FittedText(x, y, 3.2, width,
                 format.Inches() ? Tr("exporter", "Точки разметки, дюймы (в файле scr они в мм)")
                                 : Tr("exporter", "Точки разметки (как в файле scr), мм"),
                 Align::Left, true);
  y += 3.6;
  pdf.FittedText(x, y, kTable, width,
                 Tr("exporter", "Ноль - середина нижнего края заготовки; X вправо, Y вверх."));
  y += 5;

  const Extended fi = v.Fi;
  // Draws one arc's 17 points from index `first` and returns the y below them. It works on its own
  // copy of y, so both blocks start at the same height.
  const auto block = [&](double bx, const std::string& title, int first, Extended radius) {
    double by = y;
    pdf.Text(bx, by, kTable, title, Align::Left, true);
    by += kRow;
    pdf.Text(bx + 5, by, kTable, Tr("exporter", "№"), Align::Right, true);
    pdf.Text(bx + 25, by, kTable, "X", Align::Right, true);
    pdf.Text(bx + 44, by, kTable, "Y", Align::Right, true);
    by += kRow;
    for (int i = first; i < first + 17; ++i) {
      const MarkingPoint& p = table[static_cast<size_t>(i)];
      pdf.Text(bx + 5, by, kTable, std::to_string(p.number), Align::Right);
      // The 19 mm limit makes X start at bx + 6, just clear of the number that ends at bx + 5, and
      // Y start where X ends.
      pdf.FittedText(bx + 25, by, kTable, 19, p.x, Align::Right);
      pdf.FittedText(bx + 44, by, kTable, 19, p.y, Align::Right);
      by += kRow;
    }
    // Chords for a trammel: between neighbouring points (16 equal steps of
    // Fi/8) and between the arc's ends.
    pdf.FittedText(
        bx, by, kTable, 44,
        Arg(Tr("exporter", "хорда шага %1"), {Chord(format, 2 * radius * std::sin(fi / 16))}));
    by += kRow;
    // A chord is 2R times the sine of half its angle. The 16 steps of Fi/8 span 2 Fi, hence Fi
    // here and Fi/16 for one step: with R = 100 and Fi = 0.5 rad the ends are 95.89 apart and
    // neighbours 6.25.
    pdf.FittedText(
        bx, by, kTable, 44,
        Arg(Tr("exporter", "хорда концов %1"), {Chord(format, 2 * radius * std::sin(fi))}));
    by += kRow;
    return by;
  };
  const double end1 = block(x, Tr("exporter", "Малая дуга, R = Rkm"), 0, v.Rkm);
  const double end2 = block(x + 48, Tr("exporter", "Большая дуга, R = Rk"), 17, v.Rk);
  y = std::max(end1, end2) + 1.5;

  pdf.Text(x, y, kTable, Tr("exporter", "Концы кромок"), Align::Left, true);
  y += kRow;
  for (size_t i = 34; i < table.size(); ++i) {
    const MarkingPoint& p = table[i];
    pdf.Text(x + 5, y, kTable, std::to_string(p.number), Align::Right);
    pdf.FittedText(x + 25, y, kTable, 19, p.x, Align::Right);
    pdf.FittedText(x + 44, y, kTable, 19, p.y, Align::Right);
    pdf.FittedText(x + 47, y, kTable, width - 47, p.place);
    y += kRow;
  }
  return y;
}

namespace {

// A table over as many A4 pages as its rows need: a title on each page
// ("(продолжение)" on the further ones), notes under the first title, the
// column heads, then the rows. Columns are right-aligned at their `right`
// edge, `width` wide.
struct Column {
  std::string head;
  // Counted from the page's left edge, not from the margin.
  double right;
  double width;
};

// Each row needs at least as many cells as there are columns, as cells are indexed unchecked.
// `first` forces one page with title and heads even when there are no rows.
void Table(PdfCanvas& pdf, const std::string& title, const std::vector<std::string>& notes,
           const std::vector<Column>& columns, const std::vector<std::vector<std::string>>& rows) {
  size_t next = 0;
  bool first = true;
  while (first || next < rows.size()) {
    pdf.BeginPage(kPageWidth, kPageHeight);
    double y = 16;
    pdf.FittedText(kMargin, y, 4.0, kPageWidth - 2 * kMargin,
                   first ? title : Arg(Tr("exporter", "%1 (продолжение)"), {title}), Align::Left,
                   true);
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
    // `next` lives outside the page loop, so the following page resumes at the first row that did
    // not fit.
    for (; next < rows.size() && y <= kPageHeight - kMargin; ++next, y += kRow) {
      for (size_t i = 0; i < columns.size(); ++i)
        pdf.FittedText(columns[i].right, y, kTable, columns[i].width, rows[next][i], Align::Right);
    }
    first = false;
  }
}

}  // namespace

// Wraps each text to `width` in its own weight, as bold text breaks at other places than plain. No
// page break is made.
double DrawColumnLines(PdfCanvas& pdf, const std::vector<std::pair<std::string, bool>>& lines,
                       double x, double y, double width) {
  for (const auto& [text, bold] : lines)
    for (const std::string& part : pdf.Wrap(kBody, width, text, bold)) {
      pdf.FittedText(x, y, kBody, width, part, Align::Left, bold);
      y += kStep;
    }
  return y;
}

void DrawStationPages(PdfCanvas& pdf, const plan::JobSheetWords::Stations& stations) {
  const std::vector<std::string> heads = plan::StationHeads();
  std::vector<Column> columns;
  // One width per head, so there can be at most nine heads.
  const double widths[] = {8, 17, 21, 21, 21, 21, 21, 21, 21};
  double right = 18;
  for (size_t i = 0; i < heads.size(); ++i) {
    // Right edges fall at 18, 36, 58, 80 and so on to 190; each step is 1 mm more than the
    // column's width, which keeps neighbours apart.
    if (i > 0) right += i == 1 ? 18 : 22;
    columns.push_back({heads[i], right, widths[i]});
  }
  std::vector<std::vector<std::string>> rows;
  // Cells go by position, so their order has to match the heads from plan::StationHeads.
  for (const plan::StationRow& s : stations.rows)
    rows.push_back({s.number, s.angle, s.trueLength, s.outerX, s.outerY, s.innerX, s.innerY,
                    s.chordOuter, s.chordInner});
  Table(pdf, stations.title, stations.notes, columns, rows);
}

void DrawBendPages(PdfCanvas& pdf, const std::vector<pattern::BendLine>& bendLines,
                   const std::string& frame, const calc::display::Format& format) {
  // Without this, Table would still print a page with heads and no rows.
  if (bendLines.empty()) return;
  const std::vector<Column> bendColumns = {{Tr("exporter", "№"), 18, 8},
                                           {Tr("exporter", "угол от шва°"), 44, 25},
                                           {Tr("exporter", "гиб°"), 64, 19},
                                           {Tr("exporter", "малая X"), 92, 27},
                                           {"Y", 120, 27},
                                           {Tr("exporter", "большая X"), 148, 27},
                                           {"Y", 176, 27}};
  std::vector<std::vector<std::string>> bendRows;
  // The inner end comes first here, under the small edge's heads, the reverse of the station
  // table.
  for (const plan::BendRow& b : plan::BendTable(bendLines, format))
    bendRows.push_back({b.number, b.angle, b.fold, b.innerX, b.innerY, b.outerX, b.outerY});
  Table(
      pdf, Tr("exporter", "Линии гиба по образующим"),
      {Arg(Tr("exporter",
              "Угол от шва - где образующая линии встречает большой торец; гиб - угол, на который "
              "лист сгибают по линии; концы - на малой и большой кромке, %1."),
           {frame})},
      bendColumns, bendRows);
}

}  // namespace exporter
