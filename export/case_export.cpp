#include "export/case_export.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/text.h"
#include "export/job_sheet.h"
#include "export/pattern_export.h"
#include "export/point_tables.h"
#include "pattern/layout.h"
#include "plan/course_words.h"
#include "script/script_text.h"

namespace exporter {

namespace {

using calc::text::Arg;
using calc::text::Tr;

}  // namespace

JobSheetContent JobSheetOf(const calc::Development& development, const calc::FieldTexts& texts,
                           const plan::PlannedPattern& plan, bool listed) {
  JobSheetContent c;
  const calc::display::Format format(plan.units);
  c.format = format;
  c.caseLines = plan::CaseBlock(development, texts, plan, listed);
  // The allowances are named once: by the case lines when they list them,
  // else by the note.
  const pattern::Allowances& a = plan.allowances;
  const std::string allowances = plan::AllowancesText(a, format);
  const bool named =
      std::any_of(c.caseLines.begin(), c.caseLines.end(),
                  [&allowances](const auto& line) { return line.first == allowances; });
  if (!a.Any())
    c.notes.emplace_back(Tr("exporter", kNoAllowancesNote), true);
  else if (named)
    c.notes.emplace_back(
        Tr("exporter", "Таблицы и точки разметки - точная развертка без припусков."), true);
  else
    c.notes.emplace_back(
        Arg(Tr("exporter", "%1. Таблицы и точки разметки - точная развертка без них."),
            {allowances}),
        true);
  c.cut = plan.drawing;
  // Marks leave the blank as it is; the other additions change it.
  c.exactWhole = plan.drawing.pieces.size() == 1 && a.weldGap == 0 && a.lap == 0 && a.large == 0 &&
                 a.small == 0;
  // Everything else the shape of the plan says: its tables, in the plan's
  // units; the sheet keeps what it shows alive in its drawers.
  auto words = std::make_shared<const plan::JobSheetWords>(plan.shape->JobSheet(
      development, texts.units, plan, format));
  c.title = words->title;
  c.heading = words->heading;
  c.notes.insert(c.notes.end(), words->notes.begin(), words->notes.end());
  c.widthText = words->widthText;
  c.heightText = words->heightText;
  if (words->arcs) {
    const calc::Calculation& v = development.values;
    c.arcs = ArcDimensions{v.Rk, v.Rkm, v.Fi, development.texts.layout != calc::Layout::Under180,
                           words->rkText, words->rkmText, words->angleText};
    c.rightColumn = [v](PdfCanvas& pdf, const calc::display::Format& f, double x, double y,
                        double width) { return DrawMarkingTable(pdf, v, f, x, y, width);
    };
  } else {
    c.rightColumn = [words](PdfCanvas& pdf, const calc::display::Format&, double x, double y,
                            double width) {
      return DrawColumnLines(pdf, words->checks, x, y, width);
    };
  }
  // Each course's own station table follows the whole reducer's.
  auto courseTables = std::make_shared<const std::vector<plan::JobSheetWords::Stations>>(
      plan::CourseStationPages(plan, format));
  if (words->stations || !courseTables->empty() || !words->bendLines.empty())
    c.furtherPages = [words, courseTables](PdfCanvas& pdf, const calc::display::Format& f) {
      if (words->stations) DrawStationPages(pdf, *words->stations);
      for (const plan::JobSheetWords::Stations& course : *courseTables)
        DrawStationPages(pdf, course);
      DrawBendPages(pdf, words->bendLines, words->bendFrame, f);
    };
  return c;
}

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

std::string SuggestedFileName(const calc::FieldTexts& typed, const plan::PatternRequest& shape,
                              FileFormat format, std::optional<calc::Units> fileUnits) {
  const calc::Units units = fileUnits.value_or(typed.units);
  const calc::FieldTexts texts = plan::TextsIn(typed, units);
  const std::string extension = FileExtension(format);
  std::string name = script::CaseFileName(texts, extension);
  name.resize(name.size() - extension.size());
  // A case in inches never replaces the file of the same four numbers in
  // mm; "_in" stands where the script's name has it.
  if (units == calc::Units::In) name += "_in";
  name += plan::ShapeFor(shape).NameTail(shape, typed.units, units);
  // The two PDFs of a case side by side in one folder.
  if (format == FileFormat::Template) name += "_template";
  if (format == FileFormat::JobSheet) name += "_job";
  return name + extension;
}

pattern::Drawing CuttingPlanOf(const plan::PlannedPattern& plan) {
  const pattern::SheetFit& fit = *plan.fit;
  if (fit.nested)
    return pattern::NestedPlan({{&plan.drawing, fit.quantity}}, fit.sheet, fit.sheets,
                               pattern::kSheetSpacing, fit.placements);
  return pattern::CuttingPlan(plan.drawing, fit.sheet, fit.sheets, pattern::kSheetSpacing,
                              fit.placements);
}

ComposedFile ComposeCaseFile(const FileRequest& request, const calc::Development& development,
                             const calc::FieldTexts& texts, const plan::PatternRequest& patternRequest,
                             const plan::PlannedPattern& plan) {
  ComposedFile composed;
  // The units of the whole file are the plan's, from its request: its texts
  // and its coordinates agree whatever the windows show.
  const calc::Units units = plan.units;
  // Fitted to a sheet, the files for cutting are the cutting plan: the
  // sheets side by side and every part where the packing placed it.
  const std::optional<pattern::Drawing> cuttingPlan =
      plan.fit && plan.fit->fits ? std::optional(CuttingPlanOf(plan)) : std::nullopt;
  const pattern::Drawing& cut = cuttingPlan ? *cuttingPlan : plan.drawing;
  switch (request.format) {
    case FileFormat::Dxf:
      // R12 has no units in its header: the case text states them.
      composed.bytes = DxfText(
          cut,
          plan::CaseLine(development, texts, plan) +
              (request.dxf.version == DxfVersion::R12
                   ? "  " + Arg(Tr("exporter", "единицы: %1"), {calc::display::Format(units).Unit()})
                   : ""),
          request.dxf, units);
      break;
    case FileFormat::Svg:
      composed.bytes = SvgText(cut, plan::CaseLine(development, texts, plan), units);
      break;
    case FileFormat::Template:
    case FileFormat::JobSheet:
      try {
        if (request.format == FileFormat::Template) {
          TemplateDocument doc =
              MakeTemplate(plan.drawing, plan::CaseBlock(development, texts, plan, patternRequest.listed),
                           calc::display::Format(units), request.paper);
          composed.bytes = std::move(doc.pdf);
          composed.pages = doc.plan;
        } else {
          composed.bytes = MakeJobSheet(JobSheetOf(development, texts, plan, patternRequest.listed));
        }
      } catch (const PdfError&) {
        // cairo refuses coordinates it cannot represent: a drawing of this
        // size cannot be made at all, which is no failure to write.
        throw calc::CommandError(
            Arg(Tr("exporter", "Файл \"%1\" не сделан: чертеж этой развертки построить нельзя, ее "
                               "размеры вне пределов, которые можно нарисовать в PDF"),
                {request.file.string()}));
      }
      break;
  }
  return composed;
}

std::optional<TilePlan> WriteCaseFile(const FileRequest& request,
                                      const calc::Development& development,
                                      const calc::FieldTexts& texts,
                                      const plan::PatternRequest& patternRequest,
                                      const plan::PlannedPattern& plan) {
  ComposedFile composed = ComposeCaseFile(request, development, texts, patternRequest, plan);
  script::WriteFileAtomically(request.file, composed.bytes);
  return composed.pages;
}

}  // namespace exporter
