#pragma once
// Strict readers of the pattern options as typed on a command line or into
// the window's export dialog. The Parse functions throw pattern::PatternError whose
// message names the allowed range; the Read functions return why a text was
// refused, for a front end that words the reason itself. Every number is
// read by one rule, calc::NumberForm::Option: digits, at most one point and
// an optional exponent ("12", "0.125", "1e3"), its value exactly as written
// (a count is one whose value is whole). A length is typed in `units` (mm
// unless told) and returned in mm; its range is checked in mm and named in
// the units it was typed in.

#include <string_view>

#include "calc/units.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"

namespace plan {

// Largest gap and sheet side accepted, mm: beyond any sheet in stock, and
// far enough from the double range that no position of a piece overflows.
inline constexpr double kMaxLength = 100000.0;

// Why a text was refused.
enum class Refusal {
  None,            // the text was read
  NotWholeNumber,  // a count that is no number, or one with a fraction
  NotLength,       // a length that is no number
  OutOfRange,      // a number outside the allowed range
  NotChoice,       // a word or form not among those taken: marks, seam, a sheet not WxH
  Conflict,        // given with an option it excludes, or without one it belongs to
};

struct CountReading {
  int value = 0;  // when refusal is None
  Refusal refusal = Refusal::None;
};

struct LengthReading {
  double value = 0;  // mm, when refusal is None
  Refusal refusal = Refusal::None;
};

CountReading ReadPieces(std::string_view text);      // kMinPieces .. kMaxPieces
CountReading ReadBendLines(std::string_view text);   // kMinBendLines .. kMaxBendLines
LengthReading ReadGap(std::string_view text, calc::Units units = calc::Units::Mm);        // 0 .. kMaxLength
LengthReading ReadSheetSide(std::string_view text, calc::Units units = calc::Units::Mm);  // above 0, at most kMaxLength

// A whole number of pieces, kMinPieces .. kMaxPieces.
int ParsePieces(std::string_view text);
// Courses, kMinCourses .. kMaxCourses, and the sheet's margin, 0 ..
// kMaxSheetMargin mm.
CountReading ReadCourses(std::string_view text);
int ParseCourses(std::string_view text);
LengthReading ReadSheetMargin(std::string_view text, calc::Units units = calc::Units::Mm);
double ParseSheetMargin(std::string_view text, calc::Units units = calc::Units::Mm);

// A whole number of bend lines per piece, kMinBendLines .. kMaxBendLines.
int ParseBendLines(std::string_view text);

// A gap in mm, 0 .. kMaxLength.
double ParseGap(std::string_view text, calc::Units units = calc::Units::Mm);

// A sheet "WxH" in mm (e.g. "1250x2500"; "X" is taken too), each side
// greater than 0 and at most kMaxLength, written like the gap.
pattern::Sheet ParseSheet(std::string_view text, calc::Units units = calc::Units::Mm);
// One side of the sheet, typed on its own: its width or its height.
double ParseSheetSide(std::string_view text, bool width, calc::Units units = calc::Units::Mm);

// The weld gap, 0 .. kMaxWeldGap mm, the lap, 0 .. kMaxLap mm, and an edge
// allowance, 0 .. kMaxAllowance mm, written like the gap.
LengthReading ReadWeldGap(std::string_view text, calc::Units units = calc::Units::Mm);
double ParseWeldGap(std::string_view text, calc::Units units = calc::Units::Mm);
LengthReading ReadLap(std::string_view text, calc::Units units = calc::Units::Mm);
double ParseLap(std::string_view text, calc::Units units = calc::Units::Mm);
LengthReading ReadAllowance(std::string_view text, calc::Units units = calc::Units::Mm);
// edge: "large", "small"
double ParseAllowance(std::string_view text, const char* edge, calc::Units units = calc::Units::Mm);

// "ticks" or "notches".
pattern::Marks ParseMarks(std::string_view text);

// The eccentric reducer's options, read like the ones above.
// An offset in mm, 0 or more (its limit depends on the case:
// eccentric::CheckOffset).
LengthReading ReadOffset(std::string_view text, calc::Units units = calc::Units::Mm);
double ParseOffset(std::string_view text, calc::Units units = calc::Units::Mm);
// "short" or "long".
pattern::Seam ParseSeam(std::string_view text);
// A whole number of steps of the station table, kMinStations .. kMaxStations.
CountReading ReadStations(std::string_view text);
int ParseStations(std::string_view text);

// How many of the whole reducer are cut, kMinQuantity .. kMaxQuantity.
inline constexpr int kMinQuantity = 1;
inline constexpr int kMaxQuantity = 1000;
CountReading ReadQuantity(std::string_view text);
int ParseQuantity(std::string_view text);

// The nesting's budget in seconds, kMinNestSeconds .. kMaxNestSeconds.
inline constexpr double kDefaultNestSeconds = 10;
inline constexpr double kMinNestSeconds = 0.1;
inline constexpr double kMaxNestSeconds = 3600;
struct NumberReading {
  double value = 0;  // when refusal is None
  Refusal refusal = Refusal::None;
};
NumberReading ReadNestSeconds(std::string_view text);
double ParseNestSeconds(std::string_view text);

}  // namespace plan
