// SVG written with a small XML builder of our own: arcs stay true arcs
// (path A commands) with the exact radius, which a laser cutter's import keeps.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "calc/display_format.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "export/drawing_walk.h"
#include "export/pattern_export.h"
#include "export/text_encoding.h"

namespace exporter {

namespace {

using calc::Extended;

constexpr int kDecimals = 4;         // 0.1 micrometre
constexpr int kInchDecimals = 6;     // 0.025 micrometre
constexpr Extended kMargin = 10.0L;  // mm around the drawing
// Thin enough for a cutter's import to take the line as a path to follow, and
// still visible in a browser at full size.
constexpr const char* kHairline = "0.1";           // mm
constexpr const char* kInchHairline = "0.003937";  // in: 0.1 mm to the inch file's 6 decimals

// A generous average advance of a sans-serif character, in text heights.
constexpr Extended kCharWidth = 0.6L;

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Elements with attributes and text, indented by depth; attribute values and
// text are escaped.
class XmlWriter {
 public:
  XmlWriter() { out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"; }

  void Open(const std::string& tag, const Attributes& attributes) {
    Start(tag, attributes);
    out_ += ">\n";
    open_.push_back(tag);
  }
  void Empty(const std::string& tag, const Attributes& attributes) {
    Start(tag, attributes);
    out_ += "/>\n";
  }
  void WithText(const std::string& tag, const Attributes& attributes, const std::string& text) {
    Start(tag, attributes);
    out_ += ">" + XmlText(text) + "</" + tag + ">\n";
  }
  void Close() {
    const std::string tag = open_.back();
    open_.pop_back();
    out_ += Indent() + "</" + tag + ">\n";
  }
  std::string Take() && { return std::move(out_); }

 private:
  std::string Indent() const { return std::string(2 * open_.size(), ' '); }
  void Start(const std::string& tag, const Attributes& attributes) {
    out_ += Indent() + "<" + tag;
    for (const auto& [name, value] : attributes) out_ += " " + name + "=\"" + XmlText(value) + "\"";
  }

  std::string out_;
  std::vector<std::string> open_;
};

// Drawing coordinates (mm, Y up) to the file's (mm or inches, Y down,
// origin at the top-left corner of the view box), and lengths in the file's
// units: in inches the mm value divided by 25.4 in extended precision, with
// two more decimals than the mm file's.
class Frame {
 public:
  Frame(calc::Units units, Extended left, Extended top) : units_(units), left_(left), top_(top) {}
  std::string X(double x) const { return Text(static_cast<Extended>(x) - left_); }
  std::string Y(double y) const { return Text(top_ - static_cast<Extended>(y)); }
  std::string Point(pattern::Point p) const { return X(p.x) + "," + Y(p.y); }
  std::string Length(Extended mm) const { return Text(mm); }

 private:
  std::string Text(Extended mm) const {
    return Decimal(calc::Store(calc::FromMm(mm, units_)),
                   units_ == calc::Units::In ? kInchDecimals : kDecimals);
  }

  calc::Units units_;
  Extended left_, top_;
};

// The elements from the first one's start, open. The file's Y runs down,
// so an arc drawn counterclockwise has sweep flag 0.
std::string ChainPath(const pattern::Outline& outline, const Frame& f) {
  std::string d = "M " + f.Point(outline.front().from);
  for (const pattern::Element& e : outline) {
    if (e.line) {
      d += " L " + f.Point(e.to);
      continue;
    }
    const std::string r = f.Length(e.radius);
    const bool large =
        static_cast<Extended>(e.endAngle) - static_cast<Extended>(e.startAngle) > calc::kPi;
    d += " A " + r + " " + r + " 0 " + (large ? "1" : "0") + " " + (e.clockwise ? "1" : "0") + " " +
         f.Point(e.to);
  }
  return d;
}

// One closed contour: the outline's elements from its first point.
std::string OutlinePath(const pattern::Outline& outline, const Frame& f) {
  return ChainPath(outline, f) + " Z";
}

Attributes LineAttributes(const pattern::Segment& s, const Frame& f) {
  return {{"x1", f.X(s.from.x)}, {"y1", f.Y(s.from.y)}, {"x2", f.X(s.to.x)}, {"y2", f.Y(s.to.y)}};
}

// A layer's group: no fill, its stroke and its dashes.
Attributes GroupOf(Layer layer, bool inches) {
  const LayerStyle& style = StyleOf(layer);
  Attributes group = {{"id", style.svgId},
                      {"fill", "none"},
                      {"stroke", style.svgStroke},
                      {"stroke-width", inches ? kInchHairline : kHairline}};
  if (style.svgDashes)
    group.emplace_back("stroke-dasharray", inches ? style.svgInchDashes : style.svgDashes);
  return group;
}

// The groups, marks first and the outline last, the order a cutter works in.
// The mark group holds its lines, then a group of its texts: the pieces'
// labels and the case line.
class SvgBackend : public DrawingBackend {
 public:
  SvgBackend(XmlWriter& xml, const Frame& f, bool inches, const pattern::Drawing& drawing,
             const std::string& caseLine, const CaseTextPlace& place)
      : xml_(xml), f_(f), inches_(inches), drawing_(drawing), caseLine_(caseLine), place_(place) {}

