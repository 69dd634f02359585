/*
 * Paints a pattern drawing to scale, centred in the widget, with its overall width and height
 * written beside it. Show() keeps a copy of the drawing and asks for a repaint; paintEvent() then
 * works out the scale and a mapping from drawing to widget coordinates. The blanks are drawn
 * directly, and the walk over the drawing hands outlines and bend lines to a backend that uses the
 * same mapping and painter.
 */
#include "widgets/drawing_preview.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <functional>

#include "calc/display_format.h"
#include "export/drawing_walk.h"

namespace ui {

namespace {

// Points of an element from its start to its end, arcs in steps of a few
// degrees: enough for a picture.
QList<QPointF> Points(const pattern::Element& e) {
  if (e.line) return {QPointF(e.from.x, e.from.y), QPointF(e.to.x, e.to.y)};
  const double sweep = e.endAngle - e.startAngle;
  // Steps of at most 0.05 radians, about 3 degrees: a quarter circle, 1.571, takes 32 steps. Even
  // a tiny arc gets two.
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 0.05)));
  QList<QPointF> points;
  for (int i = 0; i <= steps; ++i) {
    // A clockwise arc starts at endAngle and runs back to startAngle, so that its points follow on
    // from the element before it in the outline.
    const double a =
        e.clockwise ? e.endAngle - sweep * i / steps : e.startAngle + sweep * i / steps;
    points.append(
        QPointF(e.centre.x + e.radius * std::cos(a), e.centre.y + e.radius * std::sin(a)));
  }
  return points;
}

// The outlines and bend lines in the colours of the files' layers; the
// blanks (drawn before the walk) and the dimensions are the preview's own.
class PreviewBackend : public exporter::DrawingBackend {
 public:
  using Map = std::function<QPointF(double, double)>;
  PreviewBackend(QPainter& painter, Map map) : painter_(painter), map_(std::move(map)) {}

  void BeginLayer(exporter::Layer layer) override {
    const QColor colour(QString::fromLatin1(exporter::StyleOf(layer).svgStroke));
    painter_.setPen(layer == exporter::Layer::Cut ? QPen(colour, 1.5)
                                                  : QPen(colour, 1, Qt::DashLine));
  }
  void Outline(const pattern::DrawnPiece& piece) override {
    // front() below needs at least one element.
    if (piece.outline.empty()) return;
    const pattern::Point start = piece.outline.front().from;
    QPainterPath path(map_(start.x, start.y));
    for (const pattern::Element& e : piece.outline)
      for (const QPointF& q : Points(e)) path.lineTo(map_(q.x(), q.y()));
    path.closeSubpath();
    painter_.drawPath(path);
  }
  void Line(exporter::LineKind, const pattern::Segment& s, const pattern::DrawnPiece&) override {
    painter_.drawLine(map_(s.from.x, s.from.y), map_(s.to.x, s.to.y));
  }

 private:
  QPainter& painter_;
  Map map_;
};

}  // namespace

DrawingPreview::DrawingPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PreviewPattern"));
  setAccessibleName(QCoreApplication::translate("ui", "Развертка"));
  setMinimumSize(320, 200);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

// The drawing is copied, so the caller may change or delete its own afterwards.
void DrawingPreview::Show(const pattern::Drawing* drawing, calc::Units units) {
  format_ = calc::display::Format(units);
  if (drawing)
    drawing_ = *drawing;
  else
    drawing_.reset();
  update();
}

void DrawingPreview::paintEvent(QPaintEvent*) {
  if (!drawing_) return;
  const pattern::Drawing& d = *drawing_;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double margin = 40;
  const double width = d.extent.right - d.extent.left, height = d.extent.top - d.extent.bottom;
  // Written as negated comparisons so that a NaN extent is turned away as well as an empty or
  // reversed one.
  if (!(width > 0) || !(height > 0)) return;
  // The tighter direction decides: a 600 x 200 drawing in a 320 x 200 widget has 240 x 120 pixels
  // free, so the scale is min(0.4, 0.6) = 0.4. It then starts at left = 40 and bottom = 140.
  const double scale =
      std::min((this->width() - 2 * margin) / width, (this->height() - 2 * margin) / height);
  if (!(scale > 0)) return;
  const double left = (this->width() - scale * width) / 2;
  const double bottom = (this->height() + scale * height) / 2;
  // Widget y grows downwards and drawing y upwards, hence the subtraction from bottom. The lambda
  // refers to locals of this call, so neither it nor the backend may be kept beyond it.
  const auto map = [&](double x, double y) {
    return QPointF(left + (x - d.extent.left) * scale, bottom - (y - d.extent.bottom) * scale);
  };

  PreviewBackend backend(painter, map);
  // Blanks go first so that the cut and bend lines lie over them. The walk changes the painter's
  // pen, which is why the texts below set theirs again.
  painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
  for (const pattern::DrawnPiece& piece : d.pieces)
    painter.drawRect(
        QRectF(map(piece.blank.left, piece.blank.top), map(piece.blank.right, piece.blank.bottom)));
  exporter::Walk(d, {exporter::Layer::Cut, exporter::Layer::Bend}, backend);

  // Dimensions of the blanks: the width under them, the height at their right.
  painter.setPen(Qt::black);
  const QPointF bottomLeft = map(d.extent.left, d.extent.bottom),
                topRight = map(d.extent.right, d.extent.top);
  painter.drawText(QRectF(bottomLeft.x(), bottomLeft.y() + 4, topRight.x() - bottomLeft.x(), 20),
                   Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromStdString(format_.BlankWithUnit(width)));
  painter.save();
  painter.translate(topRight.x() + 6, (topRight.y() + bottomLeft.y()) / 2);
  // After the quarter turn, local x runs down the widget and negative local y points right. The
  // text rectangle from -20 to 0 therefore lies just outside the drawing's right edge, within the
  // 40-pixel margin.
  painter.rotate(90);
  painter.drawText(QRectF(-100, -20, 200, 20), Qt::AlignCenter,
                   QString::fromStdString(format_.BlankWithUnit(height)));
  painter.restore();
}

}  // namespace ui
