#pragma once
// The search over orders of the parts: each order piled first fit (a part
// onto the first sheet with room for it, else onto a new one), the best
// plan kept: fewest sheets, then the longest strip left on the last one.
// Its budget is counted in units of work (edge tests of the placer's ray
// casts and overlap checks), not by the clock, so that a plan depends on
// the parts and the budget alone.

#include <cstdint>
#include <functional>
#include <vector>

#include "nest/nest.h"
#include "nest/place.h"
#include "nest/shapes.h"

namespace nest::detail {

// Units of work one second of budget buys: bench/nest_bench's jobs spent
// 3.7e7 (thirty reducers) to 6.5e7 (thirty small sectors on one sheet)
// units a second on one core of the developer's machine (Debian 12, -O2),
// since the placer's ray casts walk cells nearest first.
inline constexpr double kWorkPerSecond = 5e7;

struct Plan {
  int sheets = 0;
  std::vector<int> sheetOf;  // per part
  std::vector<Spot> spotOf;  // per part
  calc::Extended remnant = 0;
};

struct SearchInput {
  const Shapes* shapes = nullptr;
  Frame frame;
  calc::Extended gap = 0;
  double budget = 0;  // units of work
  std::function<bool(const Progress&)> progress;
};

struct SearchResult {
  Plan best;
  bool stopped = false;
  int trials = 0;
  std::uint64_t work = 0;
};

SearchResult Search(const SearchInput& input);

}  // namespace nest::detail
