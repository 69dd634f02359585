// The eccentric reducer fitted to a sheet: the search over courses and
// pieces (pattern::SearchSplits) with the blanks of each split, passing over
// the splits that cheap bounds show cannot fit before any is developed.

#include <algorithm>
#include <atomic>
#include <cmath>

#include "calc/parallel.h"
#include "eccentric/eccentric.h"
#include "eccentric/eccentric_detail.h"
#include "pattern/pyramid.h"
#include "pattern/shop_additions.h"

namespace eccentric {

namespace {

using calc::Extended;
using calc::Store;
using namespace detail;

// The room inside a sheet's margins.
struct Room {
  double width = 0, height = 0;
};

// The same for piece k only: the other joints are left at 2 pi.
std::vector<Extended> PieceJoints(const Cone& cone, int n, int k) {
  std::vector<Extended> t(static_cast<size_t>(n) + 1, kTwoPi);
  t.front() = 0.0L;
  for (const int j : {k, k + 1})
    if (j > 0 && j < n)
      t[static_cast<size_t>(j)] = cone.InversePsi(cone.Theta() * static_cast<Extended>(j) / n);
  return t;
}

bool Fits(const BlankSize& box, const Room& room) {
  return (box.width <= room.width && box.height <= room.height) ||
         (box.height <= room.width && box.width <= room.height);
}

// How nearly a blank fills the room, the better way round: 1 when it just
// fits.
double Tightness(const BlankSize& box, const Room& room) {
  const double t = std::min(std::max(box.width / room.width, box.height / room.height),
                            std::max(box.height / room.width, box.width / room.height));
  return std::isnan(t) ? 0.0 : t;
}

// The pieces checked alone with their strips are cut as Develop cuts them,
// in frames of their own, so their strips differ from Develop's by rounding;
// their blanks are boxes of exact points of their edges, inside Develop's.
// A bound passes over a split only when a piece misses the room by more
// than this either way round.
constexpr double kRoundingSlack = 0.001;  // mm

bool MissesBy(double w, double h, double slack, const Room& room) {
  const auto over = [slack](double size, double limit) { return size > limit + slack; };
  return (over(w, room.width) || over(h, room.height)) &&
         (over(h, room.width) || over(w, room.height));
}

// Whether piece k (between joints[k] and joints[k + 1]), cut with its lap
// strip, certainly does not fit: its cuts and the ends of its edges as
// Develop fits them, the strip added. A strip that is refused is refused in
// Develop's pattern as well when a slightly narrower one is refused too;
// otherwise, and when the edges' last elements do not keep the fitting
// tolerance, the pattern decides.
bool LappedPieceMisses(const Cone& cut, const std::vector<Extended>& joints, int k, double lap,
                       const Room& room) {
  bool close = false;
  pattern::Drawing alone;
  alone.pieces.push_back(PieceEnds(cut, joints, k, close));
  if (!close) return false;
  const auto lapped = [&alone](double strip) -> std::optional<pattern::Rect> {
    pattern::Drawing d = alone;
    try {
      pattern::ApplyLap(d, strip);
    } catch (const pattern::PatternError&) {
      return std::nullopt;
    }
    return d.pieces.front().blank;
  };
  if (const std::optional<pattern::Rect> blank = lapped(lap))
    return MissesBy(pattern::Width(*blank), pattern::Height(*blank),
                    2.0 * kEdgeTolerance + kRoundingSlack, room);
  const double narrower = lap * (1.0 - 1.0e-9) - kRoundingSlack;
  return narrower > 0.0 && !lapped(narrower);
}

// The blanks of a split for pattern::SearchSplits, or none when a bound
// shows that some part cannot fit: the box of a few exact points of every
// piece's edges, then without a lap the blanks themselves, the tightest
// first, up to the first that misses; with a lap every piece's strip is
// added to its box course by course, and only a split that passes all of
// them is developed. Each says what the search would find of the split.
class EccentricSplits {
 public:
  EccentricSplits(const calc::Calculation& calculation, const Options& options,
                  const pattern::Allowances& allowances, const pattern::Sheet& sheet, double margin)
      : calculation_(calculation),
        options_(options),
        allowances_(allowances),
        sheet_(sheet),
        margin_(margin),
        room_{Store(static_cast<Extended>(sheet.width) - 2.0L * margin),
              Store(static_cast<Extended>(sheet.height) - 2.0L * margin)} {}

