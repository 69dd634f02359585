#include "widgets/window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <utility>

namespace ui {

namespace {

// The keys of the Latin layout and, at the same places, the letters of the
// Russian one (ЙЦУКЕН), as Qt names their keys: upper case.
const char kLatinKeys[] = "QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.`";
const char16_t kRussianKeys[] = u"ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ";
static_assert(sizeof kLatinKeys == sizeof kRussianKeys / sizeof kRussianKeys[0]);

// The key of a text's mnemonic, as Qt names it; 0 without one.
int MnemonicKey(const QString& text) {
  const QKeySequence mnemonic = QKeySequence::mnemonic(text);
  return mnemonic.isEmpty() ? 0 : mnemonic[0].key();
}

// The control a mnemonic in `widget` acts on: a label's buddy, or the
// button itself; null when the widget has none that could be pressed now.
QWidget* MnemonicTarget(QWidget* widget, int key, int otherKey) {
  QWidget* target = nullptr;
  QString text;
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    target = label->buddy();
    text = label->text();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    target = button;
    text = button->text();
  }
  if (!target || !widget->isVisible() || !target->isVisible() || !target->isEnabled())
    return nullptr;
  const int mnemonic = MnemonicKey(text);
  return mnemonic != 0 && (mnemonic == key || mnemonic == otherKey) ? target : nullptr;
}

// Presses the mnemonic on `key` in `window` as Qt would; false when there
// is none.
bool PressMnemonic(QWidget* window, int key) {
  const int otherKey = KeyOnOtherLayout(key);
  QList<QWidget*> targets;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->window() != window) continue;  // a dialog of the window's
    if (QWidget* target = MnemonicTarget(widget, key, otherKey))
      if (!targets.contains(target)) targets << target;
  }
  if (targets.isEmpty()) return false;
  if (targets.size() > 1) {
    const qsizetype at = targets.indexOf(window->focusWidget());
    targets[(at + 1) % targets.size()]->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  QWidget* target = targets.front();
  if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->animateClick();
  } else if (target->focusPolicy() != Qt::NoFocus) {
    target->setFocus(Qt::ShortcutFocusReason);
  }
  return true;
}

// Watches the key presses the application hands to the controls of one
// window. Qt's shortcuts, where they work, take their keys before any
// control sees them, so what comes here is what they left.
class WindowKeys : public QObject {
 public:
  WindowKeys(QWidget* window, bool windowKeys, std::function<void()> help)
      : QObject(window), window_(window), windowKeys_(windowKeys), help_(std::move(help)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
    if (held == Qt::AltModifier) return PressMnemonic(window_, key->key());
    if (!windowKeys_ || held != Qt::NoModifier) return false;
    if (key->key() == Qt::Key_F1 && help_) {
      if (!key->isAutoRepeat()) help_();
      return true;
    }
    auto* button = qobject_cast<QPushButton*>(widget);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && button &&
        button->isEnabled()) {
      // A held Enter presses once: its repeats would reach whatever the
      // press opened (Enter is OK in the export dialog).
      if (!key->isAutoRepeat()) button->click();
      return true;
    }
    return false;
  }

 private:
  QWidget* window_;
  bool windowKeys_;
  std::function<void()> help_;
};

}  // namespace

QString WithoutMnemonic(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    shown += text[i];
  }
  return shown;
}

int KeyOnOtherLayout(int key) {
  for (size_t i = 0; kLatinKeys[i] != '\0'; ++i) {
    if (key == kLatinKeys[i]) return kRussianKeys[i];
    if (key == kRussianKeys[i]) return kLatinKeys[i];
  }
  return 0;
}

void UseMnemonicsOfEitherLayout(QWidget* window) { new WindowKeys(window, false, {}); }

void UseWindowKeys(QWidget* window, std::function<void()> help) {
  new WindowKeys(window, true, std::move(help));
}

}  // namespace ui
