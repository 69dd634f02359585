#pragma once
// The eccentric reducer's printed files: the full-size template of its
// pieces tiled over office paper, and the job sheet with the case, the
// closure of both edges, the pattern drawn to scale, the station table for
// hand layout and the fold angles of the bend lines.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "eccentric/eccentric.h"
#include "export/pdf_common.h"
#include "export/pdf_outline.h"
#include "export/pdf_template.h"

namespace exporter {

// One calculated eccentric case as the printed files show it.
struct EccentricPrintCase {
  calc::FieldTexts texts;                  // the four field texts as typed
  calc::Development development;           // the concentric calculation of the same values
  eccentric::Pattern pattern;              // as built: pieces, gap, bend lines, stations
  bool flat = false;                       // the offset is (Dn - Dv)/2: flat on one side
  std::optional<eccentric::SheetFit> fit;  // the pieces fitted to a sheet in stock (fits)
};

// The template: every piece of the pattern at full size, laid out as in the
// DXF and tiled by the rule of pdf_template.h. Throws TooManyPagesError or
// PdfError.
TemplateDocument MakeEccentricTemplate(const EccentricPrintCase& printCase, Paper paper);
// Makes it and writes it with the atomic writer. Throws TooManyPagesError,
// PdfError or script::WriteError (naming the file and the reason; an earlier
// file is kept whole).
TilePlan WriteEccentricTemplate(const std::filesystem::path& file,
                                const EccentricPrintCase& printCase, Paper paper);

// The job sheet as PDF bytes. Throws PdfError.
std::string MakeEccentricJobSheet(const EccentricPrintCase& printCase);
// Makes it and writes it with the atomic writer. Throws PdfError or
// script::WriteError.
void WriteEccentricJobSheet(const std::filesystem::path& file, const EccentricPrintCase& printCase);

// The cut lines of every piece, each a closed outline: the right cut, the
// outer chain, the left cut back to the inner chain's end, the inner chain
// backwards.
Outline EccentricOutline(const eccentric::Pattern& pattern);

// One row of the station table as the job sheet prints it: the number and
// angle as the report prints them, lengths and points with 4 decimals; the
// chords are empty for the last station.
struct StationRow {
  std::string number, angle, trueLength;
  std::string outerX, outerY, chordOuter;
  std::string innerX, innerY, chordInner;
};
std::vector<StationRow> StationTable(const eccentric::Pattern& pattern);

// One bend line: its number from 1, the angle round the ends from the seam
// and the fold angle (2 decimals), its ends on the inner and outer edge.
struct BendRow {
  std::string number, angle, fold;
  std::string innerX, innerY, outerX, outerY;
};
std::vector<BendRow> BendTable(const eccentric::Pattern& pattern);

}  // namespace exporter