  // The courses' cones as cut, made once for each number of courses.
  const std::vector<Cone>& Cones(int courses) {
    std::vector<Cone>& c = cones_[static_cast<size_t>(courses)];
    if (c.empty())
      for (int i = 0; i < courses; ++i)
        c.push_back(CutCone(Cone(CourseCalculation(calculation_, i, courses),
                                 CourseOffset(options_.offset, courses), options_.seam),
                            allowances_));
    return c;
  }

  std::optional<std::vector<pattern::PartBlank>> operator()(pattern::Split split) {
    if (split.pieces < pattern::FewestPiecesThatFold(options_.bendLines)) return std::nullopt;
    const std::vector<Cone>& c = Cones(split.courses);
    const bool lap = allowances_.lap > 0.0;
    // A strip that a few pieces of the last course (the nearest to the apex)
    // and of the first (the widest) cannot take passes over the split before
    // any box is measured: the last piece, whose strip lies on the seam, the
    // first and the middle one, round which the generators are shortest.
    // Most splits that the lap rules out fail there.
    if (lap)
      for (const int course : {split.courses - 1, 0})
        for (const int piece : {split.pieces - 1, 0, (split.pieces - 1) / 2}) {
          std::vector<std::vector<Extended>> probe(static_cast<size_t>(split.courses));
          probe[static_cast<size_t>(course)] =
              PieceJoints(c[static_cast<size_t>(course)], split.pieces, piece);
          if (Misses({course, piece, 0.0}, probe, split)) return std::nullopt;
        }
    if (!lap) {
      std::vector<std::vector<Extended>> joints(static_cast<size_t>(split.courses));
      std::vector<Part> parts;
      for (int i = 0; i < split.courses; ++i)
        if (!Boxes(split, i, joints, parts)) return std::nullopt;
      // The tightest first: a split that fails does so there.
      std::stable_sort(parts.begin(), parts.end(),
                       [](const Part& a, const Part& b) { return a.tightness > b.tightness; });
      return Plain(split, parts);
    }
    // Course by course, the widest first and the nearest to the apex next,
    // each piece's box and then each alone with its strip, the tightest
    // first, before the next course is measured.
    std::vector<std::vector<Extended>> joints(static_cast<size_t>(split.courses));
    std::vector<int> order{0};
    if (split.courses > 1) order.push_back(split.courses - 1);
    for (int i = 1; i + 1 < split.courses; ++i) order.push_back(i);
    for (const int i : order) {
      std::vector<Part> parts;
      if (!Boxes(split, i, joints, parts)) return std::nullopt;
      if (Any(parts, [&](const Part& part) { return Misses(part, joints, split); }))
        return std::nullopt;
    }
    return Lapped(split);
  }

 private:
  struct Part {
    int course, piece;
    double tightness;
  };

  // Whether `test` holds for any of the parts, tried side by side in their
  // order, stopping once it does.
  template <typename Test>
  static bool Any(const std::vector<Part>& parts, const Test& test) {
    std::atomic<bool> found{false};
    calc::ParallelFor(parts.size(), [&](size_t j) {
      if (!found.load() && test(parts[j])) found.store(true);
    });
    return found.load();
  }

  // Course i's joints and every piece's least box, added to `parts` the
  // tightest first; false when a box does not fit the room. The pieces are
  // measured side by side, stopping at the first box that misses.
  bool Boxes(pattern::Split split, int i, std::vector<std::vector<Extended>>& joints,
             std::vector<Part>& parts) {
    const Cone& cone = Cones(split.courses)[static_cast<size_t>(i)];
    std::vector<Extended>& t = joints[static_cast<size_t>(i)];
    t = Joints(cone, split.pieces);
    std::vector<Part> course(static_cast<size_t>(split.pieces));
    for (int k = 0; k < split.pieces; ++k) course[static_cast<size_t>(k)] = {i, k, 0.0};
    const bool misses = Any(course, [&](const Part& part) {
      const BlankSize box = LeastBox(cone, t, part.piece);
      course[static_cast<size_t>(part.piece)].tightness = Tightness(box, room_);
      return !Fits(box, room_);
    });
    if (misses) return false;
    std::stable_sort(course.begin(), course.end(),
                     [](const Part& a, const Part& b) { return a.tightness > b.tightness; });
    parts.insert(parts.end(), course.begin(), course.end());
    return true;
  }

