#pragma once
// A box that shows one vector sketch from the resources on a transparent
// background, and reports mouse presses when asked to.

#include <QWidget>
#include <memory>

#include "ui/sketch.h"

namespace ui {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  enum class Fit {
    Stretch,      // fills the whole box, proportions ignored
    KeepCentred,  // as large as fits with its proportions, centred in the box
  };

  PictureBox(const QString& resource, Fit fit, QWidget* parent);

  // Where the sketch is drawn inside the box.
  QRectF DrawnRect() const;

  // When set, presses and double clicks are reported by the signals below;
  // otherwise the box takes no action on the mouse.
  void SetReportsMouse(bool reports) { reportsMouse_ = reports; }

 signals:
  void Pressed(Qt::MouseButton button);
  void DoubleClicked(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  std::unique_ptr<Sketch> sketch_;
  Fit fit_;
  bool reportsMouse_ = false;
};

}  // namespace ui
