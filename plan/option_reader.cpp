/*
 * Turns the option texts into a pattern request, collecting refusals instead of stopping at the
 * first. ReadOptions passes one Reader through four steps, which write accepted values into its
 * shared request and append refusals in the order they arise. A refused field leaves what the
 * request already held there, so a caller has to look at the refusals before using the request.
 * Whether the result counts as listed is worked out last, from the values the steps left.
 */
#include "plan/option_reader.h"

#include <string_view>
#include <utility>

#include "pattern/pattern.h"
#include "pattern/sheets.h"

namespace plan {

namespace {

// Reads the fields one by one into a reading, each refusal with the reason
// the value readers give for it.
class Reader {
 public:
  // The units go into the request as well, so the plan made from it uses the units its texts were
  // read in.
  explicit Reader(calc::Units units) : units_(units) { reading_.request.units = units; }

  // The value `parse` reads of `text`, or nothing once the refusal is noted:
  // the message as the reader words it, the reason as `reason` finds it.
  template <typename Parse, typename Reason>
  auto Take(OptionField field, const std::string& text, Parse parse, Reason reason)
      -> std::optional<decltype(parse(text, calc::Units::Mm))> {
    // Only a PatternError becomes a refusal; any other exception passes through to the caller of
    // ReadOptions.
    try {
      return parse(text, units_);
    } catch (const pattern::PatternError& e) {
      // The exception supplies the wording only. The reason comes from reading the same text again
      // in the same units, so the two readers passed to Take must belong to the same field.
      reading_.refusals.push_back({field, reason(text, units_), e.what()});
      return std::nullopt;
    }
  }

  // Notes a clash between two options rather than a bad value: the message stays empty and `other`
  // names the option it clashes with.
  void Conflict(OptionField field, OptionField other) {
    reading_.refusals.push_back({field, Refusal::Conflict, {}, other});
  }

  bool Refused(OptionField field) const { return reading_.RefusalOf(field) != nullptr; }
  PatternRequest& Request() { return reading_.request; }
  // Moves the reading out, so it can be called only on an rvalue and the reader is spent
  // afterwards.
  OptionReading Result() && { return std::move(reading_); }

