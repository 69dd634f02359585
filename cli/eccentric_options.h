#pragma once
// kvo-razv's eccentric reducer: --offset or --flat, --seam, --stations; the
// exact pattern of a calculated case, its files (DXF, SVG, script), the
// "Эксцентричный переход" section of the report and the "eccentric" key of
// the JSON.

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
#include "cli/print_options.h"
#include "eccentric/eccentric.h"
#include "export/case_export.h"

namespace cli {

// The option texts as given.
struct EccentricArguments {
  std::optional<std::string> offset;    // --offset E
  bool flat = false;                    // --flat
  std::optional<std::string> seam;      // --seam short|long
  std::optional<std::string> stations;  // --stations N
};

struct EccentricOptions {
  bool wanted = false;     // --offset or --flat given
  bool flat = false;       // the offset is (Dn - Dv) / 2 of the case
  double offset = 0;       // mm, when not flat
  std::string offsetText;  // as typed, for the script's name
  eccentric::Seam seam = eccentric::Seam::Short;
  int stations = eccentric::kDefaultStations;
};

// Reads the option texts. Throws UsageError naming the option and its range:
// an offset that is no number of mm, --offset with --flat, --seam or
// --stations without an offset.
// The offset is typed in `units` and kept in mm.
EccentricOptions ReadEccentricOptions(const EccentricArguments& arguments,
                                      const PatternArguments& pattern,
                                      calc::Units units = calc::Units::Mm);

// The eccentric pattern of one calculated case and the files written of it.
struct EccentricResult {
  plan::PlannedPattern plan;  // the drawing, the fit and the exact development

  // What the plan says, in the words of this result.
  bool Built() const { return plan.status == plan::PlannedPattern::Status::Built; }
  // Not built because no split fits the sheet of --fit-sheet.
  bool NoFit() const { return plan.status == plan::PlannedPattern::Status::NoFit; }
  // Not built because the offset exceeds 10 * Dn of the case.
  bool OutOfRange() const { return plan.offsetOutOfRange; }
  const std::string& Message() const { return plan.message; }  // !Built(): why

  bool bendLinesAsked = false;
  bool report = false;  // a pattern option was given: the "Раскрой" section
  std::optional<std::string> scriptName;  // with --scr
  bool scriptWritten = false;
  std::optional<std::string> dxfWritten, svgWritten;
  std::vector<std::string> writeErrors;  // the writer's messages
  std::optional<PrintResult> print;      // --template or --job-sheet
  std::vector<NotWritten> notWritten;    // files not written, and why
};

// Builds the pattern (with the pieces, gap, bend lines and sheet of
// `pattern`) and composes the files asked for onto `stage`: --dxf, --svg
// from `pattern`, the script when `writeScript`, the template and job sheet
// of `print`. Without a stage of the run's, it writes them itself, all or
// none.
EccentricResult RunEccentric(const calc::Development& development, const calc::FieldTexts& texts,
                             const EccentricOptions& options, const PatternOptions& pattern,
                             bool writeScript, const std::filesystem::path& folder,
                             const std::string& osmode, const PrintOptions& print = {},
                             FileStage* stage = nullptr);

// Where the eccentric result reports each file of the run.
std::vector<FileSlot> EccentricSlots(EccentricResult& result);

// "eccentric": what the concentric reducer lacks: {"offset", "seam",
// "pattern_angle_deg", "blank": [w, h], "closure_mm": {"outer", "inner"},
// ..., "stations": [...]} and, for compatibility, the keys that the
// "pattern" of PlanJson now holds too; or {"error": message}.
// Every length in `units`.
nlohmann::ordered_json EccentricJson(const EccentricResult& result,
                                     calc::Units units = calc::Units::Mm);

// The report section, the station table and the files written (the printed
// ones as the concentric report names them); failures go to `err`.
void WriteEccentricReport(const EccentricResult& result, std::ostream& out, std::ostream& err);

// Messages for standard error in JSON mode.
std::vector<std::string> EccentricProblems(const EccentricResult& result);

// 0, kExitCheck when no split fits the sheet, kExitError for an offset
// beyond the case's limit or an arithmetic failure, kExitWriteFailed when a
// file could not be written or the template was refused.
int EccentricExitStatus(const EccentricResult& result);

}  // namespace cli
