// The one walk every format draws by: each layer's parts in the drawing's
// order, piece by piece, in the order the format asks for the layers.
#include "export/drawing_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using exporter::Layer;
using exporter::LineKind;

// Writes down every call as a word, with the piece's label.
class Recorder : public exporter::DrawingBackend {
 public:
  // The tests compare this whole list with the expected one, so a missing, extra or misplaced call
  // fails just as a wrong one does.
  std::vector<std::string> calls;
  void BeginLayer(Layer l) override { calls.push_back("begin " + Name(l)); }
  void EndLayer(Layer l) override { calls.push_back("end " + Name(l)); }
  void EndPiece(Layer l, const pattern::DrawnPiece& p) override {
    calls.push_back("end piece " + p.label + " " + Name(l));
  }
  void Outline(const pattern::DrawnPiece& p) override { calls.push_back("outline " + p.label); }
  void Line(LineKind kind, const pattern::Segment& s, const pattern::DrawnPiece& p) override {
    // Indexed by the numeric value of the kind, so the words must stand in the order of LineKind's
    // enumerators; a kind without a word here would read past the array.
    const char* kinds[] = {"bend", "axis", "tick"};
    calls.push_back(std::string(kinds[static_cast<int>(kind)]) + " " + p.label + " at " +
                    std::to_string(static_cast<int>(s.from.x)));
  }
  void Trim(const pattern::Outline& chain, const pattern::DrawnPiece& p) override {
    // Reads the first element unchecked, so a chain must not be empty. Only the start's x is
    // written, cut to a whole number.
    calls.push_back("trim " + p.label + " at " + std::to_string(static_cast<int>(chain[0].from.x)));
  }
  void Label(const pattern::DrawnPiece& p) override { calls.push_back("label " + p.label); }
  void Sheet(const pattern::Rect& r) override {
    calls.push_back("sheet at " + std::to_string(static_cast<int>(r.left)));
  }
  // The layer's DXF name serves as its word, so renaming a layer in the style table changes the
  // expected lists below.
  static std::string Name(Layer l) { return exporter::StyleOf(l).dxfName; }
};

// Each sort of line starts at its own x, which lets a recorded call be traced to its source: the
// axis at 5, bends from 10, ticks from 20, trims at 30. With two bends the calls read "bend ... at
// 10" and "bend ... at 11".
pattern::DrawnPiece Piece(const std::string& label, int bends, int ticks) {
  pattern::DrawnPiece p;
  p.label = label;
  for (int i = 0; i < bends; ++i) p.bendLines.push_back({{{double(10 + i), 0}, {0, 0}}, 0});
  for (int i = 0; i < ticks; ++i) p.markLines.push_back({{double(20 + i), 0}, {0, 0}});
  p.axis = {{5, 0}, {5, 1}};
  pattern::Element trim;
  trim.from = {30, 0};
  // Two chains of one element each, both starting at 30, so a piece with ticks records the same
  // trim call twice.
  if (ticks > 0) p.trimLines = {{trim}, {trim}};
  return p;
}

TEST(DrawingWalk, VisitsEachLayerPieceByPieceInTheOrderAsked) {
  pattern::Drawing d;
  // The second piece has neither bends, ticks nor trims; its axis and label are still expected on
  // MARK, and its end-of-piece call on BEND though nothing is drawn there.
  d.pieces = {Piece("1/2", 2, 1), Piece("2/2", 0, 0)};
  d.sheets = {pattern::Rect{100, 0, 200, 50}, pattern::Rect{300, 0, 400, 50}};
  Recorder r;
  exporter::Walk(d, {Layer::Mark, Layer::Sheet, Layer::Cut, Layer::Bend}, r);
  // Within MARK the order is axis, trims, ticks, label. Sheets belong to no piece, so no
  // end-of-piece call stands between them.
  const std::vector<std::string> expected = {
      "begin MARK",         "axis 1/2 at 5",      "trim 1/2 at 30",
      "trim 1/2 at 30",     "tick 1/2 at 20",     "label 1/2",
      "end piece 1/2 MARK", "axis 2/2 at 5",      "label 2/2",
      "end piece 2/2 MARK", "end MARK",           "begin SHEET",
      "sheet at 100",       "sheet at 300",       "end SHEET",
      "begin CUT",          "outline 1/2",        "end piece 1/2 CUT",
      "outline 2/2",        "end piece 2/2 CUT",  "end CUT",
      "begin BEND",         "bend 1/2 at 10",     "bend 1/2 at 11",
      "end piece 1/2 BEND", "end piece 2/2 BEND", "end BEND"};
  EXPECT_EQ(r.calls, expected);
}

TEST(DrawingWalk, ADrawingWithoutSheetsHasNoSheetLayer) {
  pattern::Drawing d;
  d.pieces = {Piece("1", 0, 0)};
  Recorder r;
  // Sheet is asked for first, yet not even its begin and end calls may appear, or a format would
  // get an empty layer.
  exporter::Walk(d, {Layer::Sheet, Layer::Cut}, r);
  const std::vector<std::string> expected = {"begin CUT", "outline 1", "end piece 1 CUT",
                                             "end CUT"};
  EXPECT_EQ(r.calls, expected);
}

// One table holds each layer's look; the formats must tell the layers apart
// and agree with each other where they name the same colour.
TEST(DrawingWalk, EveryLayerHasItsOwnLookInEveryFormat) {
  const Layer layers[] = {Layer::Cut, Layer::Bend, Layer::Mark, Layer::Sheet};
  for (const Layer a : layers) {
    for (const Layer b : layers) {
      // A layer compared with itself would fail every check below.
      if (a == b) continue;
      EXPECT_STRNE(exporter::StyleOf(a).dxfName, exporter::StyleOf(b).dxfName);
      EXPECT_NE(exporter::StyleOf(a).dxfColour, exporter::StyleOf(b).dxfColour);
      EXPECT_STRNE(exporter::StyleOf(a).svgStroke, exporter::StyleOf(b).svgStroke);
    }
    // Dashed in the DXF exactly where dashed in the SVG and on paper.
    const exporter::LayerStyle& s = exporter::StyleOf(a);
    // Made a std::string so that the characters are compared, not the pointers.
    const bool dxfDashed = std::string(s.dxfLineType) != "CONTINUOUS";
    // A solid line is a null pointer in the two SVG fields but an empty container in the PDF one.
    EXPECT_EQ(dxfDashed, s.svgDashes != nullptr) << s.dxfName;
    EXPECT_EQ(dxfDashed, s.svgInchDashes != nullptr) << s.dxfName;
    EXPECT_EQ(dxfDashed, !s.pdfDashes.empty()) << s.dxfName;
  }
}

}  // namespace
