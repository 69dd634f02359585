#pragma once
// The program's message boxes behind one small interface, so that the window
// can be driven by tests that record what it shows instead of blocking.

#include <QString>

namespace ui {

class Messages {
 public:
  virtual ~Messages() = default;
  // The program's own messages: text, no icon, one OK button.
  virtual void Info(const QString& text) = 0;
  // A failure that ended a command: text with a stop icon, one OK button.
  virtual void Error(const QString& text) = 0;
  // A question answered with "Да" or "Нет" ("Нет" is the default button):
  // true for "Да".
  virtual bool Question(const QString& text) = 0;
};

// The title of every message box: the executable's file name without its
// folder, cut at its first full stop, every letter after the first in lower
// case ("/opt/Kvo_MOLTEVANIR" gives "Kvo_moltevanir").
QString ApplicationTitle(const QString& executablePath);

// Message texts break their lines with a lone "\r", which Qt does not treat as
// a line break; this turns each one into "\n" for display.
QString DisplayText(const QString& text);

// Modal MessageBox (ui/message_box.h) fitted to the screen of the window and
// centred on it, titled with ApplicationTitle of the running executable.
class BoxMessages : public Messages {
 public:
  void Info(const QString& text) override;
  void Error(const QString& text) override;
  // A QMessageBox with a question icon over the window that is modal now.
  bool Question(const QString& text) override;
};

}  // namespace ui
