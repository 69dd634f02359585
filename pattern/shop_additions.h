#pragma once
// What the shop adds to the exact development: the weld gap at the cuts,
// the lap strip beyond the left cut, and the match marks (ticks or notches).
// Each changes the drawing in place and refuses, with the numbers, what does
// not fit.

#include "pattern/drawing.h"

namespace pattern {

// The weld gap: every piece's two cuts move into the piece by weldGap / 2,
// parallel to themselves, and both edges end on them; the exact cut lines
// pass through the apex, so the rolled part leaves weldGap all along the
// seam and every joint. Throws PatternError (with the numbers) when
// a piece is no wider than the gap. The trim lines end on the moved cuts
// as the edges do; nothing else of the drawing changes.
void ApplyWeldGap(Drawing& drawing, double weldGap);

// The lap: a strip `lap` wide outside every piece's left cut (the end of its
// counterclockwise sweep round the apex), bounded by the piece's two edges
// continued and closed by a line parallel to the cut at `lap` from it,
// which puts it `lap` from the apex. The cut becomes a line on the marks'
// layer; the trim lines run on across the strip to its line. The blanks grow to hold the strips,
// and the pieces move apart to keep the gap between blanks; the drawing's frame stays the one of
// its first piece's blank. With one piece the drawing's width and height are its blank's; with
// several they stay the whole development's, which has no strip of its own. Throws PatternError
// (with the numbers) when an edge continued does not reach the strip's line or the strip would
// reach round onto the piece itself.
void ApplyLap(Drawing& drawing, double lap);

// The match marks of every piece at its mark generators: ticks, or V notches
// cut into the outline (which stays one closed chain). On an edge with a
// trim line (an allowance) every mark is a tick from the trim line into the
// part, notches too: the strip cut off would take a notch with it. Throws
// PatternError when a notch would not fit on its edge.
void ApplyMarks(Drawing& drawing, Marks marks);

}  // namespace pattern
