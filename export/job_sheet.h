#pragma once
// The job sheet for the workshop: the case, the development drawn to a
// standard scale with its dimensions, and the marking tables of its kind.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/display_format.h"
#include "export/pdf_common.h"
#include "pattern/drawing.h"

namespace exporter {

// The drawing's frame on the page, mm from the page's top-left corner. The
// blank is drawn at the largest standard scale at which it fits the frame
// less kJobSheetDimensionBand on every side, the room of the dimensions.
inline constexpr double kJobSheetFrameLeft = 10.0;
inline constexpr double kJobSheetFrameTop = 124.0;
inline constexpr double kJobSheetFrameWidth = 190.0;
inline constexpr double kJobSheetFrameHeight = 163.0;
inline constexpr double kJobSheetDimensionBand = 12.0;

// What a job sheet shows. Page 1: the heading; on the left the case lines
// and then, 1.5 mm lower, the notes (both wrapped at blanks); on the right what `rightColumn`
// writes from its top (x, y, width); below both, in a frame to the page's bottom margin, the whole
// development at the largest standard scale that fits with its blank dimensioned, and its radii and
// angle when its edges are true arcs (of the pattern as cut: see `cut`). Case lines and notes that
// would reach below the bottom margin continue on the pages after it, each headed
// "<heading> (продолжение)", and the development then follows the last of them. Then the pages that
// `furtherPages` adds. The right column and the further pages write their lengths in `format`, the
// units of the whole sheet.
struct ArcDimensions {
  double rk = 0, rkm = 0, fi = 0;  // the stored radii and half angle
  bool over180 = false;            // the angle is shown on the open side
  std::string rkText, rkmText, angleText;
};
struct JobSheetContent {
  std::string title;  // of the document
  std::string heading;
  std::vector<std::pair<std::string, bool>> caseLines;  // text, bold
  std::vector<std::pair<std::string, bool>> notes;
  // Gives where it ends.
  std::function<double(PdfCanvas&, const calc::display::Format&, double x, double y, double width)>
      rightColumn;
  // The pattern as cut (allowances, weld gap, lap, marks), every piece and
  // course where the DXF lays it out, with its bend lines and axes.
  pattern::Drawing cut;
  // `cut` is the exact development in one piece: its blank is dimensioned
  // with these texts and its arcs with `arcs`. Otherwise the rectangle of
  // all its blanks is dimensioned with its own lengths, and no arcs.
  bool exactWhole = false;
  std::string widthText, heightText;  // the exact development's blank
  std::optional<ArcDimensions> arcs;  // concentric: Rk, Rkm and the angle
  std::function<void(PdfCanvas&, const calc::display::Format&)> furtherPages;
  calc::display::Format format;
};

// The job sheet as PDF bytes. Throws PdfError.
std::string MakeJobSheet(const JobSheetContent& content);

}  // namespace exporter
