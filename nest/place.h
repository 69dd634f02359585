#pragma once
// One sheet of the pile and the placer that finds a part's place on it:
// for each angle of the part and each lane across the sheet, the part is
// slid from beyond the pile toward the sheet's start end until it touches,
// then toward the side, then toward the start again until it stops; of all
// the places, the one whose far end is nearest the start wins, then the
// one whose area lies nearest the start (of equal far ends, the turn with
// its hollow open toward the pile's free end, where the next part can go
// in), then the one nearest the side. Contact is exact for the polygons: the least
// distance of vertex-to-edge rays cast both ways, so a part slides into
// another's hollow as far as it goes.
//
// Parts are also pushed in from beyond the side at rows within the pile, so
// that a hollow open across the sheet is reached too.
//
// The frame is the pile's own: X across the sheet, Y along it from its
// start end, the origin at the sheet's corner.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "nest/geometry.h"
#include "nest/grid.h"
#include "nest/shapes.h"

namespace nest::detail {

struct Frame {
  calc::Extended across = 0;  // the sheet's side across the pile
  calc::Extended length = 0;  // the sheet's side along it
  calc::Extended margin = 0;
};

struct Spot {
  int turn = 0;               // into Shape::turns
  Pt shift;                   // added to the turned polygon
  calc::Extended farEnd = 0;  // its largest Y
  calc::Extended side = 0;    // its least X
  calc::Extended low = 0;     // its centroid's Y
};

class Sheet {
 public:
  explicit Sheet(const Frame& frame, calc::Extended gap);
  // The best spot for the shape on this sheet at the turns `allowed` (all
  // when empty), none when it fits nowhere. Adds the edge tests to `work`.
  std::optional<Spot> Find(const Shape& shape, const std::vector<bool>& allowed,
                           std::uint64_t& work) const;
  void Put(const Shape& shape, const Spot& spot);

  calc::Extended FarEnd() const { return farEnd_; }
  calc::Extended UsedArea() const { return usedArea_; }

 private:
  // How far the turned polygon at `shift` can move toward -axis before it
  // meets a placed part's grown polygon or the margin.
  calc::Extended Slide(const Turned& t, const Pt& shift, int axis, std::uint64_t& work) const;
  calc::Extended RaysFromPart(const Turned& t, const Pt& shift, int axis, calc::Extended best,
                              std::uint64_t& work) const;
  calc::Extended RaysToPart(const Turned& t, const Pt& shift, int axis, calc::Extended best,
                            std::uint64_t& work) const;
  // The part entered from beyond everything placed along axis e, its
  // least coordinate along the other axis at `at`, and slid until it stops.
  std::optional<Spot> Enter(const Turned& t, int e, calc::Extended at, std::uint64_t& work) const;
  // Where along axis o the part's least coordinate is tried.
  std::vector<calc::Extended> Entries(const Turned& t, int o) const;
  bool Clear(const Turned& t, const Pt& shift, std::uint64_t& work) const;

  Frame frame_;
  std::vector<Pt> verts_;                  // of the placed grown polygons
  std::vector<std::array<int, 2>> edges_;  // into verts_
  CellGrid edgeCells_;
  // The placed vertices whose rays toward +X (0) and +Y (1) leave their
  // polygon: the only ones a part sliding toward -X, -Y can meet first.
  CellGrid vertCells_[2];
  std::vector<ClipperLib::Paths> placedPaths_;  // grown, on the sheet
  std::vector<Box> placedBoxes_;                // of the grown polygons
  calc::Extended reach_[2] = {0, 0};            // the grown polygons' largest X, Y
  calc::Extended farEnd_ = 0;                   // the polygons' largest Y
  calc::Extended usedArea_ = 0;
};

}  // namespace nest::detail
