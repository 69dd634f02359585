// kvo-razv --nest FILE: the run's options checked, the jobs planned
// together, and the report, the JSON and the cutting plan's files.

#include "cli/nest_jobs.h"

#include <iostream>
#include <ostream>
#include <set>
#include <utility>

#include "calc/errors.h"
#include "calc/text.h"
#include "cli/cli.h"
#include "cli/exit_codes.h"
#include "cli/file_stage.h"
#include "cli/help_numbers.h"
#include "cli/nest_progress.h"
#include "export/pattern_export.h"
#include "pattern/layout.h"
#include "plan/json.h"
#include "plan/option_text.h"
#include "plan/words.h"

namespace cli {

namespace {

using calc::text::Arg;
using calc::text::Tr;
using Json = nlohmann::ordered_json;

// The options a --nest run takes itself; a job's own belong on its line.
const std::set<std::string>& RunOptions() {
  // Names are compared with what CLI11's get_name returns. An option the parser knows but neither
  // this set nor LineOptions holds is refused, so a new run option has to be entered here to be
  // accepted.
  static const std::set<std::string> names = {
      "--nest",   "--fit-sheet",   "--sheet-margin", "--gap",       "--nest-seconds",
      "--dxf",    "--svg",         "--json",         "--units",     "--lang",
      "--osmode", "--dxf-version", "--outline",      "--dxf-layers"};
  return names;
}
// Serves only to choose the wording of a refusal. Apart from --quantity, which a line gives as its
// bare first word, these are the options ReadJobs accepts on a job's line; the two lists are kept
// by hand and have to change together.
const std::set<std::string>& LineOptions() {
  static const std::set<std::string> names = {
      "--quantity",        "--pieces",          "--courses", "--bend-lines", "--weld-gap", "--lap",
      "--allowance-large", "--allowance-small", "--marks",   "--offset",     "--flat",     "--seam",
      "--stations"};
  return names;
}

// Throws at the first thing that does not belong; ReadNestRun turns the UsageError into a message
// and an exit status.
void CheckRunOptions(const CLI::App& app, const CommandLine& line) {
  if (line.TextsGiven() != 0)
    throw UsageError("--nest reads its cases from FILE; give no S DV DN H");
  for (const CLI::Option* option : app.get_options()) {
    // Options not given count 0. Positionals are passed over because TextsGiven above has already
    // answered for the sizes.
    if (option->count() == 0 || option->get_positional()) continue;
    const std::string name = option->get_name();
    if (RunOptions().count(name) != 0) continue;
    if (LineOptions().count(name) != 0)
      throw UsageError(name + " belongs to a job: give it on the job's line of the --nest file" +
                       (name == "--quantity" ? " (its first word)" : ""));
    throw UsageError(name + " is not taken with --nest");
  }
  // RunNest dereferences the request's sheet without testing it, so a run without --fit-sheet has
  // to end here.
  if (!line.pattern.fitSheet)
    throw UsageError("--nest nests the jobs on the sheets of --fit-sheet; give --fit-sheet WxH");
}

// The job sheet's lines, the sheet sentence and the table of every sheet.
void WriteReport(const plan::PlannedJobs& planned, const calc::display::Format& f,
                 std::ostream& out) {
  for (size_t i = 0; i < planned.jobs.size(); ++i)
    out << plan::JobLine(planned.jobs[i], i, f) << '\n';
  out << plan::SheetSentence(planned.fit, f) << '\n';
  for (const std::string& line : plan::SheetLines(planned.fit, f)) out << line << '\n';
}

// The sizes go out as the texts of the job's line, not as numbers. The ordered JSON type keeps the
// keys in the order written here, which is the order NestHelp shows.
Json JobsJson(const plan::PlannedJobs& planned, calc::Units units) {
  Json jobs = Json::array();
  for (const plan::PlannedJob& job : planned.jobs)
    jobs.push_back(Json{{"line", job.line},
                        {"quantity", job.quantity},
                        {"S", job.texts.s},
                        {"DV", job.texts.dv},
                        {"DN", job.texts.dn},
                        {"H", job.texts.h},
                        {"courses", job.Courses()},
                        {"pieces", job.Pieces()}});
  Json j{{"outcome", "nested"}, {"units", calc::UnitsName(units)}};
  j["jobs"] = std::move(jobs);
  j["sheet"] = plan::SheetJson(planned.fit, units);
  return j;
}

// The cutting plan of every job composed onto the stage as DXF and SVG.
void StageFiles(const NestRun& run, const plan::PlannedJobs& planned, FileStage& stage) {
  // Each entry points at a drawing inside `planned`, so the loop has to go by reference: the
  // address of a copied job would dangle once its turn is over.
  std::vector<pattern::NestedJob> jobs;
  for (const plan::PlannedJob& job : planned.jobs)
    jobs.push_back({&job.plan.drawing, job.quantity});
  const pattern::SheetFit& fit = planned.fit;
  const pattern::Drawing drawing =
      pattern::NestedPlan(jobs, fit.sheet, fit.sheets, pattern::kSheetSpacing, fit.placements);
  const calc::display::Format f(run.units);
  const std::string caseLine = plan::JobsCaseLine(planned, f);
  // Only R12 gets the unit added to its caption, since that version has no header variable for the
  // drawing's unit.
  const exporter::DxfFormat& format = run.pattern.dxfFormat;
  if (run.pattern.dxf)
    stage.Add(
        RunFile::Dxf, {}, run.pattern.dxf->string(),
        exporter::DxfText(drawing,
                          caseLine + (format.version == exporter::DxfVersion::R12
                                          ? "  " + Arg(Tr("exporter", "единицы: %1"), {f.Unit()})
                                          : ""),
                          format, run.units));
  if (run.pattern.svg)
    stage.Add(RunFile::Svg, {}, run.pattern.svg->string(),
              exporter::SvgText(drawing, caseLine, run.units));
}

int Refuse(const NestRun& run, const LineRefusal& refused, std::ostream& out, std::ostream& err) {
  const std::string where =
      refused.line > 0 ? run.file + ":" + std::to_string(refused.line) + ": " : "";
  err << "kvo-razv: " << where << calc::ReplaceLineBreaks(refused.reason) << '\n';
  if (run.json)
    out << Dump(Json{{"outcome", "refused"},
                     {"line", refused.line},
                     {"message", calc::ReplaceLineBreaks(refused.reason, ' ')}})
        << '\n';
  return refused.status;
}

}  // namespace

// The limits come from the constants the readers enforce, so they cannot drift from the code;
// 1048576 >> 20 gives the 1 MiB shown, and a limit that is not a whole number of MiB would be
// rounded down. The option names are plain text and have to be changed by hand along with
// RunOptions and the options a line takes.
std::string NestHelp() {
  return "nest several jobs on the sheets of --fit-sheet (required): FILE\n"
         "(UTF-8 text, at most " +
         HelpNumber(static_cast<double>(kMaxNestFileBytes >> 20)) + " MiB, up to " +
         HelpNumber(static_cast<double>(kMaxJobs)) +
         " jobs) holds one job a line: a\n"
         "quantity " +
         HelpRange(plan::kMinQuantity, plan::kMaxQuantity) +
         ", then the case's own options and its four sizes as\n"
         "on the command line, split on spaces and tabs only (no quotes); blank\n"
         "lines and lines starting with # are skipped. A line takes --pieces,\n"
         "--courses, --bend-lines, --weld-gap, --lap, --allowance-large,\n"
         "--allowance-small, --marks, --offset, --flat, --seam, --stations;\n"
         "the run takes --fit-sheet, --sheet-margin, --gap, --nest-seconds,\n"
         "--dxf, --svg, --json, --units (also of the lines), --lang and the DXF\n"
         "options. Each job's split is its own (its --pieces and --courses, or\n"
         "searched for it alone with a quarter of the budget shared among the\n"
         "jobs), then all jobs' parts are nested together with the whole budget.\n"
         "Prints each job and the table of every sheet, or with --json\n"
         "{\"outcome\": \"nested\", \"units\", \"jobs\": [{\"line\", \"quantity\", \"S\",\n"
         "\"DV\", \"DN\", \"H\", \"courses\", \"pieces\"}], \"sheet\"} (\"quantity\": the\n"
         "reducers in all); --dxf and --svg get the cutting plan of all jobs. A\n"
         "bad line is refused as FILE:LINE: reason and nothing is written\n"
         "(exit status 2 for its words, 1 for a failed check or a part that\n"
         "fits no sheet, 3 for a case that cannot be made; 6: FILE unreadable;\n"
         "with --json {\"outcome\": \"refused\", \"line\", \"message\"}).\n"
         "Example: --nest jobs.txt --fit-sheet 1500x3000 with the line\n"
         "4 --flat 6 600 1200 800";
}

// Needs `line.nest` to be set, as it is dereferenced without a test. An empty result means the run
// may go on; after a status, `run` may be only partly filled and is not to be used.
std::optional<int> ReadNestRun(const CLI::App& app, const CommandLine& line, calc::Units units,
                               NestRun& run) {
  try {
    CheckRunOptions(app, line);
    run.file = *line.nest;
    if (run.file.empty()) throw UsageError("--nest: the file name is empty");
    // The run's own options are read once here, so a bad sheet, margin or gap is refused as a
    // usage error before the jobs file is opened.
    run.pattern = ReadPatternOptions(line.pattern, false, units);
    // The typed texts are kept beside the values read from them because ReadJob passes them
    // through the option readers again for each line, together with that job's own options.
    run.fitSheet = line.pattern.fitSheet;
    run.sheetMargin = line.pattern.sheetMargin;
    run.gap = line.pattern.gap;
    run.units = units;
    run.json = line.json;
    // The output checks take a whole Options, so one is made with just the pattern part filled in.
    Options options;
    options.pattern = run.pattern;
    CheckOutputFiles(options, std::nullopt, run.json);
    CheckNotInput(options, run.file, "--nest");
  } catch (const UsageError& e) {
    std::cerr << "kvo-razv: " << e.what() << "\nRun kvo-razv --help for usage.\n";
    return kExitUsage;
  }
  return std::nullopt;
}

// Reading, parsing and planning can each end the run through Refuse, and all three come before the
// stage exists, so a refused run has no output file to undo.
int RunNest(const NestRun& run, std::ostream& out, std::ostream& err) {
  const NestFile file = ReadNestFile(run.file);
  if (file.refused) return Refuse(run, {0, *file.refused, kExitIo}, out, err);
  const JobsRead read = ReadJobs(file.bytes, run);
  if (read.refused) return Refuse(run, *read.refused, out, err);

  const plan::PatternRequest& request = run.pattern.request;
  plan::JobsSheet sheet;
  // Present because CheckRunOptions refused a run without --fit-sheet.
  sheet.sheet = *request.sheet;
  sheet.margin = request.sheetMargin;
  sheet.gap = request.options.gap;
  sheet.nestSeconds = request.nestSeconds;
  sheet.units = run.units;
  sheet.progress = TerminalProgress();
  const plan::PlannedJobs planned = plan::PlanJobs(read.jobs, sheet);
  // Ends the progress display before anything else is printed, whether the jobs were planned or
  // refused.
  EndTerminalProgress();
  // Any outcome but Built exits with the status of a failed check, and the planner names the line
  // to blame.
  if (planned.status != plan::PlannedJobs::Status::Built)
    return Refuse(run, {planned.refusedLine, planned.message, kExitCheck}, out, err);

  FileStage stage;
  // Settle gets the addresses of these, so the names are filled in before the call and the report
  // is made from what they hold after it. Both files share one list of errors.
  std::optional<std::string> dxfWritten, svgWritten;
  std::vector<std::string> errors;
  StageFiles(run, planned, stage);
  if (run.pattern.dxf) dxfWritten = run.pattern.dxf->string();
  if (run.pattern.svg) svgWritten = run.pattern.svg->string();
  const Settled settled = Settle(stage, true,
                                 {{RunFile::Dxf, &dxfWritten, nullptr, &errors},
                                  {RunFile::Svg, &svgWritten, nullptr, &errors}});
  const calc::display::Format f(run.units);
  if (run.json) {
    Json j = JobsJson(planned, run.units);
    // The key is added only when there is something to list, so its absence means that no file was
    // left unwritten.
    if (!settled.notWritten.empty()) j["not_written"] = NotWrittenJson(settled.notWritten);
    out << Dump(j) << '\n';
    for (const std::string& e : errors)
      err << "kvo-razv: " << calc::ReplaceLineBreaks(e, ' ') << '\n';
  } else {
    // A file on standard output: the report goes to standard error.
    std::ostream& report =
        (run.pattern.dxf && *run.pattern.dxf == "-") || (run.pattern.svg && *run.pattern.svg == "-")
            ? err
            : out;
    // Sends on what `out` still buffers before the report, which may go to the other stream, so
    // the two keep their order.
    out.flush();
    WriteReport(planned, f, report);
    WriteFilesWritten(dxfWritten, svgWritten, errors, report, err);
  }
  // Goes to `err` in both modes, so with --json these files are named there as well as in the
  // object.
  for (const std::string& line : NotWrittenLines(settled.notWritten)) err << line << '\n';
  out.flush();
  // Tested after the flush, because a failed write of buffered text may show only then.
  if (!out) err << "kvo-razv: cannot write to standard output\n";
  // A broken output stream outranks a file that could not be written: with both, the status is
  // kExitIo.
  if (!out || settled.streamBroken) return kExitIo;
  return errors.empty() ? kExitOk : kExitWriteFailed;
}

}  // namespace cli
