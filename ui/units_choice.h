#pragma once
// The user's choice of mm or inches, shared by both windows and kept in the
// user's settings (QSettings, organisation and application "kvo"), and the
// field texts carried over when the choice changes.

#include <QComboBox>
#include <QString>

#include "calc/units.h"

namespace ui {

// The units last chosen; mm when nothing was chosen yet or the setting is
// unreadable.
calc::Units StoredUnits();
// Keeps `units` for the next start and sets them as the display units.
void StoreUnits(calc::Units units);

// A typed length carried into other units: a plain decimal number (digits
// and at most one point, nothing else) converted, at most 4 decimals in
// inches and 6 in mm (an inch converts to mm exactly), trailing zeros
// dropped; any other text is returned as it is, for the checks to judge.
QString ConvertedLength(const QString& text, calc::Units from, calc::Units to);

// A combo box offering "мм" and "дюймы" ("mm", "inches"), set to `units`;
// its item data are the calc::Units.
QComboBox* MakeUnitsCombo(calc::Units units, QWidget* parent);
calc::Units UnitsOf(const QComboBox& combo);

}  // namespace ui
