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
#include <utility>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "eccentric/eccentric.h"
#include "export/job_sheet.h"
#include "export/dxf_format.h"
#include "export/pdf_common.h"
#include "export/pdf_template.h"
#include "pattern/drawing.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"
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
  pattern::Seam seam = pattern::Seam::Short;
  int stations = pattern::kDefaultStations;
  // The case's DN as typed, in the offset's units: with it the offset's
  // limit is compared on the typed decimals (eccentric::CheckOffset).
  std::string dnText;
};

// The pattern options of a case.
struct PatternRequest {
  pattern::Options options;                     // pieces (unless fitted), bend lines, gap
  pattern::Allowances allowances;               // weld gap and edge allowances of the drawing
  std::optional<pattern::Sheet> sheet;          // find the parts that fit this sheet instead
  double sheetMargin = pattern::kDefaultSheetMargin;  // kept free at the sheet's edges
  std::optional<int> courses;  // courses, 1 .. 16; none: 1, or the fit's search
  bool listed = false;                          // an option was chosen: the job sheet and the
                                                // template list the pieces and bend lines
  std::optional<EccentricRequest> eccentric{};  // develop the eccentric reducer
  // A template on this paper is asked for too: an eccentric drawing whose
  // template would take more pages than kMaxTilePages whatever its outline
  // is refused before it is developed (templateRefused).
  std::optional<Paper> templatePaper{};
};

// A course of the reducer as planned: rings one above the other from the
// large end; one course when the reducer is not split so.
struct PlannedCourse {
  int index = 1;      // from 1, at the large end
  double height = 0;  // mm
  double neutralLarge = 0, neutralSmall = 0;  // its ends' neutral diameters, mm
  double offset = 0;                          // eccentric: its ends' centres apart, mm
  double patternAngleDeg = 0;
  double Rk = 0, Rkm = 0;                     // concentric: its exact radii, mm
  double blankWidth = 0, blankHeight = 0;     // the course as one piece, as cut
  int pieces = 1;
  // Eccentric: the developed edges' lengths less pi times their neutral
  // diameters, mm.
  std::optional<pattern::Drawing::Closure> closure;
};

// The pattern a request gives for a development: one shape for both kinds.
struct PlannedPattern {
  enum class Status { Built, NoFit, Failed } status = Status::Built;
  std::string message;            // NoFit: why, with the numbers; Failed: the error box text
  bool offsetOutOfRange = false;  // Failed: the offset is beyond 10 * Dn of the case
  bool templateRefused = false;   // Failed: `message` is the refusal of the template asked for
  pattern::Drawing drawing;       // Built: the pieces as cut
  pattern::Drawing whole;         // Built: the whole development as the point tables give it
  std::vector<PlannedCourse> courses;  // Built: every course, at least one
  std::optional<pattern::SheetFit> fit;  // with a sheet: the fit (also when it fails)
  pattern::Allowances allowances;        // what the drawing adds to the exact development
  // Eccentric: the offset in mm (the flat one worked out) and, when Built,
  // the exact development with its stations, generators and checks.
  double offset = 0;
  bool flat = false;
  std::optional<eccentric::Pattern> eccentric;
};

// Fits the pieces to the sheet when one is given, then builds the drawing:
// the concentric one, or the eccentric one when the request has an offset
// other than exactly 0 (an offset of 0 is the concentric reducer; its
// eccentric development is still made, for its tables). An offset beyond
// 0 .. 10 * Dn of the case is Failed with eccentric::CheckOffset's message.
// Never throws for a development that calc::Calculate returned.
PlannedPattern PlanPattern(const calc::Development& development, const PatternRequest& request);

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

// The name a file of the case is suggested under: script::CaseFileName, "_in"
// for sizes typed in inches, and for an eccentric case "_e" and the offset
// text (or "_flat"), and "_long"
// with the seam on the longest generator, so it never replaces the
// concentric file of the same four dimensions; "_template" or "_job" before
// the extension of the two PDFs, so that both stand side by side.
std::string SuggestedFileName(const calc::FieldTexts& texts,
                              const std::optional<EccentricRequest>& eccentric, FileFormat format);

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

// The job sheet of a built plan: the concentric or the eccentric tables
// with the one drawing of the whole development. Refers to `plan`, which
// must outlive it.
JobSheetContent JobSheetOf(const calc::Development& development, const calc::FieldTexts& texts,
                           const PlannedPattern& plan, bool listed);

// One file of a case.
struct FileRequest {
  FileFormat format = FileFormat::Dxf;
  std::filesystem::path file;
  Paper paper = Paper::A4;  // of the template
  DxfFormat dxf;            // of a DXF: R12 or 2000, arcs or one polyline a piece
};

// The bytes of the file of the case (`plan` is Built), and the template's
// pages, without writing anything. Throws a calc::CommandError carrying its
// Russian text: TooManyPagesError, or script::WriteError naming the file for
// a PDF that cairo could not make.
struct ComposedFile {
  std::string bytes;
  std::optional<TilePlan> pages;
};
ComposedFile ComposeCaseFile(const FileRequest& request, const calc::Development& development,
                             const calc::FieldTexts& texts, const PatternRequest& patternRequest,
                             const PlannedPattern& plan);

// Writes the file of the case (`plan` is Built) through the atomic writer;
// an earlier file survives a failure whole. Returns the template's pages.
// Every failure is a calc::CommandError carrying its Russian text:
// script::WriteError naming the file and the reason (a PDF that cairo could
// not make included), or TooManyPagesError for a template of too many pages.
std::optional<TilePlan> WriteCaseFile(const FileRequest& request,
                                      const calc::Development& development,
                                      const calc::FieldTexts& texts,
                                      const PatternRequest& patternRequest,
                                      const PlannedPattern& plan);

}  // namespace exporter
