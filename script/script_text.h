#pragma once
// The drawing script: its file name, the button caption naming it, and the
// 58 lines that draw the development in the CAD program.

#include <string>
#include <string_view>
#include <vector>

#include "calc/checks.h"
#include "calc/geometry.h"
#include "calc/text.h"

namespace script {

// The script button's caption before any script is written.
// Marked for the catalogue: shown as Tr("script", kScriptButtonCaption).
inline constexpr const char* kScriptButtonCaption =
    KVO_TR_NOOP("script", "Файл развертки \"по точкам\"");

// Larger diameter, smaller diameter, height and thickness texts joined by
// "x", "_in" when they are in inches, ".scr" added, cut to 50 bytes (the cut
// may take part or all of ".scr").
std::string ScriptName(const calc::FieldTexts& texts);

// The script's name without what the cut left of its ".scr": the name of
// other scripts of the case is built from it.
std::string ScriptNameStem(const calc::FieldTexts& texts);

// The name of another file of the same case: the script's name with
// `extension` (".dxf") in place of ".scr". The joined texts are cut so that
// the name with its extension keeps to the script name's 50 bytes, so the
// extension is never lost.
std::string CaseFileName(const calc::FieldTexts& texts, std::string_view extension);

// "Файл", two spaces and the name between double quotes.
std::string ScriptCaption(std::string_view scriptName);

// The whole file content: 58 lines, each ended by CR LF. The layout is chosen
// from the stored Fi; coordinates come from Fi, Rk and Rkm; the last line is
// the snap mode, copied unchanged.
std::string ScriptText(const calc::Calculation& c, std::string_view osmode);

// One point line of the script: its X and Y texts.
struct PointText {
  std::string x, y;
};
// The script's point lines in order: the 17 points of the small arc, the 17
// of the large arc, the right edge's two ends, the left edge's, and the two
// corners of the zoom window; the very texts ScriptText writes.
std::vector<PointText> ScriptPoints(const calc::Calculation& c);

}  // namespace script
