/*
 * Reads the digits with std::from_chars, which ignores the locale and leaves `value` untouched on
 * result_out_of_range.
 */
#include <charconv>

#include "calc/scientific_text.h"

namespace calc::detail {

bool ReadScientific(const std::string& text, Extended& value) {
  return std::from_chars(text.data(), text.data() + text.size(), value).ec !=
         std::errc::result_out_of_range;
}

}  // namespace calc::detail
