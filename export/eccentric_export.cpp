#include "export/eccentric_export.h"

#include <algorithm>
#include <string>
#include <utility>

#include "calc/extended.h"
#include "calc/number_text.h"
#include "export/dxf_common.h"
#include "export/pattern_export.h"
#include "export/text_encoding.h"
#include "script/atomic_file.h"

namespace exporter {

namespace {

using calc::Extended;
using calc::Store;

// The case text below the blank, fitted to its width as in the concentric
// drawing: between 2.5 mm and 50 mm high.
struct Place {
  double left, right, baseline, height;
};
Place CasePlace(const eccentric::Pattern& p) {
  const Extended left = p.extent.left, right = p.extent.right;
  const Extended height = std::clamp((right - left) / 60.0L, 2.5L, 50.0L);
  return {p.extent.left, p.extent.right, Store(-2.0L * height), Store(height)};
}

// The axis of a piece: the centre line of its blank, bottom to top.
eccentric::Segment Axis(const eccentric::Piece& piece) {
  const double x = Store((static_cast<Extended>(piece.blank.left) + piece.blank.right) / 2.0L);
  return {{x, 0.0}, {x, piece.blank.top}};
}

void Line(DL_Dxf& dxf, DL_WriterA& dw, eccentric::Point from, eccentric::Point to,
          const char* layer) {
  dxf.writeLine(dw, DL_LineData(from.x, from.y, 0.0, to.x, to.y, 0.0), dxf::OnLayer(layer));
}

void Chain(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<eccentric::EdgeElement>& chain) {
  for (const eccentric::EdgeElement& e : chain) {
    if (e.line) {
      Line(dxf, dw, e.from, e.to, kCutLayer);
      continue;
    }
    dxf.writeArc(dw,
                 DL_ArcData(e.centre.x, e.centre.y, 0.0, e.radius, dxf::Degrees(e.startAngle),
                            dxf::Degrees(e.endAngle)),
                 dxf::OnLayer(kCutLayer));
  }
}

// SVG: numbers with 4 decimals (0.1 micrometre), Y turned down.
constexpr int kDecimals = 4;
constexpr Extended kMargin = 10.0L;

class SvgFrame {
 public:
  SvgFrame(Extended left, Extended top) : left_(left), top_(top) {}
  std::string X(double x) const {
    return Decimal(Store(static_cast<Extended>(x) - left_), kDecimals);
  }
  std::string Y(double y) const {
    return Decimal(Store(top_ - static_cast<Extended>(y)), kDecimals);
  }
  std::string P(eccentric::Point p) const { return X(p.x) + "," + Y(p.y); }

 private:
  Extended left_, top_;
};

// Path commands that draw a chain from its first point; the file's Y runs
// down, so a counterclockwise arc of the drawing has sweep flag 0.
std::string ChainPath(const std::vector<eccentric::EdgeElement>& chain, bool backwards,
                      const SvgFrame& f) {
  std::string d;
  const auto step = [&](const eccentric::EdgeElement& e) {
    const eccentric::Point to = backwards ? e.from : e.to;
    if (e.line) {
      d += " L " + f.P(to);
      return;
    }
    const bool counterclockwise = e.clockwise == backwards;
    const std::string r = Decimal(e.radius, kDecimals);
    const bool large =
        static_cast<Extended>(e.endAngle) - static_cast<Extended>(e.startAngle) > calc::kPi;
    d += " A " + r + " " + r + " 0 " + (large ? "1" : "0") + " " + (counterclockwise ? "0" : "1") +
         " " + f.P(to);
  };
  if (backwards)
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) step(*it);
  else
    for (const eccentric::EdgeElement& e : chain) step(e);
  return d;
}

std::string SvgLine(eccentric::Point a, eccentric::Point b, const SvgFrame& f) {
  return "<line x1=\"" + f.X(a.x) + "\" y1=\"" + f.Y(a.y) + "\" x2=\"" + f.X(b.x) + "\" y2=\"" +
         f.Y(b.y) + "\"/>\n";
}

}  // namespace

std::string EccentricCaseLine(const calc::FieldTexts& t, const eccentric::Pattern& p) {
  const auto number = [](double value) { return calc::FixedText(value, 12, 2); };
  const auto signedFine = [](double value) { return calc::SignedFixedText(value, 12, 4); };
  return "S " + t.s + "  Dv " + t.dv + "  Dn " + t.dn + "  H " + t.h + "  смещение " +
         number(p.offset) + " (шов по " +
         (p.seam == eccentric::Seam::Short ? "короткой" : "длинной") + " образующей)  угол " +
         number(p.patternAngleDeg) + "°  заготовка " + number(p.width) + " x " + number(p.height) +
         "  замыкание " + signedFine(p.checks.closureOuter) + " / " +
         signedFine(p.checks.closureInner) + " мм";
}

