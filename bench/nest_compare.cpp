// The cutting plans of a few jobs side by side: the shelf packer of the
// parts' rectangles (at the split the fewest-parts search takes, as the
// plan was made before nesting, and at the nesting's own split), the plan
// as kvo-razv makes it (plan::PlanPattern, its split its own, the default
// budget), nest::Nest alone on that split, and Debian's libnest2d on the
// same split's outlines flattened. Prints one table: job, method, split,
// sheets, utilisation, seconds. Not a test: run by bench/nest_compare.sh.
//
//   nest_compare [BUDGET_SECONDS]   (the nesting's budget; default 10)

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "calc/extended.h"
#include "libnest2d_run.h"
#include "nest/nest.h"
#include "pattern/drawing.h"
#include "pattern/sheets.h"
#include "plan/nesting.h"
#include "plan/option_reader.h"
#include "plan/plan.h"

namespace {

using calc::Extended;

// The jobs: kvo-razv's options, then S Dv Dn H.
const std::vector<std::vector<std::string>> kJobs = {
    {"--fit-sheet", "1250x2500", "10", "1000", "3000", "2500"},
    {"--fit-sheet", "1500x3000", "--courses", "2", "10", "1000", "3000", "2500"},
    {"--flat", "--weld-gap", "2", "--marks", "ticks", "--fit-sheet", "1500x3000", "6", "600",
     "1200", "800"},
    {"--flat", "--courses", "3", "--fit-sheet", "1000x2000", "6", "600", "1200", "800"},
    {"--quantity", "5", "--fit-sheet", "1250x2500", "0.5", "200", "400", "300"},
};

// One job taken apart but not yet parsed: text is the arguments joined by spaces, the label of its
// table rows and of its error messages, while options and sizes stay texts until RunJob has them
// read.
struct Job {
  std::string text;
  plan::OptionTexts options;
  calc::FieldTexts sizes;
};

// The few options the jobs use, as kvo-razv reads them.
Job JobOf(const std::vector<std::string>& args) {
  Job job;
  for (const std::string& a : args) job.text += (job.text.empty() ? "" : " ") + a;
  // The last four arguments are the sizes, so a job must have at least four or this unsigned
  // subtraction wraps. The first job has six: options is 2, and the loop reads --fit-sheet at 0
  // and its value at 1.
  const size_t options = args.size() - 4;
  for (size_t i = 0; i < options; ++i) {
    const std::string& a = args[i];
    if (a == "--flat") {
      job.options.flat = true;
      // This option has no value, so it must be done before the step below, which would swallow
      // the next argument.
      continue;
    }
    const std::string& value = args.at(++i);
    if (a == "--fit-sheet")
      job.options.fitSheet = value;
    else if (a == "--courses")
      job.options.courses = value;
    else if (a == "--weld-gap")
      job.options.weldGap = value;
    else if (a == "--marks")
      job.options.marks = value;
    else if (a == "--quantity")
      job.options.quantity = value;
    else if (a == "--offset")
      job.options.offset = value;
    else
      throw std::invalid_argument("nest_compare: no such option in a job: " + a);
  }
  job.sizes.s = args[options];
  job.sizes.dv = args[options + 1];
  job.sizes.dn = args[options + 2];
  job.sizes.h = args[options + 3];
  return job;
}

double Seconds(const std::function<void()>& work) {
  // The steady clock never steps back, so a clock adjustment cannot distort a time. If the work
  // throws, no time is returned and the caller's seconds stay 0.
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One line of the table. The utilisation is a fraction, which Print turns into per cent; a row
// with 0 sheets shows dashes for both sheets and use, and its note says why.
struct Row {
  std::string method;
  std::string split;
  int sheets = 0;  // 0: none found
  double utilisation = 0;
  double seconds = 0;
  std::string note;
};

std::string SplitText(int courses, int pieces) {
  return std::to_string(courses) + " x " + std::to_string(pieces);
}

// The request without its sheet at one split: the drawing the fit packs.
plan::PatternRequest SplitRequest(plan::PatternRequest request, int courses, int pieces) {
  // The request is a copy, so the caller's keeps its sheet, which ShelfOfFewestParts still needs
  // for testing the blanks.
  request.sheet.reset();
  request.courses = courses;
  request.options.pieces = pieces;
  return request;
}

// Every copy repeats the whole set with the same course and index, so those two do not tell copies
// apart: 3 drawn pieces at quantity 5 give 15 blanks.
std::vector<pattern::PartBlank> BlanksOf(const pattern::Drawing& drawing, int quantity) {
  std::vector<pattern::PartBlank> blanks;
  for (int copy = 0; copy < quantity; ++copy)
    for (const pattern::DrawnPiece& p : drawing.pieces)
      blanks.push_back({p.course, p.index, pattern::Width(p.blank), pattern::Height(p.blank)});
  return blanks;
}

// The share of the full sheets, margins included, that the parts cover: 1562500 mm² on one 1250 x
// 2500 sheet gives 0.5. Without sheets the answer is 0, which also avoids dividing by zero.
double Use(Extended area, int sheets, const pattern::Sheet& sheet) {
  if (sheets <= 0) return 0;
  return calc::Store(area / (static_cast<Extended>(sheets) * sheet.width * sheet.height));
}

// The shelves at the split the plan took before nesting: the fewest parts
// whose blanks all fit, then the fewest sheets.
Row ShelfOfFewestParts(const calc::Development& development, const plan::PatternRequest& request) {
  Row row;
  row.method = "shelf, fewest-parts split";
  const pattern::Sheet& sheet = *request.sheet;
  pattern::CourseFit found;
  std::optional<Extended> area;
  // The time covers the whole search, with a drawing planned for each split tried, so it is not
  // comparable with the packing alone that ShelfOfSplit times.
  row.seconds = Seconds([&] {
    const auto blanks =
        [&](pattern::Split split) -> std::optional<std::vector<pattern::PartBlank>> {
      const plan::PlannedPattern p =
          plan::PlanPattern(development, SplitRequest(request, split.courses, split.pieces));
      // An empty result marks a split as unusable: either its drawing could not be built, or one
      // of its blanks is too large for the sheet within the margin.
      if (p.status != plan::PlannedPattern::Status::Built) return std::nullopt;
      std::vector<pattern::PartBlank> b = BlanksOf(p.drawing, request.quantity);
      for (const pattern::PartBlank& one : b)
        if (!pattern::FitsSheet(one.width, one.height, sheet, request.sheetMargin))
          return std::nullopt;
      return b;
    };
    found = pattern::SearchSplits(request.courses, sheet, request.sheetMargin, request.options.gap,
                                  blanks);
    if (found.fits) {
      // The search hands back the split and its packing but no drawing, so the chosen split is
      // planned once more for its true cut area. The rectangles' area would overstate the use.
      const plan::PlannedPattern p = plan::PlanPattern(
          development, SplitRequest(request, found.split.courses, found.split.pieces));
      area = static_cast<Extended>(request.quantity) * plan::steps::CutArea(p.drawing);
    }
  });
  if (!found.fits || !area) {
    row.note = "no split fits";
    return row;
  }
  row.split = SplitText(found.split.courses, found.split.pieces);
  row.sheets = found.packing.sheets;
  row.utilisation = Use(*area, row.sheets, sheet);
  return row;
}

// Needs planned.fit to be set, as do the two functions for the same split below; RunJob returns
// before calling them when it is not.
Row ShelfOfSplit(const plan::PlannedPattern& planned, const plan::PatternRequest& request) {
  Row row;
  row.method = "shelf, same split";
  std::optional<pattern::Packing> packing;
  row.seconds = Seconds([&] {
    packing = pattern::PackBlanks(BlanksOf(planned.drawing, request.quantity), *request.sheet,
                                  request.sheetMargin, request.options.gap);
  });
  row.split = SplitText(planned.fit->courses, planned.fit->pieces);
  if (!packing) {
    row.note = "a blank fits no sheet";
    return row;
  }
  row.sheets = packing->sheets;
  row.utilisation =
      Use(static_cast<Extended>(request.quantity) * plan::steps::CutArea(planned.drawing),
          row.sheets, *request.sheet);
  return row;
}

Row NestOfSplit(const plan::PlannedPattern& planned, const plan::PatternRequest& request,
                double budget) {
  Row row;
  row.method = "nest::Nest, same split";
  row.split = SplitText(planned.fit->courses, planned.fit->pieces);
  nest::Request r;
  r.sheet = *request.sheet;
  r.margin = request.sheetMargin;
  r.gap = request.options.gap;
  r.seconds = budget;
  try {
    nest::Nesting nesting;
    // The outlines are made inside the timed work, so their cost counts too. On an exception
    // sheets stays 0 and the message becomes the note, and the comparison goes on.
    row.seconds = Seconds([&] {
      nesting = nest::Nest(plan::steps::NestedParts(planned.drawing, request.quantity), r);
    });
    row.sheets = nesting.sheets;
    row.utilisation =
        Use(static_cast<Extended>(request.quantity) * plan::steps::CutArea(planned.drawing),
            row.sheets, *request.sheet);
  } catch (const std::exception& e) {
    row.note = e.what();
  }
  return row;
}

// The polygon that holds the outline: a convex arc (counterclockwise in
// the counterclockwise outline) by the tangents at equal steps, a concave
// one by its chords, each within `sagitta` of the arc.
bench::Polygon Flattened(const pattern::Outline& outline, double sagitta) {
  bench::Polygon polygon;
  for (const pattern::Element& e : outline) {
    // Each element adds its own start point only; its end is the start of the next one, and the
    // last closes onto the first. This gives the unrepeated last point that bench::Polygon asks
    // for.
    polygon.push_back({e.from.x, e.from.y});
    if (e.line) continue;
    const Extended r = e.radius;
    const Extended sweep = static_cast<Extended>(e.endAngle) - e.startAngle;
    // A chord over twice this angle leaves the arc by exactly the sagitta. For radius 100 and
    // sagitta 0.05 it is about 0.0316 rad, so a quarter turn needs 24.8 steps, rounded up to 25. A
    // radius no larger than the sagitta takes quarter-turn steps, which also keeps a zero radius
    // out of the division.
    const Extended half = r > sagitta ? std::acos(1.0L - sagitta / r) : calc::kPi / 4;
    const int n = std::max(1, static_cast<int>(std::ceil(sweep / (2.0L * half))));
    const Extended step = sweep / n;
    const auto at = [&](Extended angle, Extended radius) {
      return bench::PolygonPoint{calc::Store(e.centre.x + radius * std::cos(angle)),
                                 calc::Store(e.centre.y + radius * std::sin(angle))};
    };
    if (!e.clockwise) {
      // Corners sit at mid-step, pushed out so that the edges between them touch the arc at the
      // step ends. With radius 100 and 3.6 degree steps they lie at 100.049, so the polygon never
      // cuts into the part.
      const Extended out = r / std::cos(step / 2.0L);
      for (int i = 0; i < n; ++i) polygon.push_back(at(e.startAngle + (i + 0.5L) * step, out));
    } else {
      // A clockwise arc starts at its endAngle, so the angles run downwards. Both ends are left
      // out: the first is already in, the last comes with the next element. Chords bulge into the
      // hollow side, so the part stays covered here too.
      for (int i = 1; i < n; ++i) polygon.push_back(at(e.endAngle - i * step, r));
    }
  }
  return polygon;
}

Row Libnest2dOfSplit(const plan::PlannedPattern& planned, const plan::PatternRequest& request) {
  Row row;
  row.method = "libnest2d, same split";
  row.split = SplitText(planned.fit->courses, planned.fit->pieces);
  std::vector<bench::Polygon> parts;
  for (const pattern::Outline& o : plan::steps::NestedParts(planned.drawing, request.quantity))
    parts.push_back(Flattened(o, 0.05));
  // The margin is taken off both sides, since the bin knows only the gap: at margin 10 a 1250 x
  // 2500 sheet becomes a bin of 1230 x 2480. Flattening is done before the clock starts.
  const pattern::Sheet& sheet = *request.sheet;
  const double margin = request.sheetMargin, gap = request.options.gap;
  try {
    bench::Libnest2dResult result;
    row.seconds = Seconds([&] {
      result =
          bench::Libnest2dNest(parts, sheet.width - 2 * margin, sheet.height - 2 * margin, gap);
    });
    row.sheets = result.bins;
    // A plan that breaks the gap or the sheet keeps its sheet count in the table, so read the
    // count together with this note.
    if (result.tooClose > 0 || result.outside > 0)
      row.note = std::to_string(result.tooClose) + " pairs closer than the gap, " +
                 std::to_string(result.outside) + " parts out of the sheet";
  } catch (const std::exception& e) {
    row.note = e.what();
  }
  row.utilisation =
      Use(static_cast<Extended>(request.quantity) * plan::steps::CutArea(planned.drawing),
          row.sheets, sheet);
  return row;
}

void Print(const std::string& job, const Row& row) {
  char sheets[16] = "-", use[16] = "-";
  if (row.sheets > 0) {
    std::snprintf(sheets, sizeof sheets, "%d", row.sheets);
    std::snprintf(use, sizeof use, "%.1f %%", row.utilisation * 100.0);
  }
  std::printf("| %-66s | %-27s | %-6s | %6s | %7s | %7.2f | %s\n", job.c_str(), row.method.c_str(),
              row.split.c_str(), sheets, use, row.seconds, row.note.c_str());
  // Flushed row by row, so that finished results show while a long nesting still runs, even when
  // the output goes to a pipe.
  std::fflush(stdout);
}

void RunJob(const Job& job, double budget) {
  const plan::OptionReading reading = plan::ReadOptions(job.options);
  // A refused option is a mistake in the job table itself, so it ends the whole run through main's
  // handler instead of becoming a note.
  if (reading.Refused()) throw std::invalid_argument(job.text + ": " + reading.refusals[0].message);
  plan::PatternRequest request = reading.request;
  request.nestSeconds = budget;
  // The options are read without the sizes, so the larger diameter's text has to be filled in here
  // before any planning.
  if (request.eccentric) request.eccentric->dnText = job.sizes.dn;
  const calc::CalculateResult calculated = calc::Calculate(job.sizes);
  const auto* development = std::get_if<calc::Development>(&calculated);
  if (!development) throw std::invalid_argument(job.text + ": the sizes are no reducer");
  Print(job.text, ShelfOfFewestParts(*development, request));
  plan::PlannedPattern planned;
  Row ours;
  ours.method = "PlanPattern (split its own)";
  ours.seconds = Seconds([&] { planned = plan::PlanPattern(*development, request); });
  // The remaining methods all work at the split found here. Without one the job ends with just two
  // rows, the second carrying the plan's message.
  if (planned.status != plan::PlannedPattern::Status::Built || !planned.fit || !planned.fit->fits) {
    ours.note = planned.message;
    Print(job.text, ours);
    return;
  }
  ours.split = SplitText(planned.fit->courses, planned.fit->pieces);
  ours.sheets = planned.fit->sheets;
  ours.utilisation = planned.fit->utilisation;
  // Printed ahead of the plan's own row, though computed after it, to keep the two shelf rows
  // together.
  Print(job.text, ShelfOfSplit(planned, request));
  Print(job.text, ours);
  Print(job.text, NestOfSplit(planned, request, budget));
  Print(job.text, Libnest2dOfSplit(planned, request));
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is no number reads as 0, which is a budget of its own and not the default.
  const double budget = argc > 1 ? std::atof(argv[1]) : 10.0;
  std::printf("| %-66s | %-27s | %-6s | %6s | %7s | %7s | note\n", "job", "method", "split",
              "sheets", "use", "seconds");
  try {
    // The first job that throws stops the rest; rows already printed stay, and the message goes to
    // stderr, apart from the table.
    for (const std::vector<std::string>& args : kJobs) RunJob(JobOf(args), budget);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
