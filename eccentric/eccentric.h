#pragma once
// The eccentric reducer: a transition whose two round ends are off axis (in
// the common case flat on one side). Its surface is an oblique circular cone,
// which develops exactly; this is that development as a drawing in mm.
//
// Geometry, on the neutral layer of the sheet: the large end (radius
// r1 = DnNeitr/2) lies in the plane z = 0 centred at the origin, the small end
// (r2 = DvNeitr/2) in the plane z = H centred at (e, 0, H). With k = r2/r1 the
// apex is (a, 0, h), a = e/(1-k), h = H/(1-k). The generator at the polar
// angle phi joins P1(phi) = (r1 cos phi, r1 sin phi, 0) to the small-end point
// at the same phi; its lengths from the apex are
//   L1(phi) = sqrt(r1^2 - 2 a r1 cos phi + a^2 + h^2),  L2 = k L1.
// In the development it lies at the angle
//   psi(phi) = integral from the seam of r1 sqrt((r1 - a cos phi)^2 + h^2) / L1^2,
// evaluated by adaptive Gauss-Kronrod quadrature in calc::Extended.
//
// Frame: the one of the concentric drawing. X right, Y up, the apex on the
// Y axis, the generator opposite the seam along +Y (the pattern is symmetric
// about it), the origin in the middle of the bottom edge of the smallest
// axis-aligned blank. The edges run from the right seam end (x > 0) to the
// left one. With e = 0 this is the concentric development.
//
// All arithmetic in calc::Extended, values kept as doubles (calc::Store).
// No I/O, no widgets.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "calc/geometry.h"

