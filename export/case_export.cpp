#include "export/case_export.h"

#include <algorithm>
#include <cmath>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "export/eccentric_export.h"
#include "export/eccentric_print.h"
#include "export/job_sheet.h"
#include "script/script_text.h"

namespace exporter {

namespace {

// Millimetres and degrees as the window writes its dimensions.
std::string Number(double value) { return calc::FixedText(value, 9, 2); }
// Closure errors, signed, to a tenth of a micrometre.
std::string Signed(double value) { return calc::SignedFixedText(value, 12, 4); }

// The blanks fitted to a sheet, as both summaries write them.
std::string SheetLine(double width, double height, long long perSheet, long long columns,
                      long long rows, bool turned, long long sheets, double utilisation) {
  return "Лист " + Number(width) + " x " + Number(height) + " мм: заготовок на листе " +
         std::to_string(perSheet) + " (" + std::to_string(columns) + " x " + std::to_string(rows) +
         (turned ? ", повернуты на 90°)" : ", без поворота)") + ", листов " +
         std::to_string(sheets) + ", использование " +
         calc::FixedText(static_cast<calc::Extended>(utilisation) * 100.0L, 9, 1) + " %";
}

// The eccentric pattern of the request, as kvo-razv builds it for --offset or
// --flat with the same pattern options.
PlannedPattern PlanEccentric(const calc::Development& development, const PatternRequest& request) {
  PlannedPattern plan;
  const calc::Calculation& v = development.values;
  const EccentricRequest& e = *request.eccentric;
  plan.flat = e.flat;
  plan.offset = e.flat ? eccentric::FlatOffset(v.Dn, v.Dv) : e.offset;
  try {
    eccentric::CheckOffset(v.Dn, plan.offset);
    eccentric::Options o;
    o.offset = plan.offset;
    o.seam = e.seam;
    o.stations = e.stations;
    o.bendLines = request.options.bendLines;
    o.pieces = request.options.pieces;
    o.gap = request.options.gap;
    if (request.sheet) {
      plan.eccentricFit = eccentric::FitSheet(v, o, request.sheet->width, request.sheet->height);
      if (!plan.eccentricFit->fits) {
        plan.status = PlannedPattern::Status::NoFit;
        plan.message = plan.eccentricFit->message;
        return plan;
      }
      o.pieces = plan.eccentricFit->pieces;
    }
    plan.eccentricDrawing = eccentric::Develop(v, o);
  } catch (const eccentric::OffsetOutOfRange& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.offsetOutOfRange = true;
    plan.message = error.what();
  } catch (const calc::CommandError& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.message = error.BoxText();
  } catch (const eccentric::EccentricError& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.message = error.what();
  }
  return plan;
}

std::vector<std::string> EccentricSummary(const PlannedPattern& plan) {
  const eccentric::Pattern& p = *plan.eccentricDrawing;
  std::vector<std::string> lines;
  lines.push_back("Смещение осей: " + Number(plan.offset) + " мм" +
                  (plan.flat ? " (плоский с одной стороны)" : "") + ", шов по " +
                  (p.seam == eccentric::Seam::Short ? "короткой" : "длинной") + " образующей");
  lines.push_back("Частей: " + std::to_string(p.pieces.size()) +
                  ", угол развертки: " + Number(p.patternAngleDeg) + "°");
  // The pieces of an eccentric pattern differ: the largest blank is the one
  // the sheet must hold.
  double width = 0, height = 0;
  for (const eccentric::Piece& piece : p.pieces) {
    width = std::max(
        width, calc::Store(static_cast<calc::Extended>(piece.blank.right) - piece.blank.left));
    height = std::max(height, piece.blank.top);
  }
  lines.push_back((p.pieces.size() > 1 ? "Наибольшая заготовка части: " : "Заготовка: ") +
                  Number(width) + " x " + Number(height) + " мм");
  std::string bend = "Линий гиба на часть: " +
                     std::to_string(p.pieces.empty() ? 0 : p.pieces.front().bendLines.size());
  if (!p.bendLines.empty()) {
    const auto [least, most] =
        std::minmax_element(p.bendLines.begin(), p.bendLines.end(),
                            [](const eccentric::BendLine& a, const eccentric::BendLine& b) {
                              return a.foldDeg < b.foldDeg;
                            });
    bend += ", гиб от " + Number(least->foldDeg) + "° до " + Number(most->foldDeg) + "°";
  }
  lines.push_back(bend);
  if (p.pieces.size() > 1) lines.push_back("Зазор между заготовками: " + Number(p.gap) + " мм");
  if (plan.eccentricFit) {
    const eccentric::SheetFit& f = *plan.eccentricFit;
    lines.push_back(SheetLine(f.sheetWidth, f.sheetHeight, f.perSheet, f.columns, f.rows, f.turned,
                              f.sheets, f.utilisation));
  }
  lines.push_back("Замыкание кромок (длина − π·D): большая " + Signed(p.checks.closureOuter) +
                  " мм, малая " + Signed(p.checks.closureInner) + " мм");
  return lines;
}

}  // namespace

const char* FileExtension(FileFormat format) {
  switch (format) {
    case FileFormat::Svg:
      return ".svg";
    case FileFormat::Template:
    case FileFormat::JobSheet:
      return ".pdf";
    case FileFormat::Dxf:
      break;
  }
  return ".dxf";
}

std::string PathForFormat(std::string_view path, FileFormat format) {
  std::string result(path);
  if (result.empty() || result.back() == '/') return result;
  const size_t nameStart = result.rfind('/') + 1;  // 0 when there is no folder
  for (const char* known : {".dxf", ".svg", ".pdf"}) {
    const std::string_view extension(known);
    if (result.size() - nameStart <= extension.size()) continue;  // a name, not just ".dxf"
    bool same = true;
    for (size_t i = 0; i < extension.size(); ++i) {
      char c = result[result.size() - extension.size() + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = same && c == extension[i];
    }
    if (same) {
      result.resize(result.size() - extension.size());
      break;
    }
  }
  result += FileExtension(format);
  return result;
}

PlannedPattern PlanPattern(const calc::Development& development, const PatternRequest& request) {
  if (request.eccentric) return PlanEccentric(development, request);
  PlannedPattern plan;
  const calc::Calculation& v = development.values;
  const pattern::Development values{v.Rk, v.Rkm, v.Fi};
  try {
    pattern::Options options = request.options;
    if (request.sheet) {
      plan.fit = pattern::FitSheet(values, *request.sheet, options.gap);
      if (!plan.fit->fits) {
        plan.status = PlannedPattern::Status::NoFit;
        plan.message = plan.fit->message;
        return plan;
      }
      options.pieces = plan.fit->pieces;
    }
    plan.drawing = pattern::BuildPattern(values, options);
  } catch (const calc::CommandError& e) {
    plan.status = PlannedPattern::Status::Failed;
    plan.message = e.BoxText();
  } catch (const pattern::PatternError& e) {
    plan.status = PlannedPattern::Status::Failed;
    plan.message = e.what();
  }
  return plan;
}

std::vector<std::string> PatternSummary(const PlannedPattern& plan) {
  std::vector<std::string> lines;
  if (plan.status != PlannedPattern::Status::Built) return lines;
  if (plan.eccentricDrawing) return EccentricSummary(plan);
  const pattern::Pattern& p = plan.drawing;
  lines.push_back("Частей: " + std::to_string(p.pieces) +
                  ", угол части: " + Number(p.pieceAngleDeg) + "°");
  lines.push_back("Заготовка части: " + Number(p.pieceWidth) + " x " + Number(p.pieceHeight) +
                  " мм");
  lines.push_back("Линий гиба на часть: " + std::to_string(p.bendLines));
  if (p.pieces > 1) lines.push_back("Зазор между заготовками: " + Number(p.gap) + " мм");
  if (plan.fit) {
    const pattern::SheetFit& f = *plan.fit;
    lines.push_back(SheetLine(f.sheet.width, f.sheet.height, f.grid.perSheet, f.grid.columns,
                              f.grid.rows, f.grid.orientation == pattern::Orientation::Turned,
                              f.sheets, f.utilisation));
  }
  return lines;
}

std::string SuggestedFileName(const calc::FieldTexts& texts,
                              const std::optional<EccentricRequest>& eccentric, FileFormat format) {
  const std::string extension = FileExtension(format);
  std::string name = script::CaseFileName(texts, extension);
  if (eccentric) {
    name.resize(name.size() - extension.size());
    name += eccentric->flat ? std::string("_flat") : "_e" + eccentric->offsetText;
    name += extension;
  }
  return name;
}

CaseTexts CaseTextsOf(const calc::Development& d, const calc::FieldTexts& texts) {
  return {texts.s,     texts.dv,           texts.dn,   texts.h,   d.texts.rk,
          d.texts.rkm, d.texts.angle.text, d.texts.b1, d.texts.b2};
}

PrintCase MakePrintCase(const calc::Development& development, const calc::FieldTexts& texts,
                        const PatternRequest& request, const PlannedPattern* plan) {
  PrintCase printCase;
  printCase.texts = texts;
  printCase.development = development;
  printCase.options = request.options;
  if (plan && plan->status == PlannedPattern::Status::Built) {
    printCase.options.pieces = plan->drawing.pieces;  // fitted to the sheet, or as asked
    printCase.listPattern = request.listed;
    if (plan->fit && plan->fit->fits) printCase.fit = plan->fit;
  }
  return printCase;
}

std::optional<TilePlan> WriteCaseFile(const FileRequest& request,
                                      const calc::Development& development,
                                      const calc::FieldTexts& texts,
                                      const PatternRequest& patternRequest,
                                      const PlannedPattern& plan) {
  const std::filesystem::path& file = request.file;
  if (plan.eccentricDrawing) {
    const eccentric::Pattern& p = *plan.eccentricDrawing;
    switch (request.format) {
      case FileFormat::Dxf:
        WriteEccentricDxf(file, p, EccentricCaseLine(texts, p));
        break;
      case FileFormat::Svg:
        WriteEccentricSvg(file, p, EccentricCaseLine(texts, p));
        break;
      case FileFormat::Template:
      case FileFormat::JobSheet:
        try {
          EccentricPrintCase printCase{texts, development, p, plan.flat, std::nullopt};
          if (plan.eccentricFit && plan.eccentricFit->fits) printCase.fit = plan.eccentricFit;
          if (request.format == FileFormat::Template)
            return WriteEccentricTemplate(file, printCase, request.paper);
          WriteEccentricJobSheet(file, printCase);
        } catch (const PdfError& e) {
          throw script::CannotWrite(file, e.what());
        }
        break;
    }
    return std::nullopt;
  }
  switch (request.format) {
    case FileFormat::Dxf:
      WriteDxf(file, plan.drawing, CaseTextsOf(development, texts));
      break;
    case FileFormat::Svg:
      WriteSvg(file, plan.drawing, CaseTextsOf(development, texts));
      break;
    case FileFormat::Template:
    case FileFormat::JobSheet:
      try {
        const PrintCase printCase = MakePrintCase(development, texts, patternRequest, &plan);
        if (request.format == FileFormat::Template)
          return WriteTemplate(file, printCase, request.paper);
        WriteJobSheet(file, printCase);
      } catch (const PdfError& e) {
        throw script::CannotWrite(file, e.what());
      }
      break;
  }
  return std::nullopt;
}

}  // namespace exporter
