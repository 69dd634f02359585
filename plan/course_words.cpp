/*
 * Turns the courses of a built plan into text lines and station pages. The public functions that
 * take a plan first apply one shared test and return an empty result unless the plan is built with
 * more than one course, so callers need no check of their own. Figures common to every shape are
 * formatted here, while the course's own sizes and station rows are asked of plan.shape. That
 * lookup goes by position in plan.courses, but the printed number is the course's index field.
 */
#include "plan/course_words.h"

#include <utility>

#include "calc/text.h"
#include "plan/point_rows.h"

namespace plan {

namespace {

using calc::display::Angle;
using calc::display::Format;
using calc::text::Arg;
using calc::text::Tr;

// The functions below use plan.shape only after this test passes, so a plan that was not built
// never reaches it.
bool SeveralCourses(const PlannedPattern& plan) {
  return plan.status == PlannedPattern::Status::Built && plan.courses.size() > 1;
}

// The placeholders are numbered, so a translation may reorder them; the unit, %6, is used three
// times from one argument.
std::string CourseLine(const PlannedPattern& plan, const PlannedCourse& c, const Format& f) {
  return Arg(Tr("exporter",
                "Курс %1: %2, угол развертки %3°, заготовка %4 x %5 %6, высота %7 %6, диаметры "
                "торцов по нейтральному слою %8 и %9 %6"),
             {std::to_string(c.index), plan.shape->CourseSizes(c, f), Angle(c.patternAngleDeg),
              f.ShopLength(c.blankWidth), f.ShopLength(c.blankHeight), f.Unit(),
              f.ShopLength(c.height), f.ShopLength(c.neutralLarge), f.ShopLength(c.neutralSmall)});
}

}  // namespace

std::string CoursesHeading() { return Tr("exporter", "Курсы"); }

std::vector<std::string> CourseLines(const PlannedPattern& plan, const Format& f) {
  std::vector<std::string> lines;
  if (!SeveralCourses(plan)) return lines;
  for (const PlannedCourse& c : plan.courses) lines.push_back(CourseLine(plan, c, f));
  return lines;
}

std::vector<std::string> CourseReport(const PlannedPattern& plan, const Format& f) {
  std::vector<std::string> lines;
  if (!SeveralCourses(plan)) return lines;
  // Counts by position because CourseStations takes the place in the vector, which need not equal
  // the index printed.
  for (size_t i = 0; i < plan.courses.size(); ++i) {
    const PlannedCourse& c = plan.courses[i];
    lines.push_back(CourseLine(plan, c, f));
    const std::vector<StationRow> rows = plan.shape->CourseStations(i, f);
    if (rows.empty()) continue;
    lines.push_back(Arg(Tr("cli",
                           "Точки разметки курса %1 (его собственная развертка, ноль - середина "
                           "нижнего края заготовки курса):"),
                        {std::to_string(c.index)}));
    for (std::string& line : StationReportLines(rows)) lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<JobSheetWords::Stations> CourseStationPages(const PlannedPattern& plan,
                                                        const Format& f) {
  std::vector<JobSheetWords::Stations> pages;
  if (!SeveralCourses(plan)) return pages;
  for (size_t i = 0; i < plan.courses.size(); ++i) {
    JobSheetWords::Stations stations;
    stations.rows = plan.shape->CourseStations(i, f);
    // Leaves before the title and notes are made, and also keeps the subtraction below from
    // wrapping round on an empty table.
    if (stations.rows.empty()) continue;
    const std::string index = std::to_string(plan.courses[i].index);
    stations.title =
        Arg(Tr("exporter", "Курс %1: точки разметки по образующим, %2"), {index, f.Unit()});
    // The rows include both ends of the walk round the circle, so the steps are one fewer: 13 rows
    // make 12 steps.
    stations.notes = {
        Arg(Tr("exporter",
               "Курс %1 развернут сам по себе: %2 равных шагов по окружности его торцов от шва; "
               "хорда - расстояние до следующей точки той же кромки."),
            {index, std::to_string(stations.rows.size() - 1)}),
        Tr("exporter", "Ноль - середина нижнего края заготовки курса; X вправо, Y вверх.")};
    pages.push_back(std::move(stations));
  }
  return pages;
}

}  // namespace plan
