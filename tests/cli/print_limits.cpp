// Prints the limits the code enforces, one "name value" a line, for
// readme_limits.py to hold the README's statements against.

#include <cstdio>
#include <utility>

#include "cli/cli.h"
#include "eccentric/eccentric.h"
#include "export/pdf_template.h"
#include "pattern/drawing.h"
#include "plan/option_text.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"

// Copies no number by hand: every row reads its constant from the header that defines it, so a
// changed limit shows up after a rebuild, while a new limit appears only once a row is added here.
int main() {
  // Counts and lengths share one type, double. A double holds whole numbers exactly up to 2^53, so
  // a count such as 64 comes out as 64, with no fraction or exponent.
  const std::pair<const char*, double> limits[] = {
      {"min_pieces", pattern::kMinPieces},
      {"max_pieces", pattern::kMaxPieces},
      {"eccentric_max_pieces", eccentric::kMaxPieces},
      {"min_bend_lines", pattern::kMinBendLines},
      {"max_bend_lines", pattern::kMaxBendLines},
      {"eccentric_max_bend_lines", eccentric::kMaxBendLines},
      {"max_bend_lines_in_all", pattern::kMaxBendLinesInAll},
      {"min_courses", pattern::kMinCourses},
      {"max_courses", pattern::kMaxCourses},
      {"default_gap", pattern::kDefaultGap},
      {"max_length", plan::kMaxLength},
      {"max_sheet_margin", pattern::kMaxSheetMargin},
      {"default_sheet_margin", pattern::kDefaultSheetMargin},
      {"sheet_spacing", pattern::kSheetSpacing},
      {"max_weld_gap", pattern::kMaxWeldGap},
      {"max_lap", pattern::kMaxLap},
      {"max_allowance", pattern::kMaxAllowance},
      {"tick_length", pattern::kTickLength},
      {"notch_depth", pattern::kNotchDepth},
      {"notch_width", pattern::kNotchWidth},
      {"min_stations", pattern::kMinStations},
      {"max_stations", pattern::kMaxStations},
      {"default_stations", pattern::kDefaultStations},
      {"max_offset_per_dn", pattern::kMaxOffsetPerDn},
      {"edge_tolerance", eccentric::kEdgeTolerance},
      {"min_rise_per_run", eccentric::kMinRisePerRun},
      {"flat_rise_per_run", eccentric::kFlatRisePerRun},
      {"max_flat_parts", eccentric::kMaxFlatParts},
      {"max_drawing_size", pattern::kMaxDrawingSize},
      {"max_tile_pages", exporter::kMaxTilePages},
      {"tile_margin", exporter::kTileMargin},
      {"max_batch_line", static_cast<double>(cli::kMaxBatchLine)},
  };
  // Seventeen significant digits bring any double back exactly when it is read again. The text may
  // look odd, as 0.1 prints as 0.10000000000000001, so compare the output as numbers and not as
  // strings.
  for (const auto& [name, value] : limits) std::printf("%s %.17g\n", name, value);
  // Nothing above sets a failure status.
  return 0;
}
