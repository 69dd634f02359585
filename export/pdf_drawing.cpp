#include "export/pdf_drawing.h"

#include <cmath>

#include "export/drawing_walk.h"

namespace exporter {

void RectPath(cairo_t* cr, const PageMapping& place, const pattern::Rect& rect) {
  const double x0 = place.X(rect.left), x1 = place.X(rect.right);
  const double y0 = place.Y(rect.top), y1 = place.Y(rect.bottom);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
}

void ArcPath(cairo_t* cr, const PageMapping& place, double cx, double cy, double radius,
             double startAngle, double endAngle) {
  // In a space with Y up the arc runs counterclockwise with rising angles,
  // as cairo draws it; the path keeps page coordinates after the restore.
  cairo_save(cr);
  cairo_translate(cr, place.X(cx), place.Y(cy));
  cairo_scale(cr, place.factor, -place.factor);
  cairo_arc(cr, 0, 0, radius, startAngle, endAngle);
  cairo_restore(cr);
}

void SegmentPath(cairo_t* cr, const PageMapping& place, const pattern::Segment& segment) {
  cairo_move_to(cr, place.X(segment.from.x), place.Y(segment.from.y));
  cairo_line_to(cr, place.X(segment.to.x), place.Y(segment.to.y));
}

void OutlinePath(cairo_t* cr, const PageMapping& place, const Outline& forwards,
                 const pattern::Rect* window) {
  if (forwards.empty()) return;
  Outline outline;
  for (auto it = forwards.rbegin(); it != forwards.rend(); ++it)
    outline.push_back(pattern::Reversed(*it));
  const pattern::Point start = outline.front().from;
  const size_t n = outline.size();
  // Within a window, elements that miss it are left out. The path then runs
  // from the element after one left out, round the whole outline, breaking
  // only where an element is left out: the corners drawn keep their joins,
  // and the breaks lie outside the window.
  size_t first = 0;
  bool whole = true;
  if (window) {
    for (size_t i = 0; i < n && whole; ++i) {
      if (!ElementCrosses(outline[i], *window)) {
        first = i + 1;
        whole = false;
      }
    }
  }
  bool joined = false;
  for (size_t k = 0; k < n; ++k) {
    const size_t i = (first + k) % n;
    const pattern::Element& e = outline[i];
    if (!whole && !ElementCrosses(e, *window)) {
      joined = false;
      continue;
    }
    if (e.line) {
      const bool closing = whole && i + 1 == n && e.to.x == start.x && e.to.y == start.y && i > 0;
      if (closing) break;
      if (!joined) cairo_move_to(cr, place.X(e.from.x), place.Y(e.from.y));
      cairo_line_to(cr, place.X(e.to.x), place.Y(e.to.y));
      joined = true;
      continue;
    }
    // In the frame's space (Y up) cairo_arc runs counterclockwise; the path
    // keeps page coordinates after the restore. A gap of rounding size
    // between elements becomes a line of that size.
    if (!joined) cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, place.X(e.centre.x), place.Y(e.centre.y));
    cairo_scale(cr, place.factor, -place.factor);
    if (e.clockwise) {
      cairo_arc_negative(cr, 0, 0, e.radius, e.endAngle, e.startAngle);
    } else {
      cairo_arc(cr, 0, 0, e.radius, e.startAngle, e.endAngle);
    }
    cairo_restore(cr);
    joined = true;
  }
  if (whole) cairo_close_path(cr);
}

namespace {

// The pieces on paper: bend lines dashed, a stroke a piece; the axes
// dash-dot and the ticks solid, a stroke each; the outlines last, in one
// stroke. cairo's PDF output slows down more than in proportion with the
// lines of one path. With a window, only what crosses it.
class PdfBackend : public DrawingBackend {
 public:
  PdfBackend(PdfCanvas& pdf, const PageMapping& place, double outlineWidth,
             const pattern::Rect* window)
      : pdf_(pdf),
        cr_(pdf.Context()),
        place_(place),
        outlineWidth_(outlineWidth),
        thin_(outlineWidth * 2 / 3),
        window_(window) {}