std::string EccentricDxfText(const eccentric::Pattern& p, const std::string& caseLine) {
  DL_Dxf dxf;
  dxf::StringWriter dw;
  const Place place = CasePlace(p);

  dxf::WriteHeader(dxf, dw, p.extent.left, 0.0, p.extent.right, p.extent.top);

  dxf::WriteTables(dxf, dw);

  dw.sectionEntities();
  // Each piece's outline as one contour: right cut, outer edge, left cut,
  // inner edge.
  for (const eccentric::Piece& piece : p.pieces) {
    Line(dxf, dw, piece.rightCut.from, piece.rightCut.to, kCutLayer);
    Chain(dxf, dw, piece.outer);
    Line(dxf, dw, piece.leftCut.from, piece.leftCut.to, kCutLayer);
    Chain(dxf, dw, piece.inner);
  }
  for (const eccentric::Piece& piece : p.pieces)
    for (const eccentric::BendLine& b : piece.bendLines)
      Line(dxf, dw, b.line.from, b.line.to, kBendLayer);
  for (const eccentric::Piece& piece : p.pieces) {
    const eccentric::Segment axis = Axis(piece);
    Line(dxf, dw, axis.from, axis.to, kMarkLayer);
    const eccentric::Point at = piece.labelPosition;
    dxf.writeText(dw,
                  DL_TextData(at.x, at.y, 0.0, at.x, at.y, 0.0, piece.labelHeight, 1.0, 0, 1, 2,
                              piece.label, "Standard", 0.0),
                  dxf::OnLayer(kMarkLayer));
  }
  dxf.writeText(dw,
                DL_TextData(place.left, place.baseline, 0.0, place.right, place.baseline, 0.0,
                            place.height, 1.0, 0, 5, 0, DxfCodePageText(caseLine), "Standard", 0.0),
                dxf::OnLayer(kMarkLayer));
  dw.sectionEnd();

  dxf.writeObjects(dw);
  dxf.writeObjectsEnd(dw);
  dw.dxfEOF();
  return dw.Take();
}

std::string EccentricSvgText(const eccentric::Pattern& p, const std::string& caseLine) {
  const Place place = CasePlace(p);
  const Extended left = static_cast<Extended>(p.extent.left) - kMargin;
  const Extended right = static_cast<Extended>(p.extent.right) + kMargin;
  const Extended top = static_cast<Extended>(p.extent.top) + kMargin;
  const Extended bottom = static_cast<Extended>(place.baseline) - 0.5L * place.height - kMargin;
  const std::string width = Decimal(Store(right - left), kDecimals);
  const std::string height = Decimal(Store(top - bottom), kDecimals);
  const SvgFrame f(left, top);

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
         "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " + height + "\">\n";
  svg += "<title>" + XmlText(caseLine) + "</title>\n";
  svg +=
      "<g id=\"mark\" fill=\"none\" stroke=\"#00FF00\" stroke-width=\"0.025\" "
      "stroke-dasharray=\"31.75 6.35 6.35 6.35\">\n";
  for (const eccentric::Piece& piece : p.pieces) {
    const eccentric::Segment axis = Axis(piece);
    svg += SvgLine(axis.from, axis.to, f);
    // The baseline a third of the height below the middle centres the digits.
    const double baseline = Store(static_cast<Extended>(piece.labelPosition.y) -
                                  static_cast<Extended>(piece.labelHeight) / 3.0L);
    svg += "<text x=\"" + f.X(piece.labelPosition.x) + "\" y=\"" + f.Y(baseline) +
           "\" font-size=\"" + Decimal(piece.labelHeight, kDecimals) +
           "\" text-anchor=\"middle\" font-family=\"sans-serif\" fill=\"#00FF00\" "
           "stroke=\"none\">" +
           XmlText(piece.label) + "</text>\n";
  }
  svg += "<text x=\"" + f.X(place.left) + "\" y=\"" + f.Y(place.baseline) + "\" font-size=\"" +
         Decimal(place.height, kDecimals) + "\" textLength=\"" +
         Decimal(Store(static_cast<Extended>(place.right) - place.left), kDecimals) +
         "\" lengthAdjust=\"spacingAndGlyphs\" font-family=\"sans-serif\" fill=\"#00FF00\" "
         "stroke=\"none\">" +
         XmlText(caseLine) + "</text>\n";
  svg += "</g>\n";
  svg +=
      "<g id=\"bend\" fill=\"none\" stroke=\"#0000FF\" stroke-width=\"0.025\" "
      "stroke-dasharray=\"12.7 6.35\">\n";
  for (const eccentric::Piece& piece : p.pieces)
    for (const eccentric::BendLine& b : piece.bendLines) svg += SvgLine(b.line.from, b.line.to, f);
  svg += "</g>\n";
  svg += "<g id=\"cut\" fill=\"none\" stroke=\"#FF0000\" stroke-width=\"0.025\">\n";
  for (const eccentric::Piece& piece : p.pieces)
    svg += "<path id=\"piece-" + std::to_string(piece.index + 1) + "\" d=\"M " +
           f.P(piece.rightCut.from) + " L " + f.P(piece.rightCut.to) +
           ChainPath(piece.outer, false, f) + " L " + f.P(piece.leftCut.from) +
           ChainPath(piece.inner, true, f) + " Z\"/>\n";
  svg += "</g>\n</svg>\n";
  return svg;
}

void WriteEccentricDxf(const std::filesystem::path& file, const eccentric::Pattern& pattern,
                       const std::string& caseLine) {
  script::WriteFileAtomically(file,
                          EccentricDxfText(pattern, caseLine));
}

void WriteEccentricSvg(const std::filesystem::path& file, const eccentric::Pattern& pattern,
                       const std::string& caseLine) {
  script::WriteFileAtomically(file,
                          EccentricSvgText(pattern, caseLine));
}

}  // namespace exporter
