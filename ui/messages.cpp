/*
 * Shows information and error messages in a modal box titled after the executable. Both kinds go
 * through one helper, so title, line breaks and fitting to the screen are handled alike.
 */
#include "ui/messages.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ui/message_box.h"

namespace ui {

// Cuts at the first dot and keeps the first letter's case: "KVO.1.exe" gives "Kvo".
QString ApplicationTitle(const QString& executablePath) {
  QString name = QFileInfo(executablePath).fileName();
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
  return name;
}

QString DisplayText(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

namespace {

void ShowBox(MessageBox::Kind kind, const QString& text) {
  // No parent: the box is modal for the whole program while exec() runs.
  MessageBox box(kind, ApplicationTitle(QCoreApplication::applicationFilePath()),
                 DisplayText(text));
  // Has to come before exec(), which returns only once the box is closed.
  box.FitInto(AvailableAreaForBox(), WindowFrameMargins());
  box.exec();
}

}  // namespace

void BoxMessages::Info(const QString& text) { ShowBox(MessageBox::Kind::Message, text); }

void BoxMessages::Error(const QString& text) { ShowBox(MessageBox::Kind::Error, text); }

}  // namespace ui
