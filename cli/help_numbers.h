#pragma once
// The numbers kvo-razv's help states, written from the constants that
// enforce them, so that the help never names another limit than the code.

#include <cstdio>
#include <string>

namespace cli {

// A count or a length as the help writes it: "64", "100000", "0.01".
inline std::string HelpNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12g", value);
  return text;
}

// "1 to 64".
inline std::string HelpRange(double low, double high) {
  return HelpNumber(low) + " to " + HelpNumber(high);
}

}  // namespace cli
