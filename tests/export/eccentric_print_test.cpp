// The eccentric reducer's printed files without a PDF reader: which tiles
// its arc chains cross, measured against the exact edge, and the texts of
// the station and bend tables.

#include "export/point_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "eccentric/eccentric.h"
#include "export/case_export.h"
#include "export/pdf_drawing.h"
#include "export/pdf_template.h"
#include "pattern/drawing.h"

namespace {

using exporter::Paper;

struct Built {
  calc::Development development;
  eccentric::Developed pattern;
};

Built Build(const calc::FieldTexts& texts, double offset, eccentric::Seam seam, int pieces = 1,
            int bendLines = 0) {
  const calc::CalculateResult result = calc::Calculate(texts);
  Built b{std::get<calc::Development>(result), {}};
  eccentric::Options o;
  o.offset = offset;
  o.seam = seam;
  o.pieces = pieces;
  o.bendLines = bendLines;
  b.pattern = eccentric::Develop(b.development.values, o);
  return b;
}

// The cut lines of every piece, as the template tiles them.
exporter::Outline OutlineOf(const eccentric::Developed& p) {
  exporter::Outline outline;
  for (const pattern::DrawnPiece& piece : eccentric::DrawingOf(p).pieces)
    outline.insert(outline.end(), piece.outline.begin(), piece.outline.end());
  return outline;
}

// Points of the exact edges (every 0.05 mm or closer) and of the two seam
// lines of a whole pattern, in its frame.
std::vector<pattern::Point> ExactSamples(const Built& b) {
  const eccentric::Developed& p = b.pattern;
  const eccentric::Cone cone(b.development.values, p.offset, p.seam);
  std::vector<pattern::Point> points;
  for (const bool outer : {true, false}) {
    const int n = static_cast<int>(std::ceil(2 * calc::kPi * cone.R1() / 0.05L));
    for (int i = 0; i <= n; ++i) {
      const calc::Extended t = 2 * calc::kPi * i / n;
      const eccentric::Cone::Local e = cone.Edge(outer, t);
      const pattern::Point q{static_cast<double>(e.x + p.apex.x),
                             static_cast<double>(e.y + p.apex.y)};
      // Dense enough that the edge between two samples stays within 0.08 mm
      // of one of them.
      if (i > 0) {
        EXPECT_LT(std::hypot(q.x - points.back().x, q.y - points.back().y), 0.16);
      }
      points.push_back(q);
    }
  }
  for (const eccentric::Segment& s : {p.rightSeam, p.leftSeam}) {
    for (int i = 0; i <= 20000; ++i) {
      const double f = i / 20000.0;
      points.push_back({s.from.x + (s.to.x - s.from.x) * f, s.from.y + (s.to.y - s.from.y) * f});
    }
  }
  return points;
}

// The samples of each case of kChainCases, made once: the quadrature of
// every edge point takes a while.
const std::vector<pattern::Point>& CachedSamples(const char* name, const Built& b) {
  static std::map<std::string, std::vector<pattern::Point>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) it = cache.emplace(name, ExactSamples(b)).first;
  return it->second;
}

bool AnyInside(const std::vector<pattern::Point>& points, const pattern::Rect& r, double grow) {
  for (const pattern::Point& q : points) {
    if (q.x >= r.left - grow && q.x <= r.right + grow && q.y >= r.bottom - grow &&
        q.y <= r.top + grow) {
      return true;
    }
  }
  return false;
}

const calc::FieldTexts kCase{"2", "300", "500", "400"};

struct ChainCase {
  const char* name;
  calc::FieldTexts texts;
  double offset;
  eccentric::Seam seam;
};

const ChainCase kChainCases[] = {
    {"flat", kCase, 100, eccentric::Seam::Short},
    {"flat, seam long", kCase, 100, eccentric::Seam::Long},
    {"large offset", {"1", "100", "600", "150"}, 900, eccentric::Seam::Short},
    {"no offset", kCase, 0, eccentric::Seam::Short},
};

