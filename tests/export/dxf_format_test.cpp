// The DXF's four formats (R12 or 2000, arcs or one polyline per piece) of a
// concentric and an eccentric pattern with several pieces and bend lines,
// written to files and read back by check_dxf_formats.py with ezdxf.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>

#include "../script/temp_folder.h"
#include "calc/calculate.h"
#include "eccentric/eccentric.h"
#include "export/pattern_export.h"
#include "pattern/drawing.h"
#include "script/atomic_file.h"
#include "pattern/shop_additions.h"
#include "pattern/pattern.h"
#include "reader_checks.h"

namespace {

using exporter::DxfFormat;
using exporter::DxfVersion;
using exporter::OutlineStyle;

calc::Development DevelopmentOf(const calc::FieldTexts& texts) {
  return std::get<calc::Development>(calc::Calculate(texts));
}

pattern::Drawing Concentric(const calc::FieldTexts& texts, pattern::Options options) {
  const calc::Calculation g = DevelopmentOf(texts).values;
  return pattern::DrawingOf({g.Rk, g.Rkm, g.Fi},
                            pattern::BuildPattern({g.Rk, g.Rkm, g.Fi}, options));
}

pattern::Drawing Eccentric(const calc::FieldTexts& texts, eccentric::Options options) {
  return eccentric::DrawingOf(eccentric::Develop(DevelopmentOf(texts).values, options));
}

// Three pieces with four bend lines each.
pattern::Drawing ConcentricPieces() { return Concentric({"0.5", "200", "400", "300"}, {3, 4, 10}); }

// One piece of 322 degrees: its edges sweep more than half a turn, their
// bulges are above 1.
pattern::Drawing ConcentricFlatPiece() {
  return Concentric({"0.5", "200", "400", "50"}, {1, 3, 10});
}

// Three pieces with two bend lines each, the seam on the longest generator.
pattern::Drawing EccentricPieces() {
  eccentric::Options options;
  options.offset = 100;
  options.seam = eccentric::Seam::Long;
  options.pieces = 3;
  options.bendLines = 2;
  return Eccentric({"2", "300", "500", "400"}, options);
}

// The eccentric pieces as a shop cuts them: a lap strip outside each left
// cut and V notches at the match marks; and with a weld gap instead.
pattern::Drawing EccentricLappedNotched() {
  pattern::Drawing d = EccentricPieces();
  pattern::ApplyLap(d, 15);
  pattern::ApplyMarks(d, pattern::Marks::Notches);
  return d;
}

pattern::Drawing EccentricGappedNotched() {
  pattern::Drawing d = EccentricPieces();
  pattern::ApplyWeldGap(d, 6);
  pattern::ApplyMarks(d, pattern::Marks::Notches);
  return d;
}

struct FormatCase {
  const char* name;
  pattern::Drawing (*drawing)();  // made when the test runs, not when it is listed
  int pieces;
  int bendLines;
  // How far a bend line's end may lie from the outline's edge, mm: on the
  // true arc of a concentric piece; on the exact edge, which the eccentric
  // arcs follow within 0.01 mm.
  double onEdge;
  int marksPerPiece = 1;  // lines on MARK in each piece: the axis, a lap's seam line
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class DxfFormats : public ::testing::TestWithParam<FormatCase> {};

// Every variant reads back clean and as its version; the polylines and
// their bulges are the arcs and lines of the arcs variant, and R12 holds the
// same entities as 2000. With LibreCAD installed the R12 files also render
// to PDF.
TEST_P(DxfFormats, FourVariantsReadBackAsTheSameDrawing) {
  const FormatCase& c = GetParam();
  script_test::TempFolder folder;
  const pattern::Drawing drawing = c.drawing();
  const std::string caseLine = "S 0.5  угол 45.00°  <B1 & \"q\">";
  std::string files;
  for (const auto& [suffix, format] :
       {std::pair{"arcs_2000", DxfFormat{DxfVersion::R2000, OutlineStyle::Arcs}},
        std::pair{"arcs_r12", DxfFormat{DxfVersion::R12, OutlineStyle::Arcs}},
        std::pair{"polyline_2000", DxfFormat{DxfVersion::R2000, OutlineStyle::Polyline}},
        std::pair{"polyline_r12", DxfFormat{DxfVersion::R12, OutlineStyle::Polyline}}}) {
    const std::filesystem::path file = folder.Path() / (std::string(suffix) + ".dxf");
    script::WriteFileAtomically(file, exporter::DxfText(drawing, caseLine, format));
    files += " " + reader_checks::Quote(file);
  }
  const auto [status, output] = reader_checks::RunCommand(
      std::string(KVO_SYSTEM_PYTHON) + " " +
      reader_checks::Quote(std::filesystem::path(KVO_EXPORT_CHECKERS) / "check_dxf_formats.py") +
      " " + std::to_string(c.pieces) + " " + std::to_string(c.bendLines) + " " +
      std::to_string(c.onEdge) + files + " " + reader_checks::Quote(folder.Path()) + " " +
      std::to_string(c.marksPerPiece));
  EXPECT_EQ(status, 0) << output;
  std::printf("%s", output.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DxfFormats,
    ::testing::Values(FormatCase{"concentric_three_pieces_four_bends", ConcentricPieces, 3, 4,
                                 1e-6},
                      FormatCase{"concentric_flat_one_piece", ConcentricFlatPiece, 1, 3, 1e-6},
                      FormatCase{"eccentric_three_pieces_two_bends", EccentricPieces, 3, 2, 0.01},
                      FormatCase{"eccentric_lapped_notched", EccentricLappedNotched, 3, 2, 0.01, 2},
                      FormatCase{"eccentric_gapped_notched", EccentricGappedNotched, 3, 2, 0.01}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
