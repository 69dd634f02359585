#pragma once
// Qt's own file dialog in the programs' language. Its texts come from Qt's
// catalogue (i18n::Install) and the type of a file from the default locale,
// which Install sets; but its file model writes sizes and dates in the
// system's locale whatever the program speaks ("2 байты" in an English
// program on a Russian system). This writes them in the default locale.

class QFileDialog;

namespace ui {

// Makes `dialog` Qt's own (a desktop's dialog would speak the system's
// language) and gives it a view of its files whose sizes and dates are
// written in the default locale.
void UseProgramLocale(QFileDialog& dialog);

}  // namespace ui
