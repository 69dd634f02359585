// DXF through dxflib. dxflib's ASCII writer only writes to a named file; a
// subclass sends the same group codes into memory instead, so the content can
// go through the atomic writer like every other file of the program.

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/extended.h"
#include "export/dxf_common.h"
#include "export/pattern_export.h"
#include "export/text_encoding.h"
#include "script/atomic_file.h"

namespace exporter {

namespace {

using calc::Extended;
using dxf::Degrees;
using dxf::OnLayer;
using dxf::StringWriter;
using dxf::WriteHeader;
using dxf::WriteTables;

void Line(DL_Dxf& dxf, DL_WriterA& dw, pattern::Point from, pattern::Point to, const char* layer) {
  dxf.writeLine(dw, DL_LineData(from.x, from.y, 0.0, to.x, to.y, 0.0), OnLayer(layer));
}

void Arc(DL_Dxf& dxf, DL_WriterA& dw, const pattern::Element& a) {
  dxf.writeArc(
      dw,
      DL_ArcData(a.centre.x, a.centre.y, 0.0, a.radius, Degrees(a.startAngle), Degrees(a.endAngle)),
      OnLayer(kCutLayer));
}

// TEXT justifications of dxflib: horizontal 1 centre, 5 fit; vertical 2 middle.
void Text(DL_Dxf& dxf, DL_WriterA& dw, pattern::Point at, pattern::Point alignment, double height,
          int hJustification, int vJustification, const std::string& text) {
  dxf.writeText(dw,
                DL_TextData(at.x, at.y, 0.0, alignment.x, alignment.y, 0.0, height, 1.0, 0,
                            hJustification, vJustification, DxfCodePageText(text), "Standard", 0.0),
                OnLayer(kMarkLayer));
}

}  // namespace

std::string DxfText(const pattern::Drawing& drawing, const std::string& caseLine) {
  DL_Dxf dxf;
  StringWriter dw;

  WriteHeader(dxf, dw, drawing.extent.left, drawing.extent.bottom, drawing.extent.right,
              drawing.extent.top);

  WriteTables(dxf, dw);

  dw.sectionEntities();
  // A piece's arcs first, then its lines: the entities of a DXF carry no
  // direction, and CAM programs join the contour by its end points. A cut
  // is written from the small edge to the large one, as the bend lines are:
  // the outline comes back in along the cut that follows the large edge.
  for (const pattern::DrawnPiece& piece : drawing.pieces) {
    for (const pattern::Element& e : piece.outline)
      if (!e.line) Arc(dxf, dw, e);
    const pattern::Outline& outline = piece.outline;
    for (size_t i = 0; i < outline.size(); ++i) {
      const pattern::Element& e = outline[i];
      if (!e.line) continue;
      const pattern::Element& before = outline[(i + outline.size() - 1) % outline.size()];
      const bool inwards = e.edge == pattern::Edge::Cut && before.edge == pattern::Edge::Large;
      Line(dxf, dw, inwards ? e.to : e.from, inwards ? e.from : e.to, kCutLayer);
    }
  }
  for (const pattern::DrawnPiece& piece : drawing.pieces)
    for (const pattern::BendLine& bend : piece.bendLines)
      Line(dxf, dw, bend.line.from, bend.line.to, kBendLayer);
  for (const pattern::DrawnPiece& piece : drawing.pieces) {
    Line(dxf, dw, piece.axis.from, piece.axis.to, kMarkLayer);
    Text(dxf, dw, piece.labelPosition, piece.labelPosition, piece.labelHeight, 1, 2, piece.label);
  }
  const CaseTextPlace place = PlaceCaseText(drawing);
  Text(dxf, dw, place.left, place.right, place.height, 5, 0, caseLine);
  dw.sectionEnd();

  dxf.writeObjects(dw);
  dxf.writeObjectsEnd(dw);
  dw.dxfEOF();
  return dw.Take();
}

void WriteDxf(const std::filesystem::path& file, const pattern::Drawing& drawing,
              const std::string& caseLine) {
  script::WriteFileAtomically(file, DxfText(drawing, caseLine));
}

}  // namespace exporter
