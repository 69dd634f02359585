/*
 * Turns the texts of the pattern options into one checked request, and later puts the cutting
 * files of a calculated case on the run's stage. The shared option reader judges the values; the
 * code here decides which refusal the user sees first and in what words. Reading stops at the
 * first problem with a UsageError, while composing collects messages, so one file that cannot be
 * made does not hold back the other. Paths recorded during composing become true only when the
 * stage is written, and the closing report lines are printed from them.
 */
#include "cli/pattern_options.h"

#include <ostream>
#include <utility>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "calc/text.h"
#include "cli/exit_codes.h"
#include "export/case_export.h"
#include "script/atomic_file.h"
#include "script/utf8_path.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;
using calc::text::Arg;
using calc::text::Tr;

}  // namespace

std::filesystem::path FileOption(const char* name, const std::string& text) {
  if (text.empty()) throw UsageError(std::string(name) + ": the file name is empty");
  const std::filesystem::path file = script::Utf8Path(text);
  // The test looks at the text alone, not at the disk: "out/" has an empty last component and is
  // refused, while "out" passes even where a folder of that name exists. "-" passes as well, which
  // CheckOutputFiles relies on to recognise standard output.
  if (file.filename().empty())
    throw UsageError(std::string(name) + ": '" + text + "' names a folder, not a file");
  return file;
}

namespace {

// The option each field of the reader is given with.
const char* OptionName(plan::OptionField field) {
  using F = plan::OptionField;
  // There is no default label, so a compiler that checks enum switches can point out a field added
  // without its option.
  switch (field) {
    case F::Pieces: return "--pieces";
    case F::BendLines: return "--bend-lines";
    case F::Gap: return "--gap";
    // One text, WxH, carries both lengths, so a refusal of the sheet, its width or its height has
    // to name the same option.
    case F::FitSheet:
    case F::SheetWidth:
    case F::SheetHeight: return "--fit-sheet";
    case F::Courses: return "--courses";
    case F::SheetMargin: return "--sheet-margin";
    case F::WeldGap: return "--weld-gap";
    case F::Lap: return "--lap";
    case F::AllowanceLarge: return "--allowance-large";
    case F::AllowanceSmall: return "--allowance-small";
    case F::Marks: return "--marks";
    case F::Offset: return "--offset";
    case F::Flat: return "--flat";
    case F::Seam: return "--seam";
    case F::Stations: return "--stations";
    case F::Quantity: return "--quantity";
    case F::NestSeconds: return "--nest-seconds";
  }
  return "";
}

// Two options that do not go together, or one given without the one it
// belongs to.
std::string ConflictText(plan::OptionField field) {
  using F = plan::OptionField;
  // Asked only for refusals whose reason is Conflict. A field without a sentence of its own gets
  // the general one: Pieces gives "--pieces is not taken with these options".
  switch (field) {
    case F::SheetMargin:
      return "--sheet-margin is the margin of --fit-sheet's sheet; give both";
    case F::Quantity:
      return "--quantity is how many are nested on --fit-sheet's sheets; give both";
    case F::NestSeconds:
      return "--nest-seconds is the budget of --fit-sheet's nesting; give both";
    case F::Lap:
      return "--lap and --weld-gap are two kinds of seam; give one of them";
    case F::Offset:
      return "give either --offset or --flat, not both";
    case F::Seam:
    case F::Stations:
      return "--seam and --stations belong to an eccentric reducer; give --offset or --flat";
    default:
      break;
  }
  return std::string(OptionName(field)) + " is not taken with these options";
}

// The DXF format options and the file names are left out because ReadDxfFormat and FileOption read
// them. The reader's fields for eccentric reducers are not filled here either.
plan::OptionTexts TextsOf(const PatternArguments& a) {
  plan::OptionTexts t;
  t.pieces = a.pieces;
  t.bendLines = a.bendLines;
  t.gap = a.gap;
  t.fitSheet = a.fitSheet;
  t.courses = a.courses;
  t.sheetMargin = a.sheetMargin;
  t.quantity = a.quantity;
  t.nestSeconds = a.nestSeconds;
  t.weldGap = a.weldGap;
  t.lap = a.lap;
  t.allowanceLarge = a.allowanceLarge;
  t.allowanceSmall = a.allowanceSmall;
  t.marks = a.marks;
  return t;
}

// The values "2000", "arcs" and "all" are accepted without an assignment, so they mean whatever
// `format` already holds; the caller has to pass a default-constructed one. Only R12 may be typed
// in either case: "Polyline" is refused.
void ReadDxfFormat(const PatternArguments& a, exporter::DxfFormat& format) {
  if (a.dxfVersion) {
    if (*a.dxfVersion == "R12" || *a.dxfVersion == "r12")
      format.version = exporter::DxfVersion::R12;
    else if (*a.dxfVersion != "2000")
      throw UsageError("--dxf-version: '" + *a.dxfVersion + "' is neither R12 nor 2000");
  }
  if (a.outline) {
    if (*a.outline == "polyline")
      format.outline = exporter::OutlineStyle::Polyline;
    else if (*a.outline != "arcs")
      throw UsageError("--outline: '" + *a.outline + "' is neither arcs nor polyline");
  }
  if (a.dxfLayers) {
    if (*a.dxfLayers == "cut")
      format.layers = exporter::DxfLayers::Cut;
    else if (*a.dxfLayers != "all")
      throw UsageError("--dxf-layers: '" + *a.dxfLayers + "' is neither all nor cut");
  }
}

}  // namespace

