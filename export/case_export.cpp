#include "export/case_export.h"

#include <algorithm>
#include <cmath>

#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/text.h"
#include "export/job_sheet.h"
#include "export/pattern_export.h"
#include "export/point_tables.h"
#include "pattern/layout.h"
#include "script/script_text.h"

namespace exporter {

namespace {

using calc::display::Angle;
using calc::display::BlankLength;
using calc::display::Closure;
using calc::display::BlankWithUnit;
using calc::display::PointLength;
using calc::display::ShopLength;
using calc::display::WithSixteenths;
using calc::text::Arg;
using calc::text::Tr;

}  // namespace

JobSheetContent JobSheetOf(const calc::Development& development, const calc::FieldTexts& texts,
                           const plan::PlannedPattern& plan, bool listed) {
  JobSheetContent c;
  c.format = calc::display::Format(calc::display::CurrentUnits());
  c.caseLines = plan::CaseBlock(development, texts, plan, listed);
  if (plan.allowances.Any())
    c.notes.emplace_back(Arg(Tr("exporter", "%1. Таблицы и точки разметки - точная развертка без них."),
                             {plan::AllowancesText(plan.allowances)}),
                         true);
  else
    c.notes.emplace_back(Tr("exporter", kNoAllowancesNote), true);
  c.whole = plan.whole;
  if (plan.eccentric) {
    c.title = Tr("exporter", "Карта раскроя эксцентричного перехода");
    c.heading = Tr("exporter", "Карта раскроя: эксцентричный переход");
    c.widthText = ShopLength(plan.whole.width) + " " + calc::display::Unit();
    c.heightText = ShopLength(plan.whole.height) + " " + calc::display::Unit();
    c.rightColumn = [&plan](PdfCanvas& pdf, const calc::display::Format& f, double x, double y, double width) {
      return DrawEccentricChecks(pdf, *plan.eccentric, f, x, y, width);
    };
    c.furtherPages = [&plan](PdfCanvas& pdf, const calc::display::Format& f) { DrawStationPages(pdf, *plan.eccentric, f); };
    return c;
  }
  const calc::Calculation& v = development.values;
  const calc::DimensionTexts& t = development.texts;
  c.title = Tr("exporter", "Карта раскроя перехода");
  c.heading = Tr("exporter", "Карта раскроя: переход с круглого сечения на круглое");
  c.notes.emplace_back(Tr("exporter",
                          "Хорда шага - расстояние между соседними точками дуги, хорда концов - между "
                          "крайними точками: для разметки циркулем или рулеткой."),
                       false);
  c.widthText = "B1 = " + WithSixteenths(t.b1, plan.whole.width);
  c.heightText = "B2 = " + WithSixteenths(t.b2, plan.whole.height);
  c.arcs = ArcDimensions{v.Rk,  v.Rkm, v.Fi, t.layout != calc::Layout::Under180,
                         WithSixteenths(t.rk, v.Rk), WithSixteenths(t.rkm, v.Rkm), t.angle.text};
  c.rightColumn = [&v](PdfCanvas& pdf, const calc::display::Format& f, double x, double y, double width) {
    return DrawMarkingTable(pdf, v, f, x, y, width);
  };
  // The fold at every bend line of piece 1, for the press brake.
  if (plan.drawing.bendLinesPerPiece > 0)
    c.furtherPages = [&plan](PdfCanvas& pdf, const calc::display::Format& f) {
      DrawBendPages(pdf, plan.drawing.pieces.front().bendLines,
                    Tr("exporter", "в системе чертежа части 1"), f);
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

std::string SuggestedFileName(const calc::FieldTexts& texts,
                              const std::optional<plan::EccentricRequest>& eccentric, FileFormat format) {
  const std::string extension = FileExtension(format);
  std::string name = script::CaseFileName(texts, extension);
  name.resize(name.size() - extension.size());
  // A case typed in inches never replaces the file of the same four numbers
  // in mm; "_in" stands where the script's name has it.
  if (texts.units == calc::Units::In) name += "_in";
  if (eccentric) {
    name += eccentric->flat ? std::string("_flat") : "_e" + eccentric->offsetText;
    if (eccentric->seam == pattern::Seam::Long) name += "_long";
  }
  // The two PDFs of a case side by side in one folder.
  if (format == FileFormat::Template) name += "_template";
  if (format == FileFormat::JobSheet) name += "_job";
  return name + extension;
}

ComposedFile ComposeCaseFile(const FileRequest& request, const calc::Development& development,
                             const calc::FieldTexts& texts, const plan::PatternRequest& patternRequest,
                             const plan::PlannedPattern& plan) {
  ComposedFile composed;
  // The units of the whole file, held for this thread while it is made: its
  // texts and its coordinates agree whatever another thread sets meanwhile.
  const calc::Units units = calc::display::CurrentUnits();
  const calc::display::UnitsScope scope(units);
  // Fitted to a sheet, the files for cutting are the cutting plan: the
  // sheets side by side and every part where the packing placed it.
  const std::optional<pattern::Drawing> cuttingPlan =
      plan.fit && plan.fit->fits
          ? std::optional(pattern::CuttingPlan(plan.drawing, plan.fit->sheet, plan.fit->sheets,
                                               pattern::kSheetSpacing, plan.fit->placements))
          : std::nullopt;
  const pattern::Drawing& cut = cuttingPlan ? *cuttingPlan : plan.drawing;
  switch (request.format) {
    case FileFormat::Dxf:
      // R12 has no units in its header: the case text states them.
      composed.bytes = DxfText(
          cut,
          plan::CaseLine(development, texts, plan) +
              (request.dxf.version == DxfVersion::R12
                   ? "  " + Arg(Tr("exporter", "единицы: %1"), {calc::display::Unit()})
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
