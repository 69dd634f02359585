#include "plan/point_rows.h"

#include "calc/display_format.h"
#include "calc/text.h"

namespace plan {

using calc::text::Tr;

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

std::vector<StationRow> StationTable(const eccentric::Pattern& pattern) {
  std::vector<StationRow> rows;
  const size_t count = pattern.stations.size();
  for (size_t i = 0; i < count; ++i) {
    const eccentric::Station& s = pattern.stations[i];
    const bool last = i + 1 == count;
    using calc::display::Angle;
    using calc::display::PointLength;
    rows.push_back({std::to_string(i), Angle(s.angleDeg), PointLength(s.trueLength),
                    PointLength(s.outer.x), PointLength(s.outer.y), PointLength(s.inner.x),
                    PointLength(s.inner.y), last ? "" : PointLength(s.chordOuter),
                    last ? "" : PointLength(s.chordInner)});
  }
  return rows;
}

std::vector<BendRow> BendTable(const std::vector<pattern::BendLine>& bendLines) {
  std::vector<BendRow> rows;
  using calc::display::Angle;
  using calc::display::PointLength;
  for (size_t j = 0; j < bendLines.size(); ++j) {
    const pattern::BendLine& b = bendLines[j];
    rows.push_back({std::to_string(j + 1), Angle(b.aroundDeg), Angle(b.foldDeg),
                    PointLength(b.line.from.x), PointLength(b.line.from.y), PointLength(b.line.to.x),
                    PointLength(b.line.to.y)});
  }
  return rows;
}

}  // namespace plan
