#include "export/case_export.h"

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"

namespace exporter {

namespace {

// Millimetres and degrees as the window writes its dimensions.
std::string Number(double value) { return calc::FixedText(value, 9, 2); }

}  // namespace

const char* FileExtension(FileFormat format) {
  switch (format) {
    case FileFormat::Svg:
      return ".svg";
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

void WriteCaseFile(FileFormat format, const std::filesystem::path& file,
                   const calc::Development& development, const calc::FieldTexts& texts,
                   const PlannedPattern& plan) {
  const CaseTexts caseTexts = CaseTextsOf(development, texts);
  switch (format) {
    case FileFormat::Dxf:
      WriteDxf(file, plan.drawing, caseTexts);
      return;
    case FileFormat::Svg:
      WriteSvg(file, plan.drawing, caseTexts);
      return;
  }
}

}  // namespace exporter
