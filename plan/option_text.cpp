/*
 * Turns option texts into counts, lengths, seconds and choices, keeping no state between calls.
 * The Read functions hand back a value or the reason it was refused. For numbers, the Parse
 * functions run the same reading and turn a refusal into a PatternError that quotes the text and
 * names the range, so both styles accept the same texts. Counts pass through ReadCount and lengths
 * through ReadLength, which converts to mm before it compares with a limit.
 */
#include "plan/option_text.h"

#include <limits>
#include <optional>
#include <string>

#include "calc/decimal_number.h"
#include "calc/display_format.h"
#include "calc/errors.h"
#include "calc/extended.h"

namespace plan {

using namespace pattern;

namespace {

// How a refused value should have been written.
constexpr const char* kNumberForm =
    "a decimal number: digits, at most one point, an optional exponent such as e3";

// The text as the message quotes it: shortened, so a huge argument does not
// flood the terminal.
std::string Quoted(std::string_view text) {
  // Counts bytes of the text between the quotes. With the dots and both quotes the longest result
  // is 45 bytes; a text of exactly 40 is quoted whole, without dots.
  constexpr size_t kMaxQuoted = 40;
  std::string quoted = "'";
  quoted.append(text.substr(0, kMaxQuoted));
  if (text.size() > kMaxQuoted) quoted += "...";
  quoted += "'";
  return quoted;
}

// Every numeric option value is a decimal number of one form; a count is
// one whose value is whole ("3", "3.0", "3e0").
CountReading ReadCount(std::string_view text, int low, int high) {
  // The value is the digits times ten to the exponent, so an exponent below 0 means a fraction is
  // left: "2.5" is 25 with exponent -1 and is refused. Text that is no number gets the same
  // reason.
  const std::optional<calc::Decimal> number = calc::ReadDecimal(text, calc::NumberForm::Option);
  if (!number || number->exponent < 0) return {0, Refusal::NotWholeNumber};
  // More than a few digits is beyond every range of counts.
  if (static_cast<long long>(number->digits.size()) + number->exponent > 6)
    return {0, Refusal::OutOfRange};
  // The check above leaves at most six digits in the final value, so neither stol nor the
  // multiplying below can overflow. A number without digits counts as zero; stol would throw on an
  // empty string.
  long value = number->digits.empty() ? 0 : std::stol(number->digits);
  // Appends the zeros the exponent stands for: digits "3" with exponent 2 go 3, 30, 300.
  for (long long i = 0; i < number->exponent; ++i) value *= 10;
  if (value < low || value > high) return {0, Refusal::OutOfRange};
  return {static_cast<int>(value), Refusal::None};
}

// `what` is the subject of the sentence, as in "the number of pieces must be 1 to 64". ReadCount
// gives no refusals but the two tested here, so the return is reached only with a value that was
// read.
int ParseCount(std::string_view text, int low, int high, const char* what) {
  const std::string range = std::to_string(low) + " to " + std::to_string(high);
  const CountReading reading = ReadCount(text, low, high);
  if (reading.refusal == Refusal::NotWholeNumber)
    throw PatternError(Quoted(text) + " is not a whole number; " + what + " must be " + range);
  if (reading.refusal == Refusal::OutOfRange)
    throw PatternError(Quoted(text) + " is out of range; " + what + " must be " + range);
  return reading.value;
}


// Works in three stages: text to decimal, decimal to mm in extended precision, then one rounding
// to double. The limit is compared with that rounded mm value, the same one the caller receives.
LengthReading ReadLength(std::string_view text, calc::Units units, bool zeroAllowed,
                         double maxLength = kMaxLength) {
  const std::optional<calc::Decimal> number = calc::ReadDecimal(text, calc::NumberForm::Option);
  if (!number) return {0, Refusal::NotLength};
  double value = 0;
  try {
    value = calc::Store(calc::ToMm(calc::ExtendedValue(*number), units));
  } catch (const calc::CommandError&) {
    // Infinity exceeds even the largest double, which ReadOffset passes as its limit, so a number
    // that cannot be stored is refused as out of range instead of letting the exception out.
    value = std::numeric_limits<double>::infinity();  // out of range below
  }
  // The upper limit itself is accepted. Zero passes for a gap or an allowance but not for a sheet
  // side.
  if (value > maxLength || (!zeroAllowed && value <= 0.0)) return {0, Refusal::OutOfRange};
  return {value, Refusal::None};
}

// The largest length in the units it is typed in, rounded down so that the
// limit named is one accepted.
std::string Limit(double mm, calc::Units units) {
  return calc::display::ShortLengthDown(mm, units) + " " + calc::UnitsName(units);
}

// The range is checked in mm but worded in the typed units. The same `zeroAllowed` and `maxLength`
// go into the wording and into ReadLength, so the message states the range that was applied.
double ParseLength(std::string_view text, calc::Units units, const std::string& what,
                   bool zeroAllowed, double maxLength = kMaxLength) {
  const std::string top = Limit(maxLength, units);
  const std::string range = zeroAllowed ? "from 0 to " + top : "above 0 and at most " + top;
  const LengthReading reading = ReadLength(text, units, zeroAllowed, maxLength);
  if (reading.refusal == Refusal::NotLength)
    throw PatternError(Quoted(text) + " is not a length in " + calc::UnitsName(units) + " (" +
                       kNumberForm + "); " + what + " must be " + range);
  if (reading.refusal == Refusal::OutOfRange)
    throw PatternError(Quoted(text) + " is out of range; " + what + " must be " + range);
  return reading.value;
}

}  // namespace

CountReading ReadPieces(std::string_view text) { return ReadCount(text, kMinPieces, kMaxPieces); }

CountReading ReadBendLines(std::string_view text) {
  return ReadCount(text, kMinBendLines, kMaxBendLines);
}

// Zero is taken: blanks may lie edge to edge.
LengthReading ReadGap(std::string_view text, calc::Units units) {
  return ReadLength(text, units, true);
}

// Zero is refused here, unlike for the gap, since a sheet without width or height holds nothing.
LengthReading ReadSheetSide(std::string_view text, calc::Units units) {
  return ReadLength(text, units, false);
}

int ParsePieces(std::string_view text) {
  return ParseCount(text, kMinPieces, kMaxPieces, "the number of pieces");
}

int ParseBendLines(std::string_view text) {
  return ParseCount(text, kMinBendLines, kMaxBendLines, "the number of bend lines");
}

double ParseGap(std::string_view text, calc::Units units) {
  return ParseLength(text, units, "the gap", true);
}

CountReading ReadCourses(std::string_view text) { return ReadCount(text, kMinCourses, kMaxCourses); }

int ParseCourses(std::string_view text) {
  return ParseCount(text, kMinCourses, kMaxCourses, "the number of courses");
}

LengthReading ReadSheetMargin(std::string_view text, calc::Units units) {
  return ReadLength(text, units, true, kMaxSheetMargin);
}

double ParseSheetMargin(std::string_view text, calc::Units units) {
  return ParseLength(text, units, "the sheet's margin", true, kMaxSheetMargin);
}

// Looks at the weld gap alone. That it excludes a lap is checked where both are known, in
// steps::AddToDrawing, and only when both differ from 0.
LengthReading ReadWeldGap(std::string_view text, calc::Units units) {
  return ReadLength(text, units, true, kMaxWeldGap);
}

double ParseWeldGap(std::string_view text, calc::Units units) {
  return ParseLength(text, units, "the weld gap", true, kMaxWeldGap);
}

LengthReading ReadLap(std::string_view text, calc::Units units) {
  return ReadLength(text, units, true, kMaxLap);
}

double ParseLap(std::string_view text, calc::Units units) {
  return ParseLength(text, units, "the lap", true, kMaxLap);
}

LengthReading ReadAllowance(std::string_view text, calc::Units units) {
  return ReadLength(text, units, true, kMaxAllowance);
}

// `edge` goes into the message as it stands: "large" gives "the large edge's allowance must be
// from 0 to ...".
double ParseAllowance(std::string_view text, const char* edge, calc::Units units) {
  return ParseLength(text, units, std::string("the ") + edge + " edge's allowance", true,
                     kMaxAllowance);
}

// Needs exactly one separator. "1250x2500" has it at index 4 and splits into "1250" and "2500";
// "1x2x3" is refused whole, quoted in full, rather than as a bad height "2x3".
Sheet ParseSheet(std::string_view text, calc::Units units) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos || text.find_first_of("xX", x + 1) != std::string_view::npos)
    throw PatternError(Quoted(text) +
                       " is not a sheet size; write WIDTHxHEIGHT in " + calc::UnitsName(units) +
                       (units == calc::Units::Mm ? ", e.g. 1250x2500" : ", e.g. 48x96"));
  // Braces evaluate left to right, so when both sides are wrong the width is the one reported.
  // With the separator at the very end, x + 1 equals the text's size, which substr allows, and the
  // height is read from an empty text.
  return {ParseSheetSide(text.substr(0, x), true, units),
          ParseSheetSide(text.substr(x + 1), false, units)};
}

