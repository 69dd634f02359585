#pragma once
// A plan in words: the lines of the report, the drawings' case line and the
// case block of the printed files.

#include <string>
#include <utility>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "plan/plan.h"

namespace plan {

// A built pattern in words, one line each: the offset and seam (eccentric),
// the pieces and their angle, the (largest) piece's blank, the bend lines and
// their fold angles, the gap when there are several pieces, the sheet, and
// the closure of both edges where the edges are not true arcs.
std::vector<std::string> PatternSummary(const PlannedPattern& plan);

// The weld gap and the edge allowances in one line, empty when there are
// none, as every output says them.
std::string AllowancesText(const pattern::Allowances& allowances);

// The blanks fitted to a sheet in one sentence, as every output says it,
// and a line for each sheet: the parts on it, where their blanks' lower-left
// corners lie (mm from the sheet's) and which are turned.
std::string SheetSentence(const pattern::SheetFit& fit);
std::vector<std::string> SheetLines(const pattern::SheetFit& fit);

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
