#include "cli/eccentric_options.h"

#include <charconv>
#include <cstdio>
#include <ostream>
#include <utility>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/display_format.h"
#include "calc/number_text.h"
#include "cli/exit_codes.h"
#include "export/case_export.h"
#include "export/point_tables.h"
#include "script/eccentric_script.h"
#include "pattern/option_text.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;
using calc::Extended;
using calc::Store;

// Millimetres and degrees for a person: 2 decimals; points of the station
// table with the script's 4.
std::string Number(double value) { return calc::display::BlankLength(value); }
std::string Degrees(double value) { return calc::display::Angle(value); }
std::string Fine(double value) { return calc::display::PointLength(value); }
std::string Signed(double value) { return calc::display::Closure(value); }

const char* SeamName(eccentric::Seam seam) {
  return seam == eccentric::Seam::Short ? "short" : "long";
}

Json PointJson(eccentric::Point p) { return Json::array({p.x, p.y}); }

exporter::PatternRequest RequestOf(const EccentricOptions& options, const PatternOptions& pattern) {
  exporter::PatternRequest request = PatternRequestOf(pattern);
  request.eccentric = exporter::EccentricRequest{options.flat, options.offset, options.offsetText,
                                                 options.seam, options.stations};
  return request;
}

}  // namespace

EccentricOptions ReadEccentricOptions(const EccentricArguments& a, const PatternArguments&) {
  EccentricOptions o;
  if (a.offset && a.flat) throw UsageError("give either --offset or --flat, not both");
  o.wanted = a.offset.has_value() || a.flat;
  if (!o.wanted) {
    if (a.seam || a.stations)
      throw UsageError(
          "--seam and --stations belong to an eccentric reducer; give --offset or --flat");
    return o;
  }
  o.flat = a.flat;
  if (a.offset) {
    o.offset = ReadOption("--offset", *a.offset, [](std::string_view t) { return pattern::ParseOffset(t); });
    o.offsetText = *a.offset;
  }
  if (a.seam) o.seam = ReadOption("--seam", *a.seam, pattern::ParseSeam);
  if (a.stations) o.stations = ReadOption("--stations", *a.stations, pattern::ParseStations);
  return o;
}

namespace {

EccentricResult BuildEccentric(const calc::Development& development, const calc::FieldTexts& texts,
                               const EccentricOptions& options, const PatternOptions& pattern,
                               bool writeScript, const std::filesystem::path& folder,
                               const std::string& osmode, FileStage& stage) {
  EccentricResult r;
  r.bendLinesAsked = pattern.options.bendLines > 0;
  r.report = pattern.report;
  const exporter::PatternRequest request = RequestOf(options, pattern);
  r.plan = exporter::PlanPattern(development, request);
  if (!r.Built()) return r;
  WriteCuttingFiles(pattern, development, texts, request, r.plan, r.dxfWritten, r.svgWritten,
                    r.writeErrors, stage);
  if (writeScript) {
    r.scriptName = script::EccentricScriptName(texts, options.offsetText, options.flat);
    stage.Add(RunFile::Script, folder, *r.scriptName,
              script::EccentricScriptText(*r.plan.eccentric, osmode));
    r.scriptWritten = true;  // once the stage is written
  }
  return r;
}

}  // namespace

EccentricResult RunEccentric(const calc::Development& development, const calc::FieldTexts& texts,
                             const EccentricOptions& options, const PatternOptions& pattern,
                             bool writeScript, const std::filesystem::path& folder,
                             const std::string& osmode, const PrintOptions& print,
                             FileStage* stage) {
  FileStage own;
  FileStage& files = stage ? *stage : own;
  EccentricResult r =
      BuildEccentric(development, texts, options, pattern, writeScript, folder, osmode, files);
  if (print.Wanted())
    r.print = PrintPlan(development, texts, RequestOf(options, pattern), r.plan, print,
                        r.NoFit() ? "раскрой не выполнен." : "эксцентричный переход не рассчитан.",
                        files);
  if (!stage) r.notWritten = Settle(own, EccentricExitStatus(r) == kExitOk, EccentricSlots(r));
  return r;
}

std::vector<FileSlot> EccentricSlots(EccentricResult& r) {
  std::vector<FileSlot> slots = {{RunFile::Script, nullptr, &r.scriptWritten, &r.writeErrors},
                                 {RunFile::Dxf, &r.dxfWritten, nullptr, &r.writeErrors},
                                 {RunFile::Svg, &r.svgWritten, nullptr, &r.writeErrors}};
  if (r.print) {
    slots.push_back({RunFile::Template, &r.print->templateWritten, nullptr, &r.print->writeErrors});
    slots.push_back({RunFile::JobSheet, &r.print->jobSheetWritten, nullptr, &r.print->writeErrors});
  }
  return slots;
}

