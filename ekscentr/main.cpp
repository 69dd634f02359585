// Kvo_EKSCENTR: the eccentric reducer's window, a second program beside the
// concentric one.

#include <QApplication>

#include "ekscentr/eccentric_window.h"
#include "ui/russian.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ui::InstallQtRussian(application);
  ekscentr::EccentricWindow window;
  window.show();
  return application.exec();
}