// The exact crossing test on the arc chains agrees with the sampled exact
// edge on random rectangles: a rectangle the edge reaches 0.1 mm inside is
// crossed, one the edge misses by 0.1 mm is not (the chains stay within
// 0.01 mm of it).
TEST(EccentricOutlineTest, CrossesWhereTheExactEdgeDoes) {
  std::mt19937 random(2024);
  bool clockwise = false;
  for (const ChainCase& c : kChainCases) {
    SCOPED_TRACE(c.name);
    const Built b = Build(c.texts, c.offset, c.seam);
    const exporter::Outline outline = OutlineOf(b.pattern);
    for (const pattern::Element& e : outline)
      clockwise = clockwise || (!e.line && e.clockwise);
    const std::vector<pattern::Point>& samples = CachedSamples(c.name, b);
    // The sampling is of the same frame: its first point is the right seam's
    // outer end.
    EXPECT_NEAR(samples.front().x, b.pattern.rightSeam.to.x, 1e-6);
    EXPECT_NEAR(samples.front().y, b.pattern.rightSeam.to.y, 1e-6);
    const eccentric::Rect& box = b.pattern.extent;
    const double span = box.right - box.left;
    std::uniform_real_distribution<double> x(box.left - 50, box.right + 50);
    std::uniform_real_distribution<double> y(-50, box.top + 50);
    std::uniform_real_distribution<double> size(0.5, span / 3);
    int crossed = 0, missed = 0;
    for (int i = 0; i < 300; ++i) {
      const double left = x(random), bottom = y(random);
      const pattern::Rect r{left, bottom, left + size(random), bottom + size(random)};
      const bool exact = exporter::OutlineCrosses(outline, r);
      if (AnyInside(samples, r, -0.1)) {
        EXPECT_TRUE(exact) << left << " " << bottom;
      }
      if (!AnyInside(samples, r, 0.1)) {
        EXPECT_FALSE(exact) << left << " " << bottom;
      }
      (exact ? crossed : missed)++;
    }
    EXPECT_GT(crossed, 30);
    EXPECT_GT(missed, 30);
  }
  // The inner chain runs backwards round the outline, so both directions
  // of arcs are met.
  EXPECT_TRUE(clockwise);
}

// The plan over the pattern's rectangle prints exactly the tiles the exact
// edge passes through (up to 0.1 mm), numbered in reading order, in the
// orientation with fewer of them.
TEST(EccentricTilesTest, PlanPrintsTheTilesTheExactEdgeCrosses) {
  for (const ChainCase& c : kChainCases) {
    for (const Paper paper : {Paper::A4, Paper::A3}) {
      if (paper == Paper::A3 && c.offset != 100) continue;  // one case on the other paper
      SCOPED_TRACE(std::string(c.name) + " " + exporter::PaperName(paper));
      const Built b = Build(c.texts, c.offset, c.seam);
      const eccentric::Rect& e = b.pattern.extent;
      const pattern::Rect blank{e.left, e.bottom, e.right, e.top};
      const exporter::Outline outline = OutlineOf(b.pattern);
      const exporter::TilePlan plan = exporter::PlanTiles(outline, blank, paper);
      const std::vector<pattern::Point>& samples = CachedSamples(c.name, b);
      EXPECT_EQ(plan.grid.x0, e.left - 10);
      EXPECT_EQ(plan.grid.yTop, e.top + 10);
      int expectedPage = 1;
      for (int r = 0; r < plan.rows; ++r) {
        for (int col = 0; col < plan.cols; ++col) {
          const pattern::Rect w = exporter::TileWindow(plan.grid, r, col);
          const int page = plan.PageOf(r, col);
          if (AnyInside(samples, w, -0.1)) {
            EXPECT_GT(page, 0) << r << " " << col;
          }
          if (!AnyInside(samples, w, 0.1)) {
            EXPECT_EQ(page, 0) << r << " " << col;
          }
          if (page > 0) {
            EXPECT_EQ(page, ++expectedPage);
          }
        }
      }
      EXPECT_EQ(plan.pages, expectedPage);
      EXPECT_EQ(plan.skipped, plan.rows * plan.cols - plan.tilePages);
      // The other orientation prints no fewer tiles (and strictly more when
      // landscape was taken).
      const exporter::PageOrientation other =
          plan.grid.orientation == exporter::PageOrientation::Portrait
              ? exporter::PageOrientation::Landscape
              : exporter::PageOrientation::Portrait;
      const exporter::TileGrid g = exporter::MakeTileGrid(blank, paper, other);
      int otherPrinted = 0;
      for (int r = 0; r < static_cast<int>(g.rows); ++r)
        for (int col = 0; col < static_cast<int>(g.cols); ++col)
          otherPrinted += exporter::OutlineCrosses(outline, exporter::TileWindow(g, r, col));
      if (plan.grid.orientation == exporter::PageOrientation::Landscape) {
        EXPECT_LT(plan.tilePages, otherPrinted);
      } else {
        EXPECT_LE(plan.tilePages, otherPrinted);
      }
    }
  }
}

