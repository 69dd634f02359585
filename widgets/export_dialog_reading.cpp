/*
 * Takes the dialog's choices to a reading and to the reason texts for whatever was refused.
 * ReadChoices runs the whole path: OptionTextsOf decides which fields count, plan::ReadOptions
 * reads them, and ReasonsOf looks up the refusals in the finished reading. An option left unset on
 * the way in means the field was not asked for. Nothing is kept between calls.
 */
#include "widgets/export_dialog_reading.h"

#include <utility>

#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "widgets/export_dialog_parts.h"

namespace ui::export_dialog {

namespace {

// Marks::None leaves the switch and gives no text, so the option stays unset.
std::optional<std::string> MarksText(pattern::Marks marks) {
  switch (marks) {
    case pattern::Marks::Ticks:
      return "ticks";
    case pattern::Marks::Notches:
      return "notches";
    case pattern::Marks::None:
      break;
  }
  return std::nullopt;
}

// A length's text as an option, none where it shows the default (which in
// inches no decimal states exactly).
std::optional<std::string> Asked(const QString& text, double defaultMm, calc::Units units) {
  // Texts are compared, not numbers: the default length typed in another form still counts as
  // asked.
  if (text == DefaultLength(defaultMm, units)) return std::nullopt;
  return Utf8(text);
}

QString CountReasonOf(const plan::OptionReading& reading, plan::OptionField field, int low,
                      int high) {
  const plan::FieldRefusal* refusal = reading.RefusalOf(field);
  return refusal ? CountReason(refusal->reason, low, high) : QString();
}

QString SheetReasonOf(const plan::OptionReading& reading) {
  // One label serves three fields, so the order decides: with both the width and the quantity
  // refused, only the width's reason shows.
  if (const plan::FieldRefusal* width = reading.RefusalOf(plan::OptionField::SheetWidth))
    return SheetReason(true, width->reason, reading.request.units);
  if (const plan::FieldRefusal* height = reading.RefusalOf(plan::OptionField::SheetHeight))
    return SheetReason(false, height->reason, reading.request.units);
  if (const plan::FieldRefusal* quantity = reading.RefusalOf(plan::OptionField::Quantity))
    return QuantityReason(quantity->reason);
  return {};
}

QString AdditionsReasonOf(const plan::OptionReading& reading) {
  // Each field with its name and largest value. The order of reading.refusals, not of these rows,
  // decides which refusal is named, and a field without a row here is passed over.
  const std::pair<plan::OptionField, std::pair<QString, double>> additions[] = {
      {plan::OptionField::Gap, {GapName(), plan::kMaxLength}},
      {plan::OptionField::SheetMargin, {SheetMarginName(), pattern::kMaxSheetMargin}},
      {plan::OptionField::WeldGap, {WeldGapName(), pattern::kMaxWeldGap}},
      {plan::OptionField::Lap, {LapName(), pattern::kMaxLap}},
      {plan::OptionField::AllowanceLarge, {LargeAllowanceName(), pattern::kMaxAllowance}},
      {plan::OptionField::AllowanceSmall, {SmallAllowanceName(), pattern::kMaxAllowance}}};
  // A number refused is named before the two seams given together; the
  // gap and the sheet's margin, whose fields have no reason label of their
  // own, are named here too.
  for (const plan::FieldRefusal& refusal : reading.refusals)
    for (const auto& [field, named] : additions)
      if (refusal.field == field && refusal.reason != plan::Refusal::Conflict)
        return AdditionReason(named.first, refusal.reason, named.second,
                              reading.request.units);
  // Reached only when no number in the table was refused; the conflict is looked up under Lap
  // alone.
  const plan::FieldRefusal* lap = reading.RefusalOf(plan::OptionField::Lap);
  return lap && lap->reason == plan::Refusal::Conflict ? GapAndLap() : QString();
}

}  // namespace

plan::OptionTexts OptionTextsOf(const ExportChoices& c) {
  plan::OptionTexts t;
  // Only the chosen side is filled in, so text left in the other side's fields cannot be refused.
  if (c.fitToSheet) {
    t.sheetWidth = Utf8(c.sheetWidth);
    t.sheetHeight = Utf8(c.sheetHeight);
    t.sheetMargin = Asked(c.sheetMargin, pattern::kDefaultSheetMargin, c.units);
    t.quantity = Utf8(c.quantity);
  } else {
    t.pieces = Utf8(c.pieces);
  }
  if (!c.courses.isEmpty()) t.courses = Utf8(c.courses);
  t.gap = Asked(c.gap, pattern::kDefaultGap, c.units);
  // From here the texts go in even when empty; what an empty one means is left to the reader.
  t.bendLines = Utf8(c.bendLines);
  t.weldGap = Utf8(c.weldGap);
  t.lap = Utf8(c.lap);
  t.allowanceLarge = Utf8(c.allowanceLarge);
  t.allowanceSmall = Utf8(c.allowanceSmall);
  t.marks = MarksText(c.marks);
  return t;
}

Reasons ReasonsOf(const plan::OptionReading& reading) {
  // The order must follow the members of Reasons: all are QString, so a swap would still compile.
  return {
      CountReasonOf(reading, plan::OptionField::Pieces, pattern::kMinPieces, pattern::kMaxPieces),
      SheetReasonOf(reading),
      CountReasonOf(reading, plan::OptionField::BendLines, pattern::kMinBendLines,
                    pattern::kMaxBendLines),
      AdditionsReasonOf(reading)};
}

ChoicesReading ReadChoices(const ExportChoices& choices) {
  // The reasons start empty because ReasonsOf needs the finished reading.
  ChoicesReading read{plan::ReadOptions(OptionTextsOf(choices), choices.units), {}};
  read.reasons = ReasonsOf(read.reading);
  return read;
}

}  // namespace ui::export_dialog
