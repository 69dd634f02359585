/*
 * Fits the parts of a reducer to stock sheets by trying splits into courses and pieces in order of
 * rising part count. FitSheet first checks its input and rejects a sheet below a lower bound on
 * blank size, then hands SearchSplits a callback that turns a split into blanks. SearchSplits
 * packs each candidate through PackBlanks, which runs ShelfPacking in four arrangements. TakeSplit
 * copies the outcome into the SheetFit, and NoFit builds the refusal when nothing fits. Sums run
 * in Extended and are rounded by Store when written to the results.
 */
#include "pattern/sheets.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "pattern/drawing.h"
#include "pattern/pyramid.h"
#include "pattern/shop_additions.h"

namespace pattern {

using calc::Extended;
using calc::Store;

// Every placement's sheet index must lie below `sheets`, since it indexes the counters directly.
// With no sheets the counters are empty and the answer is 0.
int Packing::MostOnOneSheet() const {
  std::vector<int> count(static_cast<size_t>(sheets), 0);
  for (const Placement& p : placements) ++count[static_cast<size_t>(p.sheet)];
  return count.empty() ? 0 : *std::max_element(count.begin(), count.end());
}

namespace {

// The sheet's room inside its margins.
struct Room {
  Extended width, height;
};

// The margin comes off both sides, so a sheet 800 wide with a margin of 500 has a room of -200.
// Such a sheet is no error here: no blank fits a negative room, and the search ends in a refusal.
Room RoomOf(const Sheet& sheet, double margin) {
  const Extended m = margin;
  return {static_cast<Extended>(sheet.width) - 2.0L * m,
          static_cast<Extended>(sheet.height) - 2.0L * m};
}

bool Within(Extended w, Extended h, const Room& room) { return w <= room.width && h <= room.height; }

}  // namespace

bool FitsSheet(double width, double height, const Sheet& sheet, double margin) {
  const Room room = RoomOf(sheet, margin);
  return Within(width, height, room) || Within(height, width, room);
}

std::optional<Packing> ShelfPacking(const std::vector<PartBlank>& blanks, const Sheet& sheet,
                                    double margin, double gap, bool longAcross) {
  const Room room = RoomOf(sheet, margin);
  const Extended g = gap, m = margin;
  // A blank as it will lie, sides already swapped if turned; `w` runs along the shelf and `h` sets
  // the shelf's height.
  struct Placed {
    Extended w, h;
    bool turned;
  };
  std::vector<Placed> placed;
  for (const PartBlank& b : blanks) {
    const bool wide = b.width >= b.height;
    // Turned when the longer side should go the other way; a square as drawn.
    const bool prefer = b.width != b.height && wide != longAcross;
    bool turned = prefer;
    // The preferred turn gives way to the other one when it does not fit. Only a blank that fails
    // both ways ends the packing.
    if (!Within(turned ? b.height : b.width, turned ? b.width : b.height, room)) turned = !prefer;
    const Extended w = turned ? b.height : b.width, h = turned ? b.width : b.height;
    if (!Within(w, h, room)) return std::nullopt;
    placed.push_back({w, h, turned});
  }
  std::vector<size_t> order(blanks.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Tallest first makes the first part on a shelf its tallest, so a shelf's height never has to
  // grow once another is stacked above it. The stable sort keeps blanks of equal height in the
  // order given, so the result is repeatable.
  std::stable_sort(order.begin(), order.end(),
                   [&placed](size_t a, size_t b) { return placed[a].h > placed[b].h; });

  struct Shelf {
    int sheet;
    Extended y, height, used;  // used: width taken, from the left margin
  };
  std::vector<Shelf> shelves;
  std::vector<Extended> nextShelf;  // per sheet: where a new shelf would start
  Packing packing;
  packing.placements.resize(blanks.size());
  for (const size_t i : order) {
    const Placed& p = placed[i];
    Shelf* shelf = nullptr;
    for (Shelf& s : shelves) {
      // The gap is counted before the new part only, none after the last. In a room 980 wide with
      // a gap of 10, blanks 300 wide bring `used` to 300, 610 and 920; a fourth would need 1230
      // and goes elsewhere.
      if (p.h <= s.height && s.used + g + p.w <= room.width) {
        shelf = &s;
        break;
      }
    }
    Extended x = 0.0L;
    if (shelf != nullptr) {
      x = shelf->used + g;
      shelf->used = x + p.w;
    } else {
      int sheetIndex = -1;
      // `nextShelf` holds the top of a sheet's last shelf without the gap, so the gap is added
      // both in this test and in `y` below. A new sheet needs no height test, because each blank
      // was already checked against the whole room.
      for (size_t s = 0; s < nextShelf.size() && sheetIndex < 0; ++s)
        if (nextShelf[s] + g + p.h <= room.height) sheetIndex = static_cast<int>(s);
      Extended y = 0.0L;
      if (sheetIndex < 0) {
        sheetIndex = static_cast<int>(nextShelf.size());
        nextShelf.push_back(0.0L);
      } else {
        y = nextShelf[static_cast<size_t>(sheetIndex)] + g;
      }
      shelves.push_back({sheetIndex, y, p.h, p.w});
      nextShelf[static_cast<size_t>(sheetIndex)] = y + p.h;
      // Taken after push_back, which may move the vector's elements; the pointer is used only
      // within this pass of the loop.
      shelf = &shelves.back();
    }
    // Written at the blank's own index, not in sorted order, so placements stay parallel to
    // `blanks`. Positions were counted from the room's corner until now; the margin is added here
    // once.
    Placement& out = packing.placements[i];
    out.sheet = shelf->sheet;
    out.course = blanks[i].course;
    out.piece = blanks[i].piece;
    out.x = Store(m + x);
    out.y = Store(m + shelf->y);
    out.width = Store(p.w);
    out.height = Store(p.h);
    out.rotated = p.turned;
  }
  packing.sheets = static_cast<int>(nextShelf.size());
  return packing;
}

std::optional<Packing> PackBlanks(const std::vector<PartBlank>& blanks, const Sheet& sheet,
                                  double margin, double gap) {
  std::optional<Packing> best;
  const Sheet turnedSheet{sheet.height, sheet.width};
  for (const bool onTurnedSheet : {false, true}) {
    for (const bool longAcross : {true, false}) {
      std::optional<Packing> p =
          ShelfPacking(blanks, onTurnedSheet ? turnedSheet : sheet, margin, gap, longAcross);
      if (!p) continue;
      if (onTurnedSheet) {
        // Back onto the sheet: the turned sheet's X is the sheet's Y, and a
        // blank's box swaps its sides, as a quarter turn of the part does.
        for (Placement& q : p->placements) {
          // A blank at (10, 320) measuring 300 x 200 on the turned sheet lies at (320, 10)
          // measuring 200 x 300 on the real one. `rotated` flips because a blank left as drawn on
          // the turned sheet is a quarter turned on the real one.
          std::swap(q.x, q.y);
          std::swap(q.width, q.height);
          q.rotated = !q.rotated;
        }
      }
      if (!best || p->sheets < best->sheets) best = std::move(p);
    }
  }
  return best;
}

CourseFit SearchSplits(std::optional<int> courses, const Sheet& sheet, double margin, double gap,
                       const SplitBlanks& blanks, int mostParts) {
  const int fewest = courses ? *courses : kMinCourses;
  const int most = courses ? *courses : kMaxCourses;
  CourseFit best;
  for (int parts = 1; parts <= std::min(most * kMaxPieces, mostParts); ++parts) {
    for (int k = fewest; k <= most; ++k) {
      // Only exact divisions are splits: 6 parts are tried as 1 x 6, 2 x 3, 3 x 2 and 6 x 1, as
      // far as the limits on courses and pieces allow.
      if (parts % k != 0 || parts / k > kMaxPieces) continue;
      const Split split{k, parts / k};
      const std::optional<std::vector<PartBlank>> b = blanks(split);
      if (!b) continue;
      const bool all = std::all_of(b->begin(), b->end(), [&](const PartBlank& p) {
        return FitsSheet(p.width, p.height, sheet, margin);
      });
      if (!all) continue;
      std::optional<Packing> packing = PackBlanks(*b, sheet, margin, gap);
      if (!packing) continue;
      // The strict comparison, with `k` rising, leaves a tie with the split of fewer courses.
      if (!best.fits || packing->sheets < best.packing.sheets)
        best = CourseFit{true, split, *b, std::move(*packing)};
    }
    // Checked only after every `k` for this number of parts, so that splits with equal parts
    // compete on sheets before the search stops.
    if (best.fits) return best;
  }
  return best;
}

std::optional<Refused> NoSplitCanFit(Extended smallestRadius, Extended sweep,
                                     Extended shortestGenerator, std::optional<int> courses,
                                     const Sheet& sheet, double margin) {
  // Half the narrowest piece's angle, as the chord is 2 r sin(half angle): a radius of 500 and a
  // half angle of 0.1 give 99.8 mm. The cap at a right angle keeps the sine from falling again for
  // wide pieces, and a negative radius counts as 0.
  const Extended narrowest = sweep / (2.0L * kMaxPieces);
  const Extended across =
      2.0L * std::max(smallestRadius, 0.0L) * std::sin(std::min(narrowest, calc::kPiHalf));
  const Extended along = shortestGenerator / static_cast<Extended>(courses ? *courses : kMaxCourses);
  // A hair under the bounds, so that rounding never refuses a blank that fits.
  constexpr Extended kHair = 1.0L - 1.0e-9L;
  const Room room = RoomOf(sheet, margin);
  if (Within(across * kHair, along * kHair, room) || Within(along * kHair, across * kHair, room))
    return std::nullopt;
  return NoFit(Reason::SheetBelowLeastBlank, sheet, margin, courses, {across, along});
}

void CheckSheet(const Sheet& sheet, double gap, double margin) {
  if (!std::isfinite(sheet.width) || !std::isfinite(sheet.height) || !(sheet.width > 0.0) ||
      !(sheet.height > 0.0))
    throw PatternError(Refused{Reason::SheetNotPositive});
  if (!std::isfinite(gap) || gap < 0.0) throw PatternError(Refused{Reason::GapNegative});
  if (!std::isfinite(margin) || margin < 0.0) throw PatternError(Refused{Reason::MarginNegative});
}

// The drawing is taken by value, so the strips are added to a copy.
std::vector<PartBlank> LappedBlanks(Drawing drawing, double lap, int course) {
  ApplyLap(drawing, lap);
  std::vector<PartBlank> blanks;
  for (const DrawnPiece& piece : drawing.pieces)
    blanks.push_back({course, piece.index, Width(piece.blank), Height(piece.blank)});
  return blanks;
}

// `fit.sheet` must be set beforehand, as the utilisation divides by its area. The largest width
// and height are sought separately and may come from different blanks. Without a fit the packing
// fields are left untouched.
void TakeSplit(SheetFit& fit, const CourseFit& found, Extended area) {
  fit.fits = found.fits;
  fit.courses = found.split.courses;
  fit.pieces = found.split.pieces;
  fit.pieceWidth = fit.pieceHeight = 0;
  for (const PartBlank& b : found.blanks) {
    fit.pieceWidth = std::max(fit.pieceWidth, b.width);
    fit.pieceHeight = std::max(fit.pieceHeight, b.height);
  }
  if (!found.fits) return;
  fit.sheets = found.packing.sheets;
  fit.perSheet = found.packing.MostOnOneSheet();
  fit.placements = found.packing.placements;
  fit.utilisation = Store(area / (static_cast<Extended>(fit.sheets) *
                                  (static_cast<Extended>(fit.sheet.width) * fit.sheet.height)));
}

Refused NoFit(Reason reason, const Sheet& sheet, double margin, std::optional<int> courses,
              const std::vector<Extended>& blank) {
  // The order is fixed, since the numbers are told apart by position alone: sheet width, height,
  // margin, then what the reason adds.
  Refused refused{reason, {sheet.width, sheet.height, margin}, {}, {}};
  refused.lengths.insert(refused.lengths.end(), blank.begin(), blank.end());
  refused.counts = {courses ? *courses : kMaxCourses, kMaxPieces};
  return refused;
}

SheetFit FitSheet(const Development& exact, const Sheet& sheet, const Allowances& allowances,
                  double gap, double margin, std::optional<int> courses, int bendLines) {
  CheckDevelopment(exact);
  CheckSheet(sheet, gap, margin);
  SheetFit fit;
  fit.sheet = sheet;
  fit.margin = margin;
  fit.gap = gap;
  // Every course as cut, for each number of courses asked about.
  const auto cutCourse = [&](int course, int of) {
    // The course is taken from the exact development first and the allowances applied to it
    // afterwards, so each course gets its own.
    return AsCut(CourseOf(exact, course, of), allowances);
  };
  const Extended smallest = static_cast<Extended>(exact.Rkm) - allowances.small;
  // `Fi` is half the development's angle, hence the factor 2 for the sweep.
  if (std::optional<Refused> least =
          NoSplitCanFit(smallest, 2.0L * static_cast<Extended>(exact.Fi),
                        static_cast<Extended>(exact.Rk) - exact.Rkm, courses, sheet, margin)) {
    fit.refused = std::move(least);
    return fit;
  }
  std::optional<PatternError> lapRefused;
  const SplitBlanks blanks = [&](Split split) -> std::optional<std::vector<PartBlank>> {
    if (split.pieces < FewestPiecesThatFold(bendLines)) return std::nullopt;
    std::vector<PartBlank> b;
    for (int i = 0; i < split.courses; ++i) {
      const Development course = cutCourse(i, split.courses);
      const BlankSize size = PieceBlank(course, split.pieces);
      if (i == 0) fit.layout = size.layout;
      if (allowances.lap > 0.0) {
        // The pieces as cut, with their strips: the lap may not fit a split
        // whose piece reaches nearly round the apex, yet fit a finer one.
        try {
          const std::vector<PartBlank> lapped = LappedBlanks(
              DrawingOf(course, BuildPattern(course, {split.pieces, 0, gap})), allowances.lap, i);
          b.insert(b.end(), lapped.begin(), lapped.end());
        } catch (const PatternError& e) {
          lapRefused = e;
          // One course whose lap does not fit drops the whole split, with the blanks already
          // gathered; the search goes on with the next.
          return std::nullopt;
        }
        continue;
      }
      for (int j = 0; j < split.pieces; ++j) b.push_back({i, j, size.width, size.height});
    }
    return b;
  };
  const CourseFit found = SearchSplits(courses, sheet, margin, gap, blanks);
  Extended area = 0.0L;
  if (found.fits) {
    for (int i = 0; i < found.split.courses; ++i) {
      const Development c = cutCourse(i, found.split.courses);
      const Extended rk = c.Rk, rkm = c.Rkm;
      // The sector's area with `Fi` as half its angle: Rk 1000, Rkm 600 and Fi 0.5 give 640000 *
      // 0.5 = 320000 mm2.
      area += (rk * rk - rkm * rkm) * static_cast<Extended>(c.Fi);
    }
  }
  TakeSplit(fit, found, area);
  if (!fit.fits) {
    // A lap refusal kept from the search is thrown, ahead of the size refusal that would be
    // returned in `fit.refused`.
    if (lapRefused) throw *lapRefused;
    // The most parts tried: the smallest blanks there are.
    const int most = courses ? *courses : kMaxCourses;
    const BlankSize last = PieceBlank(cutCourse(0, most), kMaxPieces);
    fit.pieceWidth = last.width;
    fit.pieceHeight = last.height;
    fit.refused =
        NoFit(Reason::SheetBelowSmallestBlank, sheet, margin, courses, {last.width, last.height});
  }
  return fit;
}

}  // namespace pattern
