#pragma once
// The parts as the placer uses them: each distinct outline flattened once
// and turned to every angle worth trying, with its polygon, the polygon
// grown by the gap that others keep out of, and its edges sorted into
// columns for the placer's ray casts. Identical outlines share one shape,
// so a quantity of a part costs no more to prepare than one.

#include <vector>

#include "nest/geometry.h"
#include "nest/grid.h"
#include "pattern/drawing.h"

namespace nest::detail {

struct Turned {
  calc::Extended angleDeg = 0;  // in [0, 360)
  Ring ring;                    // the polygon turned, in the part's frame
  Box box;
  Pt centroid;  // of the polygon's area
  // The polygon grown by the gap (and the rounding allowance): what it
  // takes on a sheet for the parts placed after it. Clipper may give more
  // than one ring: an almost closed hollow becomes a hole.
  std::vector<Ring> grown;
  ClipperLib::Paths grownPaths;
  // The polygon shrunk by 1 um: what must not meet a placed part's grown
  // polygon at all (the shrinking takes up the rounding to whole units).
  ClipperLib::Paths innerPaths;
  // The ring's edges (i, i+1) by column across X (0) and along Y (1).
  Grid edgesBy[2];
  // The ring's vertices whose rays toward -X (0) and -Y (1) leave the
  // polygon: the only ones that can meet a placed part first as it slides.
  std::vector<int> leading[2];
};

struct Shape {
  calc::Extended area = 0;    // of the true outline
  calc::Extended length = 0;  // the longer side of its least box
  std::vector<Turned> turns;
};

struct Shapes {
  std::vector<Shape> shapes;
  std::vector<int> shapeOfPart;  // index into shapes, per part
};

// Every part checked (CheckOutline), flattened, and turned to 0, 90, 180,
// 270 degrees and to the angles that lay its edge directions along an edge
// (and their quarter and half turns), near-equal angles once.
Shapes PrepareShapes(const std::vector<pattern::Outline>& parts, calc::Extended gap);

}  // namespace nest::detail
