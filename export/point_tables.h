#pragma once
// The tables a reducer is marked out by, as texts and as pages of the job
// sheet: the concentric marking points (the script's own point texts) and
// chords, the eccentric stations along the generators, and the bend lines
// with their fold angles. Every length is written in the format given.

#include <string>
#include <utility>
#include <vector>

#include "calc/display_format.h"
#include "calc/geometry.h"
#include "eccentric/eccentric.h"
#include "export/pdf_common.h"
#include "plan/point_rows.h"
#include "plan/shape.h"
#include "pattern/drawing.h"

namespace exporter {

// One row of the marking table.
struct MarkingPoint {
  int number = 0;     // 1 .. 38
  std::string x, y;   // the script's texts
  std::string place;  // which point it is, for edges only
};
// The 17 points of the small arc, the 17 of the large arc and the four ends
// of the straight edges, numbered in that order, with exactly the texts of
// the script file's point lines.
std::vector<MarkingPoint> MarkingTable(const calc::Calculation& values);

// The marking table as the job sheet's right column from (x, y), `width`
// wide, with the chords of each arc for a trammel: in mm the script's own
// texts, in inches the same points in inches. Returns where it ends.
double DrawMarkingTable(PdfCanvas& pdf, const calc::Calculation& values,
                        const calc::display::Format& format, double x, double y, double width);

// Lines (text, bold) as the job sheet's right column from (x, y), `width`
// wide, each wrapped at blanks. Returns where they end.
double DrawColumnLines(PdfCanvas& pdf, const std::vector<std::pair<std::string, bool>>& lines,
                       double x, double y, double width);

// The station table on further A4 pages of the job sheet.
void DrawStationPages(PdfCanvas& pdf, const plan::JobSheetWords::Stations& stations);

// The table of bend lines over further A4 pages: each line's angle from the
// seam, its fold and its ends on both edges (`frame` says in which frame,
// e.g. "в системе таблицы точек"). Nothing without bend lines.
void DrawBendPages(PdfCanvas& pdf, const std::vector<pattern::BendLine>& bendLines,
                   const std::string& frame, const calc::display::Format& format);

}  // namespace exporter
