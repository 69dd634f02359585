/*
 * Turns the options of one case into a planning request, plans it and composes the resulting files
 * onto the run's stage. RunPlan does this work and fills a PlanResult; RunCase then has
 * AddPlanSlots register where the fate of each file is recorded, and settles the stage. The JSON,
 * report, problem and exit status functions only read that result. A plan made for printed files
 * alone carries its failure in the print result, so the report, the problems and the exit status
 * test printOnly before they speak of the pattern itself.
 */
#include "cli/case_plan.h"

#include <ostream>
#include <utility>

#include "calc/errors.h"
#include "calc/parallel.h"
#include "calc/text.h"
#include "cli/exit_codes.h"
#include "cli/nest_progress.h"
#include "export/pdf_template.h"
#include "plan/course_words.h"
#include "plan/json.h"
#include "plan/shape.h"
#include "plan/words.h"

namespace cli {

namespace {

using calc::text::Arg;
using calc::text::Tr;

const plan::Shape& ShapeOf(const PlanAsked& asked, const calc::FieldTexts& texts) {
  return plan::ShapeFor(RequestOf(asked, texts));
}

// The printed files of the plan; a template refused before anything was
// developed is refused without the job sheet.
std::optional<PrintResult> PrintFiles(const calc::Development& development,
                                      const calc::FieldTexts& texts,
                                      const plan::PatternRequest& request, const PlanResult& r,
                                      const PrintOptions& print, FileStage& stage) {
  if (!print.Wanted()) return std::nullopt;
  if (r.plan.templateRefused) {
    PrintResult refused;
    refused.templateAsked = true;
    refused.paper = print.paper;
    refused.refused = r.plan.message;
    return refused;
  }
  PrintResult p = PrintPlan(development, texts, request, r.plan, print,
                            r.plan.shape->NotBuiltReason(r.plan), stage);
  // With printOnly set, WritePlanReport and PlanProblems leave the pattern's own failure out, so
  // its message has to travel with the print result or the user would not learn the reason.
  if (r.printOnly && !r.Built()) p.notPlanned = r.plan.message;
  return p;
}

}  // namespace

plan::PatternRequest RequestOf(const PlanAsked& asked, const calc::FieldTexts& texts) {
  plan::PatternRequest request = PatternRequestOf(asked.pattern);
  request.units = texts.units;
  if (asked.print.templateFile)
    request.leastDrawingCheck = exporter::LeastTileCheck(asked.print.paper);
  request.eccentric = asked.eccentric.request;
  if (request.eccentric) request.eccentric->dnText = texts.dn;
  return request;
}

bool Planned(const PlanAsked& asked, const calc::FieldTexts& texts) {
  return ShapeOf(asked, texts).AlwaysPlanned() || asked.pattern.Wanted() || asked.print.Wanted();
}

PlanResult RunPlan(const calc::Development& development, const calc::FieldTexts& texts,
                   const PlanAsked& asked, FileStage& stage) {
  plan::PatternRequest request = RequestOf(asked, texts);
  if (request.sheet) request.nestProgress = TerminalProgress();
  const plan::Shape& shape = plan::ShapeFor(request);
  PlanResult r;
  r.report = asked.pattern.report;
  // Example: a shape that is not always planned, run with only a job sheet asked for, gives true;
  // one cutting option beside it gives false, and a failure is then reported as the pattern's own.
  r.printOnly = !shape.AlwaysPlanned() && !asked.pattern.Wanted();
  r.bendLinesAsked = asked.pattern.request.options.bendLines > 0;
  r.plan = plan::PlanPattern(development, request);
  EndTerminalProgress();
  // The same request goes on to the file writers below. With the callback cleared, none of them
  // can report progress after the terminal's progress has been ended.
  request.nestProgress = {};
  r.reported = (r.report || shape.AlwaysPlanned()) && !r.plan.inputOutOfRange;
  if (!r.Built()) {
    // Without a pattern there are no cutting files and no script, but the print result is still
    // needed: it says why the printed files are missing.
    r.print = PrintFiles(development, texts, request, r, asked.print, stage);
    return r;
  }
  // The cutting files and the printed ones are composed side by side, each
  // onto a stage of its own, kept in the order of the run's files.
  FileStage printed;
  // The two tasks may run at the same time, so they share only what both read: the request, r.plan
  // and the flags set above. Task 1 writes r.print and `printed`; task 0 writes the other results
  // and `stage`. A new output must keep to this split.
  calc::ParallelFor(2, [&](size_t task) {
    if (task == 1) {
      r.print = PrintFiles(development, texts, request, r, asked.print, printed);
      return;
    }
    WriteCuttingFiles(asked.pattern, development, texts, request, r.plan, r.dxfWritten,
                      r.svgWritten, r.writeErrors, stage);
    // RunCase leaves out the case's ordinary script under the same OwnScript test, so a run
    // composes one script or the other, not both.
    if (asked.writeScript && shape.OwnScript()) {
      plan::ShapeScript script = r.plan.shape->Script(development, texts, asked.osmode);
      r.scriptName = script.name;
      stage.Add(RunFile::Script, asked.folder, script.name, std::move(script.text));
      r.scriptWritten = true;  // once the stage is written
    }
  });
  // Appended after both tasks have ended, so the printed files follow the cutting files and the
  // script whichever task finished first.
  stage.Append(std::move(printed));
  return r;
}

// The slots hold pointers into `r`, so it must neither move nor be destroyed until the stage is
// settled. The script gets a slot here only when the shape composed one; for other shapes RunCase
// adds the slot of the case's script.
void AddPlanSlots(PlanResult& r, std::vector<FileSlot>& slots) {
  if (r.scriptName) slots.push_back({RunFile::Script, nullptr, &r.scriptWritten, &r.writeErrors});
  slots.push_back({RunFile::Dxf, &r.dxfWritten, nullptr, &r.writeErrors});
  slots.push_back({RunFile::Svg, &r.svgWritten, nullptr, &r.writeErrors});
  if (r.print) {
    slots.push_back({RunFile::Template, &r.print->templateWritten, nullptr, &r.print->writeErrors});
    slots.push_back({RunFile::JobSheet, &r.print->jobSheetWritten, nullptr, &r.print->writeErrors});
  }
}

void AddPlanJson(const PlanResult& r, calc::Units units, nlohmann::ordered_json& j) {
  if (r.reported) j["pattern"] = plan::PlanJson(r.plan, units);
  if (r.print && r.print->templateAsked) j["template"] = TemplateJson(*r.print);
  const std::string key = r.plan.shape->JsonKey();
  if (!key.empty())
    j[key] = r.plan.shape->JsonObject(r.plan, units, r.bendLinesAsked, r.scriptName);
}

void WritePlanReport(const PlanResult& r, std::ostream& out, std::ostream& err) {
  if (!r.Built()) {
    if (!r.printOnly)
      if (const std::optional<std::string> line = r.plan.shape->FailureLine(r.plan))
        err << *line << '\n';
    if (r.print) WritePrintReport(*r.print, out, err);
    return;
  }
  const calc::display::Format format(r.plan.units);
  for (const std::string& line : r.plan.shape->ReportSection(r.plan, format)) out << line << '\n';
  if (r.report) {
    out << Tr("cli", "Раскрой:") << '\n';
    for (const std::string& line : plan::PatternSummary(r.plan)) out << line << '\n';
    for (const std::string& line : plan::CourseReport(r.plan, format)) out << line << '\n';
  }
  if (r.scriptName && r.scriptWritten)
    out << Arg(Tr("cli", "Файл развертки: %1 (записан)"), {*r.scriptName}) << '\n';
  WriteFilesWritten(r.dxfWritten, r.svgWritten, r.writeErrors, out, err);
  if (r.print) WritePrintReport(*r.print, out, err);
}

std::vector<std::string> PlanProblems(const PlanResult& r) {
  std::vector<std::string> problems;
  // A refused template and a print-only failure are left out here because PrintFiles has put their
  // message into the print result.
  if (!r.Built() && !r.printOnly && !r.plan.templateRefused)
    problems.push_back(calc::ReplaceLineBreaks(r.plan.message, ' '));
  for (const std::string& e : r.writeErrors) problems.push_back(calc::ReplaceLineBreaks(e, ' '));
  if (r.print)
    for (const std::string& e : PrintProblems(*r.print)) problems.push_back(e);
  return problems;
}

// The order decides which status wins: no fit on the sheet, then a refused template, then any
// other planning failure, then write errors, then the printed files. A print-only plan skips the
// first three and leaves the verdict to PrintExitStatus. RunCase also asks for this status before
// anything is written, so a nonzero answer holds back the files of the whole run.
int PlanExitStatus(const PlanResult& r) {
  if (!r.printOnly) {
    if (r.plan.status == plan::PlannedPattern::Status::NoFit) return kExitCheck;
    if (r.plan.templateRefused) return kExitWriteFailed;
    if (!r.Built()) return kExitError;
  }
  if (!r.writeErrors.empty()) return kExitWriteFailed;
  return r.print ? PrintExitStatus(*r.print) : kExitOk;
}

}  // namespace cli
