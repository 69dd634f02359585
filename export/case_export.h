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
#include "plan/plan.h"
#include "plan/words.h"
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

// The name a file of the case is suggested under: script::CaseFileName of
// the four texts in the file's units (those typed in, unless `fileUnits`
// says otherwise), "_in" for a file in inches, and for an eccentric case
// "_e" and the offset text (or "_flat"), and "_long" with the seam on the
// longest generator, so it never replaces the concentric file of the same
// four dimensions; "_template" or "_job" before the extension of the two
// PDFs, so that both stand side by side.
std::string SuggestedFileName(const calc::FieldTexts& texts, const plan::PatternRequest& shape,
                              FileFormat format,
                              std::optional<calc::Units> fileUnits = std::nullopt);

// The job sheet of a built plan: the concentric or the eccentric tables
// with the one drawing of the whole development. Refers to `plan`, which
// must outlive it.
JobSheetContent JobSheetOf(const calc::Development& development, const calc::FieldTexts& texts,
                           const plan::PlannedPattern& plan, bool listed);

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
// The cutting plan of a plan fitted to a sheet: its sheets side by side,
// every part where the fit placed it.
pattern::Drawing CuttingPlanOf(const plan::PlannedPattern& plan);

ComposedFile ComposeCaseFile(const FileRequest& request, const calc::Development& development,
                             const calc::FieldTexts& texts, const plan::PatternRequest& patternRequest,
                             const plan::PlannedPattern& plan);

// Writes the file of the case (`plan` is Built) through the atomic writer;
// an earlier file survives a failure whole. Returns the template's pages.
// Every failure is a calc::CommandError carrying its Russian text:
// script::WriteError naming the file and the reason (a PDF that cairo could
// not make included), or TooManyPagesError for a template of too many pages.
std::optional<TilePlan> WriteCaseFile(const FileRequest& request,
                                      const calc::Development& development,
                                      const calc::FieldTexts& texts,
                                      const plan::PatternRequest& patternRequest,
                                      const plan::PlannedPattern& plan);

}  // namespace exporter
