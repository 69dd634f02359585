#include "nest/place.h"

#include <algorithm>
#include <cmath>

namespace nest::detail {

using calc::Extended;

namespace {

// A slide stops this short of contact (1 um), so that the next slide
// starts from a place that touches nothing.
constexpr Extended kBackoffMm = 1e-3L;
// Slides stop when a round of them moves the part less than this.
constexpr Extended kSettledMm = 1e-2L;
// The side of the sheet's cells, mm, and the most cells a sheet has.
constexpr Extended kCellMm = 20;
constexpr int kMaxCells = 1 << 18;
// Places whose far ends differ by less are equally far.
constexpr Extended kSameMm = 1e-6L;

// Where along `j` an edge (a, b) is crossed at c, along k; false when it is
// not crossed there or runs along k.
bool Cross(const Pt& a, const Pt& b, int j, int k, Extended c, Extended& at) {
  const Extended lo = std::min(a[j], b[j]), hi = std::max(a[j], b[j]);
  if (c < lo || c > hi || lo == hi) return false;
  at = a[k] + (c - a[j]) * (b[k] - a[k]) / (b[j] - a[j]);
  return true;
}

ClipperLib::Paths Shifted(const ClipperLib::Paths& paths, const Pt& shift) {
  const auto dx = static_cast<ClipperLib::cInt>(std::llround(shift.x * kUnitsPerMm));
  const auto dy = static_cast<ClipperLib::cInt>(std::llround(shift.y * kUnitsPerMm));
  ClipperLib::Paths moved = paths;
  for (ClipperLib::Path& path : moved)
    for (ClipperLib::IntPoint& p : path) p.X += dx, p.Y += dy;
  return moved;
}

bool Overlap(const Box& a, const Box& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

Sheet::Sheet(const Frame& frame, Extended gap) : frame_(frame) {
  const Extended pad = gap + 1;
  const Extended lo[2] = {-pad, -pad}, hi[2] = {frame.across + pad, frame.length + pad};
  edgeCells_.Reset(lo, hi, kCellMm, kMaxCells);
  for (CellGrid& cells : vertCells_) cells.Reset(lo, hi, kCellMm, kMaxCells);
}

// Each ray is cast from a vertex of the part toward -k through the cells of
// its column, nearest first, down to where a hit could no longer be nearer
// than `best` (one cell more either way, for the crossing's rounding).
Extended Sheet::RaysFromPart(const Turned& t, const Pt& shift, int k, Extended best,
                             std::uint64_t& work) const {
  const int j = 1 - k;
  for (int i : t.leading[k]) {
    const Pt v{t.ring[i].x + shift.x, t.ring[i].y + shift.y};
    work += 2;  // the column's look-up costs about two edge tests
    const int column = edgeCells_.Cell(j, v[j]);
    int stop = edgeCells_.Cell(k, v[k] - best) - 1;
    for (int row = std::min(edgeCells_.Cell(k, v[k]) + 1, edgeCells_.Last(k, column));
         row >= 0 && row >= stop; --row) {
      ++work;
      for (int id : edgeCells_.At(k, row, column)) {
        ++work;
        Extended at;
        if (!Cross(verts_[edges_[id][0]], verts_[edges_[id][1]], j, k, v[j], at)) continue;
        const Extended d = v[k] - at;
        if (d >= 0 && d < best) best = d, stop = edgeCells_.Cell(k, v[k] - best) - 1;
      }
    }
  }
  return best;
}

// The placed vertices cast rays toward +k onto the part's edges: only those
// within the part's box across k and at most `best` behind it along k.
Extended Sheet::RaysToPart(const Turned& t, const Pt& shift, int k, Extended best,
                           std::uint64_t& work) const {
  const int j = 1 - k;
  const size_t n = t.ring.size();
  const CellGrid& vertCells = vertCells_[k];
  const int first = vertCells.Cell(j, t.box.min[j] + shift[j]);
  const int last = vertCells.Cell(j, t.box.max[j] + shift[j]);
  const int top = vertCells.Cell(k, t.box.max[k] + shift[k]) + 1;
  for (int column = first; column <= last; ++column) {
    int stop = vertCells.Cell(k, t.box.min[k] + shift[k] - best) - 1;
    for (int row = std::min(top, vertCells.Last(k, column)); row >= 0 && row >= stop; --row) {
      ++work;
      for (int id : vertCells.At(k, row, column)) {
        const Pt& w = verts_[id];
        ++work;
        const Extended c = w[j] - shift[j];
        // A vertex beside the part, or behind it, is never met.
        if (c < t.box.min[j] || c > t.box.max[j] || w[k] > t.box.max[k] + shift[k]) continue;
        for (int i : t.edgesBy[j].cells[t.edgesBy[j].Cell(c)]) {
          ++work;
          Extended at;
          if (!Cross(t.ring[i], t.ring[(i + 1) % n], j, k, c, at)) continue;
          const Extended d = at + shift[k] - w[k];
          if (d >= 0 && d < best)
            best = d, stop = vertCells.Cell(k, t.box.min[k] + shift[k] - best) - 1;
        }
      }
    }
  }
  return best;
}

Extended Sheet::Slide(const Turned& t, const Pt& shift, int k, std::uint64_t& work) const {
  const Extended toMargin = t.box.min[k] + shift[k] - frame_.margin;
  const Extended best = RaysFromPart(t, shift, k, toMargin, work);
  return RaysToPart(t, shift, k, best, work);
}

std::optional<Spot> Sheet::Enter(const Turned& t, int e, Extended at, std::uint64_t& work) const {
  const int o = 1 - e;
  const Extended extent[2] = {frame_.across, frame_.length};
  // From beyond everything placed along e, where the part touches nothing.
  Pt shift;
  shift[o] = at - t.box.min[o];
  shift[e] = std::max(frame_.margin, reach_[e] + 1) - t.box.min[e];
  for (int round = 0; round < 5; ++round) {
    Extended moved = 0;
    for (int k : {e, o}) {
      const Extended d = Slide(t, shift, k, work);
      const Extended step = std::max(Extended{0}, d - kBackoffMm);
      shift[k] -= step;
      moved += step;
      // Still beyond the sheet's far edge after the first slide: no room.
      if (round == 0 && k == e && t.box.max[e] + shift[e] > extent[e] - frame_.margin + kSameMm)
        return std::nullopt;
    }
    if (moved < kSettledMm) break;
  }
  Spot spot{0, shift, t.box.max.y + shift.y, t.box.min.x + shift.x, t.centroid.y + shift.y};
  if (spot.farEnd > frame_.length - frame_.margin + kSameMm) return std::nullopt;
  return spot;
}

std::vector<Extended> Sheet::Entries(const Turned& t, int o) const {
  const Extended size = t.box.max[o] - t.box.min[o];
  const Extended extent = o == 0 ? frame_.across : frame_.length;
  const Extended lo = frame_.margin;
  // Rows along the sheet only within the pile: past it, a drop does better.
  const Extended hi = std::min(extent - frame_.margin - size, o == 0 ? extent : reach_[1]);
  std::vector<Extended> at;
  if (hi < lo - kSameMm || (o == 1 && placedBoxes_.empty())) return at;
  if (hi <= lo) return {lo};
  // A fine step, a quarter of the part's size or finer ...
  const int steps = std::clamp(static_cast<int>(std::ceil((hi - lo) / (size / 4))), 4, 12);
  for (int i = 0; i <= steps; ++i) at.push_back(lo + (hi - lo) * i / steps);
  // ... and the places that put the part's side against a placed part's,
  // of the parts near the pile's surface on the side the part comes from.
  const int e = 1 - o;
  const Extended partSize = t.box.max[e] - t.box.min[e];
  for (const Box& box : placedBoxes_) {
    if (box.max[e] < reach_[e] - 2 * partSize) continue;
    at.push_back(std::clamp(box.max[o], lo, hi));
    at.push_back(std::clamp(box.min[o] - size, lo, hi));
  }
  std::sort(at.begin(), at.end());
  at.erase(
      std::unique(at.begin(), at.end(), [](Extended a, Extended b) { return b - a < kSettledMm; }),
      at.end());
  return at;
}

bool Sheet::Clear(const Turned& t, const Pt& shift, std::uint64_t& work) const {
  const Box box{{t.box.min.x + shift.x, t.box.min.y + shift.y},
                {t.box.max.x + shift.x, t.box.max.y + shift.y}};
  ClipperLib::Clipper clipper;
  bool any = false;
  for (size_t i = 0; i < placedPaths_.size(); ++i) {
    if (!Overlap(box, placedBoxes_[i])) continue;
    clipper.AddPaths(placedPaths_[i], ClipperLib::ptClip, true);
    for (const ClipperLib::Path& path : placedPaths_[i]) work += path.size();
    any = true;
  }
  if (!any) return true;
  clipper.AddPaths(Shifted(t.innerPaths, shift), ClipperLib::ptSubject, true);
  work += t.ring.size();
  ClipperLib::Paths common;
  clipper.Execute(ClipperLib::ctIntersection, common, ClipperLib::pftNonZero,
                  ClipperLib::pftNonZero);
  return common.empty();
}

std::optional<Spot> Sheet::Find(const Shape& shape, const std::vector<bool>& allowed,
                                std::uint64_t& work) const {
  const Extended roomAcross = frame_.across - 2 * frame_.margin;
  const Extended roomAlong = frame_.length - 2 * frame_.margin;
  std::vector<Spot> spots;
  Extended nearest = frame_.length;
  for (size_t turn = 0; turn < shape.turns.size(); ++turn) {
    const Turned& t = shape.turns[turn];
    if (!allowed.empty() && !allowed[turn]) continue;
    const Extended height = t.box.max.y - t.box.min.y;
    if (t.box.max.x - t.box.min.x > roomAcross || height > roomAlong) continue;
    // No lane can bring this turn's far end nearer than its height from the
    // margin: past a spot found already, the turn can only lose.
    if (!spots.empty() && frame_.margin + height > nearest + kSameMm) continue;
    // Dropped in lanes across the sheet from beyond the pile, and pushed in
    // rows along it from beyond the side, into hollows that open sideways.
    for (int e : {1, 0}) {
      for (Extended at : Entries(t, 1 - e)) {
        if (std::optional<Spot> spot = Enter(t, e, at, work)) {
          spot->turn = static_cast<int>(turn);
          spots.push_back(*spot);
          nearest = std::min(nearest, spot->farEnd);
        }
      }
    }
  }
  std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) {
    if (std::fabs(a.farEnd - b.farEnd) > kSameMm) return a.farEnd < b.farEnd;
    if (std::fabs(a.low - b.low) > kSameMm) return a.low < b.low;
    return a.side < b.side - kSameMm;
  });
  // The slides keep the polygons apart; the overlap check guards the chosen
  // place against a slide's rounding all the same.
  for (const Spot& spot : spots)
    if (Clear(shape.turns[spot.turn], spot.shift, work)) return spot;
  return std::nullopt;
}

void Sheet::Put(const Shape& shape, const Spot& spot) {
  const Turned& t = shape.turns[spot.turn];
  Box grownBox{{1e300L, 1e300L}, {-1e300L, -1e300L}};
  Extended area = 0;
  for (const Ring& ring : t.grown) area += DoubleArea(ring);
  for (const Ring& ring : t.grown) {
    const int base = static_cast<int>(verts_.size());
    const int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i) {
      const Pt p{ring[i].x + spot.shift.x, ring[i].y + spot.shift.y};
      verts_.push_back(p);
      for (int axis = 0; axis < 2; ++axis) {
        Pt away;
        away[axis] = 1;
        if (!StartsInside(ring, i, away, area > 0))
          vertCells_[axis].Add(base + i, {p.x, p.y}, {p.x, p.y});
      }
      for (int axis = 0; axis < 2; ++axis) {
        grownBox.min[axis] = std::min(grownBox.min[axis], p[axis]);
        grownBox.max[axis] = std::max(grownBox.max[axis], p[axis]);
      }
    }
    for (int i = 0; i < n; ++i) {
      const int id = static_cast<int>(edges_.size());
      const Pt &a = verts_[base + i], &b = verts_[base + (i + 1) % n];
      edges_.push_back({base + i, base + (i + 1) % n});
      edgeCells_.Add(id, {std::min(a.x, b.x), std::min(a.y, b.y)},
                     {std::max(a.x, b.x), std::max(a.y, b.y)});
    }
  }
  placedPaths_.push_back(Shifted(t.grownPaths, spot.shift));
  placedBoxes_.push_back(grownBox);
  for (int axis = 0; axis < 2; ++axis) reach_[axis] = std::max(reach_[axis], grownBox.max[axis]);
  farEnd_ = std::max(farEnd_, spot.farEnd);
  usedArea_ += shape.area;
}

}  // namespace nest::detail
