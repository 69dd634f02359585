/*
 * Turns the computed stations and bend lines of an eccentric reducer into rows of ready text, so
 * that every table shows the same figures. Lengths and coordinates go through the caller's Format,
 * angles through the shared Angle function. StationReportLines takes the finished rows and only
 * joins them into lines, so it does no rounding of its own.
 */
#include "plan/point_rows.h"

#include "calc/display_format.h"
#include "calc/text.h"

namespace plan {

using calc::text::Tr;

// The nine heads stand in the order of StationRow's nine fields; a column moved in one must be
// moved in the other.
std::vector<std::string> StationHeads() {
  return {Tr("exporter", "№"),
          Tr("exporter", "угол°"),
          Tr("exporter", "образующая"),
          Tr("exporter", "большая X"),
          "Y",
          Tr("exporter", "малая X"),
          "Y",
          Tr("exporter", "хорда б."),
          Tr("exporter", "хорда м.")};
}

std::vector<StationRow> StationTable(const eccentric::Developed& pattern,
                                     const calc::display::Format& f) {
  return StationTable(pattern.stations, f);
}

std::vector<StationRow> StationTable(const std::vector<eccentric::Station>& stations,
                                     const calc::display::Format& f) {
  std::vector<StationRow> rows;
  const size_t count = stations.size();
  for (size_t i = 0; i < count; ++i) {
    const eccentric::Station& s = stations[i];
    // A chord runs to the next station, which the last one lacks. With 3 stations, rows 0 and 1
    // carry chords and row 2 leaves both empty.
    const bool last = i + 1 == count;
    using calc::display::Angle;
    rows.push_back({std::to_string(i), Angle(s.angleDeg), f.PointLength(s.trueLength),
                    f.PointLength(s.outer.x), f.PointLength(s.outer.y), f.PointLength(s.inner.x),
                    f.PointLength(s.inner.y), last ? "" : f.PointLength(s.chordOuter),
                    last ? "" : f.PointLength(s.chordInner)});
  }
  return rows;
}

std::vector<std::string> StationReportLines(const std::vector<StationRow>& rows) {
  std::vector<std::string> lines;
  lines.push_back(Tr("cli",
                     "  №  угол°   образующая  большая кромка x, y       малая кромка x, y      "
                     "хорда б.  хорда м."));
  for (const StationRow& row : rows) {
    std::string line = "  " + row.number + "  " + row.angle + "  " + row.trueLength + "  " +
                       row.outerX + ", " + row.outerY + "  " + row.innerX + ", " + row.innerY;
    // An empty outer chord marks the last station; the inner one is empty with it, so one test
    // covers both.
    if (!row.chordOuter.empty()) line += "  " + row.chordOuter + "  " + row.chordInner;
    lines.push_back(line);
  }
  return lines;
}

std::vector<BendRow> BendTable(const std::vector<pattern::BendLine>& bendLines,
                               const calc::display::Format& f) {
  std::vector<BendRow> rows;
  using calc::display::Angle;
  for (size_t j = 0; j < bendLines.size(); ++j) {
    const pattern::BendLine& b = bendLines[j];
    // Filled by position: the line's `from` lands in the inner fields and `to` in the outer ones.
    // Bend lines are numbered from 1, stations from 0.
    rows.push_back({std::to_string(j + 1), Angle(b.aroundDeg), Angle(b.foldDeg),
                    f.PointLength(b.line.from.x), f.PointLength(b.line.from.y),
                    f.PointLength(b.line.to.x), f.PointLength(b.line.to.y)});
  }
  return rows;
}

}  // namespace plan
