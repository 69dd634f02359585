#include "export/drawing_walk.h"

namespace exporter {

const LayerStyle& StyleOf(Layer layer) {
  // The dashes follow the DXF's line types: ISO DASHED and CENTER in mm
  // (acadiso.lin), the same lengths in inches (acad.lin).
  static const LayerStyle kCut{"CUT",   7,       "CONTINUOUS",    "cut", "#FF0000",
                               nullptr, nullptr, {0.0, 0.0, 0.0}, {}};
  static const LayerStyle kBend{"BEND",      5,          "DASHED",        "bend",    "#0000FF",
                                "12.7 6.35", "0.5 0.25", {0.0, 0.0, 0.8}, {4.0, 2.0}};
  static const LayerStyle kMark{"MARK",
                                3,
                                "CENTER",
                                "mark",
                                "#00FF00",
                                "31.75 6.35 6.35 6.35",
                                "1.25 0.25 0.25 0.25",
                                {0.0, 0.5, 0.0},
                                {8.0, 1.5, 1.0, 1.5}};
  // A cutting plan's sheets, their outlines only: not cut, not marked.
  static const LayerStyle kSheet{"SHEET", 8,       "CONTINUOUS",    "sheet", "#808080",
                                 nullptr, nullptr, {0.5, 0.5, 0.5}, {}};
  switch (layer) {
    case Layer::Cut:
      return kCut;
    case Layer::Bend:
      return kBend;
    case Layer::Mark:
      return kMark;
    case Layer::Sheet:
      break;
  }
  return kSheet;
}

namespace {

void WalkLayer(const std::vector<pattern::DrawnPiece>& pieces,
               const std::vector<pattern::Rect>& sheets, Layer layer, DrawingBackend& backend) {
  if (layer == Layer::Sheet) {
    for (const pattern::Rect& sheet : sheets) backend.Sheet(sheet);
    return;
  }
  for (const pattern::DrawnPiece& piece : pieces) {
    switch (layer) {
      case Layer::Cut:
        backend.Outline(piece);
        break;
      case Layer::Bend:
        for (const pattern::BendLine& bend : piece.bendLines)
          backend.Line(LineKind::Bend, bend.line, piece);
        break;
      case Layer::Mark:
        backend.Line(LineKind::Axis, piece.axis, piece);
        for (const pattern::Outline& trim : piece.trimLines) backend.Trim(trim, piece);
        for (const pattern::Segment& tick : piece.markLines)
          backend.Line(LineKind::Tick, tick, piece);
        backend.Label(piece);
        break;
      case Layer::Sheet:
        break;
    }
    backend.EndPiece(layer, piece);
  }
}

void WalkLayers(const std::vector<pattern::DrawnPiece>& pieces,
                const std::vector<pattern::Rect>& sheets, std::initializer_list<Layer> order,
                DrawingBackend& backend) {
  for (const Layer layer : order) {
    if (layer == Layer::Sheet && sheets.empty()) continue;
    backend.BeginLayer(layer);
    WalkLayer(pieces, sheets, layer, backend);
    backend.EndLayer(layer);
  }
}

}  // namespace

void Walk(const pattern::Drawing& drawing, std::initializer_list<Layer> order,
          DrawingBackend& backend) {
  WalkLayers(drawing.pieces, drawing.sheets, order, backend);
}

void Walk(const std::vector<pattern::DrawnPiece>& pieces, std::initializer_list<Layer> order,
          DrawingBackend& backend) {
  WalkLayers(pieces, {}, order, backend);
}

}  // namespace exporter
