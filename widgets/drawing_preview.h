#pragma once
// A drawing shown to scale in the widget's rectangle: the blanks dashed, the
// cut outlines red, the bend lines blue, and the width and height of all
// blanks written along their edges. Either window can show it.

#include <QWidget>
#include <optional>

#include "calc/display_format.h"
#include "calc/units.h"
#include "pattern/drawing.h"

namespace ui {

class DrawingPreview : public QWidget {
 public:
  explicit DrawingPreview(QWidget* parent = nullptr);
  // nullptr: nothing to draw. The sizes along the edges are written in
  // `units`, the window's.
  void Show(const pattern::Drawing* drawing, calc::Units units = calc::Units::Mm);
  bool HasPattern() const { return drawing_.has_value(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<pattern::Drawing> drawing_;
  calc::display::Format format_;  // of the sizes written along the edges
};

}  // namespace ui
