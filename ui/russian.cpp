/*
 * Loads Qt's own catalogue into a translator that the application owns, then installs it.
 */
#include "ui/russian.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

bool InstallQtRussian(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_ru"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Its parent would otherwise keep the empty translator until the application ends.
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace ui
