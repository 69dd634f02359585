/*
 * Writes lengths, angles and percentages as text. A length comes in as mm, is converted by FromMm
 * to the units the Format holds and gets its decimals from FixedText; the variants with a unit,
 * without trailing zeros or with sixteenths build on BlankLength or TypedLength, so a change to
 * those two shows in them as well. ConvertedLength works the other way round, from a text in one
 * unit to a text in another.
 */
#include "calc/display_format.h"

#include <cmath>
#include <optional>

#include "calc/decimal_number.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "calc/text.h"

namespace calc {

std::optional<Units> UnitsNamed(std::string_view name) {
  if (name == "mm") return Units::Mm;
  if (name == "in") return Units::In;
  return std::nullopt;
}

const char* UnitsName(Units units) { return units == Units::In ? "in" : "mm"; }

std::string ConvertedLength(std::string_view text, Units from, Units to) {
  // A text that is not a plain decimal, or is longer than 30 characters, comes back as it was;
  // "3.175" from mm to inches becomes "0.125".
  if (from == to || !IsPlainDecimal(text) || text.size() > 30) return std::string(text);
  const Extended mm = ToMm(ParseNumber(text), from);
  return WithoutTrailingZeros(FixedText(FromMm(mm, to), 18, to == Units::In ? 4 : 6));
}

}  // namespace calc

namespace calc::display {

std::string Format::BlankLength(double mm) const {
  return FixedText(FromMm(mm, units_), 12, Inches() ? 3 : 2);
}
std::string Format::TypedLength(double mm) const {
  const int least = Inches() ? 3 : 2, most = Inches() ? 4 : 3;
  const Extended value = FromMm(mm, units_);
  // The fewest decimals, from BlankLength's, whose text the option reader
  // takes back to the very value stored: the text as it was typed. A value
  // that no text up to the cap gives back was not typed so (a default in
  // mm shown in inches, a value beyond the cap): BlankLength's decimals.
  for (int decimals = least; decimals <= most && std::isfinite(mm); ++decimals) {
    std::string text = FixedText(value, 12, decimals);
    // For 3.175 mm two decimals do not read back to the stored value, but three do. The Option
    // form takes no sign, so a negative length falls through to BlankLength.
    const std::optional<Decimal> number = ReadDecimal(text, NumberForm::Option);
    if (number && Store(ToMm(ExtendedValue(*number), units_)) == mm) return text;
  }
  return BlankLength(mm);
}
std::string Format::TypedWithUnit(double mm) const { return TypedLength(mm) + " " + Unit(); }
std::string Format::ShortLength(double mm) const { return WithoutTrailingZeros(BlankLength(mm)); }
std::string Format::ShortLengthDown(Extended mm) const {
  return display::ShortLengthDown(mm, units_);
}
std::string Format::PointLength(double mm) const { return FixedText(FromMm(mm, units_), 12, 4); }
std::string Format::Closure(double mm) const {
  return SignedFixedText(FromMm(mm, units_), 12, 4);
}
std::string Format::Unit() const {
  return Inches() ? text::Tr("calc", "дюйм") : text::Tr("calc", "мм");
}
std::string Format::BlankWithUnit(double mm) const { return BlankLength(mm) + " " + Unit(); }
std::string Format::ShopLength(double mm) const { return WithSixteenths(BlankLength(mm), mm); }
// The fraction is taken from mm, not from the text, so the rounding of the text does not shift it.
std::string Format::WithSixteenths(const std::string& text, double mm) const {
  return Inches() ? text + " (" + Sixteenths(mm) + ")" : text;
}

std::string ShortLengthDown(Extended mm, Units units) {
  const int decimals = units == Units::In ? 3 : 2;
  const Extended scale = std::pow(10.0L, decimals);
  // Scaling first lets floor cut at the last decimal written: 1250.678 mm becomes 125067.8, then
  // 125067, then 1250.67.
  return WithoutTrailingZeros(
      FixedText(std::floor(FromMm(mm, units) * scale) / scale, 12, decimals));
}
std::string Angle(double degrees) { return FixedText(degrees, 12, 2); }
std::string Percent(double fraction) {
  return FixedText(static_cast<Extended>(fraction) * 100.0L, 9, 1);
}

std::string Sixteenths(double mm) {
  const Extended inches = static_cast<Extended>(mm) / kMmPerInch;
  // The bound keeps the count of sixteenths, at most 1.6e16, within long long for llround.
  if (!std::isfinite(inches) || std::fabs(inches) > 1e15L) return FixedText(inches, 12, 3);
  // Nearest sixteenth, half away from zero.
  const long long total = std::llround(std::fabs(inches) * 16.0L);
  const long long whole = total / 16;
  long long numerator = total % 16, denominator = 16;
  // Lowest terms: 9.525 mm is 6 sixteenths, halved once to 3/8. Zero has to be excluded, as
  // halving it would never end.
  while (numerator != 0 && numerator % 2 == 0) {
    numerator /= 2;
    denominator /= 2;
  }
  // The sign depends on the rounded total, so a tiny negative length gives "0" and not "-0".
  std::string text = total != 0 && inches < 0 ? "-" : "";
  if (whole != 0 || numerator == 0) text += std::to_string(whole);
  if (numerator != 0) {
    if (whole != 0) text += " ";
    text += std::to_string(numerator) + "/" + std::to_string(denominator);
  }
  return text;
}

size_t CodePoints(const std::string& utf8) {
  size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the four bytes of "мм"
  // count as 2.
  for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace calc::display
