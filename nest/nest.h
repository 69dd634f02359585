#pragma once
// Parts nested on sheets by their true outlines: each part's cut outline
// (lines and arcs, as drawn) placed at a rotation the search finds useful
// and moved onto a sheet, `gap` from every other outline and `margin`
// inside the sheet's edges, on as few sheets as the search finds, the last
// one filled from one end so that what is left is one strip across the
// sheet. Never mirrored: a sheet has a good side. No I/O.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "calc/extended.h"
#include "pattern/drawing.h"
#include "pattern/pattern.h"

namespace nest {

// How far the search has got, for a progress line.
struct Progress {
  int trials = 0;       // orders of the parts tried so far
  int bestSheets = 0;   // sheets of the best plan so far (0: none yet)
  double fraction = 0;  // of the budget spent, 0..1
};

struct Request {
  pattern::Sheet sheet;  // width along X, height along Y
  double margin = 0;     // kept free at every edge of a sheet, mm
  double gap = 0;        // kept free between any two outlines, mm
  // The search's budget. It is counted in units of work, not by the clock,
  // so the same parts and budget give the same plan on any machine; one
  // second of budget is about one second of work on one core of a
  // developer's machine.
  double seconds = 10;
  // Called now and then with the search's progress; returning false stops
  // the search, which keeps the best plan found so far (nest::Stopped when it
  // had none yet).
  std::function<bool(const Progress&)> progress;
};

// Where a part lies: on sheet `sheet` (from 0), each point p of its outline
// as given goes to R(angleDeg) p + (dx, dy), R the counterclockwise turn by
// angleDeg about the origin, in the sheet's frame (the origin at the
// sheet's lower-left corner).
struct Placement {
  int sheet = 0;
  double angleDeg = 0;  // in [0, 360)
  double dx = 0;
  double dy = 0;
};

// What the search did, for a report or a benchmark.
struct Statistics {
  int trials = 0;            // orders of the parts piled to the end or cut short
  std::uint64_t work = 0;    // units of work spent (see Request::seconds)
  double workPerSecond = 0;  // units one second of budget buys
};

struct Nesting {
  int sheets = 0;
  std::vector<Placement> placements;  // one per part, in the order given
  // The strip left free at the far end of the last sheet, across its full
  // width (the sheet's shorter side), the margin kept: its length along the
  // sheet's longer side, mm; 0 when none is left.
  double remnantLength = 0;
  // The search was stopped by the progress callback before its budget ran out.
  bool stopped = false;
  Statistics statistics;
};

// A part that fits the sheet inside its margins at no rotation: which one
// (from 0) and the least box its outline takes over the rotations tried.
class NoRoom : public std::invalid_argument {
 public:
  NoRoom(int part, double width, double height);
  int part;
  double width, height;
};

// The search was stopped by the progress callback before it had any plan
// to give: the caller falls back on what it had before nesting.
class Stopped : public std::runtime_error {
 public:
  Stopped() : std::runtime_error("nesting stopped before its first plan") {}
};

// The parts nested on sheets of the request. Throws NoRoom for a part that
// fits no sheet, std::invalid_argument for a sheet, margin or gap that is
// no size (not finite, negative, or a sheet with no room inside its
// margins) or an outline that is not closed.
Nesting Nest(const std::vector<pattern::Outline>& parts, const Request& request);

// The area inside a closed outline of lines and arcs, mm2 (positive for a
// counterclockwise outline).
calc::Extended OutlineArea(const pattern::Outline& outline);

}  // namespace nest
