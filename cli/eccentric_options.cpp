#include "cli/eccentric_options.h"

#include <utility>

#include "calc/errors.h"
#include "cli/exit_codes.h"
#include "plan/option_reader.h"

namespace cli {

EccentricOptions ReadEccentricOptions(const EccentricArguments& a, const PatternArguments&,
                                      calc::Units units) {
  plan::OptionTexts texts;
  texts.offset = a.offset;
  texts.flat = a.flat;
  texts.seam = a.seam;
  texts.stations = a.stations;
  const plan::OptionReading reading = plan::ReadOptions(texts, units);
  ThrowFirstRefusal(reading);
  EccentricOptions o;
  if (!reading.request.eccentric) return o;
  const plan::EccentricRequest& e = *reading.request.eccentric;
  o.wanted = true;
  o.flat = e.flat;
  o.offset = e.offset;
  o.offsetText = e.offsetText;
  o.seam = e.seam;
  o.stations = e.stations;
  return o;
}

}  // namespace cli
