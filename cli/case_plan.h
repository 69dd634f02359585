#pragma once
// The pattern of one calculated case, of any shape, and the files made of
// it: planned once through the plan layer, its cutting files, its own
// script and its printed files composed onto the run's stage, and what the
// report, the JSON and the exit status say of it.

#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "cli/eccentric_options.h"
#include "cli/file_stage.h"
#include "cli/pattern_options.h"
#include "cli/print_options.h"
#include "plan/plan.h"

namespace cli {

// What a run asks of a case's pattern.
struct PlanAsked {
  const PatternOptions& pattern;
  const EccentricOptions& eccentric;
  const PrintOptions& print;
  bool writeScript = false;
  std::filesystem::path folder;
  std::string osmode;
};

// The request the options make of the case typed in `texts`.
plan::PatternRequest RequestOf(const PlanAsked& asked, const calc::FieldTexts& texts);

// Whether the case is planned at all: its shape always is, or a pattern or
// printed file is asked for.
bool Planned(const PlanAsked& asked, const calc::FieldTexts& texts);

// The pattern of one calculated case and the files written of it.
struct PlanResult {
  plan::PlannedPattern plan;
  bool report = false;     // a pattern option was given: the "Раскрой" section
  bool reported = false;   // the JSON's "pattern" key: asked for, or the shape is its pattern
  bool printOnly = false;  // planned for the printed files alone: their lines say why it failed
  bool bendLinesAsked = false;
  std::optional<std::string> scriptName;  // the shape's own script, with --scr
  bool scriptWritten = false;
  std::optional<std::string> dxfWritten, svgWritten;
  std::vector<std::string> writeErrors;  // the writer's messages
  std::optional<PrintResult> print;      // --template or --job-sheet

  bool Built() const { return plan.status == plan::PlannedPattern::Status::Built; }
};

// Plans the case and composes the files asked for onto `stage`: --dxf and
// --svg, the shape's own script with --scr, the template and the job sheet.
// Never throws for a development that Calculate returned.
PlanResult RunPlan(const calc::Development& development, const calc::FieldTexts& texts,
                   const PlanAsked& asked, FileStage& stage);

// Where the result reports each file of the run it composed.
void AddPlanSlots(PlanResult& result, std::vector<FileSlot>& slots);

// The keys the plan adds to the case's JSON: "pattern", "template" and the
// shape's own, every length in `units`.
void AddPlanJson(const PlanResult& result, calc::Units units, nlohmann::ordered_json& json);

// The report's lines of the plan (to `out`) and its failures (to `err`).
void WritePlanReport(const PlanResult& result, std::ostream& out, std::ostream& err);

// Messages for standard error in JSON mode, one line each.
std::vector<std::string> PlanProblems(const PlanResult& result);

// 0, kExitCheck when no split fits the sheet, kExitError when the pattern
// could not be made (a size beyond its range too), kExitWriteFailed when a
// file was refused or could not be written.
int PlanExitStatus(const PlanResult& result);

}  // namespace cli
