// DXF through dxflib. dxflib's ASCII writer only writes to a named file; a
// subclass sends the same group codes into memory instead, so the content can
// go through the atomic writer like every other file of the program.

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "calc/extended.h"
#include "export/drawing_walk.h"
#include "export/dxf_common.h"
#include "export/pattern_export.h"
#include "export/text_encoding.h"
#include "pattern/outline.h"

namespace exporter {

namespace {

using calc::Extended;
using dxf::Degrees;
using dxf::OnLayer;
using dxf::StringWriter;
using dxf::WriteEnd;
using dxf::WriteHeader;
using dxf::WriteTables;

using dxf::FileUnits;

const char* Name(Layer layer) { return StyleOf(layer).dxfName; }

void PutLine(DL_Dxf& dxf, DL_WriterA& dw, const FileUnits& u, pattern::Point from,
             pattern::Point to, Layer layer) {
  dxf.writeLine(dw, DL_LineData(u(from.x), u(from.y), 0.0, u(to.x), u(to.y), 0.0),
                OnLayer(Name(layer)));
}

void Arc(DL_Dxf& dxf, DL_WriterA& dw, const FileUnits& u, const pattern::Element& a,
         Layer layer = Layer::Cut) {
  dxf.writeArc(dw,
               DL_ArcData(u(a.centre.x), u(a.centre.y), 0.0, u(a.radius), Degrees(a.startAngle),
                          Degrees(a.endAngle)),
               OnLayer(Name(layer)));
}

// The bulge of an outline element as it is passed, from `from` to `to`:
// the tangent of a quarter of the angle it sweeps, positive when it turns
// counterclockwise; 0 for a line. From the stored angles, as the ARC
// entities of the same outline have them.
double Bulge(const pattern::Element& e) {
  if (e.line) return 0.0;
  const Extended sweep = static_cast<Extended>(e.endAngle) - static_cast<Extended>(e.startAngle);
  const Extended bulge = std::tan(sweep / 4.0L);
  return calc::Store(e.clockwise ? -bulge : bulge);
}

// A piece's outline as one closed polyline on CUT: a vertex at the start of
// each element, in the outline's order (counterclockwise), carrying the
// bulge of the element that leaves it; the last element closes on the first
// vertex.
void Polyline(DL_Dxf& dxf, StringWriter& dw, const FileUnits& u, const pattern::Outline& outline) {
  constexpr int kClosed = 1;
  dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(outline.size()), 0, 0, kClosed),
                    OnLayer(Name(Layer::Cut)));
  for (const pattern::Element& e : outline)
    dxf.writeVertex(dw, DL_VertexData(u(e.from.x), u(e.from.y), 0.0, Bulge(e)));
  dxf.writePolylineEnd(dw);
  // dxflib ends an R12 polyline with a bare SEQEND, which a reader puts on
  // layer 0; it goes on the polyline's layer, as AutoCAD writes it.
  if (dw.R12()) dw.dxfString(8, Name(Layer::Cut));
}

// TEXT justifications of dxflib: horizontal 1 centre, 5 fit; vertical 2 middle.
// `rotation` in rad, as dxflib takes it.
void Text(DL_Dxf& dxf, DL_WriterA& dw, const FileUnits& u, pattern::Point at,
          pattern::Point alignment, double height, int hJustification, int vJustification,
          const std::string& text, double rotation = 0.0) {
  dxf.writeText(
      dw,
      DL_TextData(u(at.x), u(at.y), 0.0, u(alignment.x), u(alignment.y), 0.0, u(height), 1.0, 0,
                  hJustification, vJustification, DxfCodePageText(text), "Standard", rotation),
      OnLayer(Name(Layer::Mark)));
}

// The entities, layer by layer: CUT, BEND, MARK, SHEET.
class DxfBackend : public DrawingBackend {
 public:
  DxfBackend(DL_Dxf& dxf, StringWriter& dw, const FileUnits& u, OutlineStyle style)
      : dxf_(dxf), dw_(dw), u_(u), style_(style) {}

