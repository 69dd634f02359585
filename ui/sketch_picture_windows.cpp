// The sketches on Windows: the painting the host's Qt Svg made of each SVG,
// recorded as a QPicture with the view box's size (tools/windows/
// svg_to_picture.cpp) and kept in the resources under the SVG's name. It
// is replayed scaled into the target, as the renderer maps its view box.
#include <QDataStream>
#include <QFile>
#include <QPicture>

#include "ui/sketch.h"

namespace ui {

namespace {

class RecordedSketch final : public Sketch {
 public:
  explicit RecordedSketch(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_4);
    in >> size_ >> picture_;
  }
  QSizeF Size() const override { return size_; }
  void Paint(QPainter& painter, const QRectF& target) override {
    if (size_.isEmpty()) return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size_.width(), target.height() / size_.height());
    painter.drawPicture(0, 0, picture_);
    painter.restore();
  }

 private:
  QSizeF size_;
  QPicture picture_;
};

}  // namespace

std::unique_ptr<Sketch> LoadSketch(const QString& resource) {
  return std::make_unique<RecordedSketch>(resource);
}

}  // namespace ui
