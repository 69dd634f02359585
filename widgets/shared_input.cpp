#include "widgets/shared_input.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QMenu>

#include "calc/checks.h"

namespace ui {

// Liberation Sans stands in for the bitmap sans serif the layout was drawn
// with: it is narrow enough that every caption and result text stays inside
// its box at the layout's pixel sizes (nine digits and a point in bold fill
// the 85-pixel result labels), and it covers Cyrillic.
const char* const kFontFamily = "Liberation Sans";

QFont LayoutFont(int pixels, bool bold) {
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont NarrowLayoutFont(int pixels, bool bold) {
  QFont font = LayoutFont(pixels, bold);
  font.setFamily(QStringLiteral("Liberation Sans Narrow"));
  return font;
}

namespace {

// The characters a key types into a field, as the keystroke filter sees
// them. Control with a key from "@" to "_" types that key's control character
// (Ctrl+A 1, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Y 25, Ctrl+Z 26) and Control
// with Backspace types DEL (127), whatever text the platform gives the event;
// the filter discards them all, so the line edit's clipboard, select-all and
// undo shortcuts do nothing. Control with Alt is AltGr on some systems: its
// text is what it types.
QList<uint> TypedCharacters(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  if ((held & Qt::ControlModifier) && !(held & Qt::AltModifier)) {
    if (event.key() >= Qt::Key_At && event.key() <= Qt::Key_Underscore)
      return {static_cast<uint>(event.key() - Qt::Key_At)};
    if (event.key() == Qt::Key_Backspace) return {0x7F};
  }
  return event.text().toUcs4();
}

}  // namespace

bool KeyEventPasses(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return true;  // navigation and editing keys, not typed characters
    default:
      break;
  }
  for (uint character : TypedCharacters(event))
    if (!calc::KeystrokePasses(static_cast<char32_t>(character))) return false;
  return true;
}

bool RetypeCommaAsPoint(QObject* field, const QKeyEvent& event) {
  const QChar comma(u','), point(u'.');
  if (event.type() != QEvent::KeyPress || !event.text().contains(comma)) return false;
  QString text = event.text();
  text.replace(comma, point);
  const int key = event.key() == Qt::Key_Comma ? Qt::Key_Period : event.key();
  QKeyEvent retyped(event.type(), key, event.modifiers(), event.nativeScanCode(),
                    event.nativeVirtualKey(), event.nativeModifiers(), text, event.isAutoRepeat(),
                    event.count(), event.device());
  QCoreApplication::sendEvent(field, &retyped);
  return true;
}

}  // namespace ui

namespace ui {

namespace {

// Shows the field's standard context menu with each item's shortcut (the
// part after a tab) taken off its text.
class PlainContextMenu : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (event->type() != QEvent::ContextMenu || !edit) return false;
    QMenu* menu = edit->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
      const QString text = action->text();
      const qsizetype tab = text.indexOf(QLatin1Char('\t'));
      if (tab >= 0) action->setText(text.left(tab));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
};

// Words up to this many characters keep their place whole.
constexpr qsizetype kLongestWhole = 20;
const QChar kZeroWidthSpace(0x200B);

}  // namespace

void UsePlainContextMenu(QLineEdit* edit) { edit->installEventFilter(new PlainContextMenu(edit)); }

QString BreakableText(const QString& text) {
  QString result;
  result.reserve(text.size());
  qsizetype wordStart = 0;
  const auto flush = [&](qsizetype end) {
    const QString word = text.mid(wordStart, end - wordStart);
    if (word.size() <= kLongestWhole) {
      result += word;
      return;
    }
    for (qsizetype i = 0; i < word.size(); ++i) {
      result += word[i];
      // Never between the halves of a surrogate pair.
      if (i + 1 < word.size() && !word[i + 1].isLowSurrogate()) result += kZeroWidthSpace;
    }
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!text[i].isSpace()) continue;
    flush(i);
    result += text[i];
    wordStart = i + 1;
  }
  flush(text.size());
  return result;
}

}  // namespace ui
