#include "ui/messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace ui {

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

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  // No parent: Qt centres a parentless dialog on the screen, and exec() makes
  // it application-modal.
  QMessageBox box(icon, ApplicationTitle(QCoreApplication::applicationFilePath()),
                  DisplayText(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

void BoxMessages::Info(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

void BoxMessages::Error(const QString& text) { ShowBox(QMessageBox::Critical, text); }

}  // namespace ui
