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
#include <string_view>
#include <vector>

#include "calc/extended.h"
#include "calc/geometry.h"
#include "pattern/drawing.h"
#include "pattern/pattern.h"
#include "pattern/sheets.h"

namespace eccentric {

// Offsets are limited to 0 <= e <= kMaxOffsetPerDn * Dn.
using pattern::kDefaultStations;
using pattern::kMaxOffsetPerDn;
using pattern::kMaxStations;
using pattern::kMinStations;
inline constexpr int kMaxBendLines = 360;
// The edges are written as arcs that stay this close to the exact curve.
inline constexpr double kEdgeTolerance = 0.01;  // mm
// The flattest reducer developed: its height is at least this share of the
// difference of the ends' neutral radii.
inline constexpr double kMinRisePerRun = 0.001;
// Below this share the pattern angle turns within a narrow angle round the
// ends, where every point costs a deep quadrature: such a reducer is
// developed in at most kMaxFlatParts parts (courses x pieces).
inline constexpr double kFlatRisePerRun = 0.01;
inline constexpr int kMaxFlatParts = 256;

// Values that no eccentric pattern can be made of; its facts (refused())
// give the value's reason and its allowed range.
class EccentricError : public pattern::RefusalError {
 public:
  using pattern::RefusalError::RefusalError;
};

// An offset beyond 0 .. kMaxOffsetPerDn * Dn of the case.
class OffsetOutOfRange : public EccentricError {
 public:
  using EccentricError::EccentricError;
};

// The offset and the large diameter as the user typed them, in one unit:
// the texts the stored offset and Dn were read from.
struct TypedOffset {
  std::string_view offset;  // an option value (calc::NumberForm::Option)
  std::string_view dn;      // a field's text (calc::NumberForm::Field)
};

// The one check of the offset's limit, 0 .. kMaxOffsetPerDn * Dn: throws
// OffsetOutOfRange, whose facts give the limit of this case. With the
// typed texts the limit is compared on the decimals they write, so that an
// offset typed as exactly ten times the typed Dn is within it whatever the
// roundings of the stored values; without them (or when one is no number)
// on the stored values, in extended arithmetic.
void CheckOffset(double dn, double offset, std::optional<TypedOffset> typed = std::nullopt);

// The development's own guard of an offset that CheckOffset has taken: the
// stored values each carry the rounding of their texts (and of inches to
// mm), so it lets an offset through that lies a few units in the last place
// beyond ten times the stored Dn. Throws OffsetOutOfRange as CheckOffset.
void CheckDevelopedOffset(double dn, double offset);

// Where the seam runs: on the shortest generator (phi = 0) or on the
// longest (phi = pi).
using pattern::Seam;

inline constexpr int kMaxPieces = 64;

struct Options {
  double offset = 0;  // e, mm
  Seam seam = Seam::Short;
  int stations = kDefaultStations;  // kMinStations .. kMaxStations
  int bendLines = 0;                // per piece, 0 .. kMaxBendLines
  int pieces = 1;                   // 1 .. kMaxPieces, equal angles of the pattern
  double gap = 10.0;                // mm between neighbouring blanks, finite and >= 0
};

// The offset that makes the reducer flat on one side: (Dn - Dv) / 2 of the
// outer diameters, stored.
double FlatOffset(double dn, double dv);




// The drawing's own types: a point and a segment in mm, an axis-aligned
// rectangle, an element of an edge chain (a line, or an arc passed
// clockwise or counterclockwise).
using pattern::Point;
using pattern::Rect;
using pattern::Segment;
using EdgeElement = pattern::Element;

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
using pattern::BendLine;


// One of N pieces cut along generators at equal angles of the pattern, in
// its own frame: its middle generator along +Y, the origin in the middle of
// the bottom edge of its blank; pieces lie side by side, `gap` apart, the
// first one's blank centred on the Y axis. With one piece it is the whole
// pattern.
struct Piece {
  int index = 0;
  Rect blank;
  Point apex;
  Segment rightCut;  // inner edge to outer edge, where the chains start
  Segment leftCut;   // where they end
  std::vector<EdgeElement> outer;
  std::vector<EdgeElement> inner;
  std::vector<BendLine> bendLines;
  double leftCutFoldDeg = 0;  // with bend lines: the fold at the joint or seam
  // The generators at 90, 180 and 270 degrees round the axis from the seam
  // that fall inside this piece, small edge to large edge as cut.
  std::vector<Segment> markGenerators;
  // The exact edges where an allowance lies beyond them, from the right cut
  // to the left one: the lines it is trimmed off along. Empty without one.
  std::vector<EdgeElement> trimOuter;
  std::vector<EdgeElement> trimInner;
  std::string label;  // "k/N"
  Point labelPosition;
  double labelHeight = 0;
};

struct Checks {
  // Developed edge length (the arc chains as written, all pieces) minus
  // pi * D_neutral.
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

// The eccentric reducer developed exactly: its whole angle and blank, the
// apex, the stations along the generators, the pieces, bend lines and checks.
struct Developed {
  double offset = 0;  // e, mm
  Seam seam = Seam::Short;
  double patternAngle = 0;     // the development's whole angle Theta, rad
  double patternAngleDeg = 0;  // Theta in degrees
  Point apex;                  // on the Y axis
  double width = 0;            // blank, mm: x from -width/2 to width/2
  double height = 0;           //            y from 0 to height
  // The whole blank with the edge allowances (width and height as above
  // without them); the pieces as cut lie in frames of their own.
  double cutWidth = 0, cutHeight = 0;
  double shortestGenerator = 0;
  double longestGenerator = 0;  // true lengths between the ends, mm
  Segment rightSeam;            // inner edge to outer edge, x > 0
  Segment leftSeam;
  std::vector<EdgeElement> outer;  // right seam end to left seam end
  std::vector<EdgeElement> inner;
  std::vector<Station> stations;    // N + 1: from the right seam end to the left one
  std::vector<BendLine> bendLines;  // of every piece, in this frame
  double area = 0;                  // mm2 of the development
  // The pattern as cut: the pieces (one: the whole pattern) and the
  // rectangle of all their blanks.
  double gap = 0;
  std::vector<Piece> pieces;
  Rect extent;
  Checks checks;
};

// The exact development for the stored values of a calculation (DnNeitr,
// DvNeitr, H; Dn for the offset limit; Rk, Rkm, Fi for the check at e = 0).
// Throws EccentricError for options out of range, an oblique cylinder
// (equal neutral diameters), a reducer flatter than kMinRisePerRun or values
// that are no reducer; pattern::DrawingTooLarge for a blank beyond
// pattern::kMaxDrawingSize; calc::FloatError
// when a stored value leaves the double range.
// With allowances, the pieces as cut (outlines, blanks, bend lines) carry
// the edge allowances; the stations, the whole development's seam lines and
// the checks stay those of the exact development. Throws EccentricError
// when the small edge's allowance reaches the apex.
Developed Develop(const calc::Calculation& calculation, const Options& options,
                const pattern::Allowances& allowances = {});

// The blanks (width, height) of the N pieces, without drawing them.
struct BlankSize {
  double width = 0;
  double height = 0;
};

// Course `course` (from 0, counted from the large end) of `courses` equal
// courses: planes parallel to the ends cut the one neutral cone, so the
// course is the oblique reducer between two neutral circles whose diameters
// lie on the straight line between the ends', H / courses high, offset
// offset / courses (CourseOffset). Dn stays the case's, for the offset's
// range; the first course keeps DnNeitr and the last DvNeitr exactly.
calc::Calculation CourseCalculation(const calc::Calculation& calculation, int course, int courses);
double CourseOffset(double offset, int courses);

// The least the drawing of `courses` courses takes, each cut into
// options.pieces pieces options.gap apart, as cut with `allowances`: every
// blank holds the ends of its two cuts, so their spans side by side with the
// gaps never exceed the drawing's width, nor their largest height its
// height; a lap or weld gap only widens it or keeps it. Nothing is
// developed: the pieces' joints and the generators' lengths there suffice.
// Throws as Develop does for values that are no reducer.
BlankSize LeastDrawing(const calc::Calculation& calculation, const Options& options,
                       const pattern::Allowances& allowances, int courses);

// The most parts (courses x pieces) the reducer is developed in:
// kMaxFlatParts when it is lower than kFlatRisePerRun of the difference of
// its ends' neutral radii, otherwise every split of the courses and pieces.
int MostParts(const calc::Calculation& calculation);

// Throws EccentricError naming the limit when the split has more parts than
// MostParts. A sheet fit searches no more.
void CheckParts(const calc::Calculation& calculation, int courses, int pieces);

// The split into courses and pieces with the fewest parts whose every
// blank (as cut with the allowances and lap strips) fits the sheet inside
// its margin either way round, and the blanks packed on sheets (see
// pattern::SearchSplits); with `courses` the pieces only, and no more parts
// than MostParts. A sheet that no split can take is refused at once by
// pattern::NoSplitCanFit, and each split's pieces are first measured by a
// few points of their edges (with a lap, each piece's strip is added from
// the last arcs of its edges), so only the splits that may fit are
// developed; the split found is the one developing every split would find.
// The utilisation is the parts' area over the sheets'.
using pattern::SheetFit;
SheetFit FitSheet(const calc::Calculation& calculation, const Options& options,
                  const pattern::Sheet& sheet, const pattern::Allowances& allowances = {},
                  double margin = pattern::kDefaultSheetMargin,
                  std::optional<int> courses = std::nullopt);

// The pattern as the writers draw it: each piece's outline closed on its
// cuts, its bend lines and marks; the closure of the edges.
pattern::Drawing DrawingOf(const Developed& pattern);

// The exact edges, for checks: the surface of one calculation and offset.
class Cone {
 public:
  Cone(const calc::Calculation& calculation, double offset, Seam seam);

