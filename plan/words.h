#pragma once
// A plan in words: the lines of the report, the drawings' case line and the
// case block of the printed files.

#include <string>
#include <utility>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "calc/display_format.h"
#include "plan/plan.h"

namespace plan {

// The four field texts as they read in `units`: unchanged in the units they
// were typed in, else each plain decimal converted (calc::ConvertedLength),
// so that a file in other units than the window's states every size in its
// own; a text the window carried over from `units` reads as it was typed
// there.
calc::FieldTexts TextsIn(const calc::FieldTexts& texts, calc::Units units);

// The development's texts (radii, blank, angle) as the window shows them in
// `units`: those it was calculated with when they are the units it was
// typed in (`typed`), else made anew from its values.
calc::DimensionTexts DimensionsIn(const calc::Development& development, calc::Units typed,
                                  calc::Units units);

// A built pattern in words, one line each: the offset and seam (eccentric),
// the pieces and their angle, the (largest) piece's blank, the bend lines and
// their fold angles, the gap when there are several pieces, the sheet, and
// the closure of both edges where the edges are not true arcs.
std::vector<std::string> PatternSummary(const PlannedPattern& plan);

// The weld gap and the edge allowances in one line, empty when there are
// none, as every output says them.
std::string AllowancesText(const pattern::Allowances& allowances,
                           const calc::display::Format& format);

// The blanks fitted to a sheet in one sentence, as every output says it,
// and a line for each sheet: the parts on it, where their blanks' lower-left
// corners lie (mm from the sheet's) and which are turned.
std::string SheetSentence(const pattern::SheetFit& fit, const calc::display::Format& format);
std::vector<std::string> SheetLines(const pattern::SheetFit& fit,
                                    const calc::display::Format& format);

// The case in one line, as the drawings' MARK text states it: the four
// field texts, the radii (concentric) or the offset and seam (eccentric),
// the whole pattern angle ("угол развертки"), the blank and the closure.
std::string CaseLine(const calc::Development& development, const calc::FieldTexts& texts,
                     const PlannedPattern& plan);

// The case block of the printed files (text, heading), as the template's
// overview and the job sheet's left column show it; `listed`: the pieces,
// bend lines and sheet too.
std::vector<std::pair<std::string, bool>> CaseBlock(const calc::Development& development,
                                                    const calc::FieldTexts& texts,
                                                    const PlannedPattern& plan, bool listed);

}  // namespace plan
