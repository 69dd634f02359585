#pragma once
// The job sheet: one A4 page for the workshop with the case, the results as
// the window shows them, the development drawn to a standard scale with its
// dimensions, and the marking table with the script's point texts.

#include <filesystem>
#include <string>
#include <vector>

#include "export/pdf_common.h"

namespace exporter {

// The drawing's frame on the page, mm from the page's top-left corner. The
// blank is drawn at the largest standard scale at which it fits the frame
// less kJobSheetDimensionBand on every side, the room of the dimensions.
inline constexpr double kJobSheetFrameLeft = 10.0;
inline constexpr double kJobSheetFrameTop = 124.0;
inline constexpr double kJobSheetFrameWidth = 190.0;
inline constexpr double kJobSheetFrameHeight = 163.0;
inline constexpr double kJobSheetDimensionBand = 12.0;

// The denominator of the drawing's scale for a blank of that size.
double JobSheetScale(double blankWidth, double blankHeight);

// One row of the marking table.
struct MarkingPoint {
  int number = 0;     // 1 .. 38
  std::string x, y;   // the script's texts
  std::string place;  // which point it is, for edges only
};
// The 17 points of the small arc, the 17 of the large arc and the four ends
// of the straight edges, numbered in that order, with exactly the texts of
// the script file's point lines.
std::vector<MarkingPoint> MarkingTable(const calc::Calculation& values);

// The job sheet as PDF bytes. Throws PdfError.
std::string MakeJobSheet(const PrintCase& printCase);

// Makes the job sheet and writes it with script::WriteFileAtomically. Throws
// PdfError or script::WriteError (naming the file and the reason; an earlier
// file is kept whole).
void WriteJobSheet(const std::filesystem::path& file, const PrintCase& printCase);

}  // namespace exporter
