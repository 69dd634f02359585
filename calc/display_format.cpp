#include "calc/display_format.h"

#include "calc/extended.h"
#include "calc/number_text.h"

namespace calc::display {

std::string BlankMm(double mm) { return FixedText(mm, 12, 2); }
std::string ShortMm(double mm) {
  std::string text = BlankMm(mm);
  if (text.find('.') != std::string::npos && text.find_first_of("Ee") == std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}
std::string PointMm(double mm) { return FixedText(mm, 12, 4); }
std::string Angle(double degrees) { return FixedText(degrees, 12, 2); }
std::string Closure(double mm) { return SignedFixedText(mm, 12, 4); }
std::string Percent(double fraction) {
  return FixedText(static_cast<Extended>(fraction) * 100.0L, 9, 1);
}

size_t CodePoints(const std::string& utf8) {
  size_t count = 0;
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace calc::display
