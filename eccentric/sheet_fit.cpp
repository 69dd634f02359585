// The eccentric reducer fitted to a sheet: the search over courses and
// pieces (pattern::SearchSplits) with the blanks of each split, passing over
// the splits that cheap bounds show cannot fit before any is developed.

#include <algorithm>
#include <cmath>

#include "calc/display_format.h"
#include "calc/text.h"
#include "eccentric/eccentric.h"
#include "eccentric/eccentric_detail.h"

namespace eccentric {

namespace {

using calc::Extended;
using calc::Store;
using namespace detail;

// Whether piece k of n may fit the sheet (w x h, either way round): the box
// of a few points of its edges lies inside its blank, in the blank's frame,
// so when even the box fits neither way, the blank does not either. Far
// cheaper than the blank itself, it lets the fit pass over the splits that
// cannot work.
bool MayFit(const Cone& cone, int k, int n, double w, double h) {
  const Extended theta = cone.Theta();
  const Extended psi0 = theta * static_cast<Extended>(k) / n;
  const Extended psi1 = theta * static_cast<Extended>(k + 1) / n;
  const Extended t0 = k == 0 ? 0.0L : cone.InversePsi(psi0);
  const Extended t1 = k + 1 == n ? kTwoPi : cone.InversePsi(psi1);
  const Extended centre = (psi0 + psi1) / 2.0L;
  constexpr int kSteps = 8;
  Extended left = 0, right = 0, bottom = 0, top = 0;
  for (int j = 0; j <= kSteps; ++j) {
    const Extended t = t0 + (t1 - t0) * static_cast<Extended>(j) / kSteps;
    const Extended gamma = cone.Psi(t) - centre;
    for (const bool outer : {true, false}) {
      const Extended l = cone.Length(outer, t);
      const Extended x = -(l * std::sin(gamma)), y = l * std::cos(gamma);
      const bool first = j == 0 && outer;
      left = first ? x : std::min(left, x);
      right = first ? x : std::max(right, x);
      bottom = first ? y : std::min(bottom, y);
      top = first ? y : std::max(top, y);
    }
  }
  // Stored as the blank's sizes are, so that the box never passes a blank
  // that rounds down onto the sheet.
  const double bw = Store(right - left), bh = Store(top - bottom);
  return (bw <= w && bh <= h) || (bh <= w && bw <= h);
}

}  // namespace

SheetFit FitSheet(const calc::Calculation& calculation, const Options& options,
                  const pattern::Sheet& sheet, const pattern::Allowances& allowances, double margin,
                  std::optional<int> courses) {
  CheckOptions(options);
  if (!std::isfinite(sheet.width) || !std::isfinite(sheet.height) || !(sheet.width > 0.0) ||
      !(sheet.height > 0.0))
    throw EccentricError(calc::text::Arg(
        calc::text::Tr("eccentric", "ширина и высота листа должны быть конечными и больше 0 %1"),
        {calc::display::Unit()}));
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
  if (const std::optional<std::string> least =
          pattern::NoSplitCanFit(exact.K() * shortestL1 - allowances.small, exact.Theta(),
                                 (1.0L - exact.K()) * shortestL1, courses, sheet, margin)) {
    fit.message = pattern::NoFitMessage(sheet, margin, courses, *least);
    return fit;
  }
  const double roomWidth = Store(static_cast<Extended>(sheet.width) - 2.0L * margin);
  const double roomHeight = Store(static_cast<Extended>(sheet.height) - 2.0L * margin);
  // The courses' cones as cut, made once for each number of courses tried.
  std::vector<std::vector<Cone>> cones(pattern::kMaxCourses + 1);
  const auto conesOf = [&](int k) -> const std::vector<Cone>& {
    std::vector<Cone>& c = cones[static_cast<size_t>(k)];
    if (c.empty())
      for (int i = 0; i < k; ++i)
        c.push_back(CutCone(Cone(CourseCalculation(calculation, i, k),
                                 CourseOffset(options.offset, k), options.seam),
                            allowances));
    return c;
  };
  const pattern::SplitBlanks blanks =
      [&](pattern::Split split) -> std::optional<std::vector<pattern::PartBlank>> {
    const std::vector<Cone>& c = conesOf(split.courses);
    for (const Cone& cone : c)
      for (int k = 0; k < split.pieces; ++k)
        if (!MayFit(cone, k, split.pieces, roomWidth, roomHeight)) return std::nullopt;
    std::vector<pattern::PartBlank> b;
    for (int i = 0; i < split.courses; ++i) {
      if (allowances.lap > 0.0) {
        // The lap strips widen the blanks: the pieces as cut decide.
        Options course = options;
        course.offset = CourseOffset(options.offset, split.courses);
        course.pieces = split.pieces;
        course.bendLines = 0;
        try {
          const std::vector<pattern::PartBlank> lapped = pattern::LappedBlanks(
              DrawingOf(
                  Develop(CourseCalculation(calculation, i, split.courses), course, allowances)),
              allowances.lap, i);
          b.insert(b.end(), lapped.begin(), lapped.end());
        } catch (const pattern::PatternError&) {
          return std::nullopt;  // not with this split; a finer one may take the strip
        }
        continue;
      }
      int j = 0;
      for (const BlankSize& size : BlanksOf(c[static_cast<size_t>(i)], split.pieces))
        b.push_back({i, j++, size.width, size.height});
    }
    return b;
  };
  const pattern::CourseFit found =
      pattern::SearchSplits(courses, sheet, margin, options.gap, blanks);
  Extended area = 0.0L;
  if (found.fits)
    for (const Cone& cone : conesOf(found.split.courses)) area += cone.Area();
  pattern::TakeSplit(fit, found, area);
  if (!fit.fits)
    fit.message = pattern::NoFitMessage(sheet, margin, courses,
                                        calc::text::Tr("eccentric", "заготовка части"));
  return fit;
}

}  // namespace eccentric
