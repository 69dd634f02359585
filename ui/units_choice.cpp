/*
 * Keeps the user's choice of units in an ini file and carries typed lengths from one unit to the
 * other. The units are stored and read back by name, while the combo box holds them as integers in
 * its item data. A conversion goes through mm in either direction.
 */
#include "ui/units_choice.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <string>

#include "calc/display_format.h"
#include "calc/number_text.h"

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
  calc::display::SetUnits(units);
}

QString ConvertedLength(const QString& text, calc::Units from, calc::Units to) {
  static const QRegularExpression plain(QStringLiteral("^(\\d+\\.?\\d*|\\.\\d+)$"));
  // "5." and ".5" count as plain; an empty text, a sign, a comma or an exponent does not.
  if (from == to || !plain.match(text).hasMatch() || text.size() > 30) return text;
  const calc::Extended mm = calc::ToMm(calc::ParseNumber(text.toStdString()), from);
  std::string converted = calc::FixedText(calc::FromMm(mm, to), 18, to == calc::Units::In ? 4 : 6);
  // Without a point the zeros belong to the number: 100 must not shrink to 1.
  if (converted.find('.') != std::string::npos) {
    converted.erase(converted.find_last_not_of('0') + 1);
    // 25.4 mm gives 1.0000 inches, cut first to "1." and then to "1".
    if (converted.back() == '.') converted.pop_back();
  }
  return QString::fromStdString(converted);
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
  return static_cast<calc::Units>(combo.currentData().toInt());
}

}  // namespace ui
