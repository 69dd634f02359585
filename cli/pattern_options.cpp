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

namespace {

// The option each field of the reader is given with.
const char* OptionName(plan::OptionField field) {
  using F = plan::OptionField;
  switch (field) {
    case F::Pieces: return "--pieces";
    case F::BendLines: return "--bend-lines";
    case F::Gap: return "--gap";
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
  }
  return "";
}

// Two options that do not go together, or one given without the one it
// belongs to.
std::string ConflictText(plan::OptionField field) {
  using F = plan::OptionField;
  switch (field) {
    case F::Pieces:
      return "--fit-sheet finds the number of pieces itself; give it without --pieces";
    case F::SheetMargin:
      return "--sheet-margin is the margin of --fit-sheet's sheet; give both";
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

plan::OptionTexts TextsOf(const PatternArguments& a) {
  plan::OptionTexts t;
  t.pieces = a.pieces;
  t.bendLines = a.bendLines;
  t.gap = a.gap;
  t.fitSheet = a.fitSheet;
  t.courses = a.courses;
  t.sheetMargin = a.sheetMargin;
  t.weldGap = a.weldGap;
  t.lap = a.lap;
  t.allowanceLarge = a.allowanceLarge;
  t.allowanceSmall = a.allowanceSmall;
  t.marks = a.marks;
  return t;
}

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
}

}  // namespace

void ThrowFirstRefusal(const plan::OptionReading& reading) {
  if (!reading.Refused()) return;
  const plan::FieldRefusal& r = reading.refusals.front();
  if (r.reason == plan::Refusal::Conflict) throw UsageError(ConflictText(r.field));
  throw UsageError(std::string(OptionName(r.field)) + ": " + r.message);
}

PatternOptions ReadPatternOptions(const PatternArguments& a, bool batch, calc::Units units) {
  const plan::OptionReading reading = plan::ReadOptions(TextsOf(a), units);
  // Two options that exclude each other are named before anything else.
  if (reading.Refused() && reading.refusals.front().field == plan::OptionField::Pieces &&
      reading.refusals.front().reason == plan::Refusal::Conflict)
    ThrowFirstRefusal(reading);
  if (batch && (a.dxf || a.svg))
    throw UsageError("--dxf and --svg write the pattern of one case; not with --batch");
  PatternOptions o;
  if (a.dxf) o.dxf = FileOption("--dxf", *a.dxf);
  if (a.svg) o.svg = FileOption("--svg", *a.svg);
  ThrowFirstRefusal(reading);

  // The section of the report follows the options given; the files' lists
  // follow the values (the request's `listed`).
  o.report = a.pieces || a.bendLines || a.gap || a.fitSheet || a.courses || a.sheetMargin ||
             a.weldGap || a.lap || a.allowanceLarge || a.allowanceSmall || a.marks;
  const plan::PatternRequest& q = reading.request;
  o.options = q.options;
  o.sheet = q.sheet;
  o.courses = q.courses;
  o.sheetMargin = q.sheetMargin;
  o.allowances = q.allowances;
  o.listed = q.listed;
  o.units = q.units;
  ReadDxfFormat(a, o.dxfFormat);
  return o;
}

plan::PatternRequest PatternRequestOf(const PatternOptions& options) {
  plan::PatternRequest request;
  request.options = options.options;
  request.allowances = options.allowances;
  request.sheet = options.sheet;
  request.sheetMargin = options.sheetMargin;
  request.courses = options.courses;
  request.units = options.units;
  request.listed = options.listed;
  return request;
}

PatternResult RunPattern(const calc::Development& development, const calc::FieldTexts& texts,
                         const PatternOptions& options, FileStage& stage) {
  PatternResult r;
  r.report = options.report;
  const plan::PatternRequest request = PatternRequestOf(options);
  static_cast<plan::PlannedPattern&>(r) = plan::PlanPattern(development, request);
  if (r.status != PatternResult::Status::Built) return r;
  WriteCuttingFiles(options, development, texts, request, r, r.dxfWritten, r.svgWritten,
                    r.writeErrors, stage);
  return r;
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

double JsonLength(double mm, calc::Units units) {
  return calc::Store(calc::FromMm(mm, units));
}

nlohmann::ordered_json PlanJson(const plan::PlannedPattern& r, calc::Units units) {
  const auto len = [units](double mm) { return JsonLength(mm, units); };
  Json j = Json::object();
  if (r.status != plan::PlannedPattern::Status::Built) {
    j["fits"] = false;
    j["message"] = r.message;
    return j;
  }
  const pattern::Drawing& d = r.drawing;
  j["pieces"] = d.pieces.size();
  j["piece_angle_deg"] = d.pieceAngleDeg;
  j["piece_width"] = len(d.LargestBlankWidth());
  j["piece_height"] = len(d.LargestBlankHeight());
  j["bend_lines"] = d.bendLinesPerPiece;
  if (r.fit) j["sheet"] = SheetJson(*r.fit, units);
  Json blanks = Json::array();
  for (const pattern::DrawnPiece& piece : d.pieces)
    blanks.push_back(
        Json::array({len(pattern::Width(piece.blank)), len(pattern::Height(piece.blank))}));
  j["piece_blanks"] = std::move(blanks);
  j["apex"] = Json::array({len(d.apex.x), len(d.apex.y)});
  if (d.bendLinesPerPiece > 0) {
    // Piece 1's, in order: the press brake's list for that piece.
    Json folds = Json::array();
    for (const pattern::BendLine& b : d.pieces.front().bendLines) folds.push_back(b.foldDeg);
    j["fold_angles_deg"] = std::move(folds);
  }
  const pattern::Allowances& a = r.allowances;
  j["allowances"] = Json{{"weld_gap", len(a.weldGap)},
                         {"lap", len(a.lap)},
                         {"large", len(a.large)},
                         {"small", len(a.small)}};
  j["marks"] = a.marks == pattern::Marks::Ticks     ? "ticks"
               : a.marks == pattern::Marks::Notches ? "notches"
                                                    : "none";
  // Every course, one by default, so that readers find one shape.
  Json courses = Json::array();
  for (const plan::PlannedCourse& c : r.courses) {
    Json course{{"index", c.index},
                {"height", len(c.height)},
                {"neutral_diameters", Json::array({len(c.neutralLarge), len(c.neutralSmall)})}};
    if (r.eccentric) course["offset"] = len(c.offset);
    course["pattern_angle_deg"] = c.patternAngleDeg;
    if (!r.eccentric) {
      course["Rk"] = len(c.Rk);
      course["Rkm"] = len(c.Rkm);
    }
    course["blank"] = Json::array({len(c.blankWidth), len(c.blankHeight)});
    course["pieces"] = c.pieces;
    // The key keeps its name; its lengths are in the JSON's units.
    if (c.closure)
      course["closure_mm"] =
          Json{{"outer", len(c.closure->large)}, {"inner", len(c.closure->small)}};
    Json pieceBlanks = Json::array();
    for (const pattern::DrawnPiece& piece : d.pieces)
      if (piece.course + 1 == c.index)
        pieceBlanks.push_back(
            Json::array({len(pattern::Width(piece.blank)), len(pattern::Height(piece.blank))}));
    course["piece_blanks"] = std::move(pieceBlanks);
    courses.push_back(std::move(course));
  }
  j["courses"] = std::move(courses);
  return j;
}

nlohmann::ordered_json SheetJson(const pattern::SheetFit& f, calc::Units units) {
  const auto len = [units](double mm) { return JsonLength(mm, units); };
  Json placements = Json::array();
  for (const pattern::Placement& p : f.placements)
    placements.push_back(Json{{"sheet", p.sheet + 1},
                              {"course", p.course + 1},
                              {"piece", p.piece + 1},
                              {"x", len(p.x)},
                              {"y", len(p.y)},
                              {"width", len(p.width)},
                              {"height", len(p.height)},
                              {"rotated", p.rotated}});
  return Json{{"width", len(f.sheet.width)},   {"height", len(f.sheet.height)},
              {"margin", len(f.margin)},       {"gap", len(f.gap)},
              {"per_sheet", f.perSheet},  {"sheets", f.sheets},
              {"utilisation", f.utilisation}, {"placements", std::move(placements)}};
}

nlohmann::ordered_json PatternJson(const PatternResult& r, calc::Units units) {
  return PlanJson(r, units);
}

void WriteFilesWritten(const std::optional<std::string>& dxf, const std::optional<std::string>& svg,
                       const std::vector<std::string>& errors, std::ostream& out,
                       std::ostream& err) {
  if (dxf) out << Arg(Tr("cli", "Файл DXF: %1 (записан)"), {*dxf}) << '\n';
  if (svg) out << Arg(Tr("cli", "Файл SVG: %1 (записан)"), {*svg}) << '\n';
  for (const std::string& e : errors)
    err << Arg(Tr("cli", "Файл не записан: %1"), {calc::ReplaceLineBreaks(e)}) << '\n';
}

void WritePatternReport(const PatternResult& r, std::ostream& out, std::ostream& err) {
  if (r.status != PatternResult::Status::Built) {
    err << Arg(Tr("cli", "Раскрой не выполнен: %1"), {calc::ReplaceLineBreaks(r.message)}) << '\n';
    return;
  }
  if (r.report) {
    out << Tr("cli", "Раскрой:") << '\n';
    for (const std::string& line : plan::PatternSummary(r)) out << line << '\n';
  }
  WriteFilesWritten(r.dxfWritten, r.svgWritten, r.writeErrors, out, err);
}

std::vector<std::string> PatternProblems(const PatternResult& r) {
  std::vector<std::string> problems;
  if (r.status != PatternResult::Status::Built)
    problems.push_back(calc::ReplaceLineBreaks(r.message, ' '));
  for (const std::string& e : r.writeErrors) problems.push_back(calc::ReplaceLineBreaks(e, ' '));
  return problems;
}

int PatternExitStatus(const PatternResult& r) {
  switch (r.status) {
    case PatternResult::Status::NoFit:
      return kExitCheck;
    case PatternResult::Status::Failed:
      return kExitError;
    case PatternResult::Status::Built:
      break;
  }
  return r.writeErrors.empty() ? kExitOk : kExitWriteFailed;
}

}  // namespace cli
