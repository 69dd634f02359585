// The sketches rendered from their SVG with Qt Svg.
#include <QSvgRenderer>

#include "ui/sketch.h"

namespace ui {

namespace {

class SvgSketch final : public Sketch {
 public:
  explicit SvgSketch(const QString& resource) : renderer_(resource) {
    renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
  }
  QSizeF Size() const override { return renderer_.viewBoxF().size(); }
  void Paint(QPainter& painter, const QRectF& target) override {
    renderer_.render(&painter, target);
  }

 private:
  QSvgRenderer renderer_;
};

}  // namespace

std::unique_ptr<Sketch> LoadSketch(const QString& resource) {
  return std::make_unique<SvgSketch>(resource);
}

}  // namespace ui
