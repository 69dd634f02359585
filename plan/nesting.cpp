// The sheet fit by nesting: which splits are tried, how the budget is
// shared among them, and the nesting taken into the plan's fit.

#include "plan/nesting.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "calc/extended.h"
#include "pattern/layout.h"
#include "pattern/sheets.h"
#include "plan/refusal_words.h"

namespace plan::steps {

namespace {

using calc::Extended;

// One split planned and nested.
struct Tried {
  PlannedPattern plan;
  nest::Nesting nesting;
  Extended area = 0;  // the cut area of one reducer, mm2
  int courses = 1;
  int pieces = 1;
  int Parts() const { return courses * pieces; }
};

// Fewer sheets first; then the better used (the parts' area differs
// between splits only by what each joint adds), then fewer parts, then
// fewer courses: fewer welds.
bool Better(const Tried& a, const Tried& b) {
  if (a.nesting.sheets != b.nesting.sheets) return a.nesting.sheets < b.nesting.sheets;
  const Extended useA = a.area / static_cast<Extended>(a.nesting.sheets);
  const Extended useB = b.area / static_cast<Extended>(b.nesting.sheets);
  // Uses that differ by no more than the arithmetic's last digits are one.
  if (std::fabs(useA - useB) > 1e-9L * (useA + useB)) return useA > useB;
  if (a.Parts() != b.Parts()) return a.Parts() < b.Parts();
  return a.courses < b.courses;
}

PatternRequest SplitRequest(const PatternRequest& request, int courses, int pieces) {
  PatternRequest split = request;
  split.sheet.reset();
  split.courses = courses;
  split.options.pieces = pieces;
  split.nestProgress = {};
  return split;
}

// Every blank of the drawing lies on the sheet inside its margin, as drawn
// or turned a quarter: the splits worth nesting.
bool BlanksFit(const pattern::Drawing& drawing, const pattern::Sheet& sheet, double margin) {
  return std::all_of(drawing.pieces.begin(), drawing.pieces.end(),
                     [&](const pattern::DrawnPiece& piece) {
                       return pattern::FitsSheet(pattern::Width(piece.blank),
                                                 pattern::Height(piece.blank), sheet, margin);
                     });
}

// The splits to nest, fewest parts first: for each course count near the
// rectangle fit's, the fewest pieces whose blanks fit and a few more (or
// the pieces asked for).
std::vector<std::pair<int, int>> SplitsToTry(const PatternRequest& request, int courses0,
                                             int pieces0, const PlanOne& planOne) {
  constexpr int kMorePieces = 3;
  std::vector<int> courseCounts;
  if (request.courses)
    courseCounts = {*request.courses};
  else
    for (int c = std::max(pattern::kMinCourses, courses0 - 1);
         c <= std::min(pattern::kMaxCourses, courses0 + 2); ++c)
      courseCounts.push_back(c);
  std::vector<std::pair<int, int>> splits;
  const int leastParts = courses0 * pieces0;
  for (const int c : courseCounts) {
    if (request.piecesFixed) {
      splits.emplace_back(c, request.options.pieces);
      continue;
    }
    // Pieces narrow a part but never make a course lower: past twice the
    // least it is no longer worth developing more of them for this count.
    const int least = std::max(1, (leastParts + c - 1) / c);
    for (int p = least; p <= std::min(pattern::kMaxPieces, 2 * least + kMorePieces); ++p) {
      const PlannedPattern planned = planOne(SplitRequest(request, c, p));
      if (planned.status != PlannedPattern::Status::Built ||
          !BlanksFit(planned.drawing, *request.sheet, request.sheetMargin))
        continue;
      for (int more = p; more <= std::min(pattern::kMaxPieces, p + kMorePieces); ++more)
        splits.emplace_back(c, more);
      break;
    }
  }
  std::stable_sort(splits.begin(), splits.end(), [](const auto& a, const auto& b) {
    return a.first * a.second < b.first * b.second;
  });
  return splits;
}

// The progress of the whole search from that of the nesting of one split.
class SearchProgress {
 public:
  SearchProgress(const std::function<bool(const nest::Progress&)>& outer, int splits)
      : outer_(outer), splits_(splits) {}
  std::function<bool(const nest::Progress&)> For(int split, int bestSheets) {
    if (!outer_) return {};
    return [this, split, bestSheets](const nest::Progress& p) {
      nest::Progress whole;
      whole.trials = trials_ + p.trials;
      whole.bestSheets = bestSheets == 0     ? p.bestSheets
                         : p.bestSheets == 0 ? bestSheets
                                             : std::min(bestSheets, p.bestSheets);
      whole.fraction = (static_cast<double>(split) + p.fraction) / splits_;
      last_ = p.trials;
      if (!outer_(whole)) stopped_ = true;
      return !stopped_;
    };
  }
  void Done() {
    trials_ += last_;
    last_ = 0;
  }
  bool Stopped() const { return stopped_; }

