#include "cli/pattern_options.h"

#include <ostream>
#include <utility>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "calc/text.h"
#include "cli/exit_codes.h"
#include "export/case_export.h"
#include "pattern/option_text.h"
#include "script/atomic_file.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;
using calc::text::Arg;
using calc::text::Tr;

}  // namespace

std::filesystem::path FileOption(const char* name, const std::string& text) {
  if (text.empty()) throw UsageError(std::string(name) + ": the file name is empty");
  if (std::filesystem::path(text).filename().empty())
    throw UsageError(std::string(name) + ": '" + text + "' names a folder, not a file");
  return text;
}

PatternOptions ReadPatternOptions(const PatternArguments& a, bool batch, calc::Units units) {
  if (a.fitSheet && a.pieces)
    throw UsageError("--fit-sheet finds the number of pieces itself; give it without --pieces");
  if (batch && (a.dxf || a.svg))
    throw UsageError("--dxf and --svg write the pattern of one case; not with --batch");
  PatternOptions o;
  if (a.dxf) o.dxf = FileOption("--dxf", *a.dxf);
  if (a.svg) o.svg = FileOption("--svg", *a.svg);

  o.report = a.pieces || a.bendLines || a.gap || a.fitSheet || a.courses || a.sheetMargin || a.weldGap || a.lap || a.allowanceLarge ||
             a.allowanceSmall || a.marks;
  if (a.pieces) o.options.pieces = ReadOption("--pieces", *a.pieces, pattern::ParsePieces);
  if (a.bendLines)
    o.options.bendLines = ReadOption("--bend-lines", *a.bendLines, pattern::ParseBendLines);
  if (a.gap) o.options.gap = ReadLengthOption("--gap", *a.gap, units, pattern::ParseGap);
  if (a.fitSheet) o.sheet = ReadLengthOption("--fit-sheet", *a.fitSheet, units, pattern::ParseSheet);
  if (a.courses) o.courses = ReadOption("--courses", *a.courses, pattern::ParseCourses);
  if (a.sheetMargin) {
    if (!a.fitSheet) throw UsageError("--sheet-margin is the margin of --fit-sheet's sheet; give both");
    o.sheetMargin = ReadLengthOption("--sheet-margin", *a.sheetMargin, units, pattern::ParseSheetMargin);
  }
  if (a.weldGap) o.allowances.weldGap = ReadLengthOption("--weld-gap", *a.weldGap, units, pattern::ParseWeldGap);
  if (a.lap) o.allowances.lap = ReadLengthOption("--lap", *a.lap, units, pattern::ParseLap);
  if (o.allowances.weldGap != 0 && o.allowances.lap != 0)
    throw UsageError("--lap and --weld-gap are two kinds of seam; give one of them");
  if (a.allowanceLarge)
    o.allowances.large = ReadLengthOption("--allowance-large", *a.allowanceLarge, units,
                                          [](std::string_view t, calc::Units u) {
                                            return pattern::ParseAllowance(t, "large", u);
                                          });
  if (a.allowanceSmall)
    o.allowances.small = ReadLengthOption("--allowance-small", *a.allowanceSmall, units,
                                          [](std::string_view t, calc::Units u) {
                                            return pattern::ParseAllowance(t, "small", u);
                                          });
  if (a.marks) o.allowances.marks = ReadOption("--marks", *a.marks, pattern::ParseMarks);
  if (a.dxfVersion) {
    if (*a.dxfVersion == "R12" || *a.dxfVersion == "r12")
      o.dxfFormat.version = exporter::DxfVersion::R12;
    else if (*a.dxfVersion != "2000")
      throw UsageError("--dxf-version: '" + *a.dxfVersion + "' is neither R12 nor 2000");
  }
  if (a.outline) {
    if (*a.outline == "polyline")
      o.dxfFormat.outline = exporter::OutlineStyle::Polyline;
    else if (*a.outline != "arcs")
      throw UsageError("--outline: '" + *a.outline + "' is neither arcs nor polyline");
  }
  return o;
}

plan::PatternRequest PatternRequestOf(const PatternOptions& options) {
  plan::PatternRequest request;
  request.options = options.options;
  request.allowances = options.allowances;
  request.sheet = options.sheet;
  request.sheetMargin = options.sheetMargin;
  request.courses = options.courses;
  request.listed = options.report;
  return request;
}

void WriteCuttingFiles(const PatternOptions& options, const calc::Development& development,
                       const calc::FieldTexts& texts, const plan::PatternRequest& request,
                       const plan::PlannedPattern& plan,
                       std::optional<std::string>& dxfWritten,
                       std::optional<std::string>& svgWritten, std::vector<std::string>& errors,
                       FileStage& stage) {
  const auto write = [&](exporter::FileFormat format, RunFile kind,
                         const std::filesystem::path& file, std::optional<std::string>& written) {
    try {
      stage.Add(kind, {}, file.string(),
                exporter::ComposeCaseFile({format, file, exporter::Paper::A4, options.dxfFormat},
                                          development, texts, request, plan)
                    .bytes);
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
  for (const std::string& e : errors)
    err << Arg(Tr("cli", "Файл не записан: %1"), {calc::ReplaceLineBreaks(e)}) << '\n';
}

}  // namespace cli
