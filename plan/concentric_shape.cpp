// The concentric reducer in the plan: its development is exact arcs, so its
// words are the radii and the angle the window shows, and its script is the
// case's own.

#include <memory>

#include "calc/errors.h"
#include "calc/text.h"
#include "plan/planning.h"
#include "plan/shapes.h"
#include "plan/words.h"
#include "script/script_text.h"

namespace plan {

namespace {

using calc::display::Format;
using calc::text::Arg;
using calc::text::Tr;

// Each carriage return ends one line and starts the next, so the result has one more entry than
// the text has returns: "a\rb" gives "a" and "b", "a\r" gives "a" and an empty line. Empty text
// still gives one empty line, so the result is never empty.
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

// Keeps no state: each answer comes from the arguments, so one object can serve repeated calls.
// Where this shape has nothing to add, the method returns an empty value instead of failing, and
// callers skip it.
class ConcentricPart final : public ShapePart {
 public:
  std::vector<std::string> SummaryHead(const Format&) const override { return {}; }

  std::string CaseLineSizes(const calc::Development& development, calc::Units typed,
                            const Format& f) const override {
    const calc::DimensionTexts t = DimensionsIn(development, typed, f.units());
    return "  Rk " + t.rk + "  Rkm " + t.rkm;
  }

  // The order of the entries is the printed order: the heading, flagged true, then the sizes, then
  // the reference lines, flagged false. The angle carries its hint in parentheses here, while the
  // job sheet takes the angle's text alone.
  CaseLines CaseBlockBody(const calc::Development& development, calc::Units typed,
                          const PlannedPattern& plan, const Format& f) const override {
    const calc::DimensionTexts t = DimensionsIn(development, typed, f.units());
    const calc::Calculation& v = development.values;
    const std::string unit = f.Unit();
    const std::string angle = t.angle.text + " (" + t.angle.hint + ")";
    CaseLines lines;
    lines.emplace_back(Tr("exporter", "Развертка"), true);
    // Each length passes its ready text together with the number behind it, since WithSixteenths
    // takes both. The radii come from the calculation, but B1 and B2 take their numbers from the
    // plan's whole blank. Only the Under180 layout words the angle as half of the pattern; any
    // other layout words it as half of the cut-out.
    for (const std::string& text :
         {Arg(Tr("exporter", "Радиус большой дуги Rk = %1 %2"),
              {f.WithSixteenths(t.rk, v.Rk), unit}),
          Arg(Tr("exporter", "Радиус малой дуги Rkm = %1 %2"),
              {f.WithSixteenths(t.rkm, v.Rkm), unit}),
          t.layout == calc::Layout::Under180
              ? Arg(Tr("exporter", "Половина угла развертки: %1"), {angle})
              : Arg(Tr("exporter", "Половина угла выреза развертки: %1"), {angle}),
          Arg(Tr("exporter", "Ширина заготовки B1 = %1 %2"),
              {f.WithSixteenths(t.b1, plan.whole.width), unit}),
          Arg(Tr("exporter", "Высота заготовки B2 = %1 %2"),
              {f.WithSixteenths(t.b2, plan.whole.height), unit})})
      lines.emplace_back(text, false);
    // The reference text holds its own carriage returns, and each part becomes an entry of its
    // own. An empty reference still adds one blank entry.
    for (const std::string& text : SplitAtCr(t.reference)) lines.emplace_back(text, false);
    return lines;
  }

  bool ListsPieces(const PlannedPattern&) const override { return false; }

  std::string CourseSizes(const PlannedCourse& course, const Format& f) const override {
    // A course without a radius prints as zero, where reading the empty optional directly would be
    // undefined or throw.
    return "Rk = " + f.ShopLength(course.Rk.value_or(0.0)) +
           ", Rkm = " + f.ShopLength(course.Rkm.value_or(0.0));
  }
  // With no rows, CourseReport prints the course's line alone and CourseStationPages makes no page
  // for it.
  std::vector<StationRow> CourseStations(size_t, const Format&) const override { return {}; }

