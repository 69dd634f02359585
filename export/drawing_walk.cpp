#include "export/drawing_walk.h"

#include <algorithm>
#include <cmath>

#include "calc/display_format.h"
#include "calc/extended.h"
#include "calc/text.h"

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

using calc::Extended;

// The least angle (rad) at the apex between the line and a neighbouring
// boundary of its strip: another bend line of the piece or its right cut.
Extended StripAngle(const pattern::BendLine& bend, const pattern::DrawnPiece& piece) {
  const auto direction = [](const pattern::Point& from, const pattern::Point& to) {
    return std::atan2(static_cast<Extended>(to.y) - from.y, static_cast<Extended>(to.x) - from.x);
  };
  const Extended own = direction(bend.line.from, bend.line.to);
  Extended least = calc::kPi;
  const auto take = [&](Extended other) {
    least = std::min(least, std::fabs(std::remainder(other - own, 2.0L * calc::kPi)));
  };
  for (const pattern::BendLine& b : piece.bendLines)
    if (&b != &bend) take(direction(b.line.from, b.line.to));
  if (!piece.outline.empty() && piece.outline.front().line)
    take(direction(piece.outline.front().from, piece.outline.front().to));
  return least;
}

}  // namespace

BendText BendTextOf(const pattern::BendLine& bend, const pattern::DrawnPiece& piece) {
  const pattern::Segment& s = bend.line;
  const Extended dx = static_cast<Extended>(s.to.x) - s.from.x;
  const Extended dy = static_cast<Extended>(s.to.y) - s.from.y;
  const Extended length = std::hypot(dx, dy);
  // Seven tenths of the way to the large edge: clear of the piece's label
  // in the middle, where the strip is wider than at the small edge.
  constexpr Extended kAlong = 0.7L;
  const Extended px = s.from.x + kAlong * dx, py = s.from.y + kAlong * dy;
  const Extended fromApex = std::hypot(px - piece.apex.x, py - piece.apex.y);
  const Extended across = fromApex * std::sin(std::min(StripAngle(bend, piece), calc::kPiHalf));
  // Some six heights wide, the text takes a quarter of the line at most, and
  // one and a half heights of the strip's width to its side.
  const Extended height =
      std::min({static_cast<Extended>(piece.labelHeight) / 2.0L, length / 25.0L, across / 3.0L});
  // Its middle one height to the left of the line, its near side half a
  // height clear of it.
  const Extended nx = -dy / length, ny = dx / length;
  // Read from the bottom or from the right of the drawing, as dimensions
  // are: a text along a line near upright runs upwards on every line, not
  // up on one leaning right and down on its neighbour leaning left.
  Extended rotation = std::atan2(dy, dx) * calc::kDegreesPerRadian;
  if (rotation > 135.0L) rotation -= 180.0L;
  if (rotation <= -45.0L) rotation += 180.0L;
  BendText t;
  t.text =
      calc::text::Arg(calc::text::Tr("exporter", "гиб %1°"), {calc::display::Angle(bend.foldDeg)});
  t.middle = {calc::Store(px + height * nx), calc::Store(py + height * ny)};
  t.rotationDeg = calc::Store(rotation);
  t.height = calc::Store(height);
  return t;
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
        for (const pattern::BendLine& bend : piece.bendLines)
          backend.Fold(BendTextOf(bend, piece), piece);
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
