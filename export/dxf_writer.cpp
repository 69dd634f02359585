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

void Line(DL_Dxf& dxf, DL_WriterA& dw, const pattern::Segment& s, const char* layer) {
  dxf.writeLine(dw, DL_LineData(s.from.x, s.from.y, 0.0, s.to.x, s.to.y, 0.0), OnLayer(layer));
}

void Arc(DL_Dxf& dxf, DL_WriterA& dw, const pattern::Arc& a) {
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

std::string DxfText(const pattern::Pattern& pattern, const CaseTexts& texts) {
  DL_Dxf dxf;
  StringWriter dw;

  WriteHeader(dxf, dw, pattern.extent.left, pattern.extent.bottom, pattern.extent.right,
              pattern.extent.top);

  WriteTables(dxf, dw);

  dw.sectionEntities();
  for (const pattern::Piece& piece : pattern.items) {
    Arc(dxf, dw, piece.outer);
    Arc(dxf, dw, piece.inner);
    Line(dxf, dw, piece.rightEdge, kCutLayer);
    Line(dxf, dw, piece.leftEdge, kCutLayer);
  }
  for (const pattern::Piece& piece : pattern.items)
    for (const pattern::Segment& bend : piece.bendLines) Line(dxf, dw, bend, kBendLayer);
  for (const pattern::Piece& piece : pattern.items) {
    Line(dxf, dw, piece.axis, kMarkLayer);
    Text(dxf, dw, piece.labelPosition, piece.labelPosition, piece.labelHeight, 1, 2, piece.label);
  }
  const CaseTextPlace place = PlaceCaseText(pattern);
  Text(dxf, dw, place.left, place.right, place.height, 5, 0, CaseLine(texts));
  dw.sectionEnd();

  dxf.writeObjects(dw);
  dxf.writeObjectsEnd(dw);
  dw.dxfEOF();
  return dw.Take();
}

void WriteDxf(const std::filesystem::path& file, const pattern::Pattern& pattern,
              const CaseTexts& texts) {
  script::WriteFileAtomically(file, DxfText(pattern, texts));
}

}  // namespace exporter
