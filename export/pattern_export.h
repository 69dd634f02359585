#pragma once
// The drawing as files for cutting, whichever reducer it came from: DXF for
// CAM programs (true arcs and lines, or a closed polyline with bulges per
// piece; R12 or 2000; layers CUT, BEND and MARK) and SVG for
// laser cutters and browsers (true arcs, size in mm). Either file is in mm
// or, asked, in inches: every length of the drawing divided by 25.4 in
// extended precision, the drawing's text heights and margins too. The content is made in
// memory, byte for byte the same for the same input, and written by the
// atomic writer. `caseLine` (UTF-8) is the MARK text that states the case.

#include <filesystem>
#include <string>

#include "calc/units.h"
#include "export/dxf_format.h"
#include "pattern/drawing.h"

namespace exporter {

// Where the case text stands: a line fitted between two points below the
// blanks, with the given text height. Shared by the DXF and the SVG.
struct CaseTextPlace {
  pattern::Point left;   // baseline start
  pattern::Point right;  // baseline end
  double height = 0;
};
CaseTextPlace PlaceCaseText(const pattern::Drawing& drawing);

// DXF in the given format and units ($INSUNITS 4 for mm, 1 for inches, from
// 2000 on): each piece's outline on CUT, bend lines on BEND, axes, piece
// labels and the case line on MARK. The default format (AutoCAD 2000, arcs)
// is the program's own DXF.
std::string DxfText(const pattern::Drawing& drawing, const std::string& caseLine,
                    const DxfFormat& format = {}, calc::Units units = calc::Units::Mm);

// SVG 1.1 with width and height in mm ("in" in inches) and a viewBox in the
// same units (Y up in the drawing becomes Y down in the file). Groups "cut"
// (red hairlines), "bend" (blue) and "mark" (green), one stroke width for
// all; each piece's outline one closed path, arcs as A commands.
std::string SvgText(const pattern::Drawing& drawing, const std::string& caseLine,
                    calc::Units units = calc::Units::Mm);

}  // namespace exporter