 private:
  calc::Units units_;
  OptionReading reading_;
};

// The readers as Take calls them: with the units, also where a count has
// none, and the reason of a refusal.
template <int (*parse)(std::string_view)>
int Count(std::string_view text, calc::Units) {
  return parse(text);
}
template <CountReading (*read)(std::string_view)>
Refusal CountRefusal(std::string_view text, calc::Units) {
  return read(text).refusal;
}
template <LengthReading (*read)(std::string_view, calc::Units)>
Refusal LengthRefusal(std::string_view text, calc::Units units) {
  return read(text, units).refusal;
}
Refusal ChoiceRefusal(std::string_view, calc::Units) { return Refusal::NotChoice; }

// A sheet that is no "WxH" is a form refused; otherwise the refused side's
// number says why.
Refusal SheetRefusal(std::string_view text, calc::Units units) {
  // "1250x2500" splits at index 4 into "1250" and "2500"; "1250" has no x and "1x2x3" has a second
  // one, so both are NotChoice.
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos || text.find_first_of("xX", x + 1) != std::string_view::npos)
    return Refusal::NotChoice;
  // The width is asked first, so when both sides are bad the reason given is the width's.
  const Refusal width = ReadSheetSide(text.substr(0, x), units).refusal;
  return width != Refusal::None ? width : ReadSheetSide(text.substr(x + 1), units).refusal;
}

void ReadSplit(const OptionTexts& t, Reader& r) {
  PatternRequest& q = r.Request();
  // With a sheet, pieces given fix the split the nesting would search.
  if (t.pieces)
    if (auto n =
            r.Take(OptionField::Pieces, *t.pieces, Count<ParsePieces>, CountRefusal<ReadPieces>)) {
      q.options.pieces = *n;
      // Goes by the texts given, since the sheet itself is read only in the next step.
      q.piecesFixed = t.fitSheet || t.sheetWidth || t.sheetHeight;
    }
  if (t.bendLines)
    if (auto n = r.Take(OptionField::BendLines, *t.bendLines, Count<ParseBendLines>,
                        CountRefusal<ReadBendLines>))
      q.options.bendLines = *n;
  if (t.gap)
    if (auto mm = r.Take(OptionField::Gap, *t.gap, ParseGap, LengthRefusal<ReadGap>))
      q.options.gap = *mm;
}

void ReadSheet(const OptionTexts& t, Reader& r) {
  PatternRequest& q = r.Request();
  // A whole sheet text wins: separate width and height texts beside it are not read.
  if (t.fitSheet) {
    if (auto sheet = r.Take(OptionField::FitSheet, *t.fitSheet, ParseSheet, SheetRefusal))
      q.sheet = *sheet;
  } else if (t.sheetWidth || t.sheetHeight) {
    // A side that was not given is read as empty text, so it goes through the same parser as a
    // given one.
    const auto side = [&](OptionField field, const std::optional<std::string>& text, bool width) {
      return r.Take(
          field, text.value_or(std::string()),
          [width](std::string_view s, calc::Units u) { return ParseSheetSide(s, width, u); },
          LengthRefusal<ReadSheetSide>);
    };
    // Both sides are read before either is tested, so two bad sides give two refusals.
    const std::optional<double> width = side(OptionField::SheetWidth, t.sheetWidth, true);
    const std::optional<double> height = side(OptionField::SheetHeight, t.sheetHeight, false);
    if (width && height) q.sheet = pattern::Sheet{*width, *height};
  }
  // True even when the sheet's text was refused, so that one bad sheet does not also raise
  // conflicts for the margin, quantity and nesting time that came with it.
  const bool sheetGiven = t.fitSheet || t.sheetWidth || t.sheetHeight;
  if (t.courses)
    if (auto n = r.Take(OptionField::Courses, *t.courses, Count<ParseCourses>,
                        CountRefusal<ReadCourses>))
      // One course without a sheet is what no courses ask; with a sheet it
      // keeps the fit from cutting the height.
      q.courses = *n == pattern::kMinCourses && !sheetGiven ? std::nullopt : std::optional(*n);
  if (t.sheetMargin) {
    if (!sheetGiven)
      r.Conflict(OptionField::SheetMargin, OptionField::FitSheet);
    else if (auto mm = r.Take(OptionField::SheetMargin, *t.sheetMargin, ParseSheetMargin,
                              LengthRefusal<ReadSheetMargin>))
      q.sheetMargin = *mm;
  }
  if (t.quantity) {
    if (!sheetGiven)
      r.Conflict(OptionField::Quantity, OptionField::FitSheet);
    else if (auto n = r.Take(OptionField::Quantity, *t.quantity, Count<ParseQuantity>,
                             CountRefusal<ReadQuantity>))
      q.quantity = *n;
  }
  if (t.nestSeconds) {
    if (!sheetGiven)
      r.Conflict(OptionField::NestSeconds, OptionField::FitSheet);
    else if (auto s = r.Take(
                 OptionField::NestSeconds, *t.nestSeconds,
                 [](std::string_view text, calc::Units) { return ParseNestSeconds(text); },
                 [](std::string_view text, calc::Units) { return ReadNestSeconds(text).refusal; }))
      q.nestSeconds = *s;
  }
}

void ReadAdditions(const OptionTexts& t, Reader& r) {
  pattern::Allowances& a = r.Request().allowances;
  if (t.weldGap)
    if (auto mm =
            r.Take(OptionField::WeldGap, *t.weldGap, ParseWeldGap, LengthRefusal<ReadWeldGap>))
      a.weldGap = *mm;
  if (t.lap)
    if (auto mm = r.Take(OptionField::Lap, *t.lap, ParseLap, LengthRefusal<ReadLap>)) a.lap = *mm;
  // The values are compared, not whether the texts were given: a weld gap of 2 with a lap of 0
  // passes, while 2 with 20 is a conflict.
  if (a.weldGap != 0 && a.lap != 0) {
    r.Conflict(OptionField::Lap, OptionField::WeldGap);
    // The weld gap is kept and the lap dropped, so the request never leaves here with both.
    a.lap = 0;
  }
  // `edge` reaches only the parser; the reason is found without it.
  const auto allowance = [&](OptionField field, const std::string& text, const char* edge) {
    return r.Take(
        field, text,
        [edge](std::string_view s, calc::Units u) { return ParseAllowance(s, edge, u); },
        LengthRefusal<ReadAllowance>);
  };
  if (t.allowanceLarge)
    if (auto mm = allowance(OptionField::AllowanceLarge, *t.allowanceLarge, "large")) a.large = *mm;
  if (t.allowanceSmall)
    if (auto mm = allowance(OptionField::AllowanceSmall, *t.allowanceSmall, "small")) a.small = *mm;
  if (t.marks)
    if (auto marks = r.Take(
            OptionField::Marks, *t.marks,
            [](std::string_view s, calc::Units) { return ParseMarks(s); }, ChoiceRefusal))
      a.marks = *marks;
}

void ReadEccentric(const OptionTexts& t, Reader& r) {
  // With both given there is no telling which shape is meant: the request stays without an
  // eccentric part, and the seam and stations are not read.
  if (t.offset && t.flat) {
    r.Conflict(OptionField::Offset, OptionField::Flat);
    return;
  }
  // Seam and stations mean nothing without an eccentric shape. Each raises its own conflict, and
  // both name the offset as the option missing, though flat would admit them too.
  if (!t.offset && !t.flat) {
    if (t.seam) r.Conflict(OptionField::Seam, OptionField::Offset);
    if (t.stations) r.Conflict(OptionField::Stations, OptionField::Offset);
    return;
  }
  EccentricRequest e;
  e.flat = t.flat;
  if (t.offset) {
    if (auto mm = r.Take(OptionField::Offset, *t.offset, ParseOffset, LengthRefusal<ReadOffset>))
      e.offset = *mm;
    // Kept as typed, even when the offset was refused.
    e.offsetText = *t.offset;
  }
  if (t.seam)
    if (auto seam = r.Take(
            OptionField::Seam, *t.seam,
            [](std::string_view s, calc::Units) { return ParseSeam(s); }, ChoiceRefusal))
      e.seam = *seam;
  if (t.stations)
    if (auto n = r.Take(OptionField::Stations, *t.stations, Count<ParseStations>,
                        CountRefusal<ReadStations>))
      e.stations = *n;
  // Set even if the offset, seam or stations were refused; the refused ones keep their defaults.
  r.Request().eccentric = std::move(e);
}

}  // namespace

// Gives the field's first refusal, or null if it has none. The pointer leads into `refusals`, so
// it is good only until that vector changes or the reading goes away.
const FieldRefusal* OptionReading::RefusalOf(OptionField field) const {
  for (const FieldRefusal& refusal : refusals)
    if (refusal.field == field) return &refusal;
  return nullptr;
}

// Goes by values: an option typed out at its default, such as the default gap, does not count. The
// eccentric part is not considered.
bool Listed(const PatternRequest& q) {
  return q.sheet || q.options.pieces != pattern::kMinPieces ||
         q.options.bendLines != pattern::kMinBendLines || q.options.gap != pattern::kDefaultGap ||
         q.courses.value_or(pattern::kMinCourses) != pattern::kMinCourses || q.allowances.Any();
}

OptionReading ReadOptions(const OptionTexts& texts, calc::Units units) {
  Reader reader(units);
  ReadSplit(texts, reader);
  ReadSheet(texts, reader);
  ReadAdditions(texts, reader);
  ReadEccentric(texts, reader);
  // Has to follow all four steps, because it looks at the sheet, split, courses and allowances
  // they fill in.
  reader.Request().listed = Listed(reader.Request());
  return std::move(reader).Result();
}

}  // namespace plan
