#include "cli/pattern_options.h"

#include <ostream>
#include <utility>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "cli/exit_codes.h"
#include "export/case_export.h"
#include "pattern/option_text.h"
#include "script/atomic_file.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

PatternOptions ReadPatternOptions(const PatternArguments& a, bool batch) {
  if (a.fitSheet && a.pieces)
    throw UsageError("--fit-sheet finds the number of pieces itself; give it without --pieces");
  if (batch && (a.dxf || a.svg))
    throw UsageError("--dxf and --svg write the pattern of one case; not with --batch");
  for (const auto* file : {&a.dxf, &a.svg}) {
    if (*file && std::filesystem::path(**file).filename().empty())
      throw UsageError("'" + **file + "' is not a file name");
  }

  PatternOptions o;
  o.report = a.pieces || a.bendLines || a.gap || a.fitSheet || a.courses || a.sheetMargin || a.weldGap || a.lap || a.allowanceLarge ||
             a.allowanceSmall || a.marks;
  if (a.pieces) o.options.pieces = ReadOption("--pieces", *a.pieces, pattern::ParsePieces);
  if (a.bendLines)
    o.options.bendLines = ReadOption("--bend-lines", *a.bendLines, pattern::ParseBendLines);
  if (a.gap) o.options.gap = ReadOption("--gap", *a.gap, [](std::string_view t) { return pattern::ParseGap(t); });
  if (a.fitSheet) o.sheet = ReadOption("--fit-sheet", *a.fitSheet, [](std::string_view t) { return pattern::ParseSheet(t); });
  if (a.courses) o.courses = ReadOption("--courses", *a.courses, pattern::ParseCourses);
  if (a.sheetMargin) {
    if (!a.fitSheet) throw UsageError("--sheet-margin is the margin of --fit-sheet's sheet; give both");
    o.sheetMargin = ReadOption("--sheet-margin", *a.sheetMargin, [](std::string_view t) { return pattern::ParseSheetMargin(t); });
  }
  if (a.weldGap) o.allowances.weldGap = ReadOption("--weld-gap", *a.weldGap, [](std::string_view t) { return pattern::ParseWeldGap(t); });
  if (a.lap) o.allowances.lap = ReadOption("--lap", *a.lap, [](std::string_view t) { return pattern::ParseLap(t); });
  if (o.allowances.weldGap != 0 && o.allowances.lap != 0)
    throw UsageError("--lap and --weld-gap are two kinds of seam; give one of them");
  if (a.allowanceLarge)
    o.allowances.large = ReadOption("--allowance-large", *a.allowanceLarge,
                                    [](std::string_view t) { return pattern::ParseAllowance(t, "large"); });
  if (a.allowanceSmall)
    o.allowances.small = ReadOption("--allowance-small", *a.allowanceSmall,
                                    [](std::string_view t) { return pattern::ParseAllowance(t, "small"); });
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
  if (a.dxf) o.dxf = *a.dxf;
  if (a.svg) o.svg = *a.svg;
  return o;
}

exporter::PatternRequest PatternRequestOf(const PatternOptions& options) {
  exporter::PatternRequest request;
  request.options = options.options;
  request.allowances = options.allowances;
  request.sheet = options.sheet;
  request.sheetMargin = options.sheetMargin;
  request.courses = options.courses;
  request.listed = options.report;
  return request;
}

PatternResult RunPattern(const calc::Development& development, const calc::FieldTexts& texts,
                         const PatternOptions& options, FileStage& stage) {
  PatternResult r;
  r.report = options.report;
  const exporter::PatternRequest request = PatternRequestOf(options);
  static_cast<exporter::PlannedPattern&>(r) = exporter::PlanPattern(development, request);
  if (r.status != PatternResult::Status::Built) return r;
  WriteCuttingFiles(options, development, texts, request, r, r.dxfWritten, r.svgWritten,
                    r.writeErrors, stage);
  return r;
}

