// Any bytes as the pattern options and a development: the option texts are
// read or refused with a PatternError, and every pattern, sheet fit and file
// content built from them keeps its invariants.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/errors.h"
#include "export/pattern_export.h"
#include "fuzz_input.h"
#include "pattern/drawing.h"
#include "plan/option_text.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"
#include "plan/refusal_words.h"

namespace {

// The input: three raw doubles (Rk, Rkm, Fi), then lines: pieces, bend
// lines, gap, sheet, and a text for the case line.
using Input = kvo_fuzz::Input<3, 5>;
using kvo_fuzz::Fraction;


void Exercise(const pattern::Development& d, const pattern::Options& o, const pattern::Sheet& sheet,
              const std::string& text) {
  try {
    const pattern::SectorPieces p = pattern::BuildPattern(d, o);
    Check(p.items.size() == static_cast<size_t>(o.pieces));
    Check(p.layout == 1 || p.layout == 2);
    for (const pattern::Piece& piece : p.items) {
      Check(piece.bendLines.size() == static_cast<size_t>(o.bendLines));
      Check(piece.outer.startAngle <= piece.outer.endAngle);
      Check(piece.blank.left <= piece.blank.right && piece.blank.bottom <= piece.blank.top);
      Check(!piece.label.empty());
    }
    // The files of large patterns only repeat what small ones exercise, slowly.
    if (o.pieces * (o.bendLines + 4) <= 400) {
      const pattern::Drawing drawing = pattern::DrawingOf(d, p);
      Check(drawing.pieces.size() == p.items.size());
      for (const pattern::DrawnPiece& piece : drawing.pieces) {
        // Each outline closes: every element starts where the one before ended.
        for (size_t i = 0; i < piece.outline.size(); ++i) {
          const pattern::Element& before =
              piece.outline[(i + piece.outline.size() - 1) % piece.outline.size()];
          Check(before.to.x == piece.outline[i].from.x && before.to.y == piece.outline[i].from.y);
        }
      }
      const std::string dxf = exporter::DxfText(drawing, text);
      Check(dxf.size() > 5 && dxf.compare(dxf.size() - 5, 5, "EOF\r\n") == 0);
      const std::string svg = exporter::SvgText(drawing, text);
      Check(svg.rfind("</svg>\n") == svg.size() - 7);
    }
  } catch (const pattern::PatternError& e) {
    Check(!plan::Words(e, calc::display::Format(calc::Units::Mm)).empty());
  } catch (const calc::FloatError&) {
    // A value beyond the double range, as in the calculation itself.
  }
  try {
    const pattern::SheetFit fit = pattern::FitSheet(d, sheet, {}, o.gap);
    if (fit.fits) {
      Check(fit.pieces >= 1 && fit.pieces <= pattern::kMaxPieces);
      Check(fit.courses >= 1 && fit.courses <= pattern::kMaxCourses);
      Check(fit.perSheet >= 1 && fit.sheets >= 1);
      Check(fit.sheets * fit.perSheet >= fit.courses * fit.pieces);
      Check(fit.placements.size() == static_cast<size_t>(fit.courses * fit.pieces));
      // Every blank on its sheet, inside the margin.
      for (const pattern::Placement& p : fit.placements) {
        Check(p.sheet >= 0 && p.sheet < fit.sheets);
        Check(p.x >= fit.margin - 1e-9 && p.y >= fit.margin - 1e-9);
        Check(p.x + p.width <= sheet.width - fit.margin + 1e-6 * (1 + sheet.width));
        Check(p.y + p.height <= sheet.height - fit.margin + 1e-6 * (1 + sheet.height));
      }
      Check(fit.utilisation >= 0 && fit.utilisation <= 1 + 1e-9);
    } else {
      // Every refused fit says why, in both units.
      Check(fit.refused.has_value());
      Check(!plan::Words(*fit.refused, calc::display::Format(calc::Units::Mm)).empty());
      Check(!plan::Words(*fit.refused, calc::display::Format(calc::Units::In)).empty());
    }
  } catch (const pattern::PatternError& e) {
    Check(!plan::Words(e, calc::display::Format(calc::Units::In)).empty());
  } catch (const calc::FloatError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input in = kvo_fuzz::Split<3, 5>(data, size);
  pattern::Options options;
  pattern::Sheet sheet{1250, 2500};
  try {
    options.pieces = plan::ParsePieces(in.lines[0]);
  } catch (const pattern::PatternError&) {
  }
  try {
    options.bendLines = plan::ParseBendLines(in.lines[1]);
  } catch (const pattern::PatternError&) {
  }
  try {
    options.gap = plan::ParseGap(in.lines[2]);
  } catch (const pattern::PatternError&) {
  }
  try {
    sheet = plan::ParseSheet(in.lines[3]);
  } catch (const pattern::PatternError&) {
  }
  // The raw values test the model's refusals; the tamed ones reach its body.
  Exercise({in.raw[0], in.raw[1], in.raw[2]}, options, sheet, in.lines[4]);
  const double rk = 0.01 + Fraction(in.raw[0]) * 1e5;
  Exercise({rk, rk * (0.001 + 0.998 * Fraction(in.raw[1])), 1e-6 + Fraction(in.raw[2]) * 3.14159},
           options, sheet, in.lines[4]);
  return 0;
}
