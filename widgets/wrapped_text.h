#pragma once
// A text shown the way a word-wrapping label shows it, for a text the user
// may want to copy whole: a file's path. It wraps at blanks and, where a word
// is wider than the line (a long path), anywhere inside the word, without
// putting anything into the text: what the mouse selects and copies, and
// what a screen reader reads, are the text as given.

#include <QPlainTextEdit>
#include <QString>

namespace ui {

class WrappedText : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit WrappedText(QWidget* parent = nullptr);

  // As a QLabel's. The text is also the accessible name, so that a screen reader reads
  // what is shown (say what the text is with setAccessibleDescription).
  void setText(const QString& text);
  QString text() const { return toPlainText(); }
  void clear();
};

}  // namespace ui
