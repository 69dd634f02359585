#pragma once
// The drawing script of an eccentric reducer: the same command language and
// number format as the concentric script, with the edges as splines through
// the stations.

#include <string>
#include <string_view>

#include "calc/checks.h"
#include "eccentric/eccentric.h"

namespace eccentric {

// The offset text as a name shows it: as typed, without the leading zeros
// of its whole part ("060" gives "60", "00.5" gives "0.5").
std::string OffsetNameText(std::string_view typed);

// The concentric script's name, as cut to 50 bytes, without what the cut
// left of its ".scr", then "_e" and the offset (or "_flat") and ".scr": it
// never replaces the concentric script of the same four dimensions, and it
// stays within the 255 bytes of a file name.
std::string ScriptName(const calc::FieldTexts& texts, std::string_view offsetText,
                                bool flat);

// Two comment lines (";" first: the offset and seam, the closure of both
// edges), "_osmode" 0, a spline through the inner edge's stations, one through the
// outer edge's, the two seam lines, a zoom to the blank with a margin of 10
// mm, and the snap mode back; every line ends with CR LF.
std::string ScriptText(const eccentric::Developed& pattern, std::string_view osmode);

}  // namespace eccentric
