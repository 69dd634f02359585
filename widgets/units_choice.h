#pragma once
// The user's choice of mm or inches, shared by both windows and kept in the
// user's settings (QSettings, organisation and application "kvo"), and the
// field texts carried over when the choice changes.

#include <QComboBox>
#include <QHash>
#include <QString>
#include <optional>

#include "calc/checks.h"
#include "calc/units.h"

namespace ui {

// The units last chosen; mm when nothing was chosen yet or the setting is
// unreadable.
calc::Units StoredUnits();
// Keeps `units` for the next start, and for a window opened afterwards;
// each window and dialog holds the units it shows as its own.
void StoreUnits(calc::Units units);

// A typed length carried into other units (calc::ConvertedLength).
QString ConvertedLength(const QString& text, calc::Units from, calc::Units to);

// The lengths typed into a window's fields, carried over when the user
// switches units so the fields keep meaning the same reducer; a text carried
// over and not changed since comes back as it was typed on the way back, and
// stands for the exact length it was typed as (0.0197 in carried from 0.5 mm
// is 0.5 mm, not 0.50038).
class TypedLengths {
 public:
  // `shown`, what `field` holds in `from`, as it reads in `to`.
  QString Carry(const void* field, const QString& shown, calc::Units from, calc::Units to);
  // What `field`, showing `shown` in `units`, was carried from; nothing for
  // a text typed or changed since the units last changed, or one that no
  // conversion changed (no plain decimal, or 0).
  std::optional<calc::CarriedText> CarriedFrom(const void* field, const QString& shown,
                                               calc::Units units) const;

 private:
  // A field's text before the units last changed, and what it became.
  struct Typed {
    calc::Units units = calc::Units::Mm;
    QString text;
    QString converted;
  };
  QHash<const void*, Typed> typed_;
};

// A combo box offering "мм" and "дюймы" ("mm", "inches"), set to `units`;
// its item data are the calc::Units.
QComboBox* MakeUnitsCombo(calc::Units units, QWidget* parent);
calc::Units UnitsOf(const QComboBox& combo);

}  // namespace ui
