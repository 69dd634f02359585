#pragma once
// What both windows and the export dialog share at the keyboard and on the
// screen: the keystroke filter of the number fields and the layout's fonts.

#include <QFont>
#include <QKeyEvent>
#include <QString>

class QLineEdit;
class QObject;

namespace ui {

// Fonts of the layout, at 96 pixels per inch: 12, 10 and 8 points.
inline constexpr int kFontPixels12 = 16;
inline constexpr int kFontPixels10 = 13;
inline constexpr int kFontPixels8 = 11;
extern const char* const kFontFamily;

// A key that the dimension fields take: the characters it types are judged one
// by one by the keystroke filter, Control with a letter typing its control
// character, which the filter discards (so Ctrl+A, C, V, X, Y and Z do
// nothing in a field). Keys that type nothing (arrows, Home, End, Insert),
// Tab and Delete are not typed characters and pass. The field's context menu
// is not a key and stays as it is.
bool KeyEventPasses(const QKeyEvent& event);

// A comma typed into a number field types the point instead. Russian writes
// 2,5, and the Russian layout's keypad decimal key types a comma; the fields
// and the number reader know the point alone, and the keystroke filter would
// drop the comma and make 2,5 into 25. The key goes to the field again with
// each comma of its text made a point (a comma key a period key), so that it
// types as the point key would: over a selection, into the undo history,
// through the field's keystroke filter. Returns whether the key typed a comma;
// the caller then discards the original.
bool RetypeCommaAsPoint(QObject* field, const QKeyEvent& event);

// The layout's font at a pixel size, bold or not.
QFont LayoutFont(int pixels, bool bold);
// Its narrow face (Liberation Sans Narrow, of the same package), for a field
// too narrow for the texts it must show whole.
QFont NarrowLayoutFont(int pixels, bool bold);

// Gives a filtered field a context menu whose items name no shortcut: the
// keystroke filter discards Ctrl+A, C, V, X, Y and Z in the field, so the
// menu must not offer them. The items themselves (undo, cut, copy, paste,
// delete, select all) work as before, in Qt's language.
void UsePlainContextMenu(QLineEdit* edit);

// A text whose words longer than a field's worth of characters may break
// anywhere: a zero-width space between their characters lets a word-wrapping
// label break them, so that no text typed by the user widens a window.
// Shorter words and the text's look stay as they are.
QString BreakableText(const QString& text);

}  // namespace ui
