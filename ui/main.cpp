// The window program: one window, no command-line options.

#include <QApplication>

#include "ui/form1.h"
#include "ui/messages.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ui::BoxMessages messages;
  ui::TForm1 Form1(messages);
  Form1.show();
  return application.exec();
}
