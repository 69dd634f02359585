#pragma once
// A plan in kvo-razv's JSON: the keys every shape's pattern has, its sheet
// fit, and the lengths in the JSON's units.

#include <nlohmann/json.hpp>

#include "calc/units.h"
#include "pattern/sheets.h"
#include "plan/plan.h"

namespace plan {

// The same keys for any planned pattern, concentric or eccentric, followed
// by "piece_blanks": [[w, h], ...], "apex": [x, y] of piece 1 and, with bend
// lines, "fold_angles_deg".
nlohmann::ordered_json PlanJson(const PlannedPattern& plan, calc::Units units = calc::Units::Mm);

// A sheet fit in the JSON: the sheet, margin and gap, the sheets, the use of
// material and every part's placement.
nlohmann::ordered_json SheetJson(const pattern::SheetFit& fit, calc::Units units);

// A length of the JSON in its units: the stored mm value itself in mm, else
// the value in inches rounded once to double.
double JsonLength(double mm, calc::Units units);

}  // namespace plan
