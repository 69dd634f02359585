/*
 * Shows messages and questions in modal boxes, each call returning once its box is closed. Info
 * and Error share ShowBox, while Question builds a QMessageBox with its own two buttons. Both ways
 * take the title from ApplicationTitle and pass the text through DisplayText.
 */
#include "widgets/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "calc/errors.h"
#include "widgets/message_box.h"

namespace ui {

QString ApplicationTitle(const QString& executablePath) {
  QString name = QFileInfo(executablePath).fileName();
  // The first dot counts, so "tool.1.2" gives "Tool" only if typed so: the first letter keeps its
  // case.
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
  return name;
}

QString DisplayText(const QString& text) {
  return QString::fromStdString(calc::ReplaceLineBreaks(text.toStdString()));
}

namespace {

void ShowBox(MessageBox::Kind kind, const QString& text) {
  // No parent: the box is modal for the whole program while exec() runs.
  MessageBox box(kind, ApplicationTitle(QCoreApplication::applicationFilePath()),
                 DisplayText(text));
  box.FitInto(AvailableAreaForBox(), WindowFrameMargins());
  box.exec();
}

}  // namespace

void BoxMessages::Info(const QString& text) { ShowBox(MessageBox::Kind::Message, text); }

void BoxMessages::Error(const QString& text) { ShowBox(MessageBox::Kind::Error, text); }

bool BoxMessages::Question(const QString& text) {
  QMessageBox box(QMessageBox::Question, ApplicationTitle(QCoreApplication::applicationFilePath()),
                  DisplayText(text), QMessageBox::NoButton, QApplication::activeModalWidget());
  // Without this Qt would guess the format, and text resembling markup could be rendered instead
  // of shown literally.
  box.setTextFormat(Qt::PlainText);
  QPushButton* yes = box.addButton(QCoreApplication::translate("ui", "Да"), QMessageBox::YesRole);
  QPushButton* no = box.addButton(QCoreApplication::translate("ui", "Нет"), QMessageBox::NoRole);
  box.setDefaultButton(no);
  // Escape or closing the window counts as "Нет", so the result is false.
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace ui
