/*
 * Reads the options of the template and the job sheet, composes both files of a planned case, and
 * reports the outcome as text, JSON and an exit status. The two files are composed in parallel,
 * each into its own slot, and the slots are then merged into one result and the run's stage.
 * Failures become texts in that result, where a refused template is kept apart from write errors.
 * The reporting functions only read the result, so they must run after the caller has settled what
 * was really written.
 */
#include "cli/print_options.h"

#include <ostream>
#include <utility>

#include "calc/errors.h"
#include "calc/parallel.h"
#include "calc/text.h"
#include "cli/exit_codes.h"
#include "export/case_export.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;
using calc::text::Arg;
using calc::text::Tr;

}  // namespace

PrintOptions ReadPrintOptions(const PrintArguments& a, bool batch) {
  if (batch && (a.templateFile || a.jobSheet))
    throw UsageError("--template and --job-sheet write the files of one case; not with --batch");
  // Checked before the paper's name is parsed, so "--paper A5" without --template is told about
  // the missing option, not about the paper.
  if (a.paper && !a.templateFile)
    throw UsageError("--paper chooses the template's paper; give it with --template");
  PrintOptions o;
  if (a.paper) {
    const std::optional<exporter::Paper> paper = exporter::ParsePaper(*a.paper);
    if (!paper) throw UsageError("--paper: '" + *a.paper + "' is none of A4, A3, Letter");
    o.paper = *paper;
  }
  if (a.templateFile) o.templateFile = FileOption("--template", *a.templateFile);
  if (a.jobSheet) o.jobSheet = FileOption("--job-sheet", *a.jobSheet);
  return o;
}

PrintResult PrintPlan(const calc::Development& development, const calc::FieldTexts& texts,
                      const plan::PatternRequest& request, const plan::PlannedPattern& plan,
                      const PrintOptions& options, const std::string& notBuilt, FileStage& stage) {
  PrintResult r;
  r.templateAsked = options.templateFile.has_value();
  r.paper = options.paper;
  // Decides both files. Without a built plan nothing is composed, and `notBuilt` supplies the
  // reason shown to the user.
  const bool built = plan.status == plan::PlannedPattern::Status::Built;
  // Each file through the case export, as the export dialog writes it, onto
  // a stage of its own (both are composed side by side); every failure is a
  // command error with its Russian text.
  struct Composed {
    // The two tasks may run at the same time, so neither touches the run's stage; they meet only
    // in the merge after ParallelFor.
    FileStage stage;
    std::optional<exporter::TilePlan> pages;
    std::optional<std::string> refused;
    std::vector<std::string> errors;
  };
  // Slot 0 is the template's and slot 1 the job sheet's. The lambda below writes only to the slot
  // and the path it is handed, which differ between the tasks, so no lock is needed.
  Composed composed[2];
  const auto write = [&](exporter::FileFormat format, RunFile kind,
                         const std::filesystem::path& file, std::optional<std::string>& written,
                         Composed& c) {
    try {
      // Only the job sheet gets here with an unbuilt plan, because the template's task tests
      // `built` itself and records a refusal instead of an error.
      if (!built) {
        c.errors.push_back(Arg(Tr("cli", "Карта раскроя не сделана: %1"), {notBuilt}));
        return;
      }
      exporter::ComposedFile bytes = exporter::ComposeCaseFile({format, file, options.paper, {}},
                                                               development, texts, request, plan);
      c.stage.Add(kind, {}, file.string(), std::move(bytes.bytes));
      written = file.string();  // once the stage is written
      c.pages = std::move(bytes.pages);
    } catch (const exporter::TooManyPagesError& e) {
      // Has a handler ahead of CommandError so that too many pages counts as a refusal with its
      // own text and not as a write error.
      c.refused = e.Message();
    } catch (const calc::CommandError& e) {
      c.errors.push_back(e.BoxText());
    }
  };
  // Each index is one file, and an index whose option was not given does nothing, leaving its slot
  // empty.
  calc::ParallelFor(2, [&](size_t file) {
    if (file == 0 && options.templateFile) {
      if (built)
        write(exporter::FileFormat::Template, RunFile::Template, *options.templateFile,
              r.templateWritten, composed[0]);
      else
        composed[0].refused = Arg(Tr("cli", "Шаблон не сделан: %1"), {notBuilt});
    }
    if (file == 1 && options.jobSheet)
      write(exporter::FileFormat::JobSheet, RunFile::JobSheet, *options.jobSheet, r.jobSheetWritten,
            composed[1]);
  });
  // Pages are taken from the template's slot alone; those of a job sheet, if it has them, are
  // dropped.
  r.plan = std::move(composed[0].pages);
  // Merging by slot, not by which task finished first, keeps the order of messages and staged
  // files the same from run to run.
  for (Composed& c : composed) {
    // The test keeps the template's refusal from being wiped by the job sheet's empty one.
    if (c.refused) r.refused = c.refused;
    r.writeErrors.insert(r.writeErrors.end(), c.errors.begin(), c.errors.end());
    stage.Append(std::move(c.stage));
  }
  return r;
}

