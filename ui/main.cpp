// The window program: one window, no command-line options.

#include <QApplication>

#include "ui/form1.h"
#include "ui/messages.h"
#include "ui/russian.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ui::InstallQtRussian(application);
  // Ties the window to its menu entry where the desktop asks for it (Wayland).
  QGuiApplication::setDesktopFileName(QStringLiteral(KVO_APP_ID));
  ui::BoxMessages messages;
  ui::TForm1 Form1(messages);
  Form1.show();
  return application.exec();
}
