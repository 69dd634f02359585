#include "nest/search.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <set>

namespace nest::detail {

using calc::Extended;

namespace {

// The search's fixed seed: the same parts and budget, the same plan.
constexpr std::uint64_t kSeed = 0x6b766f6e657374ULL;
// How much work between two progress calls inside one order's pile.
constexpr std::uint64_t kProgressEvery = 1u << 22;
// Orders drawn in a row that were all tried before: the orders are used up.
constexpr int kRepeatsToGiveUp = 64;

class Searcher {
 public:
  explicit Searcher(const SearchInput& input) : in_(input), shapes_(*input.shapes) {}
  SearchResult Run();

 private:
  std::optional<Plan> Pile(const std::vector<int>& order);
  void DrawTurns();
  bool Fits(const Turned& t) const;
  bool Better(const Plan& a, const Plan& b) const;
  bool Call(bool finished);
  bool GoodEnough(const Plan& plan) const;
  std::vector<int> Perturbed(const std::vector<int>& order);
  std::vector<int> SortedBy(bool byLength) const;
  const Shape& ShapeOf(int part) const { return shapes_.shapes[shapes_.shapeOfPart[part]]; }
  const std::vector<bool>& TurnsOf(int part) const { return turns_[shapes_.shapeOfPart[part]]; }

