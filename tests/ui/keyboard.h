#pragma once
// The keyboard as the windows' tests drive it: keys sent to a window as the
// window system sends them (the shortcuts first, then the control with the
// focus), with the window active or not; the controls found by the names a
// screen reader gives them; the mnemonics of a window checked for clashes.

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "accessible_names.h"
#include "widgets/window_keys.h"

namespace kvo_test {

// What a screen reader calls a control: the name it was given, or else the
// one its accessibility interface makes (a button's text); the given name
// first, as on Linux a combo box's interface names its current item.
inline QString NameOf(QWidget* widget) {
  if (!widget) return QString();
  const QString given = widget->accessibleName();
  return given.isEmpty() ? AccessibleName(widget) : given;
}

// The one control of type T in `window` so named; null (and the test
// failed) when there is none or more than one.
template <typename T>
T* Named(QWidget& window, const QString& name) {
  T* found = nullptr;
  for (T* widget : window.findChildren<T*>()) {
    if (NameOf(widget) != name) continue;
    if (found) {
      QTest::qFail(qPrintable(QStringLiteral("two controls named ") + name), __FILE__, __LINE__);
      return nullptr;
    }
    found = widget;
  }
  if (!found) QTest::qFail(qPrintable(QStringLiteral("nothing named ") + name), __FILE__, __LINE__);
  return found;
}

// A key pressed and released while `window` is on the screen: through the
// window system's way in, so that Qt's shortcuts see it first.
// A Russian letter's key carries the letter it types, as the window system
// gives it; a key that types no character (Enter, Tab, F1: codes beyond a
// QChar) goes as QTest gives it.
inline void Key(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (key <= 0x7F || key > 0xFFFF)
    return QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);
  QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key(key),
                      QString(QChar(key).toLower()), modifiers);
}

// While it lives, another window of the program is the active one, as a
// window is before its first click when no window manager runs: keys still
// reach the controls of the inactive window, but Qt's shortcuts take none.
class OtherWindowActive {
 public:
  OtherWindowActive() : other_(std::make_unique<QWidget>()) {
    other_->setWindowTitle(QStringLiteral("other"));
    other_->show();
    other_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other_.get()));
  }

 private:
  std::unique_ptr<QWidget> other_;
};

// Every label with a buddy in `window` has a mnemonic, and no two mnemonics
// (of labels or buttons) lie on one key of the keyboard, whichever layout
// names it: Alt with that key would otherwise reach only one of them.
inline void VerifyMnemonics(QWidget& window) {
  QMap<int, QString> taken;  // the key on the Latin layout -> the text with it
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
      text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
      text = button->text();
    else
      continue;
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    if (qobject_cast<QLabel*>(widget))
      QVERIFY2(!mnemonic.isEmpty(), qPrintable(QStringLiteral("no mnemonic: ") + text));
    if (mnemonic.isEmpty()) continue;
    int key = mnemonic[0].key();
    if (key > 0x7F) key = ui::KeyOnOtherLayout(key);
    QVERIFY2(key != 0, qPrintable(QStringLiteral("a mnemonic on no key: ") + text));
    QVERIFY2(!taken.contains(key),
             qPrintable(QStringLiteral("one key for \"") + taken.value(key) +
                        QStringLiteral("\" and \"") + text + QStringLiteral("\"")));
    taken.insert(key, text);
  }
}

}  // namespace kvo_test