  // Pattern angle of the generator at the angle t (0 .. 2 pi) from the seam.
  calc::Extended Psi(calc::Extended t) const;
  // Apex-to-large-end length of that generator.
  calc::Extended L1(calc::Extended t) const;
  calc::Extended Theta() const { return theta_; }
  // Material beyond the edges, mm along the generators: the large edge's
  // points move out from the apex by `large`, the small edge's in by
  // `small`. Edge, Tangent and Length then give the edges as cut.
  void SetAllowances(calc::Extended large, calc::Extended small) {
    large_ = large;
    small_ = small;
  }
  bool HasAllowances() const { return large_ != 0 || small_ != 0; }
  calc::Extended Allowance(bool outer) const { return outer ? large_ : small_; }
  // Apex-to-edge length of the generator at t, allowance included.
  calc::Extended Length(bool outer, calc::Extended t) const {
    return outer ? L1(t) + large_ : k_ * L1(t) - small_;
  }
  calc::Extended K() const { return k_; }
  calc::Extended R1() const { return r1_; }
  calc::Extended R2() const { return r2_; }

  // The point of the outer (large) or inner edge at t, apex at the origin,
  // the symmetry generator along +Y.
  struct Local {
    calc::Extended x, y;
  };
  Local Edge(bool outer, calc::Extended t) const { return Edge(outer, t, theta_ / 2.0L); }
  // The same with the generator at the pattern angle `centre` along +Y.
  Local Edge(bool outer, calc::Extended t, calc::Extended centre) const;
  // The points of both edges at t in that frame, the same as Edge gives,
  // for one quadrature of the pattern angle.
  struct EdgePoints {
    Local outer, inner;
  };
  EdgePoints Edges(calc::Extended t, calc::Extended centre) const;
  // The edge's tangent direction (not normalised) at t, in the same frames.
  Local Tangent(bool outer, calc::Extended t) const { return Tangent(outer, t, theta_ / 2.0L); }
  Local Tangent(bool outer, calc::Extended t, calc::Extended centre) const;
  // Area of the development, mm2: (1 - k^2)/2 times the integral of L1^2 dpsi.
  calc::Extended Area() const;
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
  calc::Extended large_ = 0, small_ = 0;  // allowances, mm
  calc::Extended sign_ = 1;  // +1: seam at phi = 0; -1: seam at phi = pi
  std::vector<calc::Extended> nodes_;  // psi at t = j * step
  calc::Extended step_ = 0;
  calc::Extended theta_ = 0;
};

}  // namespace eccentric