  void BeginLayer(Layer layer) override { xml_.Open("g", GroupOf(layer, inches_)); }
  void EndLayer(Layer layer) override {
    if (layer == Layer::Mark) Texts();
    xml_.Close();
  }
  void Outline(const pattern::DrawnPiece& piece) override {
    // Unique ids: with courses, the course's number too.
    const std::string id = drawing_.courses > 1 ? "piece-" + std::to_string(piece.course + 1) +
                                                      "-" + std::to_string(piece.index + 1)
                                                : "piece-" + std::to_string(piece.index + 1);
    xml_.Empty("path", {{"id", id}, {"d", OutlinePath(piece.outline, f_)}});
  }
  void Line(LineKind, const pattern::Segment& s, const pattern::DrawnPiece&) override {
    xml_.Empty("line", LineAttributes(s, f_));
  }
  void Trim(const pattern::Outline& chain, const pattern::DrawnPiece&) override {
    if (!chain.empty()) xml_.Empty("path", {{"d", ChainPath(chain, f_)}});
  }
  void Label(const pattern::DrawnPiece& piece) override { labels_.push_back(&piece); }
  void Fold(const BendText& t, const pattern::DrawnPiece&) override { folds_.push_back(t); }
  // The cutting plan's sheets: outlines to place the plates by, not cut.
  void Sheet(const pattern::Rect& sheet) override {
    xml_.Empty("rect", {{"x", f_.X(sheet.left)},
                        {"y", f_.Y(sheet.top)},
                        {"width", f_.Length(static_cast<Extended>(sheet.right) - sheet.left)},
                        {"height", f_.Length(static_cast<Extended>(sheet.top) - sheet.bottom)}});
  }

 private:
  void Texts() {
    xml_.Open("g", {{"font-family", "sans-serif"},
                    {"fill", StyleOf(Layer::Mark).svgStroke},
                    {"stroke", "none"}});
    for (const pattern::DrawnPiece* piece : labels_) {
      // The baseline a third of the height below the middle centres the digits.
      const double baseline = calc::Store(static_cast<Extended>(piece->labelPosition.y) -
                                          static_cast<Extended>(piece->labelHeight) / 3.0L);
      xml_.WithText("text",
                    {{"x", f_.X(piece->labelPosition.x)},
                     {"y", f_.Y(baseline)},
                     {"font-size", f_.Length(piece->labelHeight)},
                     {"text-anchor", "middle"}},
                    piece->label);
    }
    for (const BendText& t : folds_) {
      // Turned about its middle (SVG's y runs down), the baseline a third
      // of the height below it.
      const std::string x = f_.X(t.middle.x), y = f_.Y(t.middle.y);
      xml_.WithText(
          "text",
          {{"x", x},
           {"y", y},
           {"dy", f_.Length(static_cast<Extended>(t.height) / 3.0L)},
           {"font-size", f_.Length(t.height)},
           {"text-anchor", "middle"},
           {"transform", "rotate(" + calc::FixedText(-static_cast<Extended>(t.rotationDeg), 12, 6) +
                             " " + x + " " + y + ")"}},
          t.text);
    }
    xml_.WithText("text",
                  {{"x", f_.X(place_.left.x)},
                   {"y", f_.Y(place_.left.y)},
                   {"font-size", f_.Length(place_.height)},
                   {"xml:space", "preserve"}},
                  caseLine_);
    xml_.Close();
  }

  XmlWriter& xml_;
  const Frame& f_;
  bool inches_;
  const pattern::Drawing& drawing_;
  const std::string& caseLine_;
  const CaseTextPlace& place_;
  std::vector<const pattern::DrawnPiece*> labels_;
  std::vector<BendText> folds_;
};

}  // namespace

std::string SvgText(const pattern::Drawing& pattern, const std::string& caseLine,
                    calc::Units units) {
  const bool inches = units == calc::Units::In;
  const CaseTextPlace place = PlaceCaseText(pattern);
  const Extended height = place.height;
  const Extended left = static_cast<Extended>(pattern.extent.left) - kMargin;
  // Wide enough for the blanks and for the case line at its natural width
  // (many renderers ignore textLength, and a narrow pattern has a long line).
  const Extended lineWidth =
      kCharWidth * static_cast<Extended>(calc::display::CodePoints(caseLine)) * height;
  const Extended right = std::max(static_cast<Extended>(pattern.extent.right),
                                  static_cast<Extended>(place.left.x) + lineWidth) +
                         kMargin;
  const Extended top = static_cast<Extended>(pattern.extent.top) + kMargin;
  // Room below the case line's baseline for its descenders.
  const Extended bottom = static_cast<Extended>(place.left.y) - 0.5L * height - kMargin;
  const Frame f(units, left, top);
  const std::string width = f.Length(right - left);
  const std::string fullHeight = f.Length(top - bottom);
  const std::string unit = inches ? "in" : "mm";

  XmlWriter xml;
  xml.Open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                   {"version", "1.1"},
                   {"width", width + unit},
                   {"height", fullHeight + unit},
                   {"viewBox", "0 0 " + width + " " + fullHeight}});
  xml.WithText("title", {}, caseLine);
  SvgBackend backend(xml, f, inches, pattern, caseLine, place);
  Walk(pattern, {Layer::Mark, Layer::Bend, Layer::Sheet, Layer::Cut}, backend);
  xml.Close();
  return std::move(xml).Take();
}

}  // namespace exporter
