#include "eccentric/script.h"

#include <climits>

#include "calc/display_format.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "script/script_text.h"

namespace eccentric {

namespace {

using calc::Extended;

// The longest file name Linux's file systems take, in bytes (NAME_MAX),
// written out: the name is the same on Windows, which has no NAME_MAX.
constexpr size_t kMaxFileNameBytes = 255;

std::string Coordinate(Extended value) { return calc::FixedText(calc::Store(value), 10, 4); }
// The script is in mm whatever units the case was typed in.
std::string Signed(double value) { return calc::display::Format(calc::Units::Mm).Closure(value); }

class Lines {
 public:
  void Add(std::string_view line) {
    text_.append(line);
    text_.append("\r\n");
  }
  void Point(Extended x, Extended y) { Add(Coordinate(x) + "," + Coordinate(y)); }
  void Point(eccentric::Point p) { Point(p.x, p.y); }
  std::string Take() && { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace

std::string OffsetNameText(std::string_view typed) {
  size_t start = 0;
  while (start + 1 < typed.size() && typed[start] == '0' && typed[start + 1] != '.') ++start;
  return std::string(typed.substr(start));
}

std::string ScriptName(const calc::FieldTexts& texts, std::string_view offsetText,
                                bool flat) {
  const std::string_view extension = ".scr";
  std::string name = script::ScriptNameStem(texts);
  std::string tag = flat ? std::string("_flat") : "_e" + OffsetNameText(offsetText);
  // Within the longest name a file system takes: an offset of more digits
  // than that loses its last ones (the stem has at most 50 bytes).
  const size_t room = kMaxFileNameBytes - name.size() - extension.size();
  if (tag.size() > room) tag.resize(room);
  return name + tag + std::string(extension);
}

std::string ScriptText(const eccentric::Developed& p, std::string_view osmode) {
  Lines out;
  // Two comment lines (a CAD skips a line that starts with ";"): the case
  // and the closure of both edges, so the marking-out list carries its check.
  out.Add("; eccentric reducer: offset " + Coordinate(p.offset) + " mm, seam on the " +
          (p.seam == eccentric::Seam::Short ? "shortest" : "longest") + " generator");
  out.Add("; closure (edge length - pi*D of the neutral layer): outer " +
          Signed(p.checks.closureOuter) + " mm, inner " + Signed(p.checks.closureInner) + " mm");
  out.Add("_osmode");
  out.Add("0");
  out.Add("_spline");
  for (const eccentric::Station& s : p.stations) out.Point(s.inner);
  for (int i = 0; i < 3; ++i) out.Add("");
  out.Add("_spline");
  for (const eccentric::Station& s : p.stations) out.Point(s.outer);
  for (int i = 0; i < 3; ++i) out.Add("");
  out.Add("_line");
  out.Point(p.rightSeam.from);
  out.Point(p.rightSeam.to);
  out.Add("");
  out.Add("_line");
  out.Point(p.leftSeam.from);
  out.Point(p.leftSeam.to);
  out.Add("");
  const Extended half = static_cast<Extended>(p.width) / 2.0L;
  out.Add("_zoom");
  out.Add("_w");
  out.Point(-half - 10.0L, -10.0L);
  out.Point(half + 10.0L, static_cast<Extended>(p.height) + 10.0L);
  out.Add("_osmode");
  out.Add(osmode);
  return std::move(out).Take();
}

}  // namespace eccentric
