#pragma once
// kvo-razv's pattern options: pieces, bend lines, gap, fit to a sheet, and
// the DXF and SVG files of a calculated case; the "Раскрой" section of the
// report and the "pattern" key of its JSON.

#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "cli/exit_codes.h"
#include "cli/file_stage.h"
#include "export/case_export.h"
#include "pattern/pattern.h"
#include "plan/refusal_words.h"

namespace cli {

// Reads an option text with a reader of pattern/option_text.h; its refusal
// becomes a usage error naming the option, its lengths in the units the
// option is typed in.
template <typename Parse>
auto ReadOption(const char* name, const std::string& text, Parse parse,
                calc::Units units = calc::Units::Mm) {
  try {
    return parse(text);
  } catch (const pattern::PatternError& e) {
    throw UsageError(std::string(name) + ": " + plan::Words(e, calc::display::Format(units)));
  }
}

// Reads a length option, typed in `units`, with a reader that takes them.
template <typename Parse>
auto ReadLengthOption(const char* name, const std::string& text, calc::Units units, Parse parse) {
  return ReadOption(
      name, text, [&](std::string_view t) { return parse(t, units); }, units);
}

// A file option's text as the path it names; a usage error naming the
// option when the text is empty or names a folder ("out/").
std::filesystem::path FileOption(const char* name, const std::string& text);

// The option texts as given; an empty optional for an option not given.
struct PatternArguments {
  std::optional<std::string> pieces;     // --pieces N
  std::optional<std::string> bendLines;  // --bend-lines K
  std::optional<std::string> gap;        // --gap MM
  std::optional<std::string> fitSheet;   // --fit-sheet WxH
  std::optional<std::string> courses;       // --courses K
  std::optional<std::string> sheetMargin;   // --sheet-margin MM
  std::optional<std::string> weldGap;         // --weld-gap MM
  std::optional<std::string> lap;             // --lap MM
  std::optional<std::string> allowanceLarge;  // --allowance-large MM
  std::optional<std::string> allowanceSmall;  // --allowance-small MM
  std::optional<std::string> marks;           // --marks ticks|notches
  std::optional<std::string> dxfVersion;      // --dxf-version R12|2000
  std::optional<std::string> outline;         // --outline arcs|polyline
  std::optional<std::string> dxf;        // --dxf FILE
  std::optional<std::string> svg;        // --svg FILE
};

struct PatternOptions {
  bool report = false;                  // one of the four pattern options given
  pattern::Options options;             // pieces (unless fitted), bend lines, gap
  std::optional<pattern::Sheet> sheet;  // --fit-sheet
  std::optional<int> courses;           // --courses
  double sheetMargin = pattern::kDefaultSheetMargin;  // --sheet-margin
  pattern::Allowances allowances;       // --weld-gap, --allowance-large, --allowance-small
  exporter::DxfFormat dxfFormat;        // --dxf-version, --outline
  std::optional<std::filesystem::path> dxf;
  std::optional<std::filesystem::path> svg;

  // Whether a calculated case needs its pattern at all.
  bool Wanted() const { return report || dxf || svg; }
};

// What the options ask of the pattern; listed when one of the four
// pattern options was given.
plan::PatternRequest PatternRequestOf(const PatternOptions& options);

// Reads the option texts. Throws UsageError for a value out of its range
// (the message names the option and the range), --fit-sheet together with
// --pieces, --dxf or --svg with --batch, a file name that is empty or names
// a folder (FileOption), or --dxf and --svg naming one file.
// Lengths are typed in `units` and kept in mm.
PatternOptions ReadPatternOptions(const PatternArguments& arguments, bool batch,
                                  calc::Units units = calc::Units::Mm);

// The pattern of one calculated case (status, message, drawing and fit) and
// the files written of it.
struct PatternResult : plan::PlannedPattern {
  bool report = false;                                // print the section and the JSON key
  std::optional<std::string> dxfWritten, svgWritten;  // the files, as named
  std::vector<std::string> writeErrors;               // the writer's messages
};

// Builds the pattern of a calculated case (fitting it to the sheet first
// when asked) and composes the files asked for onto the stage. Never throws for a
// development that Calculate returned.
PatternResult RunPattern(const calc::Development& development, const calc::FieldTexts& texts,
                         const PatternOptions& options, FileStage& stage);

// Composes the --dxf and --svg files of a built plan of either reducer with
// the case export, as the export dialog makes them, onto the run's stage:
// the files to be written, and the messages of those that could not be made.
void WriteCuttingFiles(const PatternOptions& options, const calc::Development& development,
                       const calc::FieldTexts& texts, const plan::PatternRequest& request,
                       const plan::PlannedPattern& plan,
                       std::optional<std::string>& dxfWritten,
                       std::optional<std::string>& svgWritten, std::vector<std::string>& errors,
                       FileStage& stage);

// "pattern": {"pieces", "piece_angle_deg", "piece_width", "piece_height",
// "bend_lines"[, "sheet": {"width", "height", "per_sheet", "sheets",
// "utilisation"}]} or {"fits": false, "message"}.
// Every length in `units` (the JSON's "units").
nlohmann::ordered_json PatternJson(const PatternResult& result, calc::Units units = calc::Units::Mm);
// The same keys for any planned pattern, concentric or eccentric, followed
// by "piece_blanks": [[w, h], ...], "apex": [x, y] of piece 1 and, with bend
// lines, "fold_angles_deg".
nlohmann::ordered_json PlanJson(const plan::PlannedPattern& plan,
                                calc::Units units = calc::Units::Mm);

// A sheet fit in the JSON: the sheet, margin and gap, the sheets, the use of
// material and every part's placement.
nlohmann::ordered_json SheetJson(const pattern::SheetFit& fit,
                                 calc::Units units = calc::Units::Mm);

// A length of the JSON in its units: the stored mm value itself in mm, else
// the value in inches rounded once to double.
double JsonLength(double mm, calc::Units units);

// The "Раскрой" section (when report is set) and the files written; the
// reason of a sheet that does not fit and write failures go to `err`.
void WritePatternReport(const PatternResult& result, std::ostream& out, std::ostream& err);

// The lines of the DXF and SVG written and, to `err`, of the files that
// could not be.
void WriteFilesWritten(const std::optional<std::string>& dxf, const std::optional<std::string>& svg,
                       const std::vector<std::string>& errors, std::ostream& out,
                       std::ostream& err);

// Messages for standard error in JSON mode (no fit, write failures), each
// on its own line without the program's name.
std::vector<std::string> PatternProblems(const PatternResult& result);

// The exit status the pattern adds to a calculated case: 0, kExitCheck when
// no split fits the sheet, kExitError for an arithmetic failure, or
// kExitWriteFailed when a file could not be written.
int PatternExitStatus(const PatternResult& result);

}  // namespace cli
