// Several jobs on one cutting plan: each job's split its own, then every
// job's parts in one nesting.

#include "plan/jobs.h"

#include <algorithm>
#include <utility>

#include "calc/text.h"
#include "pattern/layout.h"
#include "pattern/refusal.h"
#include "plan/nesting.h"
#include "plan/refusal_words.h"
#include "plan/shape.h"
#include "plan/words.h"

namespace plan {

namespace {

using calc::text::Arg;
using calc::text::Tr;

std::string N(long long n) { return std::to_string(n); }

// Takes the partial result by value and hands it back, so the jobs planned before the refusal stay
// in `jobs`. A `line` of 0 means that the refusal belongs to no single job.
PlannedJobs Refuse(PlannedJobs planned, int line, std::string message) {
  planned.status = PlannedJobs::Status::Refused;
  planned.refusedLine = line;
  planned.message = std::move(message);
  return planned;
}

// The job's request on the run's sheet, its split searched (unless fixed)
// with its share of the budget.
PatternRequest JobRequest(const Job& job, const JobsSheet& s, double share) {
  // Works on a copy: the job keeps its own pieces, courses, allowances and shape, while sheet,
  // margin, gap and units are overwritten by the run's, whatever the job's request held.
  PatternRequest r = job.request;
  r.sheet = s.sheet;
  r.sheetMargin = s.margin;
  r.options.gap = s.gap;
  r.quantity = job.quantity;
  r.nestSeconds = share;
  r.units = s.units;
  // The run's progress callback goes to the joint nesting alone; a job's own split search reports
  // nothing.
  r.nestProgress = {};
  return r;
}

// The refusal of a part of the nesting of all jobs that fits no sheet: its
// job (found from the part's place among all parts) and the part's words.
PlannedJobs RefuseNoRoom(PlannedJobs planned, const std::vector<size_t>& firstPart,
                         const nest::NoRoom& noRoom, const JobsSheet& s) {
  // A negative part number is taken as part 0, since the cast to size_t would turn it into a huge
  // index.
  const size_t part = static_cast<size_t>(std::max(0, noRoom.part));
  // The job is the last one whose first part is not beyond `part`. With starts {0, 6, 10}, part 7
  // makes upper_bound stop at index 2, so the job is 1; part 6 gives job 1 too, as a start belongs
  // to its own job.
  const size_t job = static_cast<size_t>(
      std::upper_bound(firstPart.begin(), firstPart.end(), part) - firstPart.begin() - 1);
  const pattern::Drawing& drawing = planned.jobs.at(job).plan.drawing;
  // A job's parts repeat its drawing's pieces once per copy, so the remainder names the piece:
  // with 3 pieces and a start of 6, part 10 gives (10 - 6) % 3 = 1, the second piece. This holds
  // only while the copies keep the drawing's piece order. The max keeps the remainder from
  // dividing by zero.
  const pattern::DrawnPiece& piece =
      drawing.pieces.at((part - firstPart[job]) % std::max<size_t>(1, drawing.pieces.size()));
  const pattern::Refused refused(
      pattern::Reason::SheetBelowNestedPart,
      {s.sheet.width, s.sheet.height, s.margin, noRoom.width, noRoom.height}, {}, piece.label);
  // Read before `planned` is moved from, because its jobs are gone from it afterwards.
  const int line = planned.jobs[job].line;
  return Refuse(std::move(planned), line, Words(refused, calc::display::Format(s.units)));
}

}  // namespace

// At least 1, so that Pieces() can divide by it.
int PlannedJob::Courses() const { return std::max(1, plan.drawing.courses); }

// The drawing holds the pieces of all courses together, and the division counts on equal courses:
// 6 pieces in 2 courses give 3.
int PlannedJob::Pieces() const { return static_cast<int>(plan.drawing.pieces.size()) / Courses(); }

// With 10 s and 5 jobs each search gets 10 / (4 * 5) = 0.5 s, 2.5 s for all of them, on top of the
// 10 s of the joint nesting. No jobs count as one, to avoid dividing by zero.
double SplitShare(double nestSeconds, size_t jobs) {
  return nestSeconds / (4.0 * static_cast<double>(std::max<size_t>(1, jobs)));
}

PlannedJobs PlanJobs(const std::vector<Job>& jobs, const JobsSheet& s) {
  PlannedJobs planned;
  const double share = SplitShare(s.nestSeconds, jobs.size());
  for (const Job& job : jobs) {
    PlannedJob one{job.line, job.quantity, job.texts, job.development,
                   PlanPattern(job.development, JobRequest(job, s, share))};
    // Stops at the first job not built; the jobs after it are not planned at all.
    if (one.plan.status != PlannedPattern::Status::Built)
      return Refuse(std::move(planned), job.line, one.plan.message);
    planned.jobs.push_back(std::move(one));
  }
  // No jobs is a built plan with an untouched fit. Leaving here also protects the calls of front()
  // below, which need at least one job.
  if (planned.jobs.empty()) return planned;

  // Every job's parts, each job's quantity times, in the order of the jobs.
  std::vector<pattern::Outline> parts;
  // Where each job's parts begin in `parts`, in ascending order; RefuseNoRoom searches it to get
  // from a part back to its job.
  std::vector<size_t> firstPart;
  std::vector<const pattern::Drawing*> drawings;
  std::vector<int> quantities;
  for (const PlannedJob& job : planned.jobs) {
    firstPart.push_back(parts.size());
    std::vector<pattern::Outline> own = steps::NestedParts(job.plan.drawing, job.quantity);
    parts.insert(parts.end(), std::make_move_iterator(own.begin()),
                 std::make_move_iterator(own.end()));
    // Points into `planned.jobs`, so that vector must not grow or be moved before TakeNesting has
    // used the pointers. `drawings` and `quantities` run parallel, in job order.
    drawings.push_back(&job.plan.drawing);
    quantities.push_back(job.quantity);
  }
  nest::Request request;
  request.sheet = s.sheet;
  request.margin = s.margin;
  request.gap = s.gap;
  request.seconds = s.nestSeconds;
  request.progress = s.progress;
  nest::Nesting nesting;
  try {
    nesting = nest::Nest(parts, request);
  } catch (const nest::NoRoom& noRoom) {
    return RefuseNoRoom(std::move(planned), firstPart, noRoom, s);
  } catch (const std::invalid_argument& error) {
    // Each job's own plan took the sheet: only the nesting's own limits
    // are left here.
    return Refuse(std::move(planned), 0, Words(error, calc::display::Format(s.units)));
  }

  pattern::SheetFit& fit = planned.fit;
  fit.sheet = s.sheet;
  fit.margin = s.margin;
  fit.gap = s.gap;
  // These two describe the first job only; the splits of all jobs are in `jobSplits`.
  fit.courses = planned.jobs.front().Courses();
  fit.pieces = planned.jobs.front().Pieces();
  fit.quantity = 0;
  for (const PlannedJob& job : planned.jobs) {
    fit.jobSplits.push_back({job.Courses(), job.Pieces()});
    fit.quantity += job.quantity;
    // The largest blank over all jobs, width and height taken separately, so the two may come from
    // different jobs.
    fit.pieceWidth = std::max(fit.pieceWidth, job.plan.drawing.LargestBlankWidth());
    fit.pieceHeight = std::max(fit.pieceHeight, job.plan.drawing.LargestBlankHeight());
  }
  steps::TakeNesting(nesting, drawings, quantities, fit);
  return planned;
}

// Sizes are converted from the units the job was typed in to those of the format. `index` counts
// from 0 and is printed from 1; courses are mentioned only when there are several.
std::string JobLine(const PlannedJob& job, size_t index, const calc::display::Format& f) {
  const calc::FieldTexts t = TextsIn(job.texts, f.units());
  std::string line = Arg(Tr("plan", "Задание %1 (строка %2): %3 шт., S %4  Dv %5  Dn %6  H %7 %8"),
                         {N(static_cast<long long>(index) + 1), N(job.line), N(job.quantity), t.s,
                          t.dv, t.dn, t.h, f.Unit()});
  for (const std::string& head : job.plan.shape->SummaryHead(f)) line += "; " + head;
  line += "; " + (job.Courses() > 1 ? Arg(Tr("plan", "курсов %1, частей в курсе %2"),
                                          {N(job.Courses()), N(job.Pieces())})
                                    : Arg(Tr("plan", "частей %1"), {N(job.Pieces())}));
  return line;
}

std::string JobsCaseLine(const PlannedJobs& planned, const calc::display::Format& f) {
  std::string line =
      Arg(Tr("plan", "Раскрой заданий: %1"), {N(static_cast<long long>(planned.jobs.size()))});
  for (size_t i = 0; i < planned.jobs.size(); ++i) {
    const PlannedJob& job = planned.jobs[i];
    const calc::FieldTexts t = TextsIn(job.texts, f.units());
    line += "  " + Arg(Tr("plan", "задание %1: %2 шт., S %3  Dv %4  Dn %5  H %6"),
                       {N(static_cast<long long>(i) + 1), N(job.quantity), t.s, t.dv, t.dn, t.h});
    // The shape adds its own sizes to the four common ones and is given the typed units as well as
    // the format.
    line += job.plan.shape->CaseLineSizes(job.development, job.texts.units, f);
  }
  return line;
}

}  // namespace plan
