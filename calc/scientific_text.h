#pragma once
// Digits with an exponent ("18203e-1") read as the nearest extended value,
// in any locale (each platform's file: scientific_text_posix.cpp,
// scientific_text_windows.cpp).

#include <string>

#include "calc/extended.h"

namespace calc::detail {

// False when the value is beyond the extended range (it would be infinite
// or zero); `value` is then unset.
bool ReadScientific(const std::string& text, Extended& value);

}  // namespace calc::detail