  const SearchInput& in_;
  const Shapes& shapes_;
  std::uint64_t work_ = 0;
  std::uint64_t nextCall_ = kProgressEvery;
  int trials_ = 0;
  std::optional<Plan> best_;
  std::vector<int> bestOrder_;
  // Per shape, the turns its parts may take in this order's pile (empty:
  // all of them).
  std::vector<std::vector<bool>> turns_;
  bool stopped_ = false;
  std::mt19937_64 random_{kSeed};
};

bool Searcher::Fits(const Turned& t) const {
  return t.box.max.x - t.box.min.x <= in_.frame.across - 2 * in_.frame.margin &&
         t.box.max.y - t.box.min.y <= in_.frame.length - 2 * in_.frame.margin;
}

bool Searcher::Better(const Plan& a, const Plan& b) const {
  if (a.sheets != b.sheets) return a.sheets < b.sheets;
  return a.remnant > b.remnant + 1e-6L;
}

// Calls the progress callback; false when the search is to stop: by the
// callback, or by the budget once there is a plan to give.
bool Searcher::Call(bool finished) {
  if (!finished && work_ < nextCall_) return true;
  nextCall_ = work_ + kProgressEvery;
  Progress progress;
  progress.trials = trials_;
  progress.bestSheets = best_ ? best_->sheets : 0;
  progress.fraction = in_.budget > 0 ? std::min(1.0, static_cast<double>(work_) / in_.budget) : 1;
  if (in_.progress && !stopped_ && !in_.progress(progress)) stopped_ = true;
  // Stopped before the first pile ended: no plan to keep, and no reason to
  // finish one the caller no longer waits for.
  if (stopped_ && !best_) throw Stopped();
  return !(best_ && (stopped_ || static_cast<double>(work_) >= in_.budget));
}

// The parts piled in `order`, first fit; none when the pile was cut short
// (stopped, out of budget, or already worse than the best plan).
std::optional<Plan> Searcher::Pile(const std::vector<int>& order) {
  std::vector<Sheet> sheets;
  Plan plan;
  plan.sheetOf.assign(order.size(), 0);
  plan.spotOf.assign(order.size(), {});
  const Extended room =
      (in_.frame.across - 2 * in_.frame.margin) * (in_.frame.length - 2 * in_.frame.margin);
  // Per sheet, the shapes that found no room on it. A sheet only fills up,
  // so a shape that did not fit once never fits later in the same pile.
  std::vector<std::vector<bool>> full;
  for (int part : order) {
    const Shape& shape = ShapeOf(part);
    const int id = shapes_.shapeOfPart[part];
    std::optional<Spot> spot;
    size_t s = 0;
    for (; s < sheets.size() && !spot; ++s) {
      if (full[s][id] || sheets[s].UsedArea() + shape.area > room) continue;
      spot = sheets[s].Find(shape, TurnsOf(part), work_);
      full[s][id] = !spot;
    }
    if (!spot) {
      if (best_ && static_cast<int>(sheets.size()) + 1 > best_->sheets) return std::nullopt;
      sheets.emplace_back(in_.frame, in_.gap);
      full.emplace_back(shapes_.shapes.size(), false);
      spot = sheets.back().Find(shape, TurnsOf(part), work_);
      s = sheets.size();
      // A part that fits the empty sheet's room by its box always finds a
      // place there; not finding one would be the placer's fault.
      if (!spot) throw std::logic_error("nest: a part fits no empty sheet");
    }
    sheets[s - 1].Put(shape, *spot);
    plan.sheetOf[part] = static_cast<int>(s - 1);
    plan.spotOf[part] = *spot;
    if (!Call(false)) return std::nullopt;
  }
  plan.sheets = static_cast<int>(sheets.size());
  if (!sheets.empty())
    plan.remnant =
        std::max(Extended{0}, in_.frame.length - in_.frame.margin - sheets.back().FarEnd());
  return plan;
}

// The plan is on as few sheets as the parts' area allows and its strip is
// within 5 % of the sheet's length of the longest any plan could leave (the
// sheet's length less what the area left for the last sheet takes across
// its full width): no order is likely to do better, as the parts never
// cover a sheet without gaps.
bool Searcher::GoodEnough(const Plan& plan) const {
  const Extended across = in_.frame.across - 2 * in_.frame.margin;
  const Extended along = in_.frame.length - 2 * in_.frame.margin;
  Extended total = 0;
  for (size_t part = 0; part < shapes_.shapeOfPart.size(); ++part) total += ShapeOf(part).area;
  const int fewest = std::max(1, static_cast<int>(std::ceil(total / (across * along) - 1e-9L)));
  if (plan.sheets > fewest) return false;
  const Extended onLast = std::max(Extended{0}, total - (fewest - 1) * across * along);
  return plan.remnant >= along - onLast / across - 0.05L * along;
}

std::vector<int> Searcher::SortedBy(bool byLength) const {
  std::vector<int> order(shapes_.shapeOfPart.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Shape &p = ShapeOf(a), &q = ShapeOf(b);
    const Extended first[2] = {byLength ? p.length : p.area, byLength ? q.length : q.area};
    const Extended second[2] = {byLength ? p.area : p.length, byLength ? q.area : q.length};
    if (first[0] != first[1]) return first[0] > first[1];
    return second[0] > second[1];
  });
  return order;
}

// The best order so far with a few random swaps of parts of different shapes.
std::vector<int> Searcher::Perturbed(const std::vector<int>& order) {
  std::vector<int> next = order;
  const size_t n = next.size();
  const int swaps = 1 + static_cast<int>(random_() % std::max<size_t>(1, n / 4));
  for (int i = 0; i < swaps; ++i) {
    const size_t a = random_() % n, b = random_() % n;
    if (shapes_.shapeOfPart[next[a]] != shapes_.shapeOfPart[next[b]]) std::swap(next[a], next[b]);
  }
  return next;
}

// Past the first orders, every other pile lets each shape take only a
// random half of its turns: with few distinct shapes the orders are soon
// used up, and a part kept from its greediest turn often leaves room that
// saves a sheet later.
void Searcher::DrawTurns() {
  for (size_t s = 0; s < shapes_.shapes.size(); ++s) {
    const size_t n = shapes_.shapes[s].turns.size();
    turns_[s].assign(n, false);
    // At least one turn that fits an empty sheet, so that the pile ends.
    std::vector<size_t> fitting;
    bool any = false;
    for (size_t t = 0; t < n; ++t) {
      turns_[s][t] = random_() % 2 == 0;
      if (Fits(shapes_.shapes[s].turns[t])) fitting.push_back(t), any |= turns_[s][t];
    }
    if (!any) turns_[s][fitting[random_() % fitting.size()]] = true;
  }
}

SearchResult Searcher::Run() {
  turns_.assign(shapes_.shapes.size(), {});
  // Orders tried, by their parts' shapes and the turns allowed.
  std::set<std::pair<std::vector<int>, std::vector<std::vector<bool>>>> tried;
  auto key = [&](const std::vector<int>& order) {
    std::vector<int> shapes;
    for (int part : order) shapes.push_back(shapes_.shapeOfPart[part]);
    return std::make_pair(shapes, turns_);
  };
  int repeats = 0;
  for (int round = 0; repeats < kRepeatsToGiveUp; ++round) {
    std::vector<int> order = round == 0   ? SortedBy(false)
                             : round == 1 ? SortedBy(true)
                                          : Perturbed(bestOrder_);
    if (round >= 2 && round % 2 == 1)
      DrawTurns();
    else
      std::fill(turns_.begin(), turns_.end(), std::vector<bool>{});
    if (!tried.insert(key(order)).second) {
      ++repeats;
      continue;
    }
    repeats = 0;
    std::optional<Plan> plan = Pile(order);
    ++trials_;
    if (plan && (!best_ || Better(*plan, *best_))) best_ = std::move(plan), bestOrder_ = order;
    if (!Call(true) || GoodEnough(*best_)) break;
  }
  return {std::move(*best_), stopped_, trials_, work_};
}

}  // namespace

SearchResult Search(const SearchInput& input) {
  if (input.shapes->shapeOfPart.empty()) return {};
  return Searcher(input).Run();
}

}  // namespace nest::detail
