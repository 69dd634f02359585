#pragma once
// The pyramid that flat strips of a development close into when folded at
// their boundaries. A reducer formed on a press brake is not the cone but
// the M flat strips (facets) between its bend lines and joints, each a
// planar sector with the apex angle the development gives it; folded at the
// right angles they meet edge to edge at the seam. Those angles are the
// folds of the closed pyramid whose faces have exactly these apex angles,
// not of a pyramid inscribed in the cone (whose faces are narrower than the
// strips as drawn, so the seam would stay open by millimetres).

#include <vector>

#include "calc/extended.h"
#include "pattern/drawing.h"

namespace pattern {

// A closed pyramid: its edges as unit vectors from the apex, edge m between
// face m - 1 and face m (cyclic), and the fold at each edge (rad): the angle
// between the normals of its two faces, 0 for no fold.
struct ClosedPyramid {
  std::vector<Space> edges;
  std::vector<calc::Extended> folds;
};

// The closed pyramid whose face m, between edges m and m + 1 (the last face
// closing on edge 0), has the apex angle alphas[m] (rad), and whose edges lie
// nearest to `guides` (the cone's generators at the facet boundaries, any
// length): the least sum of |u_m - g_m|^2, by Gauss-Newton projection from
// the guides. `slant` (mm), the longest edge to the large end, turns the
// remaining angle errors into a distance there. Throws PatternError:
// FacetsFoldFlat for two faces, PyramidDoesNotClose when a face is not
// narrower than all the others together, when the faces go round a full turn
// or more, or when the result misses the angles by 1e-4 mm at the large end.
ClosedPyramid CloseFacets(const std::vector<calc::Extended>& alphas,
                          const std::vector<Space>& guides, calc::Extended slant);

// The fold (rad) at every edge of the regular pyramid of `faces` faces, each
// with the apex angle `alpha` (rad): its edges make the angle beta with the
// axis, sin beta = sin(alpha / 2) / sin(pi / faces). Throws as CloseFacets.
calc::Extended RegularPyramidFold(calc::Extended alpha, int faces);

// Throws PatternError (FacetsFoldFlat) for one piece with one bend line: its
// two strips fold flat onto each other and close no cone.
void CheckFacetsClose(int pieces, int bendLines);

// The fewest pieces a pattern with `bendLines` per piece may be cut into:
// 2 for one bend line, which on one piece folds flat, else 1. The sheet
// fits pass over the splits with fewer.
int FewestPiecesThatFold(int bendLines);

}  // namespace pattern
