#pragma once
// The drawing script of an eccentric reducer: the same command language and
// number format as the concentric script, with the edges as splines through
// the stations.

#include <string>
#include <string_view>

#include "calc/checks.h"
#include "eccentric/eccentric.h"

namespace script {

// The concentric script's name with "_e" and the offset text (or "_flat")
// put before ".scr" (added when the cut to 50 characters took it away), so
// it never replaces the concentric script of the same four dimensions.
std::string EccentricScriptName(const calc::FieldTexts& texts, std::string_view offsetText,
                                bool flat);

// Two comment lines (";" first: the offset and seam, the closure of both
// edges), "_osmode" 0, a spline through the inner edge's stations, one through the
// outer edge's, the two seam lines, a zoom to the blank with a margin of 10
// mm, and the snap mode back; every line ends with CR LF.
std::string EccentricScriptText(const eccentric::Pattern& pattern, std::string_view osmode);

}  // namespace script
