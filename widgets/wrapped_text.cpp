#include "widgets/wrapped_text.h"

#include <QPalette>
#include <QTextDocument>
#include <QTextOption>

namespace ui {

WrappedText::WrappedText(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // Selected and copied with the mouse, as a selectable label is; not a
  // stop of the Tab order.
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setFocusPolicy(Qt::ClickFocus);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  document()->setDocumentMargin(0);
  setContentsMargins(0, 0, 0, 0);
  viewport()->setAutoFillBackground(false);
  // On the window's background, in the window's text colour.
  QPalette colours = palette();
  colours.setBrush(QPalette::Base, colours.brush(QPalette::Window));
  colours.setBrush(QPalette::Text, colours.brush(QPalette::WindowText));
  setPalette(colours);
}

void WrappedText::setText(const QString& text) {
  if (text != toPlainText()) setPlainText(text);
  setAccessibleName(text);
}

void WrappedText::clear() { setText(QString()); }

}  // namespace ui