// Three pieces side by side: the grid covers all their blanks, and every
// piece's outline reaches printed tiles.
TEST(EccentricTilesTest, PiecesTileTheRectangleOfAllBlanks) {
  const Built b = Build(kCase, 120, eccentric::Seam::Short, 3, 2);
  const pattern::Drawing drawing = eccentric::DrawingOf(b.pattern);
  EXPECT_FALSE(drawing.equalPieces);
  const exporter::TemplateDocument doc =
      exporter::MakeTemplate(drawing, {}, calc::display::Format(calc::Units::Mm), Paper::A4);
  const eccentric::Rect& e = b.pattern.extent;
  EXPECT_EQ(doc.plan.grid.x0, e.left - 10);
  EXPECT_EQ(doc.plan.grid.yTop, e.top + 10);
  EXPECT_GT(e.right, b.pattern.pieces.back().blank.left);
  for (const eccentric::Piece& piece : b.pattern.pieces) {
    const pattern::Point p{piece.rightCut.to.x, piece.rightCut.to.y};
    bool printed = false;
    for (int r = 0; r < doc.plan.rows; ++r)
      for (int c = 0; c < doc.plan.cols; ++c)
        printed = printed || (doc.plan.PageOf(r, c) > 0 &&
                              AnyInside({p}, exporter::TileWindow(doc.plan.grid, r, c), 0));
    EXPECT_TRUE(printed) << piece.index;
  }
  EXPECT_EQ(
      doc.pdf,
      exporter::MakeTemplate(drawing, {}, calc::display::Format(calc::Units::Mm), Paper::A4).pdf);
}

