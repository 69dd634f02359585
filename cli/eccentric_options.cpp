#include "cli/eccentric_options.h"

#include <charconv>
#include <cstdio>
#include <ostream>
#include <utility>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "cli/exit_codes.h"
#include "export/case_export.h"
#include "export/eccentric_export.h"
#include "export/eccentric_print.h"
#include "export/pattern_export.h"
#include "script/eccentric_script.h"
#include "pattern/option_text.h"
#include "script/atomic_file.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;
using calc::Extended;
using calc::Store;

// Millimetres and degrees for a person: 2 decimals; points of the station
// table with the script's 4.
std::string Number(double value) { return calc::FixedText(value, 12, 2); }
std::string Fine(double value) { return calc::FixedText(value, 12, 4); }
std::string Signed(double value) { return calc::SignedFixedText(value, 12, 4); }

const char* SeamName(eccentric::Seam seam) {
  return seam == eccentric::Seam::Short ? "short" : "long";
}

template <typename Writer>
void Write(Writer writer, const std::filesystem::path& file, const EccentricResult& r,
           const std::string& caseLine, std::optional<std::string>& written,
           std::vector<std::string>& errors) {
  try {
    writer(file, r.drawing, caseLine);
    written = file.string();
  } catch (const calc::CommandError& e) {
    errors.push_back(e.BoxText());
  }
}

Json PointJson(eccentric::Point p) { return Json::array({p.x, p.y}); }

// The printed files of a pattern that could not be built: none is made, each
// with the reason.
PrintResult NoPrint(const PrintOptions& options, const std::string& reason) {
  PrintResult p;
  p.templateAsked = options.templateFile.has_value();
  p.paper = options.paper;
  if (options.templateFile) p.refused = "Шаблон не сделан: " + reason;
  if (options.jobSheet)
    p.writeErrors.push_back(script::CannotWrite(*options.jobSheet, reason).BoxText());
  return p;
}

// The template and the job sheet of the built pattern, with the refusals and
// write failures of the concentric ones.
PrintResult Print(const calc::Development& development, const calc::FieldTexts& texts,
                  const EccentricResult& r, bool flat, const PrintOptions& options) {
  PrintResult p;
  p.templateAsked = options.templateFile.has_value();
  p.paper = options.paper;
  const exporter::EccentricPrintCase printCase{texts, development, r.drawing, flat, r.fit};
  if (options.templateFile) {
    try {
      p.plan = exporter::WriteEccentricTemplate(*options.templateFile, printCase, options.paper);
      p.templateWritten = options.templateFile->string();
    } catch (const exporter::TooManyPagesError& e) {
      p.refused = e.what();
    } catch (const exporter::PdfError& e) {
      p.writeErrors.push_back(script::CannotWrite(*options.templateFile, e.what()).BoxText());
    } catch (const calc::CommandError& e) {
      p.writeErrors.push_back(e.BoxText());
    }
  }
  if (options.jobSheet) {
    try {
      exporter::WriteEccentricJobSheet(*options.jobSheet, printCase);
      p.jobSheetWritten = options.jobSheet->string();
    } catch (const exporter::PdfError& e) {
      p.writeErrors.push_back(script::CannotWrite(*options.jobSheet, e.what()).BoxText());
    } catch (const calc::CommandError& e) {
      p.writeErrors.push_back(e.BoxText());
    }
  }
  return p;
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
    o.offset = ReadOption("--offset", *a.offset, pattern::ParseOffset);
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
                               const std::string& osmode) {
  EccentricResult r;
  const calc::Calculation& v = development.values;
  r.offset = options.flat ? eccentric::FlatOffset(v.Dn, v.Dv) : options.offset;
  r.bendLinesAsked = pattern.options.bendLines > 0;
  // The pattern as the export dialog plans it, so both write the same files.
  exporter::PatternRequest request;
  request.options = pattern.options;
  request.sheet = pattern.sheet;
  request.eccentric = exporter::EccentricRequest{options.flat, options.offset, options.offsetText,
                                                 options.seam, options.stations};
  exporter::PlannedPattern plan = exporter::PlanPattern(development, request);
  r.fit = std::move(plan.eccentricFit);
  if (plan.status != exporter::PlannedPattern::Status::Built) {
    r.noFit = plan.status == exporter::PlannedPattern::Status::NoFit;
    r.outOfRange = plan.offsetOutOfRange;
    r.message = plan.message;
    return r;
  }
  r.drawing = std::move(*plan.eccentricDrawing);
  r.built = true;

  const std::string caseLine = exporter::EccentricCaseLine(texts, r.drawing);
  if (pattern.dxf)
    Write(exporter::WriteEccentricDxf, *pattern.dxf, r, caseLine, r.dxfWritten, r.writeErrors);
  if (pattern.svg)
    Write(exporter::WriteEccentricSvg, *pattern.svg, r, caseLine, r.svgWritten, r.writeErrors);
  if (writeScript) {
    r.scriptName = script::EccentricScriptName(texts, options.offsetText, options.flat);
    try {
      script::WriteFileAtomically(folder, *r.scriptName,
                              script::EccentricScriptText(r.drawing, osmode));
      r.scriptWritten = true;
    } catch (const calc::CommandError& e) {
      r.writeErrors.push_back(e.BoxText());
    }
  }
  return r;
}

}  // namespace

