#include "cli/eccentric_options.h"

#include <charconv>
#include <cstdio>
#include <ostream>
#include <utility>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/display_format.h"
#include "calc/number_text.h"
#include "calc/parallel.h"
#include "calc/text.h"
#include "cli/exit_codes.h"
#include "export/case_export.h"
#include "export/point_tables.h"
#include "script/eccentric_script.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;
using calc::Extended;
using calc::Store;
using calc::text::Arg;
using calc::text::Tr;

// Lengths for a person in the display units (2 decimals in mm, 3 in
// inches), degrees with 2; points of the station table with the script's 4.
std::string Number(double value) { return calc::display::BlankLength(value); }
std::string Degrees(double value) { return calc::display::Angle(value); }
std::string Fine(double value) { return calc::display::PointLength(value); }
std::string Signed(double value) { return calc::display::Closure(value); }

const char* SeamName(eccentric::Seam seam) {
  return seam == eccentric::Seam::Short ? "short" : "long";
}

Json PointJson(eccentric::Point p, calc::Units units) {
  return Json::array({JsonLength(p.x, units), JsonLength(p.y, units)});
}

plan::PatternRequest RequestOf(const EccentricOptions& options, const PatternOptions& pattern,
                                   const PrintOptions& print, const calc::FieldTexts& texts) {
  plan::PatternRequest request = PatternRequestOf(pattern);
  if (print.templateFile) request.leastDrawingCheck = exporter::LeastTileCheck(print.paper);
  request.eccentric = plan::EccentricRequest{options.flat, options.offset,   options.offsetText,
                                                 options.seam, options.stations, texts.dn};
  return request;
}

}  // namespace

EccentricOptions ReadEccentricOptions(const EccentricArguments& a, const PatternArguments&,
                                      calc::Units units) {
  plan::OptionTexts texts;
  texts.offset = a.offset;
  texts.flat = a.flat;
  texts.seam = a.seam;
  texts.stations = a.stations;
  const plan::OptionReading reading = plan::ReadOptions(texts, units);
  ThrowFirstRefusal(reading);
  EccentricOptions o;
  if (!reading.request.eccentric) return o;
  const plan::EccentricRequest& e = *reading.request.eccentric;
  o.wanted = true;
  o.flat = e.flat;
  o.offset = e.offset;
  o.offsetText = e.offsetText;
  o.seam = e.seam;
  o.stations = e.stations;
  return o;
}