// The outlines of several pieces as one cairo path: each piece is a
// sub-path of its own, closed on its own start, with every point within its
// blank. (A piece whose outline began with an arc once carried on from the
// previous piece, drawing a line across the gap and closing on the wrong
// point.)
TEST(EccentricTilesTest, EachPieceIsASubPathOfItsOwn) {
  const Built b = Build(kCase, 120, eccentric::Seam::Short, 3, 2);
  const pattern::Drawing drawing = eccentric::DrawingOf(b.pattern);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 10, 10);
  cairo_t* cr = cairo_create(surface);
  const exporter::PageMapping place{0, 0, 0, 0, 1};
  for (const pattern::DrawnPiece& piece : drawing.pieces)
    exporter::OutlinePath(cr, place, piece.outline);
  cairo_path_t* path = cairo_copy_path_flat(cr);
  std::vector<std::vector<pattern::Point>> subPaths;
  int closed = 0;
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_t* d = &path->data[i];
    if (d->header.type == CAIRO_PATH_MOVE_TO) subPaths.emplace_back();
    if (d->header.type == CAIRO_PATH_CLOSE_PATH) ++closed;
    if (d->header.type == CAIRO_PATH_MOVE_TO || d->header.type == CAIRO_PATH_LINE_TO) {
      ASSERT_FALSE(subPaths.empty());
      // The page's Y runs down: the frame's y is its negative.
      subPaths.back().push_back({d[1].point.x, -d[1].point.y});
    }
  }
  cairo_path_destroy(path);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  // cairo follows each CLOSE_PATH with a MOVE_TO to the start: a sub-path
  // of that one point draws nothing.
  std::erase_if(subPaths, [](const std::vector<pattern::Point>& p) { return p.size() < 2; });
  ASSERT_EQ(subPaths.size(), drawing.pieces.size());
  EXPECT_EQ(closed, static_cast<int>(drawing.pieces.size()));
  for (size_t k = 0; k < subPaths.size(); ++k) {
    const pattern::Rect& blank = drawing.pieces[k].blank;
    for (const pattern::Point& q : subPaths[k])
      EXPECT_TRUE(AnyInside({q}, blank, 0.01)) << "piece " << k << ": " << q.x << ", " << q.y;
  }
}

// A tile page draws only the elements that cross its window, and looks as
// the whole outline clipped to the window does, to the antialiasing.
TEST(EccentricTilesTest, EachTileDrawsItsPartAsTheWholeDrawingDoes) {
  const Built b = Build(kCase, 120, eccentric::Seam::Long, 3, 2);
  const pattern::Drawing drawing = eccentric::DrawingOf(b.pattern);
  exporter::Outline outline;
  for (const pattern::DrawnPiece& piece : drawing.pieces)
    outline.insert(outline.end(), piece.outline.begin(), piece.outline.end());
  const exporter::TilePlan plan = exporter::PlanTiles(outline, drawing.extent, Paper::A4);
  constexpr double kPixelsPerMm = 3;
  const auto render = [&](const pattern::Rect& w, const pattern::Rect* window) {
    const int width = static_cast<int>(std::ceil((w.right - w.left) * kPixelsPerMm));
    const int height = static_cast<int>(std::ceil((w.top - w.bottom) * kPixelsPerMm));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(surface);
    const exporter::PageMapping place{0, 0, w.left, w.top, kPixelsPerMm};
    for (const pattern::DrawnPiece& piece : drawing.pieces)
      exporter::OutlinePath(cr, place, piece.outline, window);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const std::string pixels(reinterpret_cast<const char*>(data),
                             static_cast<size_t>(cairo_image_surface_get_stride(surface)) *
                                 static_cast<size_t>(height));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return pixels;
  };
  int drawn = 0;
  for (int r = 0; r < plan.rows; ++r) {
    for (int c = 0; c < plan.cols; ++c) {
      if (plan.PageOf(r, c) == 0) continue;
      const pattern::Rect w = exporter::TileWindow(plan.grid, r, c);
      const pattern::Rect seen{w.left - 1, w.bottom - 1, w.right + 1, w.top + 1};
      const std::string part = render(w, &seen), whole = render(w, nullptr);
      ASSERT_EQ(part.size(), whole.size());
      // Another set of sub-paths rasterises a few edge pixels a shade
      // differently; a line left out or added differs by its full coverage.
      int most = 0;
      for (size_t i = 0; i < part.size(); ++i)
        most = std::max(most, std::abs(static_cast<unsigned char>(part[i]) -
                                       static_cast<unsigned char>(whole[i])));
      EXPECT_LE(most, 24) << "tile " << r << " " << c;
      drawn += part.find_first_not_of('\0') != std::string::npos;
    }
  }
  EXPECT_EQ(drawn, plan.tilePages);
}