  // A piece's arcs first, then its lines: the entities of a DXF carry no
  // direction, and CAM programs join the contour by its end points. A cut
  // is written from the small edge to the large one, as the bend lines are:
  // the outline comes back in along the cut that follows the large edge.
  // Or the whole outline as one polyline, which carries its own order.
  void Outline(const pattern::DrawnPiece& piece) override {
    const pattern::Outline& outline = piece.outline;
    if (style_ == OutlineStyle::Polyline) {
      Polyline(dxf_, dw_, u_, outline);
      return;
    }
    for (const pattern::Element& e : outline)
      if (!e.line) Arc(dxf_, dw_, u_, e);
    for (size_t i = 0; i < outline.size(); ++i) {
      const pattern::Element& e = outline[i];
      if (!e.line) continue;
      const pattern::Element& before = outline[(i + outline.size() - 1) % outline.size()];
      const bool inwards = e.edge == pattern::Edge::Cut && before.edge == pattern::Edge::Large;
      PutLine(dxf_, dw_, u_, inwards ? e.to : e.from, inwards ? e.from : e.to, Layer::Cut);
    }
  }
  void Line(LineKind kind, const pattern::Segment& s, const pattern::DrawnPiece&) override {
    PutLine(dxf_, dw_, u_, s.from, s.to, kind == LineKind::Bend ? Layer::Bend : Layer::Mark);
  }
  // A trim line as ARC and LINE entities on MARK, in its order.
  void Trim(const pattern::Outline& chain, const pattern::DrawnPiece&) override {
    for (const pattern::Element& e : chain) {
      if (e.line)
        PutLine(dxf_, dw_, u_, e.from, e.to, Layer::Mark);
      else
        Arc(dxf_, dw_, u_, e, Layer::Mark);
    }
  }
  void Label(const pattern::DrawnPiece& piece) override {
    Text(dxf_, dw_, u_, piece.labelPosition, piece.labelPosition, piece.labelHeight, 1, 2,
         piece.label);
  }
  void Fold(const BendText& t, const pattern::DrawnPiece&) override {
    Text(dxf_, dw_, u_, t.middle, t.middle, t.height, 1, 2, t.text,
         calc::Store(static_cast<Extended>(t.rotationDeg) / calc::kDegreesPerRadian));
  }
  void Sheet(const pattern::Rect& sheet) override {
    const pattern::Point corners[4] = {{sheet.left, sheet.bottom},
                                       {sheet.right, sheet.bottom},
                                       {sheet.right, sheet.top},
                                       {sheet.left, sheet.top}};
    for (int i = 0; i < 4; ++i)
      PutLine(dxf_, dw_, u_, corners[i], corners[(i + 1) % 4], Layer::Sheet);
  }

 private:
  DL_Dxf& dxf_;
  StringWriter& dw_;
  const FileUnits& u_;
  OutlineStyle style_;
};

// The extent of what a file holds: the drawing's, or with the cut layer
// alone that of the outlines themselves, which leaves the sheets of a
// cutting plan out (and holds the eccentric arcs, which may pass their
// blanks by the fit's hundredth of a mm).
pattern::Rect Extent(const pattern::Drawing& drawing, DxfLayers layers) {
  if (layers == DxfLayers::All) return drawing.extent;
  std::optional<pattern::Rect> extent;
  for (const pattern::DrawnPiece& piece : drawing.pieces)
    for (const pattern::Element& e : piece.outline) {
      const pattern::Rect bounds = pattern::ElementBounds(e);
      extent = extent ? pattern::Union(*extent, bounds) : bounds;
    }
  return extent.value_or(drawing.extent);
}

}  // namespace

std::string DxfText(const pattern::Drawing& drawing, const std::string& caseLine,
                    const DxfFormat& format, calc::Units units) {
  const FileUnits u(units);
  const DL_Codes::version release = dxf::Release(format.version);
  DL_Dxf dxf;
  dxf::SetRelease(dxf, release);
  StringWriter dw(release);

  const pattern::Rect extent = Extent(drawing, format.layers);
  WriteHeader(dxf, dw, units, u(extent.left), u(extent.bottom), u(extent.right), u(extent.top));

  const bool all = format.layers == DxfLayers::All;
  const bool sheets = !drawing.sheets.empty();
  if (!all)
    WriteTables(dxf, dw, u, {Layer::Cut});
  else if (sheets)
    WriteTables(dxf, dw, u, {Layer::Cut, Layer::Bend, Layer::Mark, Layer::Sheet});
  else
    WriteTables(dxf, dw, u, {Layer::Cut, Layer::Bend, Layer::Mark});

  dw.sectionEntities();
  DxfBackend backend(dxf, dw, u, format.outline);
  if (all) {
    Walk(drawing, {Layer::Cut, Layer::Bend, Layer::Mark, Layer::Sheet}, backend);
    const CaseTextPlace place = PlaceCaseText(drawing);
    Text(dxf, dw, u, place.left, place.right, place.height, 5, 0, caseLine);
  } else {
    // The case text is on MARK: the pieces' outlines are all a cut file holds.
    Walk(drawing.pieces, {Layer::Cut}, backend);
  }
  dw.sectionEnd();

  WriteEnd(dxf, dw);
  return dw.Take();
}

}  // namespace exporter