 private:
  const std::function<bool(const nest::Progress&)>& outer_;
  int splits_ = 1;
  int trials_ = 0, last_ = 0;
  bool stopped_ = false;
};

// The least number of sheets the parts' area needs.
int LeastSheets(Extended area, const PatternRequest& request) {
  const Extended w = static_cast<Extended>(request.sheet->width) - 2.0L * request.sheetMargin;
  const Extended h = static_cast<Extended>(request.sheet->height) - 2.0L * request.sheetMargin;
  if (w <= 0 || h <= 0) return 1;
  return std::max(1, static_cast<int>(std::ceil(area / (w * h) - 1e-9L)));
}

// The shelf packing of the same parts' blanks as a nesting: each blank's
// box where the shelves put it, the part turned a quarter where they turned
// it. Nothing when the shelves find no packing.
std::optional<nest::Nesting> ShelfNesting(const pattern::Drawing& drawing, int quantity,
                                          const PatternRequest& request) {
  std::vector<pattern::PartBlank> blanks;
  for (int copy = 0; copy < quantity; ++copy)
    for (const pattern::DrawnPiece& piece : drawing.pieces)
      blanks.push_back(
          {piece.course, piece.index, pattern::Width(piece.blank), pattern::Height(piece.blank)});
  const std::optional<pattern::Packing> packing =
      pattern::PackBlanks(blanks, *request.sheet, request.sheetMargin, request.options.gap);
  if (!packing) return std::nullopt;
  nest::Nesting nesting;
  nesting.sheets = packing->sheets;
  const bool tall = request.sheet->height >= request.sheet->width;
  Extended far = 0;
  for (size_t i = 0; i < blanks.size(); ++i) {
    const pattern::Placement& at = packing->placements[i];
    const pattern::Rect& b = drawing.pieces[i % drawing.pieces.size()].blank;
    nest::Placement p;
    p.sheet = at.sheet;
    // A quarter turn counterclockwise takes the blank [left, right] x
    // [bottom, top] to [-top, -bottom] x [left, right]: its lower-left
    // corner to (-top, left).
    p.angleDeg = at.rotated ? 90.0 : 0.0;
    p.dx = calc::Store(at.rotated ? static_cast<Extended>(at.x) + b.top
                                  : static_cast<Extended>(at.x) - b.left);
    p.dy = calc::Store(at.rotated ? static_cast<Extended>(at.y) - b.left
                                  : static_cast<Extended>(at.y) - b.bottom);
    nesting.placements.push_back(p);
    if (at.sheet == packing->sheets - 1)
      far = std::max(far, tall ? static_cast<Extended>(at.y) + at.height
                               : static_cast<Extended>(at.x) + at.width);
  }
  const Extended length = tall ? request.sheet->height : request.sheet->width;
  nesting.remnantLength = calc::Store(std::max(Extended{0}, length - request.sheetMargin - far));
  return nesting;
}

// The sheets renumbered in the order of the first part each holds, so that
// the list reads from part 1 on; the last sheet, which has the remnant,
// stays last.
std::vector<int> SheetNumbers(const nest::Nesting& nesting) {
  const size_t n = static_cast<size_t>(std::max(0, nesting.sheets));
  std::vector<size_t> first(n, nesting.placements.size());
  for (size_t i = 0; i < nesting.placements.size(); ++i) {
    const size_t s = static_cast<size_t>(nesting.placements[i].sheet);
    if (s < n) first[s] = std::min(first[s], i);
  }
  std::vector<int> order(n);
  for (size_t s = 0; s < n; ++s) order[s] = static_cast<int>(s);
  if (n > 1)
    std::stable_sort(order.begin(), order.end() - 1, [&](int a, int b) {
      return first[static_cast<size_t>(a)] < first[static_cast<size_t>(b)];
    });
  std::vector<int> number(n);
  for (size_t k = 0; k < n; ++k) number[static_cast<size_t>(order[k])] = static_cast<int>(k);
  return number;
}

}  // namespace

Extended CutArea(const pattern::Drawing& drawing) {
  Extended area = 0;
  for (const pattern::DrawnPiece& piece : drawing.pieces) area += nest::OutlineArea(piece.outline);
  return area;
}

std::vector<pattern::Outline> NestedParts(const pattern::Drawing& drawing, int quantity) {
  std::vector<pattern::Outline> parts;
  for (int copy = 0; copy < quantity; ++copy)
    for (const pattern::DrawnPiece& piece : drawing.pieces) parts.push_back(piece.outline);
  return parts;
}

void TakeNesting(const nest::Nesting& nesting, const std::vector<const pattern::Drawing*>& drawings,
                 const std::vector<int>& quantities, pattern::SheetFit& fit) {
  fit.fits = true;
  fit.nested = true;
  fit.sheets = nesting.sheets;
  fit.placements.clear();
  std::vector<int> onSheet(static_cast<size_t>(std::max(0, nesting.sheets)), 0);
  std::vector<Extended> areaOn(onSheet.size(), 0.0L);
  const std::vector<int> number = SheetNumbers(nesting);
  Extended area = 0;
  size_t next = 0;
  for (size_t job = 0; job < drawings.size(); ++job) {
    const int quantity = quantities[job];
    area += static_cast<Extended>(quantity) * CutArea(*drawings[job]);
    for (int copy = 0; copy < quantity; ++copy)
      for (const pattern::DrawnPiece& drawn : drawings[job]->pieces) {
        const nest::Placement& at = nesting.placements.at(next++);
        pattern::DrawnPiece piece = drawn;
        pattern::TurnAndMove(piece, at.angleDeg, at.dx, at.dy);
        pattern::Placement p;
        p.sheet = number.at(static_cast<size_t>(at.sheet));
        p.course = drawn.course;
        p.piece = drawn.index;
        p.x = piece.blank.left;
        p.y = piece.blank.bottom;
        p.width = pattern::Width(piece.blank);
        p.height = pattern::Height(piece.blank);
        p.rotated = at.angleDeg != 0.0;
        p.angleDeg = at.angleDeg;
        p.dx = at.dx;
        p.dy = at.dy;
        p.job = static_cast<int>(job);
        p.copy = copy;
        fit.placements.push_back(p);
        ++onSheet.at(static_cast<size_t>(p.sheet));
        areaOn.at(static_cast<size_t>(p.sheet)) += nest::OutlineArea(drawn.outline);
      }
  }
  const Extended sheetArea =
      static_cast<Extended>(fit.sheet.width) * static_cast<Extended>(fit.sheet.height);
  fit.sheetUse.clear();
  for (const Extended a : areaOn) fit.sheetUse.push_back(calc::Store(a / sheetArea));
  fit.jobs = static_cast<int>(drawings.size());
  fit.quantities = quantities;
  fit.perSheet = onSheet.empty() ? 0 : *std::max_element(onSheet.begin(), onSheet.end());
  fit.utilisation = calc::Store(
      area / (static_cast<Extended>(fit.sheets) *
              (static_cast<Extended>(fit.sheet.width) * static_cast<Extended>(fit.sheet.height))));
  fit.remnantLength = nesting.remnantLength;
  fit.remnantWidth = std::min(fit.sheet.width, fit.sheet.height);
}

namespace {

// No split's parts fit the sheet at any turn: the plan refused, naming the
// part the nesting found no room for (of the split that raised it), else
// the rectangle fit's first part.
PlannedPattern RefusedForRoom(PlannedPattern first, const PatternRequest& request,
                              const std::optional<nest::NoRoom>& noRoom,
                              const pattern::DrawnPiece& noRoomPart) {
  PlannedPattern refused = std::move(first);
  refused.status = PlannedPattern::Status::NoFit;
  pattern::SheetFit& fit = *refused.fit;
  fit.fits = false;
  const pattern::DrawnPiece& piece = noRoom ? noRoomPart : refused.drawing.pieces.at(0);
  fit.refused = pattern::Refused(pattern::Reason::SheetBelowNestedPart,
                                 {request.sheet->width, request.sheet->height, request.sheetMargin,
                                  noRoom ? noRoom->width : pattern::Width(piece.blank),
                                  noRoom ? noRoom->height : pattern::Height(piece.blank)},
                                 {}, piece.label);
  refused.message = Words(*fit.refused, calc::display::Format(request.units));
  return refused;
}

// The best split's plan with its nesting as the plan's fit.
PlannedPattern BestPlan(pattern::SheetFit fit, Tried best, const PatternRequest& request,
                        std::vector<pattern::SheetFit::TriedSplit> tried) {
  PlannedPattern plan = std::move(best.plan);
  fit.courses = best.courses;
  fit.pieces = best.pieces;
  fit.pieceWidth = plan.drawing.LargestBlankWidth();
  fit.pieceHeight = plan.drawing.LargestBlankHeight();
  fit.quantity = request.quantity;
  TakeNesting(best.nesting, {&plan.drawing}, {request.quantity}, fit);
  fit.tried = std::move(tried);
  plan.fit = std::move(fit);
  return plan;
}

}  // namespace

PlannedPattern PlanNested(const PatternRequest& request, const PlanOne& planOne) {
  PlannedPattern first = planOne(request);
  if (first.status != PlannedPattern::Status::Built || !first.fit) return first;
  const std::vector<std::pair<int, int>> splits =
      SplitsToTry(request, first.fit->courses, first.fit->pieces, planOne);
  nest::Request nesting;
  nesting.sheet = *request.sheet;
  nesting.margin = request.sheetMargin;
  nesting.gap = request.options.gap;
  // The budget is shared among the splits still to try; each nesting pays
  // for at least one pile, so the splits stop once it is spent (counted in
  // the nesting's units of work: the same splits on any machine).
  double spent = 0;
  SearchProgress progress(request.nestProgress, static_cast<int>(splits.size()));
  std::optional<Tried> best;
  std::optional<nest::NoRoom> noRoom;
  pattern::DrawnPiece noRoomPart;  // the part it names, of the split that raised it
  std::vector<pattern::SheetFit::TriedSplit> triedSplits;
  const Extended sheetArea =
      static_cast<Extended>(request.sheet->width) * static_cast<Extended>(request.sheet->height);
  for (size_t i = 0; i < splits.size() && !progress.Stopped(); ++i) {
    Tried tried;
    tried.courses = splits[i].first;
    tried.pieces = splits[i].second;
    if (best && best->nesting.sheets == LeastSheets(best->area, request) &&
        tried.Parts() > best->Parts())
      break;  // no split of more parts can need fewer sheets
    tried.plan = planOne(SplitRequest(request, tried.courses, tried.pieces));
    if (tried.plan.status != PlannedPattern::Status::Built) continue;
    tried.area = static_cast<Extended>(request.quantity) * CutArea(tried.plan.drawing);
    if (best && spent >= request.nestSeconds) break;
    nesting.seconds = (request.nestSeconds - spent) / static_cast<double>(splits.size() - i);
    nesting.progress = progress.For(static_cast<int>(i), best ? best->nesting.sheets : 0);
    try {
      tried.nesting = nest::Nest(NestedParts(tried.plan.drawing, request.quantity), nesting);
    } catch (const nest::Stopped&) {
      // Stopped before this split had a nesting: its shelves stand in, so
      // that a plan stopped at once is still the one the blanks give.
      if (best) break;
      std::optional<nest::Nesting> shelves =
          ShelfNesting(tried.plan.drawing, request.quantity, request);
      if (!shelves) break;
      tried.nesting = std::move(*shelves);
    } catch (const nest::NoRoom& error) {
      if (!noRoom) {
        noRoom = error;
        noRoomPart = tried.plan.drawing.pieces.at(static_cast<size_t>(error.part) %
                                                  tried.plan.drawing.pieces.size());
      }
      continue;
    }
    progress.Done();
    const nest::Statistics& used = tried.nesting.statistics;
    if (used.workPerSecond > 0) spent += static_cast<double>(used.work) / used.workPerSecond;
    // The nesting never needs more sheets than the shelves on the same
    // parts did.
    if (const std::optional<nest::Nesting> shelves =
            ShelfNesting(tried.plan.drawing, request.quantity, request);
        shelves && shelves->sheets < tried.nesting.sheets)
      tried.nesting = *shelves;
    triedSplits.push_back(
        {tried.courses, tried.pieces, tried.nesting.sheets,
         calc::Store(tried.area / (static_cast<Extended>(tried.nesting.sheets) * sheetArea)),
         nesting.seconds});
    if (!best || Better(tried, *best)) best = std::move(tried);
  }
  if (!best) return RefusedForRoom(std::move(first), request, noRoom, noRoomPart);
  return BestPlan(*first.fit, std::move(*best), request, std::move(triedSplits));
}

}  // namespace plan::steps