// The station table: one row per station from the right seam end to the
// left one, texts that read back as the stored values to their 4 decimals,
// chords that are the distances between neighbouring rows, none after the
// last.
TEST(EccentricTablesTest, StationRowsReadBackAsTheStations) {
  const Built b = Build(kCase, 100, eccentric::Seam::Short);
  const std::vector<plan::StationRow> rows = plan::StationTable(b.pattern, calc::display::Format());
  ASSERT_EQ(rows.size(), b.pattern.stations.size());
  const auto value = [](const std::string& text) { return std::stod(text); };
  for (size_t i = 0; i < rows.size(); ++i) {
    const plan::StationRow& r = rows[i];
    const eccentric::Station& s = b.pattern.stations[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(r.number, std::to_string(i));
    EXPECT_EQ(r.angle.substr(r.angle.find('.')).size(), 3u);
    EXPECT_NEAR(value(r.angle), 360.0 * i / (rows.size() - 1), 0.005);
    for (const std::string* text : {&r.trueLength, &r.outerX, &r.outerY, &r.innerX, &r.innerY})
      EXPECT_EQ(text->size() - text->find('.'), 5u) << *text;
    EXPECT_NEAR(value(r.trueLength), s.trueLength, 0.5e-4);
    EXPECT_NEAR(value(r.outerX), s.outer.x, 0.5e-4);
    EXPECT_NEAR(value(r.outerY), s.outer.y, 0.5e-4);
    EXPECT_NEAR(value(r.innerX), s.inner.x, 0.5e-4);
    EXPECT_NEAR(value(r.innerY), s.inner.y, 0.5e-4);
    if (i + 1 == rows.size()) {
      EXPECT_EQ(r.chordOuter, "");
      EXPECT_EQ(r.chordInner, "");
      continue;
    }
    const plan::StationRow& n = rows[i + 1];
    EXPECT_NEAR(value(r.chordOuter),
                std::hypot(value(n.outerX) - value(r.outerX), value(n.outerY) - value(r.outerY)),
                2e-4);
    EXPECT_NEAR(value(r.chordInner),
                std::hypot(value(n.innerX) - value(r.innerX), value(n.innerY) - value(r.innerY)),
                2e-4);
  }
  EXPECT_NEAR(value(rows.front().outerX), b.pattern.rightSeam.to.x, 1e-4);
  EXPECT_NEAR(value(rows.back().outerX), b.pattern.leftSeam.to.x, 1e-4);
}

// The bend table: every piece's lines, numbered from 1, each from the inner
// to the outer edge along a generator (in line with the apex), with the
// fold angle to 2 decimals.
TEST(EccentricTablesTest, BendRowsRunAlongGeneratorsWithTheirFolds) {
  const Built b = Build(kCase, 100, eccentric::Seam::Short, 2, 3);
  const std::vector<plan::BendRow> rows = plan::BendTable(b.pattern.bendLines, calc::display::Format());
  ASSERT_EQ(rows.size(), 6u);
  ASSERT_EQ(rows.size(), b.pattern.bendLines.size());
  const eccentric::Cone cone(b.development.values, b.pattern.offset, b.pattern.seam);
  const double k = static_cast<double>(cone.K());
  const eccentric::Point apex = b.pattern.apex;
  for (size_t j = 0; j < rows.size(); ++j) {
    SCOPED_TRACE(j);
    const plan::BendRow& r = rows[j];
    EXPECT_EQ(r.number, std::to_string(j + 1));
    EXPECT_NEAR(std::stod(r.fold), b.pattern.bendLines[j].foldDeg, 0.005);
    EXPECT_NEAR(std::stod(r.angle), b.pattern.bendLines[j].aroundDeg, 0.005);
    const double ix = std::stod(r.innerX) - apex.x, iy = std::stod(r.innerY) - apex.y;
    const double ox = std::stod(r.outerX) - apex.x, oy = std::stod(r.outerY) - apex.y;
    // Inner end at k times the outer end's distance from the apex, on the
    // same ray.
    EXPECT_NEAR(ix, k * ox, 1e-3);
    EXPECT_NEAR(iy, k * oy, 1e-3);
  }
}

}  // namespace
