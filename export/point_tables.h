#pragma once
// The tables a reducer is marked out by, as texts and as pages of the job
// sheet: the concentric marking points (the script's own point texts) and
// chords, the eccentric stations along the generators, and the bend lines
// with their fold angles. Every length is written in the format given.

#include <string>
#include <vector>

#include "calc/display_format.h"
#include "calc/geometry.h"
#include "eccentric/eccentric.h"
#include "export/pdf_common.h"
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

// One row of the station table, in the one column order of every table of
// stations (window, report, job sheet): number, angle round the ends from
// the seam, the generator's true length, the point of the large edge, the
// point of the small edge, the chords to the next station on each edge
// (empty for the last station).
struct StationRow {
  std::string number, angle, trueLength;
  std::string outerX, outerY, innerX, innerY;
  std::string chordOuter, chordInner;
};
std::vector<StationRow> StationTable(const eccentric::Pattern& pattern,
                                     const calc::display::Format& format);
// The heads of those columns.
std::vector<std::string> StationHeads();

// One bend line: its number from 1, the angle round the ends from the seam
// and the fold angle, its ends on the small and the large edge.
struct BendRow {
  std::string number, angle, fold;
  std::string innerX, innerY, outerX, outerY;
};
std::vector<BendRow> BendTable(const std::vector<pattern::BendLine>& bendLines,
                               const calc::display::Format& format);

// The same tables for the front ends that still write in the display units
// of the thread that asks (the eccentric window inside its UnitsScope,
// kvo-razv's report): they go once those hand over a Format of their own.
inline std::vector<StationRow> StationTable(const eccentric::Pattern& pattern) {
  return StationTable(pattern, calc::display::Format(calc::display::CurrentUnits()));
}
inline std::vector<BendRow> BendTable(const std::vector<pattern::BendLine>& bendLines) {
  return BendTable(bendLines, calc::display::Format(calc::display::CurrentUnits()));
}

// The checks of the eccentric development (seam lengths, the arcs' distance
// from the exact edges, the generators) as the job sheet's right column from
// (x, y), `width` wide, with a pointer to the table pages. Returns where it
// ends.
double DrawEccentricChecks(PdfCanvas& pdf, const eccentric::Pattern& pattern,
                           const calc::display::Format& format, double x, double y, double width);

// The station table and, when there are bend lines, the bend table on
// further A4 pages of the job sheet.
void DrawStationPages(PdfCanvas& pdf, const eccentric::Pattern& pattern,
                      const calc::display::Format& format);

// The table of bend lines over further A4 pages: each line's angle from the
// seam, its fold and its ends on both edges (`frame` says in which frame,
// e.g. "в системе таблицы точек"). Nothing without bend lines.
void DrawBendPages(PdfCanvas& pdf, const std::vector<pattern::BendLine>& bendLines,
                   const std::string& frame, const calc::display::Format& format);

}  // namespace exporter
