#pragma once
// One calculated case made into files: the pattern its options ask for, the
// lines that describe that pattern, the texts the drawings carry, and one
// writer call per file format. kvo-razv and the windows' export dialog go
// through here, so the same choices give the same bytes. A case is the
// concentric reducer, or the eccentric one when its request carries an
// offset.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "eccentric/eccentric.h"
#include "export/pattern_export.h"
#include "export/pdf_common.h"
#include "export/pdf_template.h"
#include "pattern/pattern.h"
#include "script/atomic_file.h"

namespace exporter {

enum class FileFormat {
  Dxf,       // for cutting on a CNC machine
  Svg,       // for a laser cutter or a drawing program
  Template,  // PDF: one piece at full size, tiled over paper
  JobSheet,  // PDF: one page with the numbers and the marking table
};

// The extension a file of the format is named with: ".dxf", ".svg", ".pdf".
const char* FileExtension(FileFormat format);

// A path given for one format, changed for another: a known extension of
// any format (".dxf", ".svg", ".pdf", in any case of letters) at its end
// gives way to the format's extension, which is added to a name without one.
// A path that names no file (empty, or ending in "/") stays as it is.
std::string PathForFormat(std::string_view path, FileFormat format);

// The eccentric reducer: the two ends' centres off axis.
struct EccentricRequest {
  bool flat = false;       // the offset is (Dn - Dv)/2 of the case: flat on one side
  double offset = 0;       // mm, when not flat
  std::string offsetText;  // as typed, for the files' names
  eccentric::Seam seam = eccentric::Seam::Short;
  int stations = eccentric::kDefaultStations;
};

// The pattern options of a case.
struct PatternRequest {
  pattern::Options options;                     // pieces (unless fitted), bend lines, gap
  std::optional<pattern::Sheet> sheet;          // find the pieces that fit this sheet instead
  bool listed = false;                          // an option was chosen: the job sheet and the
                                                // template list the pieces and bend lines
  std::optional<EccentricRequest> eccentric{};  // develop the eccentric reducer
};

// The pattern a request gives for a development.
struct PlannedPattern {
  enum class Status { Built, NoFit, Failed } status = Status::Built;
  std::string message;                   // NoFit: why, with the numbers; Failed: the error box text
  pattern::Pattern drawing;              // Built, concentric: the pieces
  std::optional<pattern::SheetFit> fit;  // concentric with a sheet: the fit (also when it fails)
  // Eccentric: the offset in mm (the flat one worked out), the pattern when
  // Built, and with a sheet the fit (also when it fails).
  double offset = 0;
  std::optional<eccentric::Pattern> eccentricDrawing;
  std::optional<eccentric::SheetFit> eccentricFit;
  bool flat = false;              // the offset is the flat one
  bool offsetOutOfRange = false;  // Failed: the offset is beyond 10 * Dn of the case
};

// Fits the pieces to the sheet when one is given, then builds the pattern:
// the concentric one, or the eccentric one when the request has an offset.
// An offset beyond 0 .. 10 * Dn of the case is Failed with
// eccentric::CheckOffset's message. Never throws for a development that calc::Calculate returned.
PlannedPattern PlanPattern(const calc::Development& development, const PatternRequest& request);

// A built pattern in words, one line each. Concentric: the pieces and their
// angle, the piece's blank, the bend lines, the gap when there are several
// pieces, and with a sheet the blanks a sheet holds, the sheets and their
// utilisation. Eccentric: the offset and the seam, the pieces and the
// pattern angle, the blank (the largest piece's), the bend lines and their
// fold angles, the gap, the sheet, and the closure of both edges.
std::vector<std::string> PatternSummary(const PlannedPattern& plan);

// The name a file of the case is suggested under: script::CaseFileName, and
// for an eccentric case "_e" and the offset text (or "_flat") before the
// extension, so it never replaces the concentric file of the same four
// dimensions.
std::string SuggestedFileName(const calc::FieldTexts& texts,
                              const std::optional<EccentricRequest>& eccentric, FileFormat format);

// The case as the drawings' MARK text shows it: the field texts and the
// result texts of the window.
CaseTexts CaseTextsOf(const calc::Development& development, const calc::FieldTexts& texts);

// The case as the printed files show it: the pieces as planned (fitted to
// the sheet, or as asked), listed when the request says so. `plan` is null
// when no pattern was asked for: the whole development, not listed.
PrintCase MakePrintCase(const calc::Development& development, const calc::FieldTexts& texts,
                        const PatternRequest& request, const PlannedPattern* plan);

// One file of a case.
struct FileRequest {
  FileFormat format = FileFormat::Dxf;
  std::filesystem::path file;
  Paper paper = Paper::A4;  // of the template
};

// Writes the file of the case (`plan` is Built; eccentric when it has the
// eccentric pattern, with the eccentric writers) through the atomic writer;
// an earlier file survives a failure whole. Returns the template's pages.
// Throws script::WriteError naming the file and the reason (a PDF that cairo
// could not make included), TooManyPagesError for a template of too many
// pages, pattern::PatternError for options no pattern is made of.
std::optional<TilePlan> WriteCaseFile(const FileRequest& request,
                                      const calc::Development& development,
                                      const calc::FieldTexts& texts,
                                      const PatternRequest& patternRequest,
                                      const PlannedPattern& plan);

}  // namespace exporter
