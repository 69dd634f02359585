#pragma once
// One walk over the drawing for every format (DXF, SVG, the PDF pages and
// the window's preview): the layers in the order a format asks for, and on
// each layer its parts piece by piece in the drawing's order. A backend
// only puts primitives into its format; the look of every layer in every
// format stands in one table.

#include <initializer_list>
#include <string>
#include <vector>

#include "pattern/drawing.h"

namespace exporter {

enum class Layer { Cut, Bend, Mark, Sheet };

// How a layer looks in each format.
struct LayerStyle {
  const char* dxfName;
  int dxfColour;            // AutoCAD colour index
  const char* dxfLineType;  // of the layer's table entry
  const char* svgId;        // the layer's group
  const char* svgStroke;
  const char* svgDashes;          // in mm; nullptr: solid
  const char* svgInchDashes;      // the same in inches
  double pdfColour[3];            // RGB, 0 to 1
  std::vector<double> pdfDashes;  // in mm on paper; empty: solid
};
const LayerStyle& StyleOf(Layer layer);

// What a line of a layer is.
enum class LineKind { Bend, Axis, Tick };

// The fold printed along a bend line for the press-brake operator, e.g.
// "гиб 72.00°": on the line's side, about half its height clear of it,
// between the line's middle and the large edge, its baseline along the line
// (turned to read from the left), small enough to stay within its strip.
struct BendText {
  std::string text;
  pattern::Point middle;   // of the text, in the drawing's frame
  double rotationDeg = 0;  // of the baseline from +X, counterclockwise, in (-90, 90]
  double height = 0;       // mm
};
BendText BendTextOf(const pattern::BendLine& bend, const pattern::DrawnPiece& piece);

// The primitives a format puts; each does nothing unless the format needs it.
class DrawingBackend {
 public:
  virtual ~DrawingBackend() = default;
  virtual void BeginLayer(Layer) {}
  virtual void EndLayer(Layer) {}
  // After a piece's parts on a layer.
  virtual void EndPiece(Layer, const pattern::DrawnPiece&) {}
  // Cut: a piece's closed outline.
  virtual void Outline(const pattern::DrawnPiece&) {}
  // Bend and Mark: a bend line, or a piece's axis or match-mark tick.
  virtual void Line(LineKind, const pattern::Segment&, const pattern::DrawnPiece&) {}
  // Mark: an exact edge that an allowance is trimmed off along, an open
  // chain of lines and arcs.
  virtual void Trim(const pattern::Outline&, const pattern::DrawnPiece&) {}
  // Mark: the piece's label.
  virtual void Label(const pattern::DrawnPiece&) {}
  // Mark: the fold along each of the piece's bend lines.
  virtual void Fold(const BendText&, const pattern::DrawnPiece&) {}
  // Sheet: a sheet of the cutting plan.
  virtual void Sheet(const pattern::Rect&) {}
};

// Cut: each piece's outline. Bend: each piece's bend lines. Mark: each
// piece's axis, its trim lines, its ticks, its label and its bend lines' folds. Sheet: the
// plan's sheets, left out altogether (no BeginLayer) when the drawing has none.
void Walk(const pattern::Drawing& drawing, std::initializer_list<Layer> order,
          DrawingBackend& backend);
// The same over pieces without sheets.
void Walk(const std::vector<pattern::DrawnPiece>& pieces, std::initializer_list<Layer> order,
          DrawingBackend& backend);

}  // namespace exporter
