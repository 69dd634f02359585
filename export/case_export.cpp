#include "export/case_export.h"

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "export/job_sheet.h"

namespace exporter {

namespace {

// Millimetres and degrees as the window writes its dimensions.
std::string Number(double value) { return calc::FixedText(value, 9, 2); }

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
  const pattern::Pattern& p = plan.drawing;
  lines.push_back("Частей: " + std::to_string(p.pieces) +
                  ", угол части: " + Number(p.pieceAngleDeg) + "°");
  lines.push_back("Заготовка части: " + Number(p.pieceWidth) + " x " + Number(p.pieceHeight) +
                  " мм");
  lines.push_back("Линий гиба на часть: " + std::to_string(p.bendLines));
  if (p.pieces > 1) lines.push_back("Зазор между заготовками: " + Number(p.gap) + " мм");
  if (plan.fit) {
    const pattern::SheetFit& f = *plan.fit;
    lines.push_back("Лист " + Number(f.sheet.width) + " x " + Number(f.sheet.height) +
                    " мм: заготовок на листе " + std::to_string(f.grid.perSheet) + " (" +
                    std::to_string(f.grid.columns) + " x " + std::to_string(f.grid.rows) +
                    (f.grid.orientation == pattern::Orientation::Turned ? ", повернуты на 90°)"
                                                                        : ", без поворота)") +
                    ", листов " + std::to_string(f.sheets) + ", использование " +
                    calc::FixedText(static_cast<calc::Extended>(f.utilisation) * 100.0L, 9, 1) +
                    " %");
  }
  return lines;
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

script::WriteError CannotWrite(const std::filesystem::path& file, const std::string& reason) {
  return script::WriteError("Не удалось записать файл \"" + file.filename().string() + "\":\r" +
                            reason);
}

std::optional<TilePlan> WriteCaseFile(const FileRequest& request,
                                      const calc::Development& development,
                                      const calc::FieldTexts& texts,
                                      const PatternRequest& patternRequest,
                                      const PlannedPattern& plan) {
  const std::filesystem::path& file = request.file;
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
        throw CannotWrite(file, e.what());
      }
      break;
  }
  return std::nullopt;
}

}  // namespace exporter
