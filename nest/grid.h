#pragma once
// Items (edges or vertices) sorted into equal columns along one axis, so
// that a ray cast along the other axis looks only at the items of its
// column.

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/extended.h"

namespace nest::detail {

struct Grid {
  calc::Extended lo = 0;
  calc::Extended width = 1;
  std::vector<std::vector<int>> cells;

  // Columns of `width` from `lo` covering up to `hi`; at most `maxCells`
  // (wider columns then).
  void Reset(calc::Extended from, calc::Extended hi, calc::Extended width, int maxCells) {
    lo = from;
    const calc::Extended span = std::max(hi - from, calc::Extended{1e-9L});
    this->width = std::max(width, span / maxCells);
    const int n = std::clamp(static_cast<int>(std::ceil(span / this->width)), 1, maxCells);
    cells.assign(n, {});
  }
  int Cell(calc::Extended c) const {
    const calc::Extended i = std::floor((c - lo) / width);
    return static_cast<int>(std::clamp(i, calc::Extended{0}, calc::Extended(cells.size() - 1)));
  }
  // Puts `id` into every column that [a, b] (either order) touches.
  void Add(int id, calc::Extended a, calc::Extended b) {
    const int first = Cell(std::min(a, b)), last = Cell(std::max(a, b));
    for (int i = first; i <= last; ++i) cells[i].push_back(id);
  }
};

}  // namespace nest::detail
