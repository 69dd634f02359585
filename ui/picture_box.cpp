/*
 * Draws a sketch into its widget, stretched or centred, and turns mouse presses into signals when
 * asked to. The target rectangle is worked out anew at each paint, so the sketch follows a resize.
 */
#include "ui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

PictureBox::PictureBox(const QString& resource, Fit fit, QWidget* parent)
    : QWidget(parent), sketch_(LoadSketch(resource)), fit_(fit) {
  // The box paints only the sketch's lines; the window shows through.
  setAttribute(Qt::WA_NoSystemBackground);
}

QRectF PictureBox::DrawnRect() const {
  const QRectF box(rect());
  if (fit_ == Fit::Stretch) return box;
  const QSizeF own = sketch_->Size();
  if (own.isEmpty()) return box;
  // A 200 x 100 sketch in a 100 x 100 box becomes 100 x 50, drawn 25 pixels down.
  const QSizeF scaled = own.scaled(box.size(), Qt::KeepAspectRatio);
  return QRectF(QPointF((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2),
                scaled);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  sketch_->Paint(painter, DrawnRect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (!reportsMouse_) {
    QWidget::mousePressEvent(event);
    return;
  }
  event->accept();
  emit Pressed(event->button());
}

// Qt sends an ordinary press before a double click, so a reporting box emits Pressed first, then
// DoubleClicked.
void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!reportsMouse_) {
    QWidget::mouseDoubleClickEvent(event);
    return;
  }
  event->accept();
  emit DoubleClicked(event->button());
}

}  // namespace ui
