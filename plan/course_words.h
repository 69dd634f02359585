#pragma once
// Each course of a plan of several courses in words, the same in every
// output (the job sheet, the template's first page, the case line of the
// drawings and kvo-razv's report): what its shape marks it out by (the
// radii of its arcs, or its offset and its own station table), its pattern
// angle, its blank as cut, its height and its ends' neutral diameters. A
// plan of one course has none of them, so its outputs stay as they were.

#include <string>
#include <vector>

#include "calc/display_format.h"
#include "plan/plan.h"
#include "plan/shape.h"

namespace plan {

// The heading over the courses' lines in a printed case block.
std::string CoursesHeading();

// One line a course, from the large end; none for one course.
std::vector<std::string> CourseLines(const PlannedPattern& plan,
                                     const calc::display::Format& format);

// The courses as kvo-razv's report prints them: each course's line and,
// where its shape marks a course out by stations, the course's own table.
std::vector<std::string> CourseReport(const PlannedPattern& plan,
                                      const calc::display::Format& format);

// The job sheet's pages of the courses' own station tables: one table a
// course, none where the shape has no stations or the plan one course.
std::vector<JobSheetWords::Stations> CourseStationPages(const PlannedPattern& plan,
                                                        const calc::display::Format& format);

}  // namespace plan
