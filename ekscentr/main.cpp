// Kvo_EKSCENTR: the eccentric reducer's window, a second program beside the
// concentric one.

#include <QApplication>

#include "ekscentr/eccentric_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ekscentr::EccentricWindow window;
  window.show();
  return application.exec();
}
