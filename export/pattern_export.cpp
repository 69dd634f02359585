#include "export/pattern_export.h"

#include <algorithm>

#include "calc/extended.h"

namespace exporter {

CaseTextPlace PlaceCaseText(const pattern::Drawing& pattern) {
  using calc::Extended;
  const Extended width =
      static_cast<Extended>(pattern.extent.right) - static_cast<Extended>(pattern.extent.left);
  // About 90 characters fitted to the width of the blanks, between 2.5 mm
  // (still legible) and 50 mm.
  const Extended height = std::clamp(width / 60.0L, 2.5L, 50.0L);
  const double baseline = calc::Store(static_cast<Extended>(pattern.extent.bottom) - 2.0L * height);
  return {{pattern.extent.left, baseline}, {pattern.extent.right, baseline}, calc::Store(height)};
}

}  // namespace exporter
