/*
 * Keeps the chosen length unit in an INI file by name and converts field texts when the choice
 * changes. Carry records one conversion per field, and CarriedFrom reads that record to recover
 * the text behind a rounded display. The combo box carries the unit in its item data, so reading
 * it back doesn't depend on the translated labels.
 */
#include "widgets/units_choice.h"

#include <QCoreApplication>
#include <QSettings>
#include <string>

namespace ui {

namespace {

const QString kUnitsKey = QStringLiteral("units");

QSettings UserSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kvo"),
                   QStringLiteral("kvo"));
}

}  // namespace

calc::Units StoredUnits() {
  const QString name = UserSettings().value(kUnitsKey).toString();
  return calc::UnitsNamed(name.toStdString()).value_or(calc::Units::Mm);
}

void StoreUnits(calc::Units units) {
  QSettings settings = UserSettings();
  settings.setValue(kUnitsKey, QString::fromLatin1(calc::UnitsName(units)));
  settings.sync();
}

QString ConvertedLength(const QString& text, calc::Units from, calc::Units to) {
  return QString::fromStdString(calc::ConvertedLength(text.toStdString(), from, to));
}

QString TypedLengths::Carry(const void* field, const QString& shown, calc::Units from,
                           calc::Units to) {
  // The pointer serves only as a hash key; a first call inserts an empty entry.
  Typed& typed = typed_[field];
  // With 0.5 mm shown as 0.0197 in, switching back finds Mm and an unedited 0.0197, so 0.5 returns
  // instead of a reconverted 0.50038. An edited text fails the comparison and is converted afresh.
  if (typed.units == to && shown == typed.converted) return typed.text;
  typed = {from, shown, ConvertedLength(shown, from, to)};
  return typed.converted;
}

std::optional<calc::CarriedText> TypedLengths::CarriedFrom(const void* field, const QString& shown,
                                                           calc::Units units) const {
  const auto typed = typed_.constFind(field);
  // Equal units mean the field is back in the units it was typed in, so its text already is the
  // original.
  if (typed == typed_.cend() || typed->units == units || shown != typed->converted ||
      typed->converted == typed->text)
    return std::nullopt;
  return calc::CarriedText{typed->text.toStdString(), typed->units};
}

QComboBox* MakeUnitsCombo(calc::Units units, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QStringLiteral("ComboUnits"));
  combo->addItem(QCoreApplication::translate("ui", "мм"), static_cast<int>(calc::Units::Mm));
  combo->addItem(QCoreApplication::translate("ui", "дюймы"), static_cast<int>(calc::Units::In));
  combo->setCurrentIndex(combo->findData(static_cast<int>(units)));
  combo->setAccessibleName(QCoreApplication::translate("ui", "Единицы длины"));
  combo->setToolTip(QCoreApplication::translate("ui", "Единицы длины: мм или дюймы"));
  return combo;
}

calc::Units UnitsOf(const QComboBox& combo) {
  // Without a current item the data is invalid and toInt gives 0.
  return static_cast<calc::Units>(combo.currentData().toInt());
}

}  // namespace ui