double ParseSheetSide(std::string_view text, bool width, calc::Units units) {
  return ParseLength(text, units, width ? "the sheet's width" : "the sheet's height", false);
}

LengthReading ReadOffset(std::string_view text, calc::Units units) {
  // The case's own limit is checked when the pattern is built; here only
  // the double range bounds it.
  return ReadLength(text, units, true, std::numeric_limits<double>::max());
}

// Does not go through ParseLength because the upper limit depends on the case's DN, unknown here,
// so the message gives it as a formula. An offset above 10 * DN is still returned; PlanPattern
// turns it into a failed plan later.
double ParseOffset(std::string_view text, calc::Units units) {
  const std::string unit = calc::UnitsName(units);
  const std::string range = "the offset must be from 0 to 10 * DN " + unit;
  const LengthReading reading = ReadOffset(text, units);
  if (reading.refusal == Refusal::NotLength)
    throw PatternError(Quoted(text) + " is not a number of " + unit + " (" + kNumberForm + "); " +
                       range);
  if (reading.refusal == Refusal::OutOfRange)
    throw PatternError(Quoted(text) + " is out of range; " + range);
  return reading.value;
}

// The comparison is exact, so "Ticks" or a trailing space is refused.
Marks ParseMarks(std::string_view text) {
  if (text == "ticks") return Marks::Ticks;
  if (text == "notches") return Marks::Notches;
  throw PatternError(Quoted(text) + " is neither ticks nor notches");
}

