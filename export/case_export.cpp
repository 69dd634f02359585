#include "export/case_export.h"

#include <algorithm>
#include <cmath>

#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "export/job_sheet.h"
#include "export/pattern_export.h"
#include "export/point_tables.h"
#include "script/script_text.h"

namespace exporter {

namespace {

using calc::display::Angle;
using calc::display::BlankMm;
using calc::display::Closure;
using calc::display::PointMm;

const char* SeamWords(pattern::Seam seam) {
  return seam == pattern::Seam::Short ? "короткой" : "длинной";
}

// What the shop adds to the drawing as cut: the weld gap or the lap, then
// the marks, which are cut into the edges as they end up.
void AddToDrawing(pattern::Drawing& drawing, const pattern::Allowances& a) {
  if (a.weldGap != 0 && a.lap != 0)
    throw pattern::PatternError("Зазор под сварку и нахлест - два разных шва: задайте один из них.");
  pattern::ApplyWeldGap(drawing, a.weldGap);
  pattern::ApplyLap(drawing, a.lap);
  pattern::ApplyMarks(drawing, a.marks);
}

// The concentric drawing of the request's pieces, and its whole development.
void PlanConcentric(const calc::Development& development, const PatternRequest& request,
                    PlannedPattern& plan) {
  const calc::Calculation& v = development.values;
  const pattern::Development values{v.Rk, v.Rkm, v.Fi};
  // The pieces as cut: the edge allowances lengthen every generator, so the
  // arcs' radii grow by the large edge's and shrink by the small edge's.
  const pattern::Allowances& a = request.allowances;
  pattern::Development cut = values;
  if (a.large != 0 || a.small != 0) {
    if (!(a.small < v.Rkm))
      throw pattern::PatternError("Припуск малой кромки " + calc::display::ShortMm(a.small) +
                                  " мм не меньше радиуса Rkm = " + calc::display::ShortMm(v.Rkm) +
                                  " мм: он доходит до вершины конуса.");
    cut.Rk = calc::Store(static_cast<calc::Extended>(v.Rk) + a.large);
    cut.Rkm = calc::Store(static_cast<calc::Extended>(v.Rkm) - a.small);
  }
  pattern::Options options = request.options;
  if (request.sheet) {
    plan.fit = pattern::FitSheet(cut, *request.sheet, options.gap, a.lap);
    if (!plan.fit->fits) {
      plan.status = PlannedPattern::Status::NoFit;
      plan.message = plan.fit->message;
      return;
    }
    options.pieces = plan.fit->pieces;
  }
  plan.drawing = pattern::DrawingOf(cut, pattern::BuildPattern(cut, options));
  AddToDrawing(plan.drawing, a);
  plan.whole = pattern::DrawingOf(values, pattern::BuildPattern(values, {}));
}

// The eccentric development of the request; its drawing, unless the offset
// is 0, where the concentric drawing is the same surface cut in true arcs.
void PlanEccentric(const calc::Development& development, const PatternRequest& request,
                   PlannedPattern& plan) {
  const calc::Calculation& v = development.values;
  const EccentricRequest& e = *request.eccentric;
  plan.flat = e.flat;
  plan.offset = e.flat ? eccentric::FlatOffset(v.Dn, v.Dv) : e.offset;
  eccentric::CheckOffset(v.Dn, plan.offset);
  eccentric::Options o;
  o.offset = plan.offset;
  o.seam = e.seam;
  o.stations = e.stations;
  o.bendLines = request.options.bendLines;
  o.pieces = request.options.pieces;
  o.gap = request.options.gap;
  if (request.sheet) {
    plan.fit = eccentric::FitSheet(v, o, request.sheet->width, request.sheet->height,
                                   request.allowances);
    if (!plan.fit->fits) {
      plan.status = PlannedPattern::Status::NoFit;
      plan.message = plan.fit->message;
      return;
    }
    o.pieces = plan.fit->pieces;
  }
  plan.eccentric = eccentric::Develop(v, o, request.allowances);
  // The edges are cut as arcs within kEdgeTolerance of the exact curve; a
  // case where the fit cannot keep that is refused, not drawn less exactly.
  if (!(plan.eccentric->checks.chainDeviation <= eccentric::kEdgeTolerance))
    throw eccentric::EccentricError(
        "Кромки этой развертки нельзя передать дугами с точностью " +
        calc::display::ShortMm(eccentric::kEdgeTolerance) + " мм (отклонение " +
        calc::display::PointMm(plan.eccentric->checks.chainDeviation) +
        " мм): размеры вне пределов, в которых развертка строится точно.");
  if (plan.offset == 0.0) {
    PatternRequest concentric = request;
    concentric.sheet.reset();
    concentric.options.pieces = o.pieces;
    PlanConcentric(development, concentric, plan);
    const calc::Extended pi = calc::kPi;
    // The closure is that of the exact edges: the whole development when the
    // drawing carries allowances or notches.
    const pattern::Allowances& a = request.allowances;
    const pattern::Drawing& exact =
        a.Any() ? plan.whole : plan.drawing;
    plan.drawing.closure = pattern::Drawing::Closure{
        calc::Store(pattern::EdgeLength(exact, pattern::Edge::Large) - pi * v.DnNeitr),
        calc::Store(pattern::EdgeLength(exact, pattern::Edge::Small) - pi * v.DvNeitr)};
    return;
  }
  plan.drawing = eccentric::DrawingOf(*plan.eccentric);
  AddToDrawing(plan.drawing, request.allowances);
  eccentric::Options whole = o;
  whole.pieces = 1;
  whole.bendLines = 0;
  plan.whole = eccentric::DrawingOf(eccentric::Develop(v, whole));
}

std::vector<std::string> InputLines(const calc::FieldTexts& in) {
  return {"Толщина материала S = " + in.s + " мм", "Меньший диаметр Dv = " + in.dv + " мм",
          "Больший диаметр Dn = " + in.dn + " мм", "Высота перехода H = " + in.h + " мм"};
}

std::vector<std::string> SplitAtCr(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\r', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

JobSheetContent JobSheetOf(const calc::Development& development, const calc::FieldTexts& texts,
                           const PlannedPattern& plan, bool listed) {
  JobSheetContent c;
  c.caseLines = CaseBlock(development, texts, plan, listed);
  if (plan.allowances.Any())
    c.notes.emplace_back(AllowancesText(plan.allowances) +
                             ". Таблицы и точки разметки - точная развертка без них.",
                         true);
  else
    c.notes.emplace_back(kNoAllowancesNote, true);
  c.whole = plan.whole;
  if (plan.eccentric) {
    c.title = "Карта раскроя эксцентричного перехода";
    c.heading = "Карта раскроя: эксцентричный переход";
    c.widthText = BlankMm(plan.whole.width) + " мм";
    c.heightText = BlankMm(plan.whole.height) + " мм";
    c.rightColumn = [&plan](PdfCanvas& pdf, double x, double y, double width) {
      return DrawEccentricChecks(pdf, *plan.eccentric, x, y, width);
    };
    c.furtherPages = [&plan](PdfCanvas& pdf) { DrawStationPages(pdf, *plan.eccentric); };
    return c;
  }
  const calc::Calculation& v = development.values;
  const calc::DimensionTexts& t = development.texts;
  c.title = "Карта раскроя перехода";
  c.heading = "Карта раскроя: переход с круглого сечения на круглое";
  c.notes.emplace_back(
      "Хорда шага - расстояние между соседними точками дуги, хорда концов - между "
      "крайними точками: для разметки циркулем или рулеткой.",
      false);
  c.widthText = "B1 = " + t.b1;
  c.heightText = "B2 = " + t.b2;
  c.arcs = ArcDimensions{v.Rk,  v.Rkm, v.Fi, t.layout != calc::Layout::Under180,
                         t.rk, t.rkm, t.angle.text};
  c.rightColumn = [&v](PdfCanvas& pdf, double x, double y, double width) {
    return DrawMarkingTable(pdf, v, x, y, width);
  };
  // The fold at every bend line of piece 1, for the press brake.
  if (plan.drawing.bendLinesPerPiece > 0)
    c.furtherPages = [&plan](PdfCanvas& pdf) {
      DrawBendPages(pdf, plan.drawing.pieces.front().bendLines, "в системе чертежа части 1");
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

PlannedPattern PlanPattern(const calc::Development& development, const PatternRequest& request) {
  PlannedPattern plan;
  plan.allowances = request.allowances;
  try {
    if (request.eccentric)
      PlanEccentric(development, request, plan);
    else
      PlanConcentric(development, request, plan);
    // Every drawing stays within the size the writers take, whatever the
    // gap between its pieces.
    if (plan.status == PlannedPattern::Status::Built) {
      const pattern::Rect& e = plan.drawing.extent;
      pattern::CheckDrawingSize(
          calc::Store(static_cast<calc::Extended>(e.right) - e.left),
          calc::Store(static_cast<calc::Extended>(e.top) - e.bottom));
    }
  } catch (const eccentric::OffsetOutOfRange& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.offsetOutOfRange = true;
    plan.message = error.what();
  } catch (const calc::CommandError& error) {
    plan.status = PlannedPattern::Status::Failed;
    plan.message = error.BoxText();
  } catch (const std::invalid_argument& error) {  // PatternError, EccentricError
    plan.status = PlannedPattern::Status::Failed;
    plan.message = error.what();
  }
  if (plan.status != PlannedPattern::Status::Built) {
    // Nothing of a pattern that failed is drawn.
    plan.eccentric.reset();
    plan.drawing = {};
    plan.whole = {};
  }
  return plan;
}

namespace {

// The weld gap and the allowances given, comma separated.
std::string AllowanceParts(const pattern::Allowances& a) {
  std::string parts;
  const auto add = [&parts](const std::string& part) {
    parts += (parts.empty() ? "" : ", ") + part;
  };
  if (a.weldGap != 0) add("зазор под сварку " + BlankMm(a.weldGap) + " мм");
  if (a.lap != 0) add("нахлест " + BlankMm(a.lap) + " мм");
  if (a.large != 0) add("большая кромка " + BlankMm(a.large) + " мм");
  if (a.small != 0) add("малая кромка " + BlankMm(a.small) + " мм");
  if (a.marks == pattern::Marks::Ticks) add("метки рисками");
  if (a.marks == pattern::Marks::Notches) add("метки надрезами");
  return parts;
}

}  // namespace

std::string AllowancesText(const pattern::Allowances& a) {
  return a.Any() ? "Припуски: " + AllowanceParts(a) : "";
}

std::string SheetSentence(const pattern::SheetFit& f) {
  return "Лист " + BlankMm(f.sheet.width) + " x " + BlankMm(f.sheet.height) +
         " мм: заготовок на листе " + std::to_string(f.grid.perSheet) + " (" +
         std::to_string(f.grid.columns) + " x " + std::to_string(f.grid.rows) +
         (f.grid.orientation == pattern::Orientation::Turned ? ", повернуты на 90°)"
                                                             : ", без поворота)") +
         ", листов " + std::to_string(f.sheets) + ", использование " +
         calc::display::Percent(f.utilisation) + " %";
}

std::vector<std::string> PatternSummary(const PlannedPattern& plan) {
  std::vector<std::string> lines;
  if (plan.status != PlannedPattern::Status::Built) return lines;
  const pattern::Drawing& d = plan.drawing;
  if (plan.eccentric)
    lines.push_back("Смещение осей: " + BlankMm(plan.offset) + " мм" +
                    (plan.flat ? " (плоский с одной стороны)" : "") + ", шов по " +
                    SeamWords(plan.eccentric->seam) + " образующей");
  const size_t n = d.pieces.size();
  lines.push_back("Частей: " + std::to_string(n) + ", угол части: " + Angle(d.pieceAngleDeg) +
                  "°");
  lines.push_back(std::string(d.equalPieces ? "Заготовка части: " : "Наибольшая заготовка части: ") +
                  BlankMm(d.LargestBlankWidth()) + " x " + BlankMm(d.LargestBlankHeight()) +
                  " мм");
  std::string bend = "Линий гиба на часть: " + std::to_string(d.bendLinesPerPiece);
  double least = 0, most = 0;
  bool any = false;
  for (const pattern::DrawnPiece& piece : d.pieces)
    for (const pattern::BendLine& b : piece.bendLines) {
      least = any ? std::min(least, b.foldDeg) : b.foldDeg;
      most = any ? std::max(most, b.foldDeg) : b.foldDeg;
      any = true;
    }
  if (any)
    bend += least == most ? ", гиб " + Angle(least) + "°"
                          : ", гиб от " + Angle(least) + "° до " + Angle(most) + "°";
  lines.push_back(bend);
  if (n > 1) lines.push_back("Зазор между заготовками: " + BlankMm(d.gap) + " мм");
  if (plan.allowances.Any()) lines.push_back(AllowancesText(plan.allowances));
  if (plan.fit) lines.push_back(SheetSentence(*plan.fit));
  if (d.closure)
    lines.push_back("Замыкание кромок (длина − π·D): большая " + Closure(d.closure->large) +
                    " мм, малая " + Closure(d.closure->small) + " мм");
  return lines;
}

std::string SuggestedFileName(const calc::FieldTexts& texts,
                              const std::optional<EccentricRequest>& eccentric, FileFormat format) {
  const std::string extension = FileExtension(format);
  std::string name = script::CaseFileName(texts, extension);
  name.resize(name.size() - extension.size());
  if (eccentric) {
    name += eccentric->flat ? std::string("_flat") : "_e" + eccentric->offsetText;
    if (eccentric->seam == pattern::Seam::Long) name += "_long";
  }
  // The two PDFs of a case side by side in one folder.
  if (format == FileFormat::Template) name += "_template";
  if (format == FileFormat::JobSheet) name += "_job";
  return name + extension;
}

std::string CaseLine(const calc::Development& development, const calc::FieldTexts& t,
                     const PlannedPattern& plan) {
  const pattern::Drawing& d = plan.drawing;
  std::string line = "S " + t.s + "  Dv " + t.dv + "  Dn " + t.dn + "  H " + t.h;
  if (plan.eccentric)
    line += "  смещение " + BlankMm(plan.offset) + " (шов по " + SeamWords(plan.eccentric->seam) +
            " образующей)";
  else
    line += "  Rk " + development.texts.rk + "  Rkm " + development.texts.rkm;
  line += "  угол развертки " + Angle(d.patternAngleDeg) + "°  заготовка " + BlankMm(d.width) +
          " x " + BlankMm(d.height);
  if (d.closure)
    line += "  замыкание " + Closure(d.closure->large) + " / " + Closure(d.closure->small) + " мм";
  if (plan.allowances.Any())
    line += "  припуски: " + AllowanceParts(plan.allowances);
  return line;
}

std::vector<std::pair<std::string, bool>> CaseBlock(const calc::Development& development,
                                                    const calc::FieldTexts& texts,
                                                    const PlannedPattern& plan, bool listed) {
  std::vector<std::pair<std::string, bool>> lines;
  lines.emplace_back("Исходные данные", true);
  for (const std::string& text : InputLines(texts)) lines.emplace_back(text, false);
  const pattern::Drawing& d = plan.drawing;
  if (plan.eccentric) {
    lines.emplace_back("Эксцентричный переход", true);
    lines.emplace_back(
        plan.flat ? "Смещение осей: плоский с одной стороны (e = " + BlankMm(plan.offset) + " мм)"
                  : "Смещение осей e = " + BlankMm(plan.offset) + " мм",
        false);
    lines.emplace_back(std::string("Шов по ") + SeamWords(plan.eccentric->seam) + " образующей",
                       false);
    lines.emplace_back("Угол развертки: " + Angle(d.patternAngleDeg) + "°", false);
    lines.emplace_back("Заготовка: " + BlankMm(d.width) + " x " + BlankMm(d.height) + " мм", false);
    if (d.closure) {
      lines.emplace_back("Замыкание кромок (длина кромки - пи*D нейтрального слоя):", false);
      lines.emplace_back("большая " + Closure(d.closure->large) + " мм, малая " +
                             Closure(d.closure->small) + " мм",
                         false);
    }
  } else {
    const calc::DimensionTexts& t = development.texts;
    const char* angleName = t.layout == calc::Layout::Under180
                                ? "Половина угла развертки: "
                                : "Половина угла выреза развертки: ";
    lines.emplace_back("Развертка", true);
    for (const std::string& text :
         {"Радиус большой дуги Rk = " + t.rk + " мм", "Радиус малой дуги Rkm = " + t.rkm + " мм",
          angleName + t.angle.text + " (" + t.angle.hint + ")",
          "Ширина заготовки B1 = " + t.b1 + " мм", "Высота заготовки B2 = " + t.b2 + " мм"})
      lines.emplace_back(text, false);
    for (const std::string& text : SplitAtCr(t.reference)) lines.emplace_back(text, false);
  }
  if (listed || (plan.eccentric && (d.pieces.size() > 1 || plan.fit))) {
    std::string blanks = "Частей: " + std::to_string(d.pieces.size()) + ", угол части " +
                         Angle(d.pieceAngleDeg) + "°, заготовка части";
    if (d.equalPieces) {
      blanks += " " + BlankMm(d.LargestBlankWidth()) + " x " + BlankMm(d.LargestBlankHeight());
    } else {
      for (const pattern::DrawnPiece& piece : d.pieces)
        blanks += (piece.index == 0 ? " " : "; ") +
                  BlankMm(calc::Store(static_cast<calc::Extended>(piece.blank.right) -
                                      piece.blank.left)) +
                  " x " + BlankMm(piece.blank.top);
    }
    lines.emplace_back(blanks + " мм", false);
    lines.emplace_back("Линий гиба на часть: " + std::to_string(d.bendLinesPerPiece), false);
    if (plan.fit && plan.fit->fits) lines.emplace_back(SheetSentence(*plan.fit), false);
    if (plan.allowances.Any()) lines.emplace_back(AllowancesText(plan.allowances), false);
  }
  return lines;
}

ComposedFile ComposeCaseFile(const FileRequest& request, const calc::Development& development,
                             const calc::FieldTexts& texts, const PatternRequest& patternRequest,
                             const PlannedPattern& plan) {
  ComposedFile composed;
  switch (request.format) {
    case FileFormat::Dxf:
      // R12 has no units in its header: the case text states them.
      composed.bytes = DxfText(plan.drawing,
                               CaseLine(development, texts, plan) +
                                   (request.dxf.version == DxfVersion::R12 ? "  единицы: мм" : ""),
                               request.dxf);
      break;
    case FileFormat::Svg:
      composed.bytes = SvgText(plan.drawing, CaseLine(development, texts, plan));
      break;
    case FileFormat::Template:
    case FileFormat::JobSheet:
      try {
        if (request.format == FileFormat::Template) {
          TemplateDocument doc =
              MakeTemplate(plan.drawing, CaseBlock(development, texts, plan, patternRequest.listed),
                           request.paper);
          composed.bytes = std::move(doc.pdf);
          composed.pages = doc.plan;
        } else {
          composed.bytes = MakeJobSheet(JobSheetOf(development, texts, plan, patternRequest.listed));
        }
      } catch (const PdfError&) {
        // cairo refuses coordinates it cannot represent: a drawing of this
        // size cannot be made at all, which is no failure to write.
        throw calc::CommandError("Файл \"" + request.file.string() +
                                 "\" не сделан: чертеж этой развертки построить нельзя, ее "
                                 "размеры вне пределов, которые можно нарисовать в PDF");
      }
      break;
  }
  return composed;
}

std::optional<TilePlan> WriteCaseFile(const FileRequest& request,
                                      const calc::Development& development,
                                      const calc::FieldTexts& texts,
                                      const PatternRequest& patternRequest,
                                      const PlannedPattern& plan) {
  ComposedFile composed = ComposeCaseFile(request, development, texts, patternRequest, plan);
  script::WriteFileAtomically(request.file, composed.bytes);
  return composed.pages;
}

}  // namespace exporter
