#pragma once
// Several jobs on one cutting plan: each job a calculated case with its own
// options and a quantity; each job's split planned as for one case on the
// sheet, then every job's parts nested together on the same sheets, so
// that small parts fill what large ones leave. Its words for the report and
// the drawings' case line.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "calc/display_format.h"
#include "nest/nest.h"
#include "pattern/sheets.h"
#include "plan/plan.h"
#include "plan/request.h"

namespace plan {

// One job: a calculated case, its own request (its split, additions and
// shape; the sheet of the run is set by PlanJobs) and how many are cut.
struct Job {
  int line = 0;  // where the job was given (a line of a file), for its refusal
  int quantity = 1;
  calc::FieldTexts texts;
  calc::Development development;
  PatternRequest request;
};

// What every job shares: the sheet, its margin, the gap between outlines,
// the nesting's budget and what it is told of its progress.
struct JobsSheet {
  pattern::Sheet sheet;
  double margin = pattern::kDefaultSheetMargin;
  double gap = pattern::kDefaultGap;
  double nestSeconds = 10;
  calc::Units units = calc::Units::Mm;
  std::function<bool(const nest::Progress&)> progress{};
};

// A job as planned: its drawing (the split chosen for it) and its words.
struct PlannedJob {
  int line = 0;
  int quantity = 1;
  calc::FieldTexts texts;
  calc::Development development;
  PlannedPattern plan;
  int Courses() const;
  int Pieces() const;  // in each course
};

struct PlannedJobs {
  // Refused: `refusedLine` names the job's line and `message` the reason
  // (the plan's own words: no split fits, a part fits no sheet, ...).
  enum class Status { Built, Refused } status = Status::Built;
  int refusedLine = 0;
  std::string message;
  std::vector<PlannedJob> jobs;
  pattern::SheetFit fit;  // Built: every job's parts on the sheets
};

// The share of the budget each job's own split search gets: a quarter of
// it shared among the jobs; the nesting of all of them takes the whole.
double SplitShare(double nestSeconds, size_t jobs);

// Plans every job's split (its own --pieces and --courses, or the split
// PlanPattern chooses for it alone on the sheet with SplitShare of the
// budget), then nests all jobs' parts, each job's quantity times, in one
// nesting with the whole budget. The first job that cannot be planned, or
// whose part fits no sheet, refuses the whole. Never throws for jobs whose
// developments calc::Calculate returned.
PlannedJobs PlanJobs(const std::vector<Job>& jobs, const JobsSheet& sheet);

// The report's line of a job: its number and line, how many, its four
// sizes and its split.
std::string JobLine(const PlannedJob& job, size_t index, const calc::display::Format& format);

// The drawings' case line of the plan: what is nested, job by job.
std::string JobsCaseLine(const PlannedJobs& planned, const calc::display::Format& format);

}  // namespace plan