  void BeginLayer(Layer layer) override {
    if (layer == Layer::Cut) cairo_new_path(cr_);
  }
  void EndPiece(Layer layer, const pattern::DrawnPiece& piece) override {
    if (layer == Layer::Bend && Shown(piece)) Stroke(Layer::Bend, thin_, true);
  }
  void EndLayer(Layer layer) override {
    if (layer == Layer::Mark) {
      Stroke(Layer::Mark, thin_, true);
      for (const pattern::Segment* tick : ticks_) SegmentPath(cr_, place_, *tick);
      for (const pattern::Element* e : trims_) TrimPath(*e);
      Stroke(Layer::Mark, thin_, false);
      // After the strokes: a text clears the path the lines are gathered on.
      for (const BendText& t : folds_) FoldText(t);
    } else if (layer == Layer::Cut) {
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
      Stroke(Layer::Cut, outlineWidth_, false);
    }
  }
  void Outline(const pattern::DrawnPiece& piece) override {
    if (Shown(piece)) OutlinePath(cr_, place_, piece.outline, window_);
  }
  void Line(LineKind kind, const pattern::Segment& s, const pattern::DrawnPiece& piece) override {
    switch (kind) {
      case LineKind::Bend:
        if (Shown(piece)) Dashed(s, StyleOf(Layer::Bend).pdfDashes);
        break;
      case LineKind::Axis:
        Dashed(s, StyleOf(Layer::Mark).pdfDashes);
        break;
      case LineKind::Tick:
        if (!window_ || SegmentCrosses(s, *window_)) ticks_.push_back(&s);
        break;
    }
  }
  // Solid, as the ticks that start on it: the line the shop trims along.
  void Trim(const pattern::Outline& chain, const pattern::DrawnPiece&) override {
    for (const pattern::Element& e : chain)
      if (!window_ || ElementCrosses(e, *window_)) trims_.push_back(&e);
  }

  // Drawn when the layer ends, over its lines.
  void Fold(const BendText& t, const pattern::DrawnPiece& piece) override {
    const double size = t.height * place_.factor;
    if (!Shown(piece) || size <= 0) return;
    if (window_) {
      // A tile draws a text that reaches into its window, as it does a line.
      const double a = t.rotationDeg / calc::Store(calc::kDegreesPerRadian);
      const double reach = 3.5 * t.height;
      const pattern::Segment along{
          {t.middle.x - reach * std::cos(a), t.middle.y - reach * std::sin(a)},
          {t.middle.x + reach * std::cos(a), t.middle.y + reach * std::sin(a)}};
      if (!SegmentCrosses(along, *window_)) return;
    }
    folds_.push_back(t);
  }

 private:
  // Turned about its middle (the page's y runs down), its baseline a third
  // of the height below it.
  void FoldText(const BendText& t) {
    const double size = t.height * place_.factor;
    cairo_save(cr_);
    cairo_translate(cr_, place_.X(t.middle.x), place_.Y(t.middle.y));
    cairo_rotate(cr_, -t.rotationDeg / calc::Store(calc::kDegreesPerRadian));
    pdf_.Text(0, size / 3, size, t.text, Align::Centre);
    cairo_restore(cr_);
  }

  bool Shown(const pattern::DrawnPiece& piece) const {
    return !window_ || Overlap(piece.blank, *window_);
  }
  // A dashed line, within a window only the part the window needs.
  void Dashed(const pattern::Segment& s, const std::vector<double>& dashes) {
    if (!window_) {
      SegmentPath(cr_, place_, s);
      return;
    }
    double period = 0;
    for (const double d : dashes) period += d;
    if (const auto part = DashedPart(s, *window_, period / place_.factor))
      SegmentPath(cr_, place_, *part);
  }
  void Stroke(Layer layer, double width, bool dashed) {
    const LayerStyle& style = StyleOf(layer);
    const double* c = style.pdfColour;
    if (dashed)
      pdf_.Stroke(width, c[0], c[1], c[2], style.pdfDashes);
    else
      pdf_.Stroke(width, c[0], c[1], c[2]);
  }

  void TrimPath(const pattern::Element& e) {
    if (e.line) {
      SegmentPath(cr_, place_, {e.from, e.to});
      return;
    }
    cairo_new_sub_path(cr_);
    ArcPath(cr_, place_, e.centre.x, e.centre.y, e.radius, e.startAngle, e.endAngle);
  }

  PdfCanvas& pdf_;
  cairo_t* cr_;
  const PageMapping& place_;
  double outlineWidth_, thin_;
  const pattern::Rect* window_;
  std::vector<const pattern::Segment*> ticks_;
  std::vector<const pattern::Element*> trims_;
  std::vector<BendText> folds_;
};

}  // namespace

void DrawPieces(PdfCanvas& pdf, const PageMapping& place,
                const std::vector<pattern::DrawnPiece>& pieces, double outlineWidth,
                const pattern::Rect* window) {
  PdfBackend backend(pdf, place, outlineWidth, window);
  Walk(pieces, {Layer::Bend, Layer::Mark, Layer::Cut}, backend);
}

void Arrowhead(cairo_t* cr, double x, double y, double dx, double dy) {
  const double length = std::hypot(dx, dy);
  if (length == 0) return;
  const double ux = dx / length, uy = dy / length;
  const double back = 2.2, half = 0.6;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - back * ux - half * uy, y - back * uy + half * ux);
  cairo_line_to(cr, x - back * ux + half * uy, y - back * uy - half * ux);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_fill(cr);
}

void DimensionLine(PdfCanvas& pdf, double x0, double y0, double x1, double y1) {
  pdf.Line(x0, y0, x1, y1, 0.15);
  Arrowhead(pdf.Context(), x0, y0, x0 - x1, y0 - y1);
  Arrowhead(pdf.Context(), x1, y1, x1 - x0, y1 - y0);
}

}  // namespace exporter
