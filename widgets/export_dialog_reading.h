#pragma once
// What the export dialog's choices ask for, read without its widgets: the
// fields' texts go through the one option reader (plan::ReadOptions), as
// kvo-razv's options do, and each refusal becomes the reason the dialog
// shows beside its field.

#include <QString>

#include "plan/option_reader.h"
#include "widgets/export_dialog.h"

namespace ui::export_dialog {

// The texts of the fields that count for `choices`: the pieces or the
// sheet's sides and margin, as chosen, the courses unless automatic, the
// gap, the bend lines and the additions. A gap or margin that shows its
// default is left out, as kvo-razv's option is.
plan::OptionTexts OptionTextsOf(const ExportChoices& choices);

// The reasons beside the fields; empty for a field that was read.
struct Reasons {
  QString pieces;
  QString sheet;  // the first refused side, else the quantity
  QString bendLines;
  // The first refused number of the gap, the margin and the additions, else
  // the weld gap with a lap.
  QString additions;
};

Reasons ReasonsOf(const plan::OptionReading& reading);

// The choices read in their units, and the reasons of what was refused.
struct ChoicesReading {
  plan::OptionReading reading;
  Reasons reasons;
};

ChoicesReading ReadChoices(const ExportChoices& choices);

}  // namespace ui::export_dialog
