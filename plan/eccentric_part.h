#pragma once
// The eccentric reducer's part of a plan: the offset and seam it was asked
// for and, once built, its exact development with stations, generators and
// checks; what it says of them in words, JSON and its own script.

#include <optional>
#include <string>
#include <vector>

#include "eccentric/eccentric.h"
#include "plan/plan.h"
#include "plan/shape.h"

namespace plan {

class EccentricPart final : public ShapePart {
 public:
  EccentricPart(double offset, bool flat, eccentric::Seam seam, std::string offsetText)
      : offset(offset), flat(flat), seam(seam), offsetText(std::move(offsetText)) {}

  double offset;  // mm, the flat one worked out
  bool flat;
  eccentric::Seam seam;
  std::string offsetText;                       // as typed, for the script's name
  std::optional<eccentric::Developed> pattern;  // once developed
  // With several courses, each course's own stations, in the frame of its
  // own development; none for one course.
  std::vector<std::vector<eccentric::Station>> courseStations;

  std::vector<std::string> SummaryHead(const calc::display::Format& format) const override;
  std::string CaseLineSizes(const calc::Development& development, calc::Units typed,
                            const calc::display::Format& format) const override;
  CaseLines CaseBlockBody(const calc::Development& development, calc::Units typed,
                          const PlannedPattern& plan,
                          const calc::display::Format& format) const override;
  bool ListsPieces(const PlannedPattern& plan) const override;
  std::string CourseSizes(const PlannedCourse& course,
                          const calc::display::Format& format) const override;
  std::vector<StationRow> CourseStations(size_t course,
                                         const calc::display::Format& format) const override;
  ShapeScript Script(const calc::Development& development, const calc::FieldTexts& texts,
                     const std::string& osmode) const override;
  JobSheetWords JobSheet(const calc::Development& development, calc::Units typed,
                         const PlannedPattern& plan,
                         const calc::display::Format& format) const override;
  std::string NotBuiltReason(const PlannedPattern& plan) const override;
  std::optional<std::string> FailureLine(const PlannedPattern& plan) const override;
  std::string JsonKey() const override { return "eccentric"; }
  nlohmann::ordered_json JsonObject(const PlannedPattern& plan, calc::Units units,
                                    bool bendLinesAsked,
                                    const std::optional<std::string>& scriptName) const override;
  std::vector<std::string> ReportSection(const PlannedPattern& plan,
                                         const calc::display::Format& format) const override;
};

// The exact eccentric development of a built plan of the eccentric reducer,
// for the window made for that shape alone and for its tests; nullptr for
// any other plan.
const eccentric::Developed* EccentricPatternOf(const PlannedPattern& plan);

}  // namespace plan
