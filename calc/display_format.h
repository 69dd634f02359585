#pragma once
// How each kind of quantity is written wherever the programs show it: the
// windows, the export dialog, kvo-razv's report and every file. Lengths come
// in mm and are written in the units of a Format, which travels with the
// request or the window that writes them: mm, or inches with one more
// decimal. Nothing process-wide holds the units. The window's specified
// result labels keep their own formats (dimensions.h).

#include <string>

#include "calc/extended.h"
#include "calc/units.h"

namespace calc::display {

// How lengths are written in one set of units: a value that travels with a
// request, so that every line of a file states its sizes in the file's own
// units whatever another window or thread shows. Angles, percentages and
// counts do not depend on the units and stay free functions below.
class Format {
 public:
  constexpr explicit Format(Units units = Units::Mm) : units_(units) {}
  Units units() const { return units_; }
  bool Inches() const { return units_ == Units::In; }

  // A length on the blank, a sheet, a gap, an offset: 2 decimals in mm, 3
  // in inches.
  std::string BlankLength(double mm) const;
  // The same with trailing zeros dropped ("1250", "1417.5").
  std::string ShortLength(double mm) const;
  // Like ShortLength, rounded down to the decimals it is written with, so
  // that a least or largest size named is one that holds.
  std::string ShortLengthDown(Extended mm) const;
  // A length the user typed (a weld gap, a lap, an allowance, a gap, a
  // margin, a sheet's side), restated with the decimals it was typed with:
  // BlankLength's, or more where they are needed to give back the stored
  // value as typed, at most 3 in mm and 4 in inches ("3.175", "0.0625";
  // "2.00" as BlankLength). A value that needs more, which was not typed
  // in these units or not within the cap, is BlankLength. Computed lengths
  // stay BlankLength.
  std::string TypedLength(double mm) const;
  // TypedLength, then the unit: "3.175 мм".
  std::string TypedWithUnit(double mm) const;
  // A coordinate of a marking table: 4 decimals.
  std::string PointLength(double mm) const;
  // A closure error or another small signed length: 4 decimals and a sign.
  std::string Closure(double mm) const;
  // "мм" or "дюйм" ("mm", "in").
  std::string Unit() const;
  // BlankLength, then the unit: "12.50 мм", "0.492 in".
  std::string BlankWithUnit(double mm) const;
  // For the shop floor's tape: in inches also the nearest sixteenth,
  // "40.813 (40 13/16)".
  std::string ShopLength(double mm) const;
  // A length's text as another format wrote it, and in inches its nearest
  // sixteenth after it.
  std::string WithSixteenths(const std::string& text, double mm) const;

 private:
  Units units_;
};

// A least or largest size as a message names it in `units`: like
// Format::ShortLength, but rounded down to the decimals it is written with,
// so that the size named is one that holds.
std::string ShortLengthDown(Extended mm, Units units);
// An angle in degrees with 2 decimals.
std::string Angle(double degrees);
// A fraction as a percentage with 1 decimal ("83.5").
std::string Percent(double fraction);

// The nearest 1/16 inch of a length in mm, in lowest terms: "40 13/16",
// "3/8", "12", "-1 1/2".
std::string Sixteenths(double mm);

// The characters of a UTF-8 text, as a reader counts them for its width.
size_t CodePoints(const std::string& utf8);

}  // namespace calc::display
