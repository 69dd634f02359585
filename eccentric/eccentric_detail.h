#pragma once
// What the parts of the eccentric development share among themselves: the
// surface's frames and extents, the pieces' frames, the arc chains of the
// edges. Not for use outside eccentric/.

#include <vector>

#include "calc/extended.h"
#include "eccentric/eccentric.h"

namespace eccentric::detail {

inline constexpr calc::Extended kTwoPi = 2.0L * calc::kPi;

// psi is tabulated at this many equal steps of t; any other t integrates
// from the node below it.
inline constexpr int kNodes = 512;

inline Point StorePoint(calc::Extended x, calc::Extended y) {
  return {calc::Store(x), calc::Store(y)};
}

struct Vec {
  calc::Extended x, y;
};

// Where a drawing puts the surface: the generator at the pattern angle
// `centre` along +Y, then shifted by (dx, dy).
struct Frame {
  calc::Extended centre = 0, dx = 0, dy = 0;
};

// One edge (outer: the large one) of the surface as a chain of arcs and
// lines that stays within a fifth of kEdgeTolerance of it, in a frame.
class ChainFitter {
 public:
  ChainFitter(const Cone& cone, bool outer, const Frame& frame)
      : cone_(cone), outer_(outer), frame_(frame) {}

  Vec At(calc::Extended t) const;
  Vec TangentAt(calc::Extended t) const;

  // The chain over [t0, t1] from the stored point `first` (at t0) to `last`
  // (at t1).
  std::vector<EdgeElement> Fit(calc::Extended t0, calc::Extended t1, Point first, Point last);

  // The last element of the chain Fit gives over [t0, t1], worked out
  // alone: the subdivisions that end at t1. `close`: it keeps the fitting
  // tolerance (else Fit would have stopped subdividing at its depth limit).
  EdgeElement LastElement(calc::Extended t0, calc::Extended t1, Point first, Point last,
                          bool& close) const;

  calc::Extended deviation() const { return deviation_; }

 private:
  void Segment(std::vector<EdgeElement>& chain, calc::Extended t0, Point p, Vec tp,
               calc::Extended t1, Point q, Vec tq, int depth);
  EdgeElement Biarc(Point p, Vec tp, Point q, Vec tq, int half) const;
  // The larger distance of the edge over [t0, t1] from the biarc's halves.
  calc::Extended Worst(calc::Extended t0, calc::Extended t1, const EdgeElement& first,
                       const EdgeElement& second) const;

  const Cone& cone_;
  bool outer_;
  Frame frame_;
  calc::Extended deviation_ = 0.0L;
  long budget_ = 100000;  // biarcs of one chain at most: no input runs for long
};

// The extent of both edges over [t0, t1], apex at the origin, the generator
// at the pattern angle `centre` along +Y, from `samples` equal steps refined
// near the largest.
struct Extent {
  calc::Extended left, right, bottom, top;
};
Extent ExtentOf(const Cone& cone, calc::Extended centre, calc::Extended t0, calc::Extended t1,
                int samples);

// Piece k of n: its range of t, its frame and its blank's size. Pieces lie
// left to right; `centreX` is where this piece's blank is centred.
struct PieceFrame {
  calc::Extended t0, t1;
  Frame frame;
  calc::Extended width, height;
};
PieceFrame FramePiece(const Cone& cone, int k, int n, calc::Extended centreX);

void CheckPieces(int pieces);
void CheckOptions(const Options& options);

// The surface as cut: the exact cone with the edge allowances. Throws
// EccentricError when the small edge's allowance reaches the apex.
Cone CutCone(const Cone& cone, const pattern::Allowances& allowances);

// The angles t of the joints between n pieces at equal pattern angles,
// from the seam (0) to the seam (2 pi).
std::vector<calc::Extended> Joints(const Cone& cone, int n);

// The box of a few exact points of piece k's edges (between joints[k] and
// joints[k + 1]), the apex at the origin and the piece's middle generator
// along +Y: it lies inside the piece's blank.
Extent LeastExtent(const Cone& cut, const std::vector<calc::Extended>& joints, int k);
// Its sizes, stored as the blank's are, so that a sheet that takes not the
// box takes not the blank either.
BlankSize LeastBox(const Cone& cut, const std::vector<calc::Extended>& joints, int k);

// The blank of piece k of n of the surface as cut: one piece is the whole
// development, symmetric about its middle generator.
BlankSize PieceBlank(const Cone& cut, int k, int n);

// The blanks of the N pieces of the surface as cut.
std::vector<BlankSize> BlanksOf(const Cone& cut, int pieces);

// Piece k of the surface as cut (between joints[k] and joints[k + 1]) as
// far as its lap strip needs it: its cuts and the last element of each edge
// chain as Develop fits them, in the frame of LeastExtent, whose box is its
// blank. `close`: both elements keep the fitting tolerance.
pattern::DrawnPiece PieceEnds(const Cone& cut, const std::vector<calc::Extended>& joints, int k,
                              bool& close);

}  // namespace eccentric::detail
