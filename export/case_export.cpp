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
using calc::display::BlankLength;
using calc::display::Closure;
using calc::display::PointLength;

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

// What a course is, for the tables and the JSON: its place, height and the
// neutral diameters of its ends (the same for both kinds), and
// what its drawing gives: the angle, its blank as one piece, its pieces.
PlannedCourse CourseEntry(const calc::Calculation& v, int course, int courses,
                          double patternAngleDeg, double blankWidth, double blankHeight,
                          int pieces) {
  const calc::Calculation c = eccentric::CourseCalculation(v, course, courses);
  PlannedCourse entry;
  entry.index = course + 1;
  entry.height = c.H;
  entry.neutralLarge = c.DnNeitr;
  entry.neutralSmall = c.DvNeitr;
  entry.patternAngleDeg = patternAngleDeg;
  entry.blankWidth = blankWidth;
  entry.blankHeight = blankHeight;
  entry.pieces = pieces;
  return entry;
}

// The concentric drawing of the request's courses and pieces, and its whole
// development.
void PlanConcentric(const calc::Development& development, const PatternRequest& request,
                    PlannedPattern& plan) {
  const calc::Calculation& v = development.values;
  const pattern::Development values{v.Rk, v.Rkm, v.Fi};
  const pattern::Allowances& a = request.allowances;
  pattern::Options options = request.options;
  int courses = request.courses.value_or(1);
  if (request.sheet) {
    plan.fit = pattern::FitSheet(values, *request.sheet, a, options.gap, request.sheetMargin,
                                 request.courses);
    if (!plan.fit->fits) {
      plan.status = PlannedPattern::Status::NoFit;
      plan.message = plan.fit->message;
      return;
    }
    options.pieces = plan.fit->pieces;
    courses = plan.fit->courses;
  }
  // The pieces as cut, course by course: the edge allowances lengthen
  // every generator, so the arcs' radii grow by the large edge's and
  // shrink by the small edge's.
  std::vector<pattern::Drawing> drawings;
  for (int i = 0; i < courses; ++i) {
    const pattern::Development exact = pattern::CourseOf(values, i, courses);
    const pattern::Development cut = pattern::AsCut(exact, a);
    pattern::Drawing d = pattern::DrawingOf(cut, pattern::BuildPattern(cut, options));
    AddToDrawing(d, a);
    PlannedCourse entry =
        CourseEntry(v, i, courses, d.patternAngleDeg, d.width, d.height, options.pieces);
    entry.Rk = exact.Rk;
    entry.Rkm = exact.Rkm;
    plan.courses.push_back(entry);
    drawings.push_back(std::move(d));
  }
  plan.drawing = pattern::JoinCourses(std::move(drawings), options.gap);
  if (courses > 1) {
    // The case's blank is the whole reducer's, as cut.
    const pattern::BlankSize whole = pattern::PieceBlank(pattern::AsCut(values, a), 1);
    plan.drawing.width = whole.width;
    plan.drawing.height = whole.height;
  }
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
  int courses = request.courses.value_or(1);
  if (request.sheet) {
    plan.fit = eccentric::FitSheet(v, o, *request.sheet, request.allowances, request.sheetMargin,
                                   request.courses);
    if (!plan.fit->fits) {
      plan.status = PlannedPattern::Status::NoFit;
      plan.message = plan.fit->message;
      return;
    }
    o.pieces = plan.fit->pieces;
    courses = plan.fit->courses;
  }
  // The edges are cut as arcs within kEdgeTolerance of the exact curve; a
  // case where the fit cannot keep that is refused, not drawn less exactly.
  const auto checked = [](eccentric::Pattern p) {
    if (!(p.checks.chainDeviation <= eccentric::kEdgeTolerance))
      throw eccentric::EccentricError(
          "Кромки этой развертки нельзя передать дугами с точностью " +
          calc::display::ShortLength(eccentric::kEdgeTolerance) + " мм (отклонение " +
          calc::display::PointLength(p.checks.chainDeviation) +
          " мм): размеры вне пределов, в которых развертка строится точно.");
    return p;
  };
  // The whole reducer's development: its stations, script and checks.
  plan.eccentric = checked(eccentric::Develop(v, o, request.allowances));
  if (plan.offset == 0.0) {
    PatternRequest concentric = request;
    concentric.sheet.reset();
    concentric.options.pieces = o.pieces;
    concentric.courses = courses;
    PlanConcentric(development, concentric, plan);
    const calc::Extended pi = calc::kPi;
    // The closure is that of the exact edges: the whole development when the
    // drawing carries allowances, notches or courses.
    const pattern::Allowances& a = request.allowances;
    const pattern::Drawing& exact = a.Any() || courses > 1 ? plan.whole : plan.drawing;
    plan.drawing.closure = pattern::Drawing::Closure{
        calc::Store(pattern::EdgeLength(exact, pattern::Edge::Large) - pi * v.DnNeitr),
        calc::Store(pattern::EdgeLength(exact, pattern::Edge::Small) - pi * v.DvNeitr)};
    for (PlannedCourse& c : plan.courses) c.offset = 0;
    return;
  }
  std::vector<pattern::Drawing> drawings;
  for (int i = 0; i < courses; ++i) {
    eccentric::Options course = o;
    course.offset = eccentric::CourseOffset(o.offset, courses);
    const eccentric::Pattern p =
        courses == 1 ? *plan.eccentric
                     : checked(eccentric::Develop(eccentric::CourseCalculation(v, i, courses),
                                                  course, request.allowances));
    pattern::Drawing d = eccentric::DrawingOf(p);
    AddToDrawing(d, request.allowances);
    PlannedCourse entry =
        CourseEntry(v, i, courses, p.patternAngleDeg, p.cutWidth, p.cutHeight, o.pieces);
    entry.offset = course.offset;
    entry.closure = pattern::Drawing::Closure{p.checks.closureOuter, p.checks.closureInner};
    plan.courses.push_back(entry);
    drawings.push_back(std::move(d));
  }
  plan.drawing = pattern::JoinCourses(std::move(drawings), o.gap);
  if (courses > 1) {
    // The case's blank and closure are the whole reducer's.
    const pattern::Drawing whole = eccentric::DrawingOf(*plan.eccentric);
    plan.drawing.width = whole.width;
    plan.drawing.height = whole.height;
    plan.drawing.closure = whole.closure;
  }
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
    c.widthText = BlankLength(plan.whole.width) + " мм";
    c.heightText = BlankLength(plan.whole.height) + " мм";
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
  if (a.weldGap != 0) add("зазор под сварку " + BlankLength(a.weldGap) + " мм");
  if (a.lap != 0) add("нахлест " + BlankLength(a.lap) + " мм");
  if (a.large != 0) add("большая кромка " + BlankLength(a.large) + " мм");
  if (a.small != 0) add("малая кромка " + BlankLength(a.small) + " мм");
  if (a.marks == pattern::Marks::Ticks) add("метки рисками");
  if (a.marks == pattern::Marks::Notches) add("метки надрезами");
  return parts;
}

}  // namespace

