#pragma once
// Strict readers of the pattern options as typed on a command line. Each
// throws PatternError whose message names the allowed range.

#include <string_view>

#include "pattern/pattern.h"

namespace pattern {

// Largest gap and sheet side accepted, mm: beyond any sheet in stock, and
// far enough from the double range that no position of a piece overflows.
inline constexpr double kMaxLength = 100000.0;

// A whole number of pieces, kMinPieces .. kMaxPieces: digits only.
int ParsePieces(std::string_view text);

// A whole number of bend lines per piece, kMinBendLines .. kMaxBendLines.
int ParseBendLines(std::string_view text);

// A gap in mm, 0 .. kMaxLength: digits with at most one decimal point.
double ParseGap(std::string_view text);

// A sheet "WxH" in mm (e.g. "1250x2500"; "X" is taken too), each side
// greater than 0 and at most kMaxLength, written like the gap.
Sheet ParseSheet(std::string_view text);

}  // namespace pattern