nlohmann::ordered_json TemplateJson(const PrintResult& r) {
  Json j = Json::object();
  // A template that was made but not written keeps its pages here; the
  // JSON's "not_written" names it with the reason.
  if (!r.plan) {
    j["fits"] = false;
    // The general sentence serves when composing the template ended in a CommandError: its text
    // went to `writeErrors` and `refused` stayed empty.
    j["message"] = r.refused ? *r.refused : Tr("cli", "Шаблон не сделан.");
    return j;
  }
  const exporter::TilePlan& p = *r.plan;
  j["pages"] = p.pages;
  j["rows"] = p.rows;
  j["cols"] = p.cols;
  j["orientation"] = exporter::OrientationName(p.grid.orientation);
  j["paper"] = exporter::PaperName(r.paper);
  j["skipped"] = p.skipped;
  return j;
}

void WritePrintReport(const PrintResult& r, std::ostream& out, std::ostream& err) {
  // Both are tested because a template can have its pages and still not have been written.
  if (r.plan && r.templateWritten) {
    const exporter::TilePlan& p = *r.plan;
    out << Arg(Tr("cli",
                  "Шаблон 1:1: %1 (записан): бумага %2, %3, %4 x %5 листов, печатаются %6, "
                  "пустых %7, всего страниц %8"),
               {*r.templateWritten, exporter::PaperName(r.paper),
                exporter::OrientationText(p.grid.orientation), std::to_string(p.rows),
                std::to_string(p.cols), std::to_string(p.tilePages), std::to_string(p.skipped),
                std::to_string(p.pages)})
        << '\n';
  }
  if (r.jobSheetWritten)
    out << Arg(Tr("cli", "Карта раскроя: %1 (записана)"), {*r.jobSheetWritten}) << '\n';
  // PrintPlan does not set `notPlanned`; it is filled by a caller that had no pattern to print.
  if (r.notPlanned)
    err << Arg(Tr("cli", "Раскрой не выполнен: %1"), {calc::ReplaceLineBreaks(*r.notPlanned)})
        << '\n';
  if (r.refused)
    err << Arg(Tr("cli", "Шаблон не записан: %1"), {calc::ReplaceLineBreaks(*r.refused)}) << '\n';
  for (const std::string& e : r.writeErrors)
    err << Arg(Tr("cli", "Файл не записан: %1"), {calc::ReplaceLineBreaks(e)}) << '\n';
}

std::vector<std::string> PrintProblems(const PrintResult& r) {
  // Keeps the order of WritePrintReport, but joins the parts of a message with spaces so that each
  // problem stays on one line.
  std::vector<std::string> problems;
  if (r.notPlanned) problems.push_back(calc::ReplaceLineBreaks(*r.notPlanned, ' '));
  if (r.refused) problems.push_back(calc::ReplaceLineBreaks(*r.refused, ' '));
  for (const std::string& e : r.writeErrors) problems.push_back(calc::ReplaceLineBreaks(e, ' '));
  return problems;
}

int PrintExitStatus(const PrintResult& r) {
  // Takes precedence: an unplanned pattern that also left write errors gives kExitError. Otherwise
  // a refused template gives kExitWriteFailed even if the job sheet was written.
  if (r.notPlanned) return kExitError;
  return r.refused || !r.writeErrors.empty() ? kExitWriteFailed : kExitOk;
}

}  // namespace cli
