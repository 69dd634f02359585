#pragma once
// What a case's pattern is asked to be: the shape and its own parameters,
// the pieces, bend lines, gap, the sheet to fit and what the shop adds. Read
// once from the option texts of kvo-razv or of the export dialog.

#include <functional>
#include <optional>
#include <string>

#include "calc/units.h"
#include "nest/nest.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"

namespace plan {

// The eccentric reducer: the two ends' centres off axis.
struct EccentricRequest {
  bool flat = false;       // the offset is (Dn - Dv)/2 of the case: flat on one side
  double offset = 0;       // mm, when not flat
  std::string offsetText;  // as typed, for the files' names
  pattern::Seam seam = pattern::Seam::Short;
  int stations = pattern::kDefaultStations;
  // The case's DN as typed, in the offset's units: with it the offset's
  // limit is compared on the typed decimals (eccentric::CheckOffset).
  std::string dnText;
};

// The pattern options of a case.
struct PatternRequest {
  pattern::Options options;                           // pieces (unless fitted), bend lines, gap
  pattern::Allowances allowances;                     // weld gap and edge allowances of the drawing
  std::optional<pattern::Sheet> sheet;                // find the parts that fit this sheet instead
  double sheetMargin = pattern::kDefaultSheetMargin;  // kept free at the sheet's edges
  std::optional<int> courses;  // courses, 1 .. 16; none: 1, or the fit's search
  // The units every length of the plan's words and of the files made of it
  // is written in; the request carries them, so nothing process-wide does.
  calc::Units units = calc::Units::Mm;
  bool listed = false;                          // an option was chosen: the job sheet and the
                                                // template list the pieces and bend lines
  std::optional<EccentricRequest> eccentric{};  // develop the eccentric reducer
  // A file asked for that refuses a drawing by its least size (the
  // template's page limit): called with the least width and height of the
  // pieces side by side before an eccentric drawing is developed, it throws
  // a calc::CommandError to refuse it (templateRefused).
  std::function<void(double width, double height)> leastDrawingCheck{};
  // With a sheet: how many of the whole reducer are cut (every part that
  // many times), the nesting's budget in seconds, and what it is told of
  // its progress (returning false stops it with the best plan so far).
  int quantity = 1;
  double nestSeconds = 10;
  bool piecesFixed = false;  // with a sheet: the pieces were given, only the courses are searched
  std::function<bool(const nest::Progress&)> nestProgress{};
};

}  // namespace plan
