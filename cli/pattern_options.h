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
#include "plan/option_reader.h"

namespace cli {

// The first refusal of the option reader as kvo-razv's usage error: the
// option's name and the value reader's message ("--pieces: '0' is out of
// range; ..."), or the sentence of two options that do not go together.
// Returns when nothing was refused.
void ThrowFirstRefusal(const plan::OptionReading& reading);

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
  std::optional<std::string> quantity;      // --quantity N
  std::optional<std::string> nestSeconds;   // --nest-seconds S
  std::optional<std::string> weldGap;         // --weld-gap MM
  std::optional<std::string> lap;             // --lap MM
  std::optional<std::string> allowanceLarge;  // --allowance-large MM
  std::optional<std::string> allowanceSmall;  // --allowance-small MM
  std::optional<std::string> marks;           // --marks ticks|notches
  std::optional<std::string> dxfVersion;      // --dxf-version R12|2000
  std::optional<std::string> outline;         // --outline arcs|polyline
  std::optional<std::string> dxfLayers;       // --dxf-layers all|cut
  std::optional<std::string> dxf;        // --dxf FILE
  std::optional<std::string> svg;        // --svg FILE
};

struct PatternOptions {
  bool report = false;  // a pattern option given, at its default too
  // What the options ask of the pattern, as the one reader of them made
  // it: pieces, bend lines, gap, sheet, courses, additions, their units and
  // whether the files list them (a value differs from its default).
  plan::PatternRequest request;
  exporter::DxfFormat dxfFormat;  // --dxf-version, --outline, --dxf-layers
  std::optional<std::filesystem::path> dxf;
  std::optional<std::filesystem::path> svg;

  // Whether a calculated case needs its pattern at all.
  bool Wanted() const { return report || dxf || svg; }
};

// What the options ask of the pattern; listed when a value differs from
// its default.
plan::PatternRequest PatternRequestOf(const PatternOptions& options);

// Reads the option texts. Throws UsageError for a value out of its range
// (the message names the option and the range), --fit-sheet together with
// --pieces, --dxf or --svg with --batch, a file name that is empty or names
// a folder (FileOption), or --dxf and --svg naming one file.
// Lengths are typed in `units` and kept in mm.
PatternOptions ReadPatternOptions(const PatternArguments& arguments, bool batch,
                                  calc::Units units = calc::Units::Mm);

// Composes the --dxf and --svg files of a built plan of either reducer with
// the case export, as the export dialog makes them, onto the run's stage:
// the files to be written, and the messages of those that could not be made.
void WriteCuttingFiles(const PatternOptions& options, const calc::Development& development,
                       const calc::FieldTexts& texts, const plan::PatternRequest& request,
                       const plan::PlannedPattern& plan,
                       std::optional<std::string>& dxfWritten,
                       std::optional<std::string>& svgWritten, std::vector<std::string>& errors,
                       FileStage& stage);

// The lines of the DXF and SVG written and, to `err`, of the files that
// could not be.
void WriteFilesWritten(const std::optional<std::string>& dxf, const std::optional<std::string>& svg,
                       const std::vector<std::string>& errors, std::ostream& out,
                       std::ostream& err);

}  // namespace cli
