#pragma once
// The program's message box: its text, a stop icon for a failure, and one OK
// button without an icon. The box is sized for the screen it appears on: its
// outer frame at most half the screen's available width and centred on the
// available area; lines wrap at blanks, and anywhere inside a word that is
// wider than the box; a text taller than the screen scrolls inside the box,
// with the OK button below it on the screen.

#include <QDialog>
#include <QFontMetricsF>
#include <QMargins>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

namespace ui {

// A line of a box that, wrapped at the box's text width, would take more
// than this many rows is shortened in its middle (see ShortenWideLines).
inline constexpr int kMostRowsOfOneLine = 12;

// Shortens each line (lines are separated by "\n") that is wider than
// `budget` pixels, as `metrics` measure it, to its start, "…" and its end,
// each half as wide as fits in the budget. So a pasted megabyte still gives a
// box whose end ("... is not a valid floating point value.") can be read.
// Lines that fit are left whole; a surrogate pair is never split.
QString ShortenWideLines(const QString& text, const QFontMetricsF& metrics, qreal budget);

class MessageBox : public QDialog {
  Q_OBJECT
 public:
  enum class Kind { Message, Error };

  // `text` breaks its lines with "\n".
  MessageBox(Kind kind, const QString& title, const QString& text, QWidget* parent = nullptr);

  // Sizes the box for `available`, the screen's area without panels and
  // docks, when the window system puts `frame` around it, and moves the
  // outer frame to the centre of that area. A box shown without it is
  // fitted to AvailableAreaForBox() and WindowFrameMargins().
  void FitInto(const QRect& available, const QMargins& frame);

  Kind kind() const { return kind_; }
  // The text as shown: with its overlong lines shortened by the last FitInto.
  QString text() const;
  QTextEdit* TextView() const { return text_; }
  QPushButton* OkButton() const { return ok_; }
  QLabel* IconLabel() const { return icon_; }  // null for a message

 protected:
  bool event(QEvent* event) override;

 private:
  Kind kind_;
  QString fullText_;
  QRect area_;  // what the last FitInto fitted the box into
  QMargins frame_;
  int refits_ = 0;
  QLabel* icon_ = nullptr;
  QTextEdit* text_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// Where a new box is to appear: the available area of the screen of the
// window that has the focus (else of the screen under the mouse pointer),
// and the frame the window system put around a window already shown (none
// without a window manager).
QRect AvailableAreaForBox();
QMargins WindowFrameMargins();

// The frame around a window on the screen: frameGeometry() less geometry().
QMargins FrameOf(const QWidget& window);

}  // namespace ui
