#include "ui/messages.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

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

QString BoxText(const QString& text) {
  QStringList lines = DisplayText(text).split(QLatin1Char('\n'));
  constexpr qsizetype kKept = kLongestBoxLine / 2 - 1;
  for (QString& line : lines)
    if (line.size() > kLongestBoxLine) line = line.left(kKept) + QChar(0x2026) + line.right(kKept);
  return lines.join(QLatin1Char('\n'));
}

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
  // No parent: Qt centres a parentless dialog on the screen, and exec() makes
  // it application-modal.
  QMessageBox box(icon, ApplicationTitle(QCoreApplication::applicationFilePath()), BoxText(text),
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  // Qt wraps a long text at about 500 pixels, which makes the help taller
  // than many screens; let the lines run up to half the screen's width.
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n')))
      widest = qMax(widest, metrics.horizontalAdvance(line));
    if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
      widest = qMin(widest, screen->availableGeometry().width() / 2);
    label->setMinimumWidth(widest);
  }
  box.exec();
}

}  // namespace

void BoxMessages::Info(const QString& text) { ShowBox(QMessageBox::NoIcon, text); }

void BoxMessages::Error(const QString& text) { ShowBox(QMessageBox::Critical, text); }

}  // namespace ui
