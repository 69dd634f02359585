#pragma once
// One calculated case made into files: the pattern its options ask for, the
// lines that describe that pattern, the texts the drawings carry, and one
// writer call per file format. kvo-razv and the window's export dialog both
// go through here, so the same choices give the same bytes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "export/pattern_export.h"
#include "pattern/pattern.h"

namespace exporter {

enum class FileFormat { Dxf, Svg };

// The extension a file of the format is named with: ".dxf", ".svg".
const char* FileExtension(FileFormat format);

// A path given for one format, changed for another: a known extension of
// any format (".dxf", ".svg", ".pdf", in any case of letters) at its end
// gives way to the format's extension, which is added to a name without one.
// A path that names no file (empty, or ending in "/") stays as it is.
std::string PathForFormat(std::string_view path, FileFormat format);

// The pattern options of a case.
struct PatternRequest {
  pattern::Options options;             // pieces (unless fitted), bend lines, gap
  std::optional<pattern::Sheet> sheet;  // find the pieces that fit this sheet instead
};

// The pattern a request gives for a development.
struct PlannedPattern {
  enum class Status { Built, NoFit, Failed } status = Status::Built;
  std::string message;                   // NoFit: why, with the numbers; Failed: the error box text
  pattern::Pattern drawing;              // Built: the pieces
  std::optional<pattern::SheetFit> fit;  // with a sheet: the fit (also when it fails)
};

// Fits the pieces to the sheet when one is given, then builds the pattern.
// Never throws for a development that calc::Calculate returned.
PlannedPattern PlanPattern(const calc::Development& development, const PatternRequest& request);

// A built pattern in words, one line each: the pieces and their angle, the
// piece's blank, the bend lines, the gap when there are several pieces, and
// with a sheet the blanks a sheet holds, the sheets and their utilisation.
std::vector<std::string> PatternSummary(const PlannedPattern& plan);

// The case as the drawings' MARK text shows it: the field texts and the
// result texts of the window.
CaseTexts CaseTextsOf(const calc::Development& development, const calc::FieldTexts& texts);

// Writes the pattern of the case (`plan` is Built) as a file of the format through the
// atomic writer. Throws script::WriteError naming the file and the reason;
// an earlier file survives whole.
void WriteCaseFile(FileFormat format, const std::filesystem::path& file,
                   const calc::Development& development, const calc::FieldTexts& texts,
                   const PlannedPattern& plan);

}  // namespace exporter
