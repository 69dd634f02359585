#pragma once
// kvo-razv's eccentric reducer: --offset or --flat, --seam, --stations.

#include <filesystem>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "cli/file_stage.h"
#include "cli/pattern_options.h"
#include "cli/print_options.h"
#include "eccentric/eccentric.h"
#include "export/case_export.h"

namespace cli {

// The option texts as given.
struct EccentricArguments {
  std::optional<std::string> offset;    // --offset E
  bool flat = false;                    // --flat
  std::optional<std::string> seam;      // --seam short|long
  std::optional<std::string> stations;  // --stations N
};

struct EccentricOptions {
  // The eccentric reducer as the one reader of the options made it: the
  // offset (or flat), the seam and the stations; none without --offset or
  // --flat. The case's DN is the request's to add (cli::RequestOf).
  std::optional<plan::EccentricRequest> request;

  bool Wanted() const { return request.has_value(); }
};

// Reads the option texts. Throws UsageError naming the option and its range:
// an offset that is no number of mm, --offset with --flat, --seam or
// --stations without an offset.
// The offset is typed in `units` and kept in mm.
EccentricOptions ReadEccentricOptions(const EccentricArguments& arguments,
                                      const PatternArguments& pattern,
                                      calc::Units units = calc::Units::Mm);

}  // namespace cli
