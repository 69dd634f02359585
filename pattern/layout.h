#pragma once
// Pieces and courses laid out: moved side by side, courses joined into one
// drawing, a drawing placed on the sheets of a cutting plan, and the name
// every output gives a part.

#include <string>
#include <vector>

#include "calc/extended.h"
#include "pattern/drawing.h"

namespace pattern {

// Everything of the piece moved by (dx, dy).
void Move(DrawnPiece& piece, calc::Extended dx, calc::Extended dy);

// Everything of the piece turned by `angleDeg` counterclockwise about the
// drawing's origin, then moved by (dx, dy): where a nesting placed it. Its
// blank becomes the box of its turned outline.
void TurnAndMove(DrawnPiece& piece, calc::Extended angleDeg, calc::Extended dx, calc::Extended dy);

// The box that holds the piece's cut outline exactly.
Rect OutlineBounds(const Outline& outline);

// A part of the reducer as the files name it: "часть 2/3", or "курс 1,
// часть 2/3" when there are several courses (course and piece from 0).
std::string PartName(int course, int piece, int courses, int pieces);

// The courses' drawings as one: each course's pieces to the right of the
// last one's, `gap` between blanks, labelled "курс i, часть j/n" when there
// are several courses. The summary is the first course's; the callers set
// what belongs to the whole reducer (its blank, its closure).
Drawing JoinCourses(std::vector<Drawing> courses, double gap);

// The drawing laid out as a cutting plan: each piece moved (and turned a
// quarter counterclockwise where `rotated`) into its placement, the sheets
// side by side kSheetSpacing apart from x = 0. `placements` name each piece
// by course and piece; a piece not named stays out.
Drawing CuttingPlan(const Drawing& drawing, const Sheet& sheet, int sheets, double spacing,
                    const std::vector<Placement>& placements);

// The jobs' drawings nested on sheets: each placement's piece (of job
// `job`, course and piece as placed) turned and moved where the nesting put
// it, the sheets side by side `spacing` apart from x = 0. A part of a
// quantity above 1 is labelled with its number ("2/10, курс 1, часть 3/6"),
// one of several jobs with its job's too.
struct NestedJob {
  const Drawing* drawing = nullptr;
  int quantity = 1;
};
Drawing NestedPlan(const std::vector<NestedJob>& jobs, const Sheet& sheet, int sheets,
                   double spacing, const std::vector<Placement>& placements);

// The label of a nested part: its name, after its number in the quantity
// and its job where there are more than one.
std::string NestedName(const std::string& name, int job, int jobs, int copy, int quantity);

}  // namespace pattern