  JobSheetWords JobSheet(const calc::Development& development, calc::Units typed,
                         const PlannedPattern& plan, const Format& f) const override {
    const calc::Calculation& v = development.values;
    const calc::DimensionTexts t = DimensionsIn(development, typed, f.units());
    JobSheetWords w;
    w.title = Tr("exporter", "Карта раскроя перехода");
    w.heading = Tr("exporter", "Карта раскроя: переход с круглого сечения на круглое");
    w.notes.emplace_back(Tr("exporter",
                            "Хорда шага - расстояние между соседними точками дуги, хорда концов - "
                            "между крайними точками: для разметки циркулем или рулеткой."),
                         false);
    w.widthText = "B1 = " + f.WithSixteenths(t.b1, plan.whole.width);
    w.heightText = "B2 = " + f.WithSixteenths(t.b2, plan.whole.height);
    w.arcs = true;
    w.rkText = f.WithSixteenths(t.rk, v.Rk);
    w.rkmText = f.WithSixteenths(t.rkm, v.Rkm);
    w.angleText = t.angle.text;
    // The fold at every bend line of piece 1, for the press brake.
    if (plan.drawing.bendLinesPerPiece > 0) {
      // The guard counts bend lines, not pieces, so front() relies on a drawing with bend lines
      // having at least one piece. The frame's words must name the same piece the lines are copied
      // from.
      w.bendLines = plan.drawing.pieces.front().bendLines;
      w.bendFrame = Tr("exporter", "в системе чертежа части 1");
    }
    return w;
  }
  // Uses the same script::ScriptName as ConcentricShape::ScriptName, so the name given before
  // planning and the one given with the script agree for the same texts.
  ShapeScript Script(const calc::Development& development, const calc::FieldTexts& texts,
                     const std::string& osmode) const override {
    return {script::ScriptName(texts), script::ScriptText(development.values, osmode)};
  }
  std::string NotBuiltReason(const PlannedPattern&) const override {
    return Tr("cli", "раскрой не выполнен.");
  }
  std::optional<std::string> FailureLine(const PlannedPattern& plan) const override {
    // The message may span several lines; its breaks are replaced so that the failure stays one
    // line of output.
    return Arg(Tr("cli", "Раскрой не выполнен: %1"), {calc::ReplaceLineBreaks(plan.message)});
  }
  std::string JsonKey() const override { return {}; }
  nlohmann::ordered_json JsonObject(const PlannedPattern&, calc::Units, bool,
                                    const std::optional<std::string>&) const override {
    return nlohmann::ordered_json::object();
  }
  std::vector<std::string> ReportSection(const PlannedPattern&, const Format&) const override {
    return {};
  }
};

class ConcentricShape final : public Shape {
 public:
  // Accepts any request, so it can serve as the fallback: where shapes are asked in turn, one
  // asked after it would not be reached.
  bool Takes(const PatternRequest&) const override { return true; }
  bool AlwaysPlanned() const override { return false; }
  bool OwnScript() const override { return false; }
  std::string ScriptName(const PatternRequest&, const calc::FieldTexts& texts) const override {
    return script::ScriptName(texts);
  }
  std::string NameTail(const PatternRequest&, calc::Units, calc::Units) const override {
    return {};
  }
  void Plan(const calc::Development& development, const PatternRequest& request,
            PlannedPattern& plan) const override {
    // The part is attached before the planning step runs, so the plan already has its words
    // available during that step, whatever status the step leaves.
    plan.shape = std::make_shared<ConcentricPart>();
    steps::PlanConcentric(development, request, plan);
  }
};

}  // namespace

const Shape& ConcentricReducer() {
  // Built once, at the first call, and kept until the program ends, so callers may hold the
  // reference. Sharing it is possible because the shape has no fields and its methods are const.
  static const ConcentricShape shape;
  return shape;
}

}  // namespace plan
