#include "ui/shared_input.h"

#include <QList>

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

}  // namespace ui
