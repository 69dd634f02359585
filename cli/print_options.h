#pragma once
// kvo-razv's printed files: the full-size tiled template (--template,
// --paper) and the job sheet (--job-sheet) of a calculated case; their lines
// in the report and the "template" key of the JSON.

#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "cli/file_stage.h"
#include "cli/pattern_options.h"
#include "export/pdf_common.h"
#include "export/pdf_template.h"

namespace cli {

// The option texts as given; an empty optional for an option not given.
struct PrintArguments {
  std::optional<std::string> templateFile;  // --template FILE
  std::optional<std::string> paper;         // --paper A4|A3|Letter
  std::optional<std::string> jobSheet;      // --job-sheet FILE
};

struct PrintOptions {
  std::optional<std::filesystem::path> templateFile;
  exporter::Paper paper = exporter::Paper::A4;
  std::optional<std::filesystem::path> jobSheet;

  bool Wanted() const { return templateFile || jobSheet; }
};

// Reads the option texts. Throws UsageError for a paper other than A4, A3
// or Letter, --paper without --template, either file with --batch, or a name
// that is empty or of a folder (FileOption; files named twice:
// CheckOutputFiles).
PrintOptions ReadPrintOptions(const PrintArguments& arguments, bool batch);

// The printed files of one calculated case.
struct PrintResult {
  bool templateAsked = false;
  exporter::Paper paper = exporter::Paper::A4;
  std::optional<exporter::TilePlan> plan;      // the template's pages, when it was made
  std::optional<std::string> refused;          // why no template was made
  std::optional<std::string> templateWritten;  // the files, as named
  std::optional<std::string> jobSheetWritten;
  std::vector<std::string> writeErrors;  // the writer's messages
  // Without pattern options: why the pattern the files show was not built
  // (a drawing beyond the size the writers take); exit status 3.
  std::optional<std::string> notPlanned;
};

// Composes the printed files of a planned pattern of either reducer with the
// case export onto the run's stage. A plan that was not built gives neither
// file: the template is refused and the job sheet not made ("Карта раскроя
// не сделана"), each with `notBuilt` as the reason.
PrintResult PrintPlan(const calc::Development& development, const calc::FieldTexts& texts,
                      const plan::PatternRequest& request,
                      const plan::PlannedPattern& plan, const PrintOptions& options,
                      const std::string& notBuilt, FileStage& stage);

// "template": {"pages", "rows", "cols", "orientation", "paper", "skipped"}
// of the template made (written or not), or {"fits": false, "message"} when
// none was made.
nlohmann::ordered_json TemplateJson(const PrintResult& result);

// The files written, for the report; refusals and write failures go to `err`.
void WritePrintReport(const PrintResult& result, std::ostream& out, std::ostream& err);

// Messages for standard error in JSON mode, one line each.
std::vector<std::string> PrintProblems(const PrintResult& result);

// 0, or kExitWriteFailed when a file was refused or could not be written.
int PrintExitStatus(const PrintResult& result);

}  // namespace cli