Seam ParseSeam(std::string_view text) {
  if (text == "short") return Seam::Short;
  if (text == "long") return Seam::Long;
  throw PatternError(Quoted(text) + " is neither short nor long");
}

CountReading ReadStations(std::string_view text) {
  return ReadCount(text, kMinStations, kMaxStations);
}

int ParseStations(std::string_view text) {
  return ParseCount(text, kMinStations, kMaxStations, "the number of stations");
}

CountReading ReadQuantity(std::string_view text) {
  return ReadCount(text, kMinQuantity, kMaxQuantity);
}

int ParseQuantity(std::string_view text) {
  return ParseCount(text, kMinQuantity, kMaxQuantity, "the quantity");
}

// NotLength serves here as the reason for text that is no number; ParseNestSeconds words it in
// seconds. Fractions are allowed, unlike in ReadCount, so a negative exponent is no refusal.
NumberReading ReadNestSeconds(std::string_view text) {
  const std::optional<calc::Decimal> number = calc::ReadDecimal(text, calc::NumberForm::Option);
  if (!number) return {0, Refusal::NotLength};
  // Beyond a few digits the number is out of range whatever it is.
  if (static_cast<long long>(number->digits.size()) + number->exponent > 8)
    return {0, Refusal::OutOfRange};
  // The digit check above has already turned away huge numbers: "1e9" counts 1 + 9 = 10, over 8,
  // and never reaches this conversion, while "3600" does.
  const double value = calc::Store(calc::ExtendedValue(*number));
  // Both ends are accepted. Written as a negated "within", the test also refuses a value that
  // compares false with everything.
  if (!(value >= kMinNestSeconds && value <= kMaxNestSeconds)) return {0, Refusal::OutOfRange};
  return {value, Refusal::None};
}

double ParseNestSeconds(std::string_view text) {
  // These words repeat kMinNestSeconds and kMaxNestSeconds as text, so a change of either constant
  // must be made here too.
  const std::string range = "from 0.1 to 3600";
  const NumberReading reading = ReadNestSeconds(text);
  if (reading.refusal == Refusal::NotLength)
    throw PatternError(Quoted(text) + " is not a number of seconds (" + kNumberForm +
                       "); the nesting's budget must be " + range);
  if (reading.refusal == Refusal::OutOfRange)
    throw PatternError(Quoted(text) + " is out of range; the nesting's budget must be " + range +
                       " seconds");
  return reading.value;
}

}  // namespace plan