void ThrowFirstRefusal(const plan::OptionReading& reading) {
  if (!reading.Refused()) return;
  // Only the first refusal is reported, so the order in which the reader lists them decides what
  // the user is told.
  const plan::FieldRefusal& r = reading.refusals.front();
  if (r.reason == plan::Refusal::Conflict) throw UsageError(ConflictText(r.field));
  throw UsageError(std::string(OptionName(r.field)) + ": " + r.message);
}

PatternOptions ReadPatternOptions(const PatternArguments& a, bool batch, calc::Units units) {
  // The reader collects refusals instead of throwing, which lets the checks below come between a
  // conflict over --pieces and the remaining refusals.
  const plan::OptionReading reading = plan::ReadOptions(TextsOf(a), units);
  // Two options that exclude each other are named before anything else.
  if (reading.Refused() && reading.refusals.front().field == plan::OptionField::Pieces &&
      reading.refusals.front().reason == plan::Refusal::Conflict)
    ThrowFirstRefusal(reading);
  // Comes before the file names are read, so --batch with an empty --dxf name is answered with the
  // batch message.
  if (batch && (a.dxf || a.svg))
    throw UsageError("--dxf and --svg write the pattern of one case; not with --batch");
  PatternOptions o;
  if (a.dxf) o.dxf = FileOption("--dxf", *a.dxf);
  if (a.svg) o.svg = FileOption("--svg", *a.svg);
  // With both an empty --svg name and --pieces out of range, the file name is reported, since
  // FileOption has thrown by now. Past this call nothing was refused and the request may be used.
  ThrowFirstRefusal(reading);

  // The section of the report follows the options given; the files' lists
  // follow the values (the request's `listed`).
  o.report = a.pieces || a.bendLines || a.gap || a.fitSheet || a.courses || a.sheetMargin ||
             a.quantity || a.nestSeconds || a.weldGap || a.lap || a.allowanceLarge || a.allowanceSmall || a.marks;
  o.request = reading.request;
  // Read last, so a wrong --dxf-version is named only when all the options before it were
  // accepted.
  ReadDxfFormat(a, o.dxfFormat);
  return o;
}

plan::PatternRequest PatternRequestOf(const PatternOptions& options) {
  return options.request;
}

void WriteCuttingFiles(const PatternOptions& options, const calc::Development& development,
                       const calc::FieldTexts& texts, const plan::PatternRequest& request,
                       const plan::PlannedPattern& plan,
                       std::optional<std::string>& dxfWritten,
                       std::optional<std::string>& svgWritten, std::vector<std::string>& errors,
                       FileStage& stage) {
  const auto write = [&](exporter::FileFormat format, RunFile kind,
                         const std::filesystem::path& file, std::optional<std::string>& written) {
    // Catching inside the lambda keeps the files apart: if the DXF fails, its message is stored
    // and the SVG is still composed. Exceptions other than CommandError leave the function.
    try {
      stage.Add(kind, {}, file.string(),
                exporter::ComposeCaseFile({format, file, exporter::Paper::A4, options.dxfFormat},
                                          development, texts, request, plan)
                    .bytes);
      // Comes after Add, so a file whose composing threw keeps its path empty and gets no
      // "written" line.
      written = file.string();  // once the stage is written
    } catch (const calc::CommandError& e) {
      errors.push_back(e.BoxText());
    }
  };
  if (options.dxf) write(exporter::FileFormat::Dxf, RunFile::Dxf, *options.dxf, dxfWritten);
  if (options.svg) write(exporter::FileFormat::Svg, RunFile::Svg, *options.svg, svgWritten);
}

void WriteFilesWritten(const std::optional<std::string>& dxf, const std::optional<std::string>& svg,
                       const std::vector<std::string>& errors, std::ostream& out,
                       std::ostream& err) {
  if (dxf) out << Arg(Tr("cli", "Файл DXF: %1 (записан)"), {*dxf}) << '\n';
  if (svg) out << Arg(Tr("cli", "Файл SVG: %1 (записан)"), {*svg}) << '\n';
  // Line breaks inside a message are replaced so that they do not split the line of its file.
  for (const std::string& e : errors)
    err << Arg(Tr("cli", "Файл не записан: %1"), {calc::ReplaceLineBreaks(e)}) << '\n';
}

}  // namespace cli
