#include "script/script_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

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
  ScriptBuilder() { text_.reserve(2048); }

  void Line(std::string_view text) {
    text_.append(text);
    text_.append(kLineEnd);
  }

  // A point line; its texts are kept too, for the marking tables.
  void Point(Extended x, Extended y) {
    PointText point{Coordinate(x), Coordinate(y)};
    text_.append(point.x);
    text_ += ',';
    text_.append(point.y);
    text_.append(kLineEnd);
    points_.push_back(std::move(point));
  }

  std::string Take() && { return std::move(text_); }
  std::vector<PointText> TakePoints() && { return std::move(points_); }

 private:
  std::string text_;
  std::vector<PointText> points_;
};

// t = i/8, running from 0 to 2 in 16 equal steps.
Extended Step(int i) { return static_cast<Extended>(i) / 8.0L; }

struct Arcs {
  Extended fi;
  Extended rk;   // large arc
  Extended rkm;  // small arc
};

// sin and cos of the angles of the 17 points, shared by both arcs: the same
// argument gives the same value, so each is computed once.
struct Trig {
  Extended sin[kArcSteps + 1];
  Extended cos[kArcSteps + 1];
};

template <class Angle>
Trig PointTrig(Angle angle) {
  Trig t;
  for (int i = 0; i <= kArcSteps; ++i) {
    const Extended a = angle(i);
    t.sin[i] = std::sin(a);
    t.cos[i] = std::cos(a);
  }
  return t;
}

// Sector under 180 degrees: the apex below the origin, the small arc's ends
// on the X axis. a runs from Fi down to -Fi.
void WriteLayout1(const Arcs& g, ScriptBuilder& out) {
  const Extended fi = g.fi, rk = g.rk, rkm = g.rkm;
  // a = Fi - t*Fi for point i.
  const Trig a = PointTrig([fi](int i) { return fi - Step(i) * fi; });
  const Extended sinFi = std::sin(fi), sinMinusFi = std::sin(-fi), cosFi = std::cos(fi);

  out.Line("_spline");
  for (int i = 0; i <= kArcSteps; ++i) out.Point(rkm * a.sin[i], (a.cos[i] - cosFi) * rkm);
  out.Line("");
  out.Line("");
  out.Line("");

  out.Line("_spline");
  for (int i = 0; i <= kArcSteps; ++i) out.Point(rk * a.sin[i], rk * a.cos[i] - rkm * cosFi);
  out.Line("");
  out.Line("");
  out.Line("");

  out.Line("_line");
  out.Point(rkm * sinFi, 0.0L);
  out.Point(rk * sinFi, rk * cosFi - rkm * cosFi);
  out.Line("");
  out.Line("_line");
  out.Point(rkm * sinMinusFi, 0.0L);
  out.Point(rk * sinMinusFi, rk * cosFi - rkm * cosFi);
  out.Line("");

  out.Line("_zoom");
  out.Line("_w");
  out.Point(rk * sinMinusFi - 10.0L, -10.0L);
  out.Point(rk * sinFi + 10.0L, rk - rkm * cosFi + 10.0L);
}

// Sector of 180 degrees or more: the apex on or above the origin, the large
// arc's ends on the X axis. b runs from P - Fi up to P + Fi.
void WriteLayout2(const Arcs& g, ScriptBuilder& out) {
  const Extended fi = g.fi, rk = g.rk, rkm = g.rkm;
  const Extended p = calc::kPiHalf;
  // b = (P - Fi) + t*Fi for point i.
  const Trig b = PointTrig([fi, p](int i) { return (p - fi) + Step(i) * fi; });
  const Extended sinFiMinusP = std::sin(fi - p);
  const Extended cosRight = std::cos(p - fi), sinRight = std::sin(p - fi);
  const Extended cosLeft = std::cos(p + fi), sinLeft = std::sin(p + fi);

  out.Line("_spline");
  for (int i = 0; i <= kArcSteps; ++i) out.Point(rkm * b.cos[i], rkm * b.sin[i] + rk * sinFiMinusP);
  out.Line("");
  out.Line("");
  out.Line("");

  out.Line("_spline");
  for (int i = 0; i <= kArcSteps; ++i) out.Point(rk * b.cos[i], (b.sin[i] + sinFiMinusP) * rk);
  out.Line("");
  out.Line("");
  out.Line("");

  out.Line("_line");
  out.Point(rkm * cosRight, rkm * sinRight + rk * sinFiMinusP);
  out.Point(rk * cosRight, (sinRight + sinFiMinusP) * rk);
  out.Line("");
  out.Line("_line");
  out.Point(rkm * cosLeft, rkm * sinLeft + rk * sinFiMinusP);
  out.Point(rk * cosLeft, (sinLeft + sinFiMinusP) * rk);
  out.Line("");

  out.Line("_zoom");
  out.Line("_w");
  out.Point(-rk - 10.0L, -10.0L);
  out.Point(rk + 10.0L, rk * sinFiMinusP + rk + 10.0L);
}

}  // namespace

namespace {

// The script's name before ".scr". The script of sizes typed in inches is a
// different reducer from the one of the same numbers in mm: it never takes
// that one's name.
std::string JoinedTexts(const calc::FieldTexts& texts) {
  return texts.dn + "x" + texts.dv + "x" + texts.h + "x" + texts.s +
         (texts.units == calc::Units::In ? "_in" : "");
}

}  // namespace

std::string ScriptName(const calc::FieldTexts& texts) {
  std::string name = JoinedTexts(texts) + ".scr";
  if (name.size() > kMaxNameBytes) name.resize(kMaxNameBytes);
  return name;
}

std::string ScriptNameStem(const calc::FieldTexts& texts) {
  std::string name = ScriptName(texts);
  name.resize(std::min(name.size(), JoinedTexts(texts).size()));
  return name;
}

std::string CaseFileName(const calc::FieldTexts& texts, std::string_view extension) {
  std::string name = texts.dn + "x" + texts.dv + "x" + texts.h + "x" + texts.s;
  const size_t room = kMaxNameBytes > extension.size() ? kMaxNameBytes - extension.size() : 0;
  if (name.size() > room) name.resize(room);
  name.append(extension);
  return name;
}

std::string ScriptCaption(std::string_view scriptName) {
  return calc::text::Arg(calc::text::Tr("script", "Файл  \"%1\""), {scriptName});
}

namespace {

// The drawing commands of the layout that the stored Fi selects.
void WriteDrawing(const calc::Calculation& c, ScriptBuilder& out) {
  const Arcs arcs{static_cast<Extended>(c.Fi), static_cast<Extended>(c.Rk),
                  static_cast<Extended>(c.Rkm)};
  if (calc::LayoutType(c.Fi) == calc::Layout::Under180) {
    WriteLayout1(arcs, out);
  } else {
    WriteLayout2(arcs, out);
  }
}

}  // namespace

std::vector<PointText> ScriptPoints(const calc::Calculation& c) {
  ScriptBuilder out;
  WriteDrawing(c, out);
  return std::move(out).TakePoints();
}

std::string ScriptText(const calc::Calculation& c, std::string_view osmode) {
  ScriptBuilder out;
  // All object snaps off while drawing, the user's own set back at the end.
  out.Line("_osmode");
  out.Line("0");
  WriteDrawing(c, out);
  out.Line("_osmode");
  out.Line(osmode);
  return std::move(out).Take();
}

}  // namespace script
