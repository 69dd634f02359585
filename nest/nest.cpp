// The request checked and turned into the pile's frame, the search run, and
// its plan turned back into the sheet's frame.
#include "nest/nest.h"

#include <cmath>
#include <string>

#include "nest/search.h"
#include "nest/shapes.h"

namespace nest {

using calc::Extended;

NoRoom::NoRoom(int p, double w, double h)
    : std::invalid_argument("part " + std::to_string(p + 1) + " fits no sheet: it takes at least " +
                            std::to_string(w) + " x " + std::to_string(h) + " mm"),
      part(p),
      width(w),
      height(h) {}

namespace {

void CheckRequest(const Request& request) {
  const pattern::Sheet& sheet = request.sheet;
  auto size = [](double v) { return std::isfinite(v) && v >= 0; };
  if (!size(sheet.width) || !size(sheet.height) || sheet.width <= 0 || sheet.height <= 0)
    throw std::invalid_argument("nesting: the sheet is no size");
  if (!size(request.margin)) throw std::invalid_argument("nesting: the margin is no size");
  if (!size(request.gap)) throw std::invalid_argument("nesting: the gap is no size");
  if (2 * request.margin >= sheet.width || 2 * request.margin >= sheet.height)
    throw std::invalid_argument("nesting: the sheet has no room inside its margins");
}

// The pile runs along the sheet's longer side. When that is its width, the
// pile's frame is the sheet's turned a quarter turn (never mirrored):
// a pile point (x, y) lies at (y, height - x) on the sheet.
bool Turned(const pattern::Sheet& sheet) { return sheet.width > sheet.height; }

// Throws NoRoom for the first part none of whose angles fits the room.
void CheckRoom(const detail::Shapes& shapes, const detail::Frame& frame, bool turned) {
  const Extended across = frame.across - 2 * frame.margin, along = frame.length - 2 * frame.margin;
  for (size_t part = 0; part < shapes.shapeOfPart.size(); ++part) {
    const detail::Shape& shape = shapes.shapes[shapes.shapeOfPart[part]];
    Extended leastArea = -1, w = 0, h = 0;
    bool fits = false;
    for (const detail::Turned& t : shape.turns) {
      const Extended tw = t.box.max.x - t.box.min.x, th = t.box.max.y - t.box.min.y;
      fits = fits || (tw <= across && th <= along);
      if (leastArea < 0 || tw * th < leastArea) leastArea = tw * th, w = tw, h = th;
    }
    if (!fits) {
      if (turned) std::swap(w, h);
      throw NoRoom(static_cast<int>(part), calc::Store(w), calc::Store(h));
    }
  }
}

Placement OnSheet(const detail::Shape& shape, int sheet, const detail::Spot& spot, bool turned,
                  Extended sheetHeight) {
  Extended angle = shape.turns[spot.turn].angleDeg;
  Extended dx = spot.shift.x, dy = spot.shift.y;
  if (turned) {
    angle -= 90;
    if (angle < 0) angle += 360;
    dx = spot.shift.y;
    dy = sheetHeight - spot.shift.x;
  }
  return {sheet, calc::Store(angle), calc::Store(dx), calc::Store(dy)};
}

}  // namespace

Nesting Nest(const std::vector<pattern::Outline>& parts, const Request& request) {
  CheckRequest(request);
  const bool turned = Turned(request.sheet);
  detail::Frame frame;
  frame.across = turned ? request.sheet.height : request.sheet.width;
  frame.length = turned ? request.sheet.width : request.sheet.height;
  frame.margin = request.margin;
  const detail::Shapes shapes = detail::PrepareShapes(parts, request.gap);
  CheckRoom(shapes, frame, turned);

  detail::SearchInput input;
  input.shapes = &shapes;
  input.frame = frame;
  input.gap = request.gap;
  const double seconds =
      std::isfinite(request.seconds) || request.seconds > 0 ? request.seconds : 0;
  input.budget = std::max(0.0, seconds) * detail::kWorkPerSecond;
  input.progress = request.progress;
  const detail::SearchResult found = detail::Search(input);

  Nesting nesting;
  nesting.sheets = found.best.sheets;
  nesting.remnantLength = calc::Store(found.best.remnant);
  nesting.stopped = found.stopped;
  nesting.statistics = {found.trials, found.work, detail::kWorkPerSecond};
  for (size_t part = 0; part < parts.size(); ++part)
    nesting.placements.push_back(OnSheet(shapes.shapes[shapes.shapeOfPart[part]],
                                         found.best.sheetOf[part], found.best.spotOf[part], turned,
                                         request.sheet.height));
  return nesting;
}

}  // namespace nest
