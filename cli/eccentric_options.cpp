/*
 * Copies the eccentric texts into plan::OptionTexts, has plan::ReadOptions read them and keeps
 * only the eccentric request of the result.
 */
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
  // Comes before the request is taken, so a refused reading never becomes options.
  ThrowFirstRefusal(reading);
  EccentricOptions o;
  o.request = reading.request.eccentric;
  return o;
}

}  // namespace cli