void WriteCuttingFiles(const PatternOptions& options, const calc::Development& development,
                       const calc::FieldTexts& texts, const exporter::PatternRequest& request,
                       const exporter::PlannedPattern& plan,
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

nlohmann::ordered_json PlanJson(const exporter::PlannedPattern& r) {
  Json j = Json::object();
  if (r.status != exporter::PlannedPattern::Status::Built) {
    j["fits"] = false;
    j["message"] = r.message;
    return j;
  }
  const pattern::Drawing& d = r.drawing;
  j["pieces"] = d.pieces.size();
  j["piece_angle_deg"] = d.pieceAngleDeg;
  j["piece_width"] = d.LargestBlankWidth();
  j["piece_height"] = d.LargestBlankHeight();
  j["bend_lines"] = d.bendLinesPerPiece;
  if (r.fit) j["sheet"] = SheetJson(*r.fit);
  Json blanks = Json::array();
  for (const pattern::DrawnPiece& piece : d.pieces)
    blanks.push_back(Json::array({pattern::Width(piece.blank), pattern::Height(piece.blank)}));
  j["piece_blanks"] = std::move(blanks);
  j["apex"] = Json::array({d.apex.x, d.apex.y});
  if (d.bendLinesPerPiece > 0) {
    // Piece 1's, in order: the press brake's list for that piece.
    Json folds = Json::array();
    for (const pattern::BendLine& b : d.pieces.front().bendLines) folds.push_back(b.foldDeg);
    j["fold_angles_deg"] = std::move(folds);
  }
  const pattern::Allowances& a = r.allowances;
  j["allowances"] = Json{{"weld_gap", a.weldGap}, {"lap", a.lap}, {"large", a.large}, {"small", a.small}};
  j["marks"] = a.marks == pattern::Marks::Ticks     ? "ticks"
               : a.marks == pattern::Marks::Notches ? "notches"
                                                    : "none";
  // Every course, one by default, so that readers find one shape.
  Json courses = Json::array();
  for (const exporter::PlannedCourse& c : r.courses) {
    Json course{{"index", c.index},
                {"height", c.height},
                {"neutral_diameters", Json::array({c.neutralLarge, c.neutralSmall})}};
    if (r.eccentric) course["offset"] = c.offset;
    course["pattern_angle_deg"] = c.patternAngleDeg;
    if (!r.eccentric) {
      course["Rk"] = c.Rk;
      course["Rkm"] = c.Rkm;
    }
    course["blank"] = Json::array({c.blankWidth, c.blankHeight});
    course["pieces"] = c.pieces;
    if (c.closure) course["closure_mm"] = Json{{"outer", c.closure->large}, {"inner", c.closure->small}};
    Json pieceBlanks = Json::array();
    for (const pattern::DrawnPiece& piece : d.pieces)
      if (piece.course + 1 == c.index)
        pieceBlanks.push_back(
            Json::array({pattern::Width(piece.blank), pattern::Height(piece.blank)}));
    course["piece_blanks"] = std::move(pieceBlanks);
    courses.push_back(std::move(course));
  }
  j["courses"] = std::move(courses);
  return j;
}

nlohmann::ordered_json SheetJson(const pattern::SheetFit& f) {
  Json placements = Json::array();
  for (const pattern::Placement& p : f.placements)
    placements.push_back(Json{{"sheet", p.sheet + 1},
                              {"course", p.course + 1},
                              {"piece", p.piece + 1},
                              {"x", p.x},
                              {"y", p.y},
                              {"width", p.width},
                              {"height", p.height},
                              {"rotated", p.rotated}});
  return Json{{"width", f.sheet.width},   {"height", f.sheet.height},
              {"margin", f.margin},       {"gap", f.gap},
              {"per_sheet", f.perSheet},  {"sheets", f.sheets},
              {"utilisation", f.utilisation}, {"placements", std::move(placements)}};
}

nlohmann::ordered_json PatternJson(const PatternResult& r) { return PlanJson(r); }

void WritePatternReport(const PatternResult& r, std::ostream& out, std::ostream& err) {
  if (r.status != PatternResult::Status::Built) {
    err << "Раскрой не выполнен: " << calc::ReplaceLineBreaks(r.message) << '\n';
    return;
  }
  if (r.report) {
    out << "Раскрой:\n";
    for (const std::string& line : exporter::PatternSummary(r)) out << line << '\n';
  }
  if (r.dxfWritten) out << "Файл DXF: " << *r.dxfWritten << " (записан)\n";
  if (r.svgWritten) out << "Файл SVG: " << *r.svgWritten << " (записан)\n";
  for (const std::string& e : r.writeErrors)
    err << "Файл не записан: " << calc::ReplaceLineBreaks(e) << '\n';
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
