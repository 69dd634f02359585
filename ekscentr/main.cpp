// Kvo_EKSCENTR: the eccentric reducer's window, a second program beside the
// concentric one.

#include <QApplication>

#include "ekscentr/eccentric_window.h"
#include "i18n/language.h"
#include "widgets/working_folder.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ui::EnterWorkingFolder(application.arguments());
  i18n::Install(application, i18n::ChooseLanguage());
  ekscentr::EccentricWindow window;
  window.show();
  return application.exec();
}
