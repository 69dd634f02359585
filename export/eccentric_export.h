#pragma once
// The eccentric reducer's pattern as files for cutting: DXF with the edges
// as chains of true arcs (LINE where an element is straight) and the seams
// as LINEs on layer CUT, bend lines on BEND, the axis and the case on MARK;
// SVG with the same outline as one closed path of arcs. Content in memory,
// written by the script's atomic writer.

#include <filesystem>
#include <string>

#include "calc/checks.h"
#include "eccentric/eccentric.h"

namespace exporter {

// The case in one line, as the drawings' MARK text and the printed files
// carry it: the four field texts, the offset and seam, the pattern angle,
// the blank and the closure of both edges.
std::string EccentricCaseLine(const calc::FieldTexts& texts, const eccentric::Pattern& pattern);

// DXF (AutoCAD 2000, mm) of the pattern; `caseLine` (UTF-8) is the MARK text.
std::string EccentricDxfText(const eccentric::Pattern& pattern, const std::string& caseLine);

// SVG in mm, groups "mark", "bend" and "cut" as in the concentric drawing.
std::string EccentricSvgText(const eccentric::Pattern& pattern, const std::string& caseLine);

// Throw script::WriteError naming the file and the reason; an earlier file
// survives whole.
void WriteEccentricDxf(const std::filesystem::path& file, const eccentric::Pattern& pattern,
                       const std::string& caseLine);
void WriteEccentricSvg(const std::filesystem::path& file, const eccentric::Pattern& pattern,
                       const std::string& caseLine);

}  // namespace exporter