namespace {

// Why the printed files were not made, when the plan was not built.
std::string NotBuilt(const EccentricResult& r) {
  return r.NoFit() ? Tr("cli", "раскрой не выполнен.")
                   : Tr("cli", "эксцентричный переход не рассчитан.");
}

EccentricResult BuildEccentric(const calc::Development& development, const calc::FieldTexts& texts,
                               const EccentricOptions& options, const PatternOptions& pattern,
                               bool writeScript, const std::filesystem::path& folder,
                               const std::string& osmode, const PrintOptions& print,
                               FileStage& stage) {
  EccentricResult r;
  r.bendLinesAsked = pattern.options.bendLines > 0;
  r.report = pattern.report;
  const plan::PatternRequest request = RequestOf(options, pattern, print, texts);
  r.plan = plan::PlanPattern(development, request);
  if (!r.Built()) return r;
  // The cutting files and the printed ones are composed side by side, each
  // onto a stage of its own, kept in the order of the run's files.
  FileStage printed;
  calc::ParallelFor(2, [&](size_t task) {
    if (task == 1) {
      if (print.Wanted())
        r.print = PrintPlan(development, texts, request, r.plan, print, NotBuilt(r), printed);
      return;
    }
    WriteCuttingFiles(pattern, development, texts, request, r.plan, r.dxfWritten, r.svgWritten,
                      r.writeErrors, stage);
    if (writeScript) {
      r.scriptName = script::EccentricScriptName(texts, options.offsetText, options.flat);
      stage.Add(RunFile::Script, folder, *r.scriptName,
                script::EccentricScriptText(*r.plan.eccentric, osmode));
      r.scriptWritten = true;  // once the stage is written
    }
  });
  stage.Append(std::move(printed));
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
  EccentricResult r = BuildEccentric(development, texts, options, pattern, writeScript, folder,
                                     osmode, print, files);
  if (r.plan.templateRefused) {
    // Refused before anything was developed: the template's refusal, and
    // no file of the run.
    r.print = PrintResult{};
    r.print->templateAsked = true;
    r.print->paper = print.paper;
    r.print->refused = r.plan.message;
  } else if (print.Wanted() && !r.Built()) {
    r.print = PrintPlan(development, texts, RequestOf(options, pattern, print, texts), r.plan, print,
                        NotBuilt(r), files);
  }
  if (!stage) r.notWritten = Settle(own, EccentricExitStatus(r) == kExitOk, EccentricSlots(r)).notWritten;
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

nlohmann::ordered_json EccentricJson(const EccentricResult& r, calc::Units units) {
  const auto len = [units](double mm) { return JsonLength(mm, units); };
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
  j["offset"] = len(r.plan.offset);
  j["seam"] = SeamName(p.seam);
  j["pattern_angle_deg"] = p.patternAngleDeg;
  j["blank"] = Json::array({len(p.width), len(p.height)});
  j["apex"] = PointJson(p.apex, units);
  // The "_mm" keys keep their names; their lengths are in the JSON's units.
  j["closure_mm"] =
      Json{{"outer", len(p.checks.closureOuter)}, {"inner", len(p.checks.closureInner)}};
  j["seam_difference_mm"] = len(p.checks.seamDifference);
  j["edge_deviation_mm"] = len(p.checks.chainDeviation);
  if (p.checks.concentricDeviation) j["concentric_deviation"] = *p.checks.concentricDeviation;
  j["generators"] = Json::array({len(p.shortestGenerator), len(p.longestGenerator)});
  Json stations = Json::array();
  for (const eccentric::Station& s : p.stations)
    stations.push_back(Json{{"angle_deg", s.angleDeg},
                            {"true_length", len(s.trueLength)},
                            {"outer", PointJson(s.outer, units)},
                            {"inner", PointJson(s.inner, units)},
                            {"chord_outer", len(s.chordOuter)},
                            {"chord_inner", len(s.chordInner)}});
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
        {len(pattern::Width(piece.blank)), len(piece.blank.top)}));
  j["piece_blanks"] = std::move(blanks);
  if (r.plan.fit) j["sheet"] = SheetJson(*r.plan.fit, units);
  if (r.scriptName) j["script_name"] = *r.scriptName;
  return j;
}

