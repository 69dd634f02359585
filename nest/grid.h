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

namespace nest::detail {

// Items (edges or vertices) of the parts placed on a sheet sorted into
// square cells, with each line of cells' last cell that holds one, so that
// a ray cast along an axis looks only at the cells it passes, nearest
// first, and stops at the nearest hit or the line's last item.
class CellGrid {
 public:
  // Cells of `width` (or wider, for at most `maxCells` in all) covering
  // [lo, hi] on both axes.
  void Reset(const calc::Extended (&lo)[2], const calc::Extended (&hi)[2], calc::Extended width,
             int maxCells) {
    const calc::Extended span[2] = {std::max(hi[0] - lo[0], calc::Extended{1e-9L}),
                                    std::max(hi[1] - lo[1], calc::Extended{1e-9L})};
    width_ = std::max(width, std::sqrt(span[0] * span[1] / maxCells));
    inverse_ = 1 / width_;
    for (int axis = 0; axis < 2; ++axis) {
      lo_[axis] = lo[axis];
      n_[axis] = std::max(1, static_cast<int>(std::ceil(span[axis] / width_)));
    }
    cells_.assign(static_cast<size_t>(n_[0]) * n_[1], {});
    for (int axis = 0; axis < 2; ++axis) last_[axis].assign(n_[1 - axis], -1);
  }
  // The cell's index along `axis` of coordinate c, clamped to the grid.
  // Only its double image is made an integer: an x87 conversion or floor
  // switches the rounding mode twice, and this runs for every ray cast.
  // Any monotonic map does, as items and rays find their cells alike.
  int Cell(int axis, calc::Extended c) const {
    const double i = static_cast<double>((c - lo_[axis]) * inverse_);
    return i <= 0 ? 0 : i >= n_[axis] - 1 ? n_[axis] - 1 : static_cast<int>(i);
  }
  // Puts `id` into every cell that the box [lo, hi] touches.
  void Add(int id, const calc::Extended (&lo)[2], const calc::Extended (&hi)[2]) {
    const int x0 = Cell(0, lo[0]), x1 = Cell(0, hi[0]);
    const int y0 = Cell(1, lo[1]), y1 = Cell(1, hi[1]);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) cells_[static_cast<size_t>(y) * n_[0] + x].push_back(id);
    for (int x = x0; x <= x1; ++x) last_[1][x] = std::max(last_[1][x], y1);
    for (int y = y0; y <= y1; ++y) last_[0][y] = std::max(last_[0][y], x1);
  }
  // The items of the cell `along` cells along axis k and `across` along the
  // other one.
  const std::vector<int>& At(int k, int along, int across) const {
    const int x = k == 0 ? along : across, y = k == 0 ? across : along;
    return cells_[static_cast<size_t>(y) * n_[0] + x];
  }
  // The highest cell index along k that holds an item in the line of cells
  // `across` along the other axis; -1 when the line is empty.
  int Last(int k, int across) const { return last_[k][across]; }

 private:
  calc::Extended lo_[2] = {0, 0};
  calc::Extended width_ = 1, inverse_ = 1;
  int n_[2] = {1, 1};
  std::vector<std::vector<int>> cells_;  // cell (x, y) at y * n_[0] + x
  std::vector<int> last_[2];
};

}  // namespace nest::detail
