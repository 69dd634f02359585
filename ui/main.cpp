// The window program: one window; its one option, --documents-folder, is the
// Start menu's (widgets/working_folder.h).

#include <QApplication>

#include "i18n/language.h"
#include "ui/form1.h"
#include "widgets/messages.h"
#include "widgets/working_folder.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ui::EnterWorkingFolder(application.arguments());
  i18n::Install(application, i18n::ChooseLanguage());
  // Ties the window to its menu entry where the desktop asks for it (Wayland).
  QGuiApplication::setDesktopFileName(QStringLiteral(KVO_APP_ID));
  ui::BoxMessages messages;
  ui::TForm1 Form1(messages);
  Form1.show();
  return application.exec();
}