EccentricResult RunEccentric(const calc::Development& development, const calc::FieldTexts& texts,
                             const EccentricOptions& options, const PatternOptions& pattern,
                             bool writeScript, const std::filesystem::path& folder,
                             const std::string& osmode, const PrintOptions& print) {
  EccentricResult r =
      BuildEccentric(development, texts, options, pattern, writeScript, folder, osmode);
  if (!print.Wanted()) return r;
  if (r.built)
    r.print = Print(development, texts, r, options.flat, print);
  else
    r.print =
        NoPrint(print, r.noFit ? "раскрой не выполнен." : "эксцентричный переход не рассчитан.");
  return r;
}

nlohmann::ordered_json EccentricJson(const EccentricResult& r) {
  Json j = Json::object();
  if (r.noFit) {
    j["fits"] = false;
    j["message"] = r.message;
    return j;
  }
  if (!r.built) {
    j["error"] = r.message;
    return j;
  }
  const eccentric::Pattern& p = r.drawing;
  j["offset"] = r.offset;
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
  if (r.fit) {
    j["sheet"] = Json{{"width", r.fit->sheetWidth},
                      {"height", r.fit->sheetHeight},
                      {"per_sheet", r.fit->perSheet},
                      {"sheets", r.fit->sheets},
                      {"utilisation", r.fit->utilisation}};
  }
  if (r.scriptName) j["script_name"] = *r.scriptName;
  return j;
}

void WriteEccentricReport(const EccentricResult& r, std::ostream& out, std::ostream& err) {
  if (r.noFit || !r.built) {
    if (r.noFit)
      err << "Раскрой не выполнен: " << calc::ReplaceLineBreaks(r.message) << '\n';
    else
      err << "Эксцентричный переход не рассчитан: " << r.message << '\n';
    if (r.print) WritePrintReport(*r.print, out, err);
    return;
  }
  const eccentric::Pattern& p = r.drawing;
  out << "Эксцентричный переход:\n";
  out << "Смещение осей: " << Number(r.offset) << " мм, шов по "
      << (p.seam == eccentric::Seam::Short ? "короткой" : "длинной") << " образующей\n";
  out << "Угол развертки: " << Number(p.patternAngleDeg) << "°\n";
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
  for (size_t i = 0; i < p.stations.size(); ++i) {
    const eccentric::Station& s = p.stations[i];
    out << "  " << i << "  " << Number(s.angleDeg) << "  " << Fine(s.trueLength) << "  "
        << Fine(s.outer.x) << ", " << Fine(s.outer.y) << "  " << Fine(s.inner.x) << ", "
        << Fine(s.inner.y);
    if (i + 1 < p.stations.size()) out << "  " << Fine(s.chordOuter) << "  " << Fine(s.chordInner);
    out << '\n';
  }
  if (!p.bendLines.empty()) {
    out << "Линии гиба (по образующим, через равные углы развертки):\n";
    for (size_t j = 0; j < p.bendLines.size(); ++j)
      out << "  " << j + 1 << "  угол от шва " << Number(p.bendLines[j].phiDeg) << "°, гиб "
          << Number(p.bendLines[j].foldDeg) << "°\n";
  }
  if (p.pieces.size() > 1) {
    out << "Частей: " << p.pieces.size() << " (равные углы развертки), зазор между заготовками "
        << Number(p.gap) << " мм; заготовки частей:";
    for (const eccentric::Piece& piece : p.pieces)
      out << (piece.index == 0 ? " " : "; ")
          << Number(Store(static_cast<Extended>(piece.blank.right) - piece.blank.left)) << " x "
          << Number(piece.blank.top);
    out << " мм\n";
  }
  if (r.fit) {
    const eccentric::SheetFit& f = *r.fit;
    out << "Лист " << Number(f.sheetWidth) << " x " << Number(f.sheetHeight)
        << " мм: заготовок на листе " << f.perSheet << " (" << f.columns << " x " << f.rows
        << (f.turned ? ", повернуты на 90°)" : ", без поворота)") << ", листов " << f.sheets
        << ", использование " << calc::FixedText(f.utilisation * 100.0, 9, 1) << " %\n";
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
  if (!r.built) problems.push_back(calc::ReplaceLineBreaks(r.message, ' '));
  for (const std::string& e : r.writeErrors) problems.push_back(calc::ReplaceLineBreaks(e, ' '));
  if (r.print)
    for (const std::string& e : PrintProblems(*r.print)) problems.push_back(e);
  return problems;
}

int EccentricExitStatus(const EccentricResult& r) {
  if (r.noFit) return kExitCheck;
  if (!r.built) return r.outOfRange ? kExitUsage : kExitError;
  if (!r.writeErrors.empty()) return kExitWriteFailed;
  return r.print ? PrintExitStatus(*r.print) : kExitOk;
}

}  // namespace cli