namespace eccentric {

// Offsets are limited to 0 <= e <= kMaxOffsetPerDn * Dn.
inline constexpr double kMaxOffsetPerDn = 10.0;
inline constexpr int kMinStations = 2;
inline constexpr int kMaxStations = 3600;
inline constexpr int kDefaultStations = 24;
inline constexpr int kMaxBendLines = 360;
// The edges are written as arcs that stay this close to the exact curve.
inline constexpr double kEdgeTolerance = 0.01;  // mm

// Values that no eccentric pattern can be made of; what() says which value
// and its allowed range.
class EccentricError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Where the seam runs: on the shortest generator (phi = 0, the flat side of
// a reducer flat on one side) or on the longest (phi = pi).
enum class Seam { Short, Long };

struct Options {
  double offset = 0;  // e, mm
  Seam seam = Seam::Short;
  int stations = kDefaultStations;  // kMinStations .. kMaxStations
  int bendLines = 0;                // 0 .. kMaxBendLines
};

// The offset that makes the reducer flat on one side: (Dn - Dv) / 2 of the
// outer diameters, stored.
double FlatOffset(double dn, double dv);

struct Point {
  double x = 0;
  double y = 0;
};

struct Segment {
  Point from;
  Point to;
};

// One element of an edge chain, drawn from `from` to `to`: a straight line,
// or a circular arc about `centre`. `startAngle` < `endAngle` (rad from +X)
// run counterclockwise as a DXF ARC does, whatever the direction of travel:
// for `clockwise` arcs the chain passes from the end angle to the start.
struct EdgeElement {
  Point from;
  Point to;
  bool line = false;
  bool clockwise = false;
  Point centre;
  double radius = 0;
  double startAngle = 0;
  double endAngle = 0;
};

// One station for hand layout: the generator at the angle phi = i * 360/N
// degrees round the large end, counted from the seam.
struct Station {
  double angleDeg = 0;    // from the seam generator round the ends
  double trueLength = 0;  // generator between the two ends, mm: (1 - k) L1
  Point outer;            // pattern point on the large end's edge
  Point inner;            // on the small end's edge
  double chordOuter = 0;  // pattern distance to the next station, outer edge; 0 for the last
  double chordInner = 0;  // the same on the inner edge
};

// A bend line along a generator, and the angle the sheet is folded there
// when the cone is formed as flat facets between neighbouring lines.
struct BendLine {
  Segment line;       // inner edge to outer edge
  double phiDeg = 0;  // where its generator meets the large end, from the seam
  double foldDeg = 0;
};

struct Checks {
  // Developed edge length (the arc chain as written) minus pi * D_neutral.
  double closureOuter = 0;  // mm
  double closureInner = 0;  // mm
  // The two seam lines' lengths differ by this much, mm.
  double seamDifference = 0;
  // Largest distance of the arc chains from the exact edges, as measured
  // while fitting them, mm.
  double chainDeviation = 0;
  // With e = 0: the largest relative difference of the apex-to-end lengths
  // and the half angle from the concentric Rk, Rkm and Fi.
  std::optional<double> concentricDeviation;
};

struct Pattern {
  double offset = 0;  // e, mm
  Seam seam = Seam::Short;
  double patternAngle = 0;     // the development's whole angle Theta, rad
  double patternAngleDeg = 0;  // Theta in degrees
  Point apex;                  // on the Y axis
  double width = 0;            // blank, mm: x from -width/2 to width/2
  double height = 0;           //            y from 0 to height
  double shortestGenerator = 0;
  double longestGenerator = 0;  // true lengths between the ends, mm
  Segment rightSeam;            // inner edge to outer edge, x > 0
  Segment leftSeam;
  std::vector<EdgeElement> outer;  // right seam end to left seam end
  std::vector<EdgeElement> inner;
  std::vector<Station> stations;  // N + 1: from the right seam end to the left one
  std::vector<BendLine> bendLines;
  Checks checks;
};

// The exact development for the stored values of a calculation (DnNeitr,
// DvNeitr, H; Dn for the offset limit; Rk, Rkm, Fi for the check at e = 0).
// Throws EccentricError for options out of range, an oblique cylinder
// (equal neutral diameters) or values that are no reducer; calc::FloatError
// when a stored value leaves the double range.
Pattern Develop(const calc::Calculation& calculation, const Options& options);

// The exact edges, for checks: the surface of one calculation and offset.
class Cone {
 public:
  Cone(const calc::Calculation& calculation, double offset, Seam seam);

  // Pattern angle of the generator at the angle t (0 .. 2 pi) from the seam.
  calc::Extended Psi(calc::Extended t) const;
  // Apex-to-large-end length of that generator.
  calc::Extended L1(calc::Extended t) const;
  calc::Extended Theta() const { return theta_; }
  calc::Extended K() const { return k_; }
  calc::Extended R1() const { return r1_; }
  calc::Extended R2() const { return r2_; }

  // The point of the outer (large) or inner edge at t, apex at the origin,
  // the symmetry generator along +Y.
  struct Local {
    calc::Extended x, y;
  };
  Local Edge(bool outer, calc::Extended t) const;
  // The edge's tangent direction (not normalised) at t, in the same frame.
  Local Tangent(bool outer, calc::Extended t) const;
  // The angle t of the generator that lies at the pattern angle psi.
  calc::Extended InversePsi(calc::Extended psi) const;
  // The large-end point in space, apex included, for fold angles.
  struct Space {
    calc::Extended x, y, z;
  };
  Space LargeEnd(calc::Extended t) const;
  Space Apex() const;

 private:
  calc::Extended Integrand(calc::Extended t) const;
  calc::Extended Integrate(calc::Extended from, calc::Extended to) const;

  calc::Extended r1_ = 0, r2_ = 0, k_ = 0, a_ = 0, h_ = 0;
  calc::Extended sign_ = 1;  // +1: seam at phi = 0; -1: seam at phi = pi
  calc::Extended tolerance_ = 0;
  std::vector<calc::Extended> nodes_;  // psi at t = j * step
  calc::Extended step_ = 0;
  calc::Extended theta_ = 0;
};

}  // namespace eccentric
