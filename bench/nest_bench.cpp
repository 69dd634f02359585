// Nesting of typical jobs, timed: the three courses of a concentric cone
// (thickness 10, D 3000 / 1000, height 2500) cut in six pieces each, ten
// quarter-ring sectors, thirty small sectors that all go on one sheet, and
// ten and thirty developed duct reducers (D 400 / 200, height 300: a ring
// sector of about 150 vertices once flattened), on 1250 x 2500 sheets with
// gap and margin 10. A budget of 0 is one pass: one order of the parts piled.
// Prints the sheets, how much of their room the parts cover, the seconds
// and the units of work spent, for the budget's calibration.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nest/nest.h"

namespace {

using calc::Extended;

pattern::Element Line(Extended r0, Extended r1, Extended a) {
  pattern::Element e;
  e.line = true;
  e.from = {double(r0 * std::cos(a)), double(r0 * std::sin(a))};
  e.to = {double(r1 * std::cos(a)), double(r1 * std::sin(a))};
  return e;
}

pattern::Element Arc(Extended r, Extended a0, Extended a1, bool clockwise) {
  pattern::Element e;
  e.radius = double(r);
  e.startAngle = double(a0);
  e.endAngle = double(a1);
  e.clockwise = clockwise;
  const Extended from = clockwise ? a1 : a0, to = clockwise ? a0 : a1;
  e.from = {double(r * std::cos(from)), double(r * std::sin(from))};
  e.to = {double(r * std::cos(to)), double(r * std::sin(to))};
  return e;
}

// The annular sector between radii `inner` and `outer` about the origin,
// `degrees` wide about +Y, counterclockwise.
pattern::Outline Sector(Extended inner, Extended outer, Extended degrees) {
  const Extended a0 = calc::kPiHalf - degrees / 2 / calc::kDegreesPerRadian;
  const Extended a1 = calc::kPiHalf + degrees / 2 / calc::kDegreesPerRadian;
  return {Line(inner, outer, a0), Arc(outer, a0, a1, false), Line(outer, inner, a1),
          Arc(inner, a0, a1, true)};
}

void Run(const char* name, const std::vector<pattern::Outline>& parts, double seconds) {
  nest::Request request;
  request.sheet = {1250, 2500};
  request.margin = 10;
  request.gap = 10;
  request.seconds = seconds;
  const auto start = std::chrono::steady_clock::now();
  const nest::Nesting nesting = nest::Nest(parts, request);
  const double taken =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Extended area = 0;
  for (const pattern::Outline& part : parts) area += nest::OutlineArea(part);
  // A fingerprint of the plan, so that a change meant to leave the plans
  // alone can be seen to.
  std::uint64_t print = 1469598103934665603ULL;
  for (const nest::Placement& p : nesting.placements) {
    const double values[] = {double(p.sheet), p.angleDeg, p.dx, p.dy};
    for (double v : values) {
      std::uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      print = (print ^ bits) * 1099511628211ULL;
    }
  }
  const double room = nesting.sheets * (1250.0 - 20) * (2500.0 - 20);
  std::printf(
      "%-8s budget %5.2f s: %d sheets, %.1f %% used, remnant %.0f mm, %.3f s, %d trials, "
      "%.3g units (%.3g units/s), plan %016llx\n",
      name, seconds, nesting.sheets, double(100 * area / room), nesting.remnantLength, taken,
      nesting.statistics.trials, double(nesting.statistics.work), nesting.statistics.work / taken,
      static_cast<unsigned long long>(print));
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  // The cone's neutral diameters 2990 and 990, its slant developed about
  // the apex: radii from 4025 down to 1333 mm, split into three courses.
  const Extended slant = std::hypot(Extended{2500}, Extended{1000});
  const Extended outer = 1495 * slant / 1000, inner = 495 * slant / 1000;
  const Extended degrees = 360 * 1495 / outer / 6;
  std::vector<pattern::Outline> cone;
  for (int course = 0; course < 3; ++course) {
    const Extended r1 = outer - (outer - inner) * course / 3;
    const Extended r0 = outer - (outer - inner) * (course + 1) / 3;
    for (int piece = 0; piece < 6; ++piece) cone.push_back(Sector(r0, r1, degrees));
  }
  std::vector<pattern::Outline> quarters(10, Sector(280, 560, 90));
  std::vector<pattern::Outline> small(30, Sector(100, 200, 120));
  // The reducer's slant 316.2 mm developed about the apex: radii 632.5 and
  // 316.2, 360 * 200 / 632.5 degrees wide.
  const Extended reducerSlant = std::hypot(Extended{300}, Extended{100});
  const pattern::Outline reducer =
      Sector(reducerSlant, 2 * reducerSlant, 360 * 200 / (2 * reducerSlant));
  std::vector<pattern::Outline> reducers10(10, reducer), reducers30(30, reducer);
  for (double budget : {0.0, seconds}) {
    Run("cone", cone, budget);
    Run("quarters", quarters, budget);
    Run("small30", small, budget);
    Run("duct10", reducers10, budget);
    Run("duct30", reducers30, budget);
  }
}