void WriteEccentricReport(const EccentricResult& r, std::ostream& out, std::ostream& err) {
  if (r.NoFit() || !r.Built()) {
    if (r.NoFit())
      err << Arg(Tr("cli", "Раскрой не выполнен: %1"), {calc::ReplaceLineBreaks(r.Message())})
          << '\n';
    else if (!r.plan.templateRefused)  // the template's line says why
      err << Arg(Tr("cli", "Эксцентричный переход не рассчитан: %1"), {r.Message()}) << '\n';
    if (r.print) WritePrintReport(*r.print, out, err);
    return;
  }
  const eccentric::Pattern& p = *r.plan.eccentric;
  const std::string unit = calc::display::Unit();
  out << Tr("cli", "Эксцентричный переход:") << '\n';
  out << (p.seam == eccentric::Seam::Short
              ? Arg(Tr("cli", "Смещение осей: %1 %2, шов по короткой образующей"),
                    {Number(r.plan.offset), unit})
              : Arg(Tr("cli", "Смещение осей: %1 %2, шов по длинной образующей"),
                    {Number(r.plan.offset), unit}))
      << '\n';
  out << Arg(Tr("cli", "Угол развертки: %1°"), {Degrees(p.patternAngleDeg)}) << '\n';
  out << Arg(Tr("cli", "Заготовка: %1 x %2 %3"), {Number(p.width), Number(p.height), unit})
      << '\n';
  out << Arg(Tr("cli", "Образующие между торцами: от %1 до %2 %3"),
             {Number(p.shortestGenerator), Number(p.longestGenerator), unit})
      << '\n';
  out << Arg(Tr("cli",
                "Замыкание кромок (длина кромки - пи*D нейтрального слоя): большая %1 %3, "
                "малая %2 %3"),
             {Signed(p.checks.closureOuter), Signed(p.checks.closureInner), unit})
      << '\n';
  out << Arg(Tr("cli", "Разница длин швов: %1 %3; дуги кромок не дальше %2 %3 от точной кромки"),
             {Fine(p.checks.seamDifference), Fine(p.checks.chainDeviation), unit})
      << '\n';
  if (p.checks.concentricDeviation) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1e", *p.checks.concentricDeviation);
    out << Arg(Tr("cli",
                  "Без смещения: Rk, Rkm и угол совпадают с концентрической разверткой "
                  "(отклонение %1)"),
               {text})
        << '\n';
  }
  out << Arg(Tr("cli",
                "Точки разметки (%1 равных шагов по окружности от шва; хорда - до следующей "
                "точки):"),
             {std::to_string(p.stations.size() - 1)})
      << '\n';
  out << Tr("cli",
            "  №  угол°   образующая  большая кромка x, y       малая кромка x, y      хорда б.  "
            "хорда м.")
      << '\n';
  // The rows of every station table, in their one column order.
  for (const exporter::StationRow& row : exporter::StationTable(p)) {
    out << "  " << row.number << "  " << row.angle << "  " << row.trueLength << "  " << row.outerX
        << ", " << row.outerY << "  " << row.innerX << ", " << row.innerY;
    if (!row.chordOuter.empty()) out << "  " << row.chordOuter << "  " << row.chordInner;
    out << '\n';
  }
  if (!p.bendLines.empty()) {
    out << Tr("cli", "Линии гиба (по образующим, через равные углы развертки):") << '\n';
    for (const exporter::BendRow& row : exporter::BendTable(p.bendLines))
      out << Arg(Tr("cli", "  %1  угол от шва %2°, гиб %3°"), {row.number, row.angle, row.fold})
          << '\n';
  }
  if (r.report) {
    out << Tr("cli", "Раскрой:") << '\n';
    for (const std::string& line : plan::PatternSummary(r.plan)) out << line << '\n';
  }
  if (r.scriptName && r.scriptWritten)
    out << Arg(Tr("cli", "Файл развертки: %1 (записан)"), {*r.scriptName}) << '\n';
  WriteFilesWritten(r.dxfWritten, r.svgWritten, r.writeErrors, out, err);
  if (r.print) WritePrintReport(*r.print, out, err);
}

std::vector<std::string> EccentricProblems(const EccentricResult& r) {
  std::vector<std::string> problems;
  if (!r.Built() && !r.plan.templateRefused)
    problems.push_back(calc::ReplaceLineBreaks(r.Message(), ' '));
  for (const std::string& e : r.writeErrors) problems.push_back(calc::ReplaceLineBreaks(e, ' '));
  if (r.print)
    for (const std::string& e : PrintProblems(*r.print)) problems.push_back(e);
  return problems;
}

int EccentricExitStatus(const EccentricResult& r) {
  if (r.NoFit()) return kExitCheck;
  if (r.plan.templateRefused) return kExitWriteFailed;
  if (!r.Built()) return kExitError;  // an offset beyond 10 * Dn too
  if (!r.writeErrors.empty()) return kExitWriteFailed;
  return r.print ? PrintExitStatus(*r.print) : kExitOk;
}

}  // namespace cli
