#pragma once
// What a screen reader calls each control of a window: every field, button,
// box and list has a name that says what it is, and no two share one.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QWidget>
#include <QtTest>

// The name the accessibility interface gives a control: its own accessible
// name, its text, or its label's (the label's buddy).
inline QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Every line edit, button, combo box and spin box the user reaches in
// `window` (the line edit inside a spin box is the spin box's).
inline void VerifyAccessibleNames(QWidget& window) {
  QMap<QString, QString> named;  // name -> object
  int checked = 0;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const bool input = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                       qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
    if (!input || widget->focusPolicy() == Qt::NoFocus) continue;
    if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget())) continue;
    const QString name = AccessibleName(widget);
    const QString what = widget->metaObject()->className() + QStringLiteral(" ") +
                         widget->objectName() + QStringLiteral(" ") +
                         widget->property("text").toString();
    QVERIFY2(!name.trimmed().isEmpty(), qPrintable(QStringLiteral("no name: ") + what));
    QVERIFY2(!named.contains(name), qPrintable(QStringLiteral("\"") + name +
                                               QStringLiteral("\" twice: ") + named.value(name) +
                                               QStringLiteral(" and ") + what));
    named.insert(name, what);
    ++checked;
  }
  QVERIFY(checked > 0);
}
