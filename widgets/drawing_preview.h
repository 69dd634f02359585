#pragma once
// A drawing shown to scale in the widget's rectangle: the blanks dashed, the
// cut outlines red, the bend lines blue, and the width and height of all
// blanks written along their edges. Either window can show it.

#include <QWidget>
#include <optional>

#include "pattern/drawing.h"

namespace ui {

class DrawingPreview : public QWidget {
 public:
  explicit DrawingPreview(QWidget* parent = nullptr);
  void Show(const pattern::Drawing* drawing);  // nullptr: nothing to draw
  bool HasPattern() const { return drawing_.has_value(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<pattern::Drawing> drawing_;
};

}  // namespace ui
