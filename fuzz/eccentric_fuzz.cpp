// Any bytes as the eccentric reducer's options and dimensions: the option
// texts are read or refused with a UsageError, and every pattern built from
// them closes, stays within its blank and its tolerances, and gives DXF, SVG
// and script content of the expected form.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/errors.h"
#include "calc/geometry.h"
#include "cli/eccentric_options.h"
#include "eccentric/eccentric.h"
#include "export/pattern_export.h"
#include "fuzz_input.h"
#include "pattern/drawing.h"
#include "eccentric/script.h"
#include "plan/refusal_words.h"

namespace {

// The input: five raw doubles (S, Dv, Dn, H, offset), then lines: the texts
// of --offset, --seam, --stations, and a text for the case line.
using Input = kvo_fuzz::Input<5, 4>;
using kvo_fuzz::Fraction;


bool Same(eccentric::Point a, eccentric::Point b) { return a.x == b.x && a.y == b.y; }

void Exercise(const calc::Calculation& c, const eccentric::Options& o, const std::string& text) {
  eccentric::Developed p;
  try {
    p = eccentric::Develop(c, o);
  } catch (const eccentric::EccentricError& e) {
    Check(!plan::Words(e, calc::display::Format(calc::Units::Mm)).empty());
    return;
  } catch (const pattern::PatternError& e) {
    // A drawing beyond the size limit, or bend lines whose strips close no
    // pyramid: refused in words.
    Check(!plan::Words(e, calc::display::Format(calc::Units::In)).empty());
    return;
  } catch (const calc::FloatError&) {
    return;
  }
  Check(p.stations.size() == static_cast<size_t>(o.stations) + 1);
  Check(p.bendLines.size() == static_cast<size_t>(o.bendLines));
  // 0.01 mm holds for every pattern made: larger ones are refused.
  Check(p.width <= pattern::kMaxDrawingSize && p.height <= pattern::kMaxDrawingSize);
  const double allowed = eccentric::kEdgeTolerance;
  Check(std::fabs(p.checks.closureOuter) < allowed);
  Check(std::fabs(p.checks.closureInner) < allowed);
  Check(p.checks.chainDeviation <= allowed);
  Check(p.checks.seamDifference < 1e-6);
  Check(p.patternAngle > 0 && p.patternAngle <= 2 * M_PI);
  for (const auto* chain : {&p.outer, &p.inner}) {
    Check(!chain->empty());
    for (size_t i = 1; i < chain->size(); ++i) Check(Same((*chain)[i].from, (*chain)[i - 1].to));
  }
  Check(Same(p.outer.front().from, p.rightSeam.to) && Same(p.outer.back().to, p.leftSeam.to));
  Check(Same(p.inner.front().from, p.rightSeam.from) && Same(p.inner.back().to, p.leftSeam.from));
  const double slack = 1e-9 * std::max(1.0, p.height + p.width);
  for (const eccentric::Station& s : p.stations)
    for (const eccentric::Point q : {s.outer, s.inner}) {
      Check(std::fabs(q.x) <= p.width / 2 + slack);
      Check(q.y >= -slack && q.y <= p.height + slack);
    }
  const pattern::Drawing drawing = eccentric::DrawingOf(p);
  Check(drawing.pieces.size() == p.pieces.size());
  const std::string dxf = exporter::DxfText(drawing, text);
  Check(dxf.size() > 5 && dxf.compare(dxf.size() - 5, 5, "EOF\r\n") == 0);
  const std::string svg = exporter::SvgText(drawing, text);
  Check(svg.size() >= 7 && svg.rfind("</svg>\n") == svg.size() - 7);
  const std::string scr = eccentric::ScriptText(p, "15359");
  Check(scr.size() >= 7 && scr.compare(scr.size() - 7, 7, "15359\r\n") == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input in = kvo_fuzz::Split<5, 4>(data, size);
  cli::EccentricArguments arguments;
  arguments.offset = in.lines[0];
  arguments.seam = in.lines[1];
  arguments.stations = in.lines[2];
  cli::EccentricOptions read;
  try {
    read = cli::ReadEccentricOptions(arguments, {});
    Check(read.Wanted() && read.request->stations >= eccentric::kMinStations &&
          read.request->stations <= eccentric::kMaxStations && read.request->offset >= 0);
  } catch (const cli::UsageError& e) {
    Check(std::strlen(e.what()) > 0);
  }

  // A checked reducer from the raw values: thickness 0.1 to 10 mm, the
  // diameters and height as the input checks allow them.
  calc::Calculation c;
  c.S = 0.1 + 9.9 * Fraction(in.raw[0]);
  c.Dv = 2.2 * c.S + 5000 * Fraction(in.raw[1]);
  c.Dn = c.Dv + 2 * c.S + 5000 * Fraction(in.raw[2]);
  c.H = 2 * c.S + 1e5 * std::pow(Fraction(in.raw[3]), 3);
  try {
    c = calc::ComputeGeometry(c);
  } catch (const calc::FloatError&) {
    return 0;
  }
  eccentric::Options o;
  const plan::EccentricRequest asked = read.request.value_or(plan::EccentricRequest{});
  o.offset = read.Wanted() && asked.offset <= 10 * c.Dn ? asked.offset
                                                         : 10 * c.Dn * Fraction(in.raw[4]);
  o.seam = asked.seam;
  o.stations = std::min(asked.stations, 72);  // more stations only repeat the same code, slowly
  o.bendLines = static_cast<int>(size % 9);
  Exercise(c, o, in.lines[3]);
  // The raw values, NaN and infinities included, test the refusals.
  calc::Calculation raw = c;
  raw.DnNeitr = in.raw[0], raw.DvNeitr = in.raw[1], raw.H = in.raw[2];
  o.offset = in.raw[4];
  Exercise(raw, o, in.lines[3]);
  return 0;
}
