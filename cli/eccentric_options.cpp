#include "cli/eccentric_options.h"

#include <utility>

#include "calc/errors.h"
#include "cli/exit_codes.h"
#include "pattern/option_text.h"

namespace cli {

EccentricOptions ReadEccentricOptions(const EccentricArguments& a, const PatternArguments&,
                                      calc::Units units) {
  EccentricOptions o;
  if (a.offset && a.flat) throw UsageError("give either --offset or --flat, not both");
  o.wanted = a.offset.has_value() || a.flat;
  if (!o.wanted) {
    if (a.seam || a.stations)
      throw UsageError(
          "--seam and --stations belong to an eccentric reducer; give --offset or --flat");
    return o;
  }
  o.flat = a.flat;
  if (a.offset) {
    o.offset = ReadLengthOption("--offset", *a.offset, units, pattern::ParseOffset);
    o.offsetText = *a.offset;
  }
  if (a.seam) o.seam = ReadOption("--seam", *a.seam, pattern::ParseSeam);
  if (a.stations) o.stations = ReadOption("--stations", *a.stations, pattern::ParseStations);
  return o;
}

}  // namespace cli