std::string AllowancesText(const pattern::Allowances& a) {
  return a.Any() ? "Припуски: " + AllowanceParts(a) : "";
}

std::string SheetSentence(const pattern::SheetFit& f) {
  // The per cent sign stays on the number's line: a no-break space.
  return "Лист " + BlankLength(f.sheet.width) + " x " + BlankLength(f.sheet.height) + " мм, поле " +
         BlankLength(f.margin) + " мм: листов " + std::to_string(f.sheets) + ", на листе до " +
         std::to_string(f.perSheet) + ", использование " + calc::display::Percent(f.utilisation) +
         "\u00a0%";
}

std::vector<std::string> SheetLines(const pattern::SheetFit& f) {
  std::vector<std::string> lines;
  for (int sheet = 0; sheet < f.sheets; ++sheet) {
    std::string line = "Лист " + std::to_string(sheet + 1) + ":";
    bool first = true;
    for (const pattern::Placement& p : f.placements) {
      if (p.sheet != sheet) continue;
      line += first ? " " : "; ";
      first = false;
      line += pattern::PartName(p.course, p.piece, f.courses, f.pieces) + " в " + BlankLength(p.x) + ", " +
              BlankLength(p.y) + (p.rotated ? " (повернута)" : "");
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> PatternSummary(const PlannedPattern& plan) {
  std::vector<std::string> lines;
  if (plan.status != PlannedPattern::Status::Built) return lines;
  const pattern::Drawing& d = plan.drawing;
  if (plan.eccentric)
    lines.push_back("Смещение осей: " + BlankLength(plan.offset) + " мм" +
                    (plan.flat ? " (плоский с одной стороны)" : "") + ", шов по " +
                    SeamWords(plan.eccentric->seam) + " образующей");
  const size_t n = d.pieces.size();
  if (d.courses > 1)
    lines.push_back("Курсов: " + std::to_string(d.courses) + ", частей в курсе: " +
                    std::to_string(n / static_cast<size_t>(d.courses)) +
                    ", угол части: " + Angle(d.pieceAngleDeg) + "°");
  else
    lines.push_back("Частей: " + std::to_string(n) + ", угол части: " + Angle(d.pieceAngleDeg) +
                    "°");
  lines.push_back(std::string(d.equalPieces ? "Заготовка части: " : "Наибольшая заготовка части: ") +
                  BlankLength(d.LargestBlankWidth()) + " x " + BlankLength(d.LargestBlankHeight()) +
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
  if (n > 1) lines.push_back("Зазор между заготовками: " + BlankLength(d.gap) + " мм");
  if (plan.allowances.Any()) lines.push_back(AllowancesText(plan.allowances));
  if (plan.fit) {
    lines.push_back(SheetSentence(*plan.fit));
    for (const std::string& line : SheetLines(*plan.fit)) lines.push_back(line);
  }
  if (d.closure)
    lines.push_back("Замыкание кромок (длина − π·D): большая " + Closure(d.closure->large) +
                    " мм, малая " + Closure(d.closure->small) + " мм");
  // Each eccentric course closes on its own circles.
  if (plan.courses.size() > 1)
    for (const PlannedCourse& c : plan.courses)
      if (c.closure)
        lines.push_back("Замыкание курса " + std::to_string(c.index) + ": большая " +
                        Closure(c.closure->large) + " мм, малая " + Closure(c.closure->small) +
                        " мм");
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
    line += "  смещение " + BlankLength(plan.offset) + " (шов по " + SeamWords(plan.eccentric->seam) +
            " образующей)";
  else
    line += "  Rk " + development.texts.rk + "  Rkm " + development.texts.rkm;
  line += "  угол развертки " + Angle(d.patternAngleDeg) + "°  заготовка " + BlankLength(d.width) +
          " x " + BlankLength(d.height);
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
        plan.flat ? "Смещение осей: плоский с одной стороны (e = " + BlankLength(plan.offset) + " мм)"
                  : "Смещение осей e = " + BlankLength(plan.offset) + " мм",
        false);
    lines.emplace_back(std::string("Шов по ") + SeamWords(plan.eccentric->seam) + " образующей",
                       false);
    lines.emplace_back("Угол развертки: " + Angle(d.patternAngleDeg) + "°", false);
    lines.emplace_back("Заготовка: " + BlankLength(d.width) + " x " + BlankLength(d.height) + " мм", false);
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
    std::string blanks =
        (d.courses > 1 ? "Курсов: " + std::to_string(d.courses) + ", частей в курсе: " +
                             std::to_string(d.pieces.size() / static_cast<size_t>(d.courses))
                       : "Частей: " + std::to_string(d.pieces.size())) +
        ", угол части " + Angle(d.pieceAngleDeg) + "°, заготовка части";
    if (d.equalPieces) {
      blanks += " " + BlankLength(d.LargestBlankWidth()) + " x " + BlankLength(d.LargestBlankHeight());
    } else {
      for (size_t i = 0; i < d.pieces.size(); ++i) {
        const pattern::Rect& b = d.pieces[i].blank;
        blanks += (i == 0 ? " " : "; ") + BlankLength(pattern::Width(b)) + " x " +
                  BlankLength(pattern::Height(b));
      }
    }
    lines.emplace_back(blanks + " мм", false);
    lines.emplace_back("Линий гиба на часть: " + std::to_string(d.bendLinesPerPiece), false);
    if (plan.fit && plan.fit->fits) {
      lines.emplace_back(SheetSentence(*plan.fit), false);
      for (const std::string& line : SheetLines(*plan.fit)) lines.emplace_back(line, false);
    }
    if (plan.allowances.Any()) lines.emplace_back(AllowancesText(plan.allowances), false);
  }
  return lines;
}

ComposedFile ComposeCaseFile(const FileRequest& request, const calc::Development& development,
                             const calc::FieldTexts& texts, const PatternRequest& patternRequest,
                             const PlannedPattern& plan) {
  ComposedFile composed;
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
      composed.bytes = DxfText(cut,
                               CaseLine(development, texts, plan) +
                                   (request.dxf.version == DxfVersion::R12 ? "  единицы: мм" : ""),
                               request.dxf);
      break;
    case FileFormat::Svg:
      composed.bytes = SvgText(cut, CaseLine(development, texts, plan));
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
