#pragma once
// One vector sketch of the resources, drawn into a rectangle, stretched.
// On Linux the SVG itself is rendered (Qt Svg); the Windows build has no Qt
// Svg and draws the same painting recorded from the SVG by the host's Qt
// Svg at build time (sketch_picture_windows.cpp, tools/windows).

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

namespace ui {

class Sketch {
 public:
  virtual ~Sketch() = default;
  // The sketch's own size (the SVG's view box).
  virtual QSizeF Size() const = 0;
  // Draws the whole sketch into `target`, proportions ignored.
  virtual void Paint(QPainter& painter, const QRectF& target) = 0;
};

// The sketch of a resource such as ":/sketches/perexod.svg".
std::unique_ptr<Sketch> LoadSketch(const QString& resource);

}  // namespace ui
