// Any bytes as one kvo-razv case with any combination of its pattern, print
// and eccentric options: every option text is read or refused with a usage
// error, and every pattern it plans is built within the limits (a drawing of
// at most 100 m each way, eccentric edges within 0.01 mm) or refused with a
// message; every file of a built pattern is composed or refused with a
// message. The stage is never written: nothing touches the disk.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

#include "calc/calculate.h"
#include "calc/errors.h"
#include "cli/eccentric_options.h"
#include "cli/pattern_options.h"
#include "cli/print_options.h"
#include "eccentric/eccentric.h"
#include "export/case_export.h"
#include "fuzz_input.h"
#include "pattern/drawing.h"

namespace {

// One flag byte (which options are given, --flat, which files), then lines:
// S, Dv, Dn, H, --pieces, --bend-lines, --gap, --fit-sheet, --offset,
// --seam, --stations, --paper, --weld-gap, --allowance-large,
// --allowance-small, --dxf-version, --outline, --marks.
using Input = kvo_fuzz::Input<1, 21>;

std::optional<std::string> Given(unsigned flags, int bit, const std::string& text) {
  if (!(flags & (1u << bit))) return std::nullopt;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input in = kvo_fuzz::Split<1, 21>(data, size);
  unsigned flags = 0;
  std::memcpy(&flags, in.raw, sizeof flags);
  const calc::FieldTexts texts{in.lines[0], in.lines[1], in.lines[2], in.lines[3]};
  calc::CalculateResult calculated;
  try {
    calculated = calc::Calculate(texts);
  } catch (const calc::CommandError&) {  // a text that is no number, an overflow
    return 0;
  }
  const auto* development = std::get_if<calc::Development>(&calculated);
  if (development == nullptr) return 0;

  cli::PatternArguments pa;
  pa.pieces = Given(flags, 0, in.lines[4]);
  pa.bendLines = Given(flags, 1, in.lines[5]);
  pa.gap = Given(flags, 2, in.lines[6]);
  pa.fitSheet = Given(flags, 3, in.lines[7]);
  pa.weldGap = Given(flags, 13, in.lines[12]);
  pa.allowanceLarge = Given(flags, 14, in.lines[13]);
  pa.allowanceSmall = Given(flags, 15, in.lines[14]);
  pa.dxfVersion = Given(flags, 16, in.lines[15]);
  pa.outline = Given(flags, 17, in.lines[16]);
  pa.marks = Given(flags, 18, in.lines[17]);
  pa.lap = Given(flags, 19, in.lines[18]);
  pa.courses = Given(flags, 20, in.lines[19]);
  pa.sheetMargin = Given(flags, 21, in.lines[20]);
  if (flags & (1u << 4)) pa.dxf = "p.dxf";
  if (flags & (1u << 5)) pa.svg = "p.svg";
  cli::EccentricArguments ea;
  ea.offset = Given(flags, 6, in.lines[8]);
  ea.flat = flags & (1u << 7);
  ea.seam = Given(flags, 8, in.lines[9]);
  ea.stations = Given(flags, 9, in.lines[10]);
  cli::PrintArguments print;
  print.paper = Given(flags, 10, in.lines[11]);
  if (flags & (1u << 11)) print.templateFile = "t.pdf";
  if (flags & (1u << 12)) print.jobSheet = "j.pdf";

  cli::PatternOptions po;
  cli::EccentricOptions eo;
  cli::PrintOptions printOptions;
  try {
    po = cli::ReadPatternOptions(pa, false);
    eo = cli::ReadEccentricOptions(ea, pa);
    printOptions = cli::ReadPrintOptions(print, false);
  } catch (const cli::UsageError& e) {
    Check(std::strlen(e.what()) > 0);
    return 0;
  }
  exporter::PatternRequest request = cli::PatternRequestOf(po);
  if (eo.wanted)
    request.eccentric =
        exporter::EccentricRequest{eo.flat, eo.offset, eo.offsetText, eo.seam, eo.stations, texts.dn};

  // Never throws; whatever is not built says why.
  const exporter::PlannedPattern plan = exporter::PlanPattern(*development, request);
  Check(plan.allowances.weldGap == po.allowances.weldGap);
  Check(plan.allowances.lap == po.allowances.lap);
  if (plan.status != exporter::PlannedPattern::Status::Built) {
    Check(!plan.message.empty());
    Check(plan.drawing.pieces.empty() && !plan.eccentric);
    return 0;
  }
  const pattern::Rect& e = plan.drawing.extent;
  Check(!plan.drawing.pieces.empty());
  Check(e.right - e.left <= pattern::kMaxDrawingSize && e.top - e.bottom <= pattern::kMaxDrawingSize);
  if (plan.eccentric) Check(plan.eccentric->checks.chainDeviation <= eccentric::kEdgeTolerance);
  // Every outline stays one closed chain, whatever was cut off or added,
  // and its ends lie in its blank.
  for (const pattern::DrawnPiece& piece : plan.drawing.pieces) {
    const pattern::Outline& o = piece.outline;
    Check(o.size() >= 4);
    const pattern::Rect& b = piece.blank;
    for (const pattern::Element& element : o) {
      const pattern::Point p = element.to;
      const double hair = 1e-6 * (1 + std::fabs(p.x) + std::fabs(p.y));
      Check(p.x >= b.left - hair && p.x <= b.right + hair && p.y >= b.bottom - hair &&
            p.y <= b.top + hair);
    }
    for (size_t i = 0; i < o.size(); ++i) {
      const pattern::Point a = o[i].to, b = o[(i + 1) % o.size()].from;
      Check(std::hypot(a.x - b.x, a.y - b.y) <= 1e-6 * (1 + std::fabs(a.x) + std::fabs(a.y)));
    }
  }

  using exporter::FileFormat;
  for (const auto& [format, name] : {std::pair{FileFormat::Dxf, "p.dxf"}, {FileFormat::Svg, "p.svg"},
                                     {FileFormat::Template, "t.pdf"}, {FileFormat::JobSheet, "j.pdf"}}) {
    try {
      const exporter::ComposedFile file = exporter::ComposeCaseFile(
          {format, name, printOptions.paper, po.dxfFormat}, *development, texts, request, plan);
      Check(!file.bytes.empty());
      if (format == FileFormat::Template) Check(file.pages && file.pages->tilePages <= 250);
    } catch (const calc::CommandError& error) {
      // Only the printed files may be refused: too many pages, a page the
      // PDF writer cannot make.
      Check(format == FileFormat::Template || format == FileFormat::JobSheet);
      Check(!error.BoxText().empty());
    }
  }
  return 0;
}
