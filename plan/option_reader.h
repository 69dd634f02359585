#pragma once
// The one reader of the pattern options: the texts as kvo-razv's options
// or the export dialog's fields give them, typed in the units of the run,
// become the request of a case's pattern, or the refusal of each field that
// is wrong and why. What a value means is decided here only; each front end
// words a refusal itself.
//
// A value given at its default asks for nothing: the request is the same as
// with the option left out, so the printed files list the pieces and bend
// lines (`listed`) only when a value differs from its default.

#include <optional>
#include <string>
#include <vector>

#include "calc/units.h"
#include "plan/option_text.h"
#include "plan/request.h"

namespace plan {

// The option texts; an empty optional for an option not given.
struct OptionTexts {
  std::optional<std::string> pieces;     // a whole number, 1 .. 64
  std::optional<std::string> bendLines;  // per piece, 0 .. 360
  std::optional<std::string> gap;        // between neighbouring blanks
  // The sheet to fit, either as "WxH" or as its two sides, each typed in a
  // field of its own (give both sides).
  std::optional<std::string> fitSheet;
  std::optional<std::string> sheetWidth;
  std::optional<std::string> sheetHeight;
  std::optional<std::string> courses;      // 1 .. 16
  std::optional<std::string> sheetMargin;  // with a sheet only
  std::optional<std::string> weldGap;      // not with a lap
  std::optional<std::string> lap;
  std::optional<std::string> allowanceLarge;
  std::optional<std::string> allowanceSmall;
  std::optional<std::string> marks;  // "ticks" or "notches"
  // The eccentric reducer: an offset, or flat on one side, and its seam
  // ("short", "long") and station table.
  std::optional<std::string> offset;
  bool flat = false;
  std::optional<std::string> seam;
  std::optional<std::string> stations;
  // How many of the whole reducer (1 .. 1000) and the nesting's budget in
  // seconds, with a sheet.
  std::optional<std::string> quantity;
  std::optional<std::string> nestSeconds;
};

// The fields of OptionTexts, as a refusal names them.
enum class OptionField {
  Pieces,
  BendLines,
  Gap,
  FitSheet,
  SheetWidth,
  SheetHeight,
  Courses,
  SheetMargin,
  WeldGap,
  Lap,
  AllowanceLarge,
  AllowanceSmall,
  Marks,
  Offset,
  Flat,
  Seam,
  Stations,
  Quantity,
  NestSeconds,
};

// Why one field was refused.
struct FieldRefusal {
  OptionField field = OptionField::Pieces;
  Refusal reason = Refusal::None;
  // The value reader's message (English: the text quoted, why, and the
  // range or the choices); empty for a Conflict, whose wording is the front
  // end's.
  std::string message;
  // For a Conflict: the field it excludes (Pieces: FitSheet; Lap: WeldGap;
  // Offset: Flat) or the one it belongs with (SheetMargin: FitSheet; Seam,
  // Stations: Offset).
  OptionField other = OptionField::Pieces;
};

struct OptionReading {
  // The values read, `units` set; a refused field keeps its default.
  PatternRequest request;
  // In the order of the fields above, a conflict after the fields it
  // involves.
  std::vector<FieldRefusal> refusals;

  bool Refused() const { return !refusals.empty(); }
  // The first refusal of `field`; null when it was read.
  const FieldRefusal* RefusalOf(OptionField field) const;
};

// Reads every field given. Lengths are typed in `units` and kept in mm.
// The request has `eccentric` set when an offset or flat is given (its
// dnText left empty: the case's, which the caller knows).
OptionReading ReadOptions(const OptionTexts& texts, calc::Units units = calc::Units::Mm);

// Whether the request asks for anything but its defaults: a sheet, more
// than one piece or course, bend lines, another gap, or an addition.
bool Listed(const PatternRequest& request);

}  // namespace plan
