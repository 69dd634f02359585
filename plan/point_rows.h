#pragma once
// The rows of the tables an eccentric reducer is marked out by, as texts:
// the stations along the generators and the bend lines with their folds.
// The window, kvo-razv's report and the job sheet show the same rows.

#include <string>
#include <vector>

#include "calc/display_format.h"
#include "eccentric/eccentric.h"
#include "pattern/drawing.h"

namespace plan {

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
std::vector<StationRow> StationTable(const eccentric::Developed& pattern,
                                     const calc::display::Format& format);
std::vector<StationRow> StationTable(const std::vector<eccentric::Station>& stations,
                                     const calc::display::Format& format);
// The table as kvo-razv's report prints it: the heads, then a line a row.
std::vector<std::string> StationReportLines(const std::vector<StationRow>& rows);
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

}  // namespace plan
