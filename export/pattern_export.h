#pragma once
// The pattern as files for cutting: DXF for CAM programs (true arcs, layers
// CUT, BEND and MARK) and SVG for laser cutters and browsers (true arcs, size
// in mm). The content is made in memory, byte for byte the same for the same
// input, and written by the script's atomic writer.

#include <filesystem>
#include <string>

#include "pattern/pattern.h"

namespace exporter {

// The case as the window shows it: the four field texts and the result
// label texts. Only copied into the drawing's MARK text.
struct CaseTexts {
  std::string s;      // EditS
  std::string dv;     // EditDv
  std::string dn;     // EditDn
  std::string h;      // EditH
  std::string rk;     // LabelRk
  std::string rkm;    // LabelRkm
  std::string angle;  // the visible angle label, with its degree sign
  std::string b1;     // LabelB1
  std::string b2;     // LabelB2
};

// One line describing the case, UTF-8:
// "S 0.5  Dv 200  Dn 400  H 300  Rk 640.31  Rkm 320.16  угол 28.46°  заготовка 1234.56 x 345.67"
std::string CaseLine(const CaseTexts& texts);

// Layer names and colours (AutoCAD colour index) of the DXF.
inline constexpr const char* kCutLayer = "CUT";    // outline only
inline constexpr const char* kBendLayer = "BEND";  // bend lines, dashed
inline constexpr const char* kMarkLayer = "MARK";  // axis, labels, case text; centre line type
inline constexpr int kCutColour = 7;
inline constexpr int kBendColour = 5;
inline constexpr int kMarkColour = 3;

// Where the case text stands: a line fitted between two points below the
// blanks, with the given text height. Shared by the DXF and the SVG.
struct CaseTextPlace {
  pattern::Point left;   // baseline start
  pattern::Point right;  // baseline end
  double height = 0;
};
CaseTextPlace PlaceCaseText(const pattern::Pattern& pattern);

// AutoCAD 2000 (AC1015) DXF, units mm: ARC and LINE entities of every piece
// on CUT, bend lines on BEND, axes, piece labels and the case line on MARK.
std::string DxfText(const pattern::Pattern& pattern, const CaseTexts& texts);

// SVG 1.1 with width and height in mm and a viewBox in mm (Y up in the
// drawing becomes Y down in the file). Groups "cut" (red hairlines), "bend"
// (blue) and "mark" (green); arcs as path A commands.
std::string SvgText(const pattern::Pattern& pattern, const CaseTexts& texts);

// Write the files through script::WriteFileAtomically (temporary file in the
// same folder, then renamed). Throw script::WriteError naming the file and
// the reason; an earlier file survives whole.
void WriteDxf(const std::filesystem::path& file, const pattern::Pattern& pattern,
              const CaseTexts& texts);
void WriteSvg(const std::filesystem::path& file, const pattern::Pattern& pattern,
              const CaseTexts& texts);

}  // namespace exporter
