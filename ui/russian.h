#pragma once
// Qt's own texts in Russian: the fields' context menus, the save dialog, the
// standard buttons. Both programs speak Russian whatever the system's
// language, so the catalogue is loaded regardless of the locale.

#include <QCoreApplication>

namespace ui {

// Loads Qt's Russian catalogue (qtbase_ru.qm of Debian's
// qt6-translations-l10n, in Qt's translations folder) into the application.
// False when it is not installed: Qt's texts then stay English.
bool InstallQtRussian(QCoreApplication& application);

}  // namespace ui
