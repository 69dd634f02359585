#include "script/script_text.h"

#include <cmath>
#include <string>

#include "calc/extended.h"
#include "calc/number_text.h"

namespace script {

namespace {

using calc::Extended;

constexpr size_t kMaxNameBytes = 50;
constexpr int kArcSteps = 16;  // 17 points per arc, i = 0 .. 16
constexpr const char* kLineEnd = "\r\n";

// Every expression below is written in the order of its formula, in extended
// precision; only the finished coordinate is rounded to a double (Store) and
// written with 10 significant digits and 4 decimals.
std::string Coordinate(Extended value) { return calc::FixedText(calc::Store(value), 10, 4); }

class ScriptBuilder {
 public:
  void Line(std::string_view text) {
    text_.append(text);
    text_.append(kLineEnd);
  }

  void Point(Extended x, Extended y) { Line(Coordinate(x) + "," + Coordinate(y)); }

  std::string Take() && { return std::move(text_); }

 private:
  std::string text_;
};

// t = i/8, running from 0 to 2 in 16 equal steps.
Extended Step(int i) { return static_cast<Extended>(i) / 8.0L; }

struct Arcs {
  Extended fi;
  Extended rk;   // large arc
  Extended rkm;  // small arc
};

// Sector under 180 degrees: the apex below the origin, the small arc's ends
// on the X axis. a runs from Fi down to -Fi.
void WriteLayout1(const Arcs& g, ScriptBuilder& out) {
  const Extended fi = g.fi, rk = g.rk, rkm = g.rkm;

  out.Line("_spline");
  for (int i = 0; i <= kArcSteps; ++i) {
    const Extended a = fi - Step(i) * fi;
    out.Point(rkm * std::sin(a), (std::cos(a) - std::cos(fi)) * rkm);
  }
  out.Line("");
  out.Line("");
  out.Line("");

  out.Line("_spline");
  for (int i = 0; i <= kArcSteps; ++i) {
    const Extended a = fi - Step(i) * fi;
    out.Point(rk * std::sin(a), rk * std::cos(a) - rkm * std::cos(fi));
  }
  out.Line("");
  out.Line("");
  out.Line("");

  out.Line("_line");
  out.Point(rkm * std::sin(fi), 0.0L);
  out.Point(rk * std::sin(fi), rk * std::cos(fi) - rkm * std::cos(fi));
  out.Line("");
  out.Line("_line");
  out.Point(rkm * std::sin(-fi), 0.0L);
  out.Point(rk * std::sin(-fi), rk * std::cos(fi) - rkm * std::cos(fi));
  out.Line("");

  out.Line("_zoom");
  out.Line("_w");
  out.Point(rk * std::sin(-fi) - 10.0L, -10.0L);
  out.Point(rk * std::sin(fi) + 10.0L, rk - rkm * std::cos(fi) + 10.0L);
}

// Sector of 180 degrees or more: the apex on or above the origin, the large
// arc's ends on the X axis. b runs from P - Fi up to P + Fi.
void WriteLayout2(const Arcs& g, ScriptBuilder& out) {
  const Extended fi = g.fi, rk = g.rk, rkm = g.rkm;
  const Extended p = calc::kPiHalf;

  out.Line("_spline");
  for (int i = 0; i <= kArcSteps; ++i) {
    const Extended b = (p - fi) + Step(i) * fi;
    out.Point(rkm * std::cos(b), rkm * std::sin(b) + rk * std::sin(fi - p));
  }
  out.Line("");
  out.Line("");
  out.Line("");

  out.Line("_spline");
  for (int i = 0; i <= kArcSteps; ++i) {
    const Extended b = (p - fi) + Step(i) * fi;
    out.Point(rk * std::cos(b), (std::sin(b) + std::sin(fi - p)) * rk);
  }
  out.Line("");
  out.Line("");
  out.Line("");

  out.Line("_line");
  out.Point(rkm * std::cos(p - fi), rkm * std::sin(p - fi) + rk * std::sin(fi - p));
  out.Point(rk * std::cos(p - fi), (std::sin(p - fi) + std::sin(fi - p)) * rk);
  out.Line("");
  out.Line("_line");
  out.Point(rkm * std::cos(p + fi), rkm * std::sin(p + fi) + rk * std::sin(fi - p));
  out.Point(rk * std::cos(p + fi), (std::sin(p + fi) + std::sin(fi - p)) * rk);
  out.Line("");

  out.Line("_zoom");
  out.Line("_w");
  out.Point(-rk - 10.0L, -10.0L);
  out.Point(rk + 10.0L, rk * std::sin(fi - p) + rk + 10.0L);
}

}  // namespace

std::string ScriptName(const calc::FieldTexts& texts) {
  std::string name = texts.dn + "x" + texts.dv + "x" + texts.h + "x" + texts.s + ".scr";
  if (name.size() > kMaxNameBytes) name.resize(kMaxNameBytes);
  return name;
}

std::string ScriptCaption(std::string_view scriptName) {
  std::string caption = "Файл  \"";
  caption.append(scriptName);
  caption += '"';
  return caption;
}

std::string ScriptText(const calc::Calculation& c, std::string_view osmode) {
  const Arcs arcs{static_cast<Extended>(c.Fi), static_cast<Extended>(c.Rk),
                  static_cast<Extended>(c.Rkm)};
  ScriptBuilder out;
  // All object snaps off while drawing, the user's own set back at the end.
  out.Line("_osmode");
  out.Line("0");
  if (calc::LayoutType(c.Fi) == calc::Layout::Under180) {
    WriteLayout1(arcs, out);
  } else {
    WriteLayout2(arcs, out);
  }
  out.Line("_osmode");
  out.Line(osmode);
  return std::move(out).Take();
}

}  // namespace script
