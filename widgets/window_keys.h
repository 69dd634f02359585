#pragma once
// Keys the windows and the export dialog take beyond Qt's own: the
// mnemonics ("&" in a label's or a button's text) on either keyboard layout,
// and in the two windows F1 for the help and Enter on the focused push
// button. They work whether or not the window system has made the window
// active: without a window manager a window is active only once it has been
// clicked, and until then Qt's shortcuts take no key, though the keys reach
// the focused control.

#include <QString>
#include <functional>

class QWidget;

namespace ui {

// `text` as a screen reader names it: without the "&" that marks its
// mnemonic ("&&" stands for one "&").
QString WithoutMnemonic(const QString& text);

// The key at the same place on the other layout of a Russian keyboard: for
// a key of the Latin layout the Russian letter on it (Qt::Key_T gives 'Е',
// Qt::Key_Apostrophe 'Э'), for a Russian letter the Latin layout's key; 0
// for any other key.
int KeyOnOtherLayout(int key);

// In `window`, Alt with a key presses the mnemonic on that key whichever
// layout is active: Qt matches a mnemonic only with the layout it is typed
// on (a Latin one also with the Russian layout active), so Alt+Э would do
// nothing with the Latin layout. A label's mnemonic puts the focus on its
// buddy, a button's presses it; a key that several mnemonics share moves
// the focus from one to the next.
void UseMnemonicsOfEitherLayout(QWidget* window);

// The mnemonics as above, and: F1 runs `help`; Enter (the keypad's too)
// presses the enabled push button that has the focus, as Space does;
// nothing else of the keyboard changes.
void UseWindowKeys(QWidget* window, std::function<void()> help);

}  // namespace ui