  bool Misses(const Part& part, const std::vector<std::vector<Extended>>& joints,
              pattern::Split split) {
    return LappedPieceMisses(Cones(split.courses)[static_cast<size_t>(part.course)],
                             joints[static_cast<size_t>(part.course)], part.piece, allowances_.lap,
                             room_);
  }

  // The blanks as cut, in the order of the parts; none once one of them
  // does not fit the sheet, as the search would find.
  std::optional<std::vector<pattern::PartBlank>> Plain(pattern::Split split,
                                                       const std::vector<Part>& parts) {
    const std::vector<Cone>& c = Cones(split.courses);
    std::vector<pattern::PartBlank> b(parts.size());
    const bool misses = Any(parts, [&](const Part& part) {
      const BlankSize size =
          PieceBlank(c[static_cast<size_t>(part.course)], part.piece, split.pieces);
      b[static_cast<size_t>(part.course * split.pieces + part.piece)] = {part.course, part.piece,
                                                                         size.width, size.height};
      return !pattern::FitsSheet(size.width, size.height, sheet_, margin_);
    });
    if (misses) return std::nullopt;
    return b;
  }

  // The lap strips widen the blanks: the pieces as cut decide.
  std::optional<std::vector<pattern::PartBlank>> Lapped(pattern::Split split) {
    Options course = options_;
    course.offset = CourseOffset(options_.offset, split.courses);
    course.pieces = split.pieces;
    course.bendLines = 0;
    course.stations = kMinStations;  // the pieces do not depend on them
    std::vector<pattern::PartBlank> b;
    for (int i = 0; i < split.courses; ++i) {
      try {
        const std::vector<pattern::PartBlank> lapped = pattern::LappedBlanks(
            DrawingOf(
                Develop(CourseCalculation(calculation_, i, split.courses), course, allowances_)),
            allowances_.lap, i);
        b.insert(b.end(), lapped.begin(), lapped.end());
      } catch (const pattern::PatternError&) {
        return std::nullopt;  // not with this split; a finer one may take the strip
      }
    }
    return b;
  }

  const calc::Calculation& calculation_;
  const Options& options_;
  const pattern::Allowances& allowances_;
  const pattern::Sheet sheet_;
  const double margin_;
  const Room room_;
  std::vector<std::vector<Cone>> cones_ = std::vector<std::vector<Cone>>(pattern::kMaxCourses + 1);
};

}  // namespace

SheetFit FitSheet(const calc::Calculation& calculation, const Options& options,
                  const pattern::Sheet& sheet, const pattern::Allowances& allowances, double margin,
                  std::optional<int> courses) {
  CheckOptions(options);
  if (!std::isfinite(sheet.width) || !std::isfinite(sheet.height) || !(sheet.width > 0.0) ||
      !(sheet.height > 0.0))
    throw EccentricError(pattern::Refused{pattern::Reason::EccentricSheetNotPositive});
  pattern::CheckSheet(sheet, options.gap, margin);
  SheetFit fit;
  fit.sheet = sheet;
  fit.margin = margin;
  fit.gap = options.gap;
  // Every blank holds its middle generator upright and a chord of its small
  // edge across: a sheet that takes not even the least of these for the
  // finest split is refused without developing anything.
  const Cone exact(calculation, options.offset, options.seam);
  const Extended shortestL1 = std::min(exact.L1(0.0L), exact.L1(calc::kPi));
  if (std::optional<pattern::Refused> least =
          pattern::NoSplitCanFit(exact.K() * shortestL1 - allowances.small, exact.Theta(),
                                 (1.0L - exact.K()) * shortestL1, courses, sheet, margin)) {
    fit.refused = std::move(least);
    return fit;
  }
  EccentricSplits splits(calculation, options, allowances, sheet, margin);
  const int mostParts = MostParts(calculation);
  const pattern::CourseFit found = pattern::SearchSplits(
      courses, sheet, margin, options.gap,
      [&splits](pattern::Split split) { return splits(split); }, mostParts);
  Extended area = 0.0L;
  if (found.fits)
    for (const Cone& cone : splits.Cones(found.split.courses)) area += cone.Area();
  pattern::TakeSplit(fit, found, area);
  if (!fit.fits && mostParts == kMaxFlatParts)
    fit.refused = pattern::Refused{
        pattern::Reason::SheetBelowFlatParts, {sheet.width, sheet.height, margin}, {mostParts}};
  else if (!fit.fits)
    fit.refused = pattern::NoFit(pattern::Reason::SheetBelowEccentricBlank, sheet, margin, courses);
  return fit;
}

}  // namespace eccentric