nlohmann::ordered_json EccentricJson(const EccentricResult& r) {
  Json j = Json::object();
  if (r.NoFit()) {
    j["fits"] = false;
    j["message"] = r.Message();
    return j;
  }
  if (!r.Built()) {
    j["error"] = r.Message();
    return j;
  }
  const eccentric::Pattern& p = *r.plan.eccentric;
  j["offset"] = r.plan.offset;
  j["seam"] = SeamName(p.seam);
  j["pattern_angle_deg"] = p.patternAngleDeg;
  j["blank"] = Json::array({p.width, p.height});
  j["apex"] = PointJson(p.apex);
  j["closure_mm"] = Json{{"outer", p.checks.closureOuter}, {"inner", p.checks.closureInner}};
  j["seam_difference_mm"] = p.checks.seamDifference;
  j["edge_deviation_mm"] = p.checks.chainDeviation;
  if (p.checks.concentricDeviation) j["concentric_deviation"] = *p.checks.concentricDeviation;
  j["generators"] = Json::array({p.shortestGenerator, p.longestGenerator});
  Json stations = Json::array();
  for (const eccentric::Station& s : p.stations)
    stations.push_back(Json{{"angle_deg", s.angleDeg},
                            {"true_length", s.trueLength},
                            {"outer", PointJson(s.outer)},
                            {"inner", PointJson(s.inner)},
                            {"chord_outer", s.chordOuter},
                            {"chord_inner", s.chordInner}});
  j["stations"] = std::move(stations);
  if (r.bendLinesAsked) {
    Json angles = Json::array();
    for (const eccentric::BendLine& b : p.bendLines) angles.push_back(b.foldDeg);
    j["bend_angles_deg"] = std::move(angles);
  }
  j["pieces"] = p.pieces.size();
  Json blanks = Json::array();
  for (const eccentric::Piece& piece : p.pieces)
    blanks.push_back(Json::array(
        {Store(static_cast<Extended>(piece.blank.right) - piece.blank.left), piece.blank.top}));
  j["piece_blanks"] = std::move(blanks);
  if (r.plan.fit) j["sheet"] = SheetJson(*r.plan.fit);
  if (r.scriptName) j["script_name"] = *r.scriptName;
  return j;
}

void WriteEccentricReport(const EccentricResult& r, std::ostream& out, std::ostream& err) {
  if (r.NoFit() || !r.Built()) {
    if (r.NoFit())
      err << "Раскрой не выполнен: " << calc::ReplaceLineBreaks(r.Message()) << '\n';
    else
      err << "Эксцентричный переход не рассчитан: " << r.Message() << '\n';
    if (r.print) WritePrintReport(*r.print, out, err);
    return;
  }
  const eccentric::Pattern& p = *r.plan.eccentric;
  out << "Эксцентричный переход:\n";
  out << "Смещение осей: " << Number(r.plan.offset) << " мм, шов по "
      << (p.seam == eccentric::Seam::Short ? "короткой" : "длинной") << " образующей\n";
  out << "Угол развертки: " << Degrees(p.patternAngleDeg) << "°\n";
  out << "Заготовка: " << Number(p.width) << " x " << Number(p.height) << " мм\n";
  out << "Образующие между торцами: от " << Number(p.shortestGenerator) << " до "
      << Number(p.longestGenerator) << " мм\n";
  out << "Замыкание кромок (длина кромки - пи*D нейтрального слоя): большая "
      << Signed(p.checks.closureOuter) << " мм, малая " << Signed(p.checks.closureInner) << " мм\n";
  out << "Разница длин швов: " << Fine(p.checks.seamDifference) << " мм; дуги кромок не дальше "
      << Fine(p.checks.chainDeviation) << " мм от точной кромки\n";
  if (p.checks.concentricDeviation) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1e", *p.checks.concentricDeviation);
    out << "Без смещения: Rk, Rkm и угол совпадают с концентрической разверткой (отклонение "
        << text << ")\n";
  }
  out << "Точки разметки (" << p.stations.size() - 1
      << " равных шагов по окружности от шва; хорда - до следующей точки):\n";
  out << "  №  угол°   образующая  большая кромка x, y       малая кромка x, y      хорда б.  "
         "хорда м.\n";
  // The rows of every station table, in their one column order.
  for (const exporter::StationRow& row : exporter::StationTable(p)) {
    out << "  " << row.number << "  " << row.angle << "  " << row.trueLength << "  " << row.outerX
        << ", " << row.outerY << "  " << row.innerX << ", " << row.innerY;
    if (!row.chordOuter.empty()) out << "  " << row.chordOuter << "  " << row.chordInner;
    out << '\n';
  }
  if (!p.bendLines.empty()) {
    out << "Линии гиба (по образующим, через равные углы развертки):\n";
    for (const exporter::BendRow& row : exporter::BendTable(p.bendLines))
      out << "  " << row.number << "  угол от шва " << row.angle << "°, гиб " << row.fold
          << "°\n";
  }
  if (r.report) {
    out << "Раскрой:\n";
    for (const std::string& line : exporter::PatternSummary(r.plan)) out << line << '\n';
  }
  if (r.scriptName && r.scriptWritten) out << "Файл развертки: " << *r.scriptName << " (записан)\n";
  if (r.dxfWritten) out << "Файл DXF: " << *r.dxfWritten << " (записан)\n";
  if (r.svgWritten) out << "Файл SVG: " << *r.svgWritten << " (записан)\n";
  for (const std::string& e : r.writeErrors)
    err << "Файл не записан: " << calc::ReplaceLineBreaks(e) << '\n';
  if (r.print) WritePrintReport(*r.print, out, err);
}

std::vector<std::string> EccentricProblems(const EccentricResult& r) {
  std::vector<std::string> problems;
  if (!r.Built()) problems.push_back(calc::ReplaceLineBreaks(r.Message(), ' '));
  for (const std::string& e : r.writeErrors) problems.push_back(calc::ReplaceLineBreaks(e, ' '));
  if (r.print)
    for (const std::string& e : PrintProblems(*r.print)) problems.push_back(e);
  return problems;
}

int EccentricExitStatus(const EccentricResult& r) {
  if (r.NoFit()) return kExitCheck;
  if (!r.Built()) return r.OutOfRange() ? kExitUsage : kExitError;
  if (!r.writeErrors.empty()) return kExitWriteFailed;
  return r.print ? PrintExitStatus(*r.print) : kExitOk;
}

}  // namespace cli
