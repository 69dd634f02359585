// Parts nested on sheets: every placed part's true outline inside the
// sheet less the margin and at least the gap from every other one, checked
// here on the outlines as given, rebuilt from the placements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "outlines.h"

namespace nest {
namespace {

using test::Polygon;
using test::Rectangle;
using test::Sector;

Request RequestFor(double width, double height, double margin, double gap, double seconds = 0.2) {
  Request request;
  request.sheet = {width, height};
  request.margin = margin;
  request.gap = gap;
  request.seconds = seconds;
  return request;
}

struct Box {
  double left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
};

// Checks every part of the nesting against the sheet and every other part
// on the same sheet; returns the placed outlines.
void ExpectValid(const std::vector<pattern::Outline>& parts, const Request& request,
                 const Nesting& nesting, const std::string& name) {
  ASSERT_EQ(nesting.placements.size(), parts.size()) << name;
  const double step = 0.5;
  std::vector<pattern::Outline> placed;
  std::vector<std::vector<pattern::Point>> samples;
  std::vector<Box> boxes;
  for (size_t i = 0; i < parts.size(); ++i) {
    const Placement& at = nesting.placements[i];
    EXPECT_GE(at.sheet, 0) << name;
    EXPECT_LT(at.sheet, nesting.sheets) << name;
    EXPECT_GE(at.angleDeg, 0) << name;
    EXPECT_LT(at.angleDeg, 360) << name;
    placed.push_back(test::Placed(parts[i], at));
    samples.push_back(test::Samples(placed.back(), step));
    Box box;
    for (const pattern::Point& p : samples.back()) {
      box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
      box.bottom = std::min(box.bottom, p.y), box.top = std::max(box.top, p.y);
    }
    const double m = request.margin - 1e-6;
    EXPECT_GE(box.left, m) << name << " part " << i;
    EXPECT_GE(box.bottom, m) << name << " part " << i;
    EXPECT_LE(box.right, request.sheet.width - m) << name << " part " << i;
    EXPECT_LE(box.top, request.sheet.height - m) << name << " part " << i;
    boxes.push_back(box);
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    for (size_t j = i + 1; j < parts.size(); ++j) {
      if (nesting.placements[i].sheet != nesting.placements[j].sheet) continue;
      const Box &a = boxes[i], &b = boxes[j];
      const double g = request.gap + 1;
      if (a.right + g < b.left || b.right + g < a.left || a.top + g < b.bottom ||
          b.top + g < a.bottom)
        continue;
      double least = INFINITY;
      for (const pattern::Point& p : samples[i])
        least = std::min(least, test::Distance(p, placed[j]));
      for (const pattern::Point& p : samples[j])
        least = std::min(least, test::Distance(p, placed[i]));
      EXPECT_GE(least, request.gap - 1e-4) << name << " parts " << i << " and " << j;
      // Apart by their boundaries and neither inside the other.
      EXPECT_FALSE(test::Inside(samples[i].front(), samples[j]))
          << name << " parts " << i << " in " << j;
      EXPECT_FALSE(test::Inside(samples[j].front(), samples[i]))
          << name << " parts " << j << " in " << i;
    }
  }
}

std::vector<pattern::Outline> Copies(const pattern::Outline& outline, int count) {
  return std::vector<pattern::Outline>(count, outline);
}

std::vector<pattern::Outline> Join(std::vector<pattern::Outline> a,
                                   const std::vector<pattern::Outline>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Case {
  std::string name;
  std::vector<pattern::Outline> parts;
  Request request;
  int sheets;  // the fewest the parts can take
};

TEST(Nest, PlacedOutlinesKeepTheGapAndTheMargin) {
  const pattern::Outline notched =
      Polygon({{0, 0}, {100, 0}, {120, 60}, {140, 0}, {400, 0}, {400, 200}, {0, 200}});
  const Case cases[] = {
      {"rectangles",
       {Rectangle(600, 400), Rectangle(300, 200), Rectangle(450, 450), Rectangle(200, 900),
        Rectangle(100, 100)},
       RequestFor(1000, 2000, 10, 5),
       1},
      {"sectors", Join(Copies(Sector(300, 600, 60), 6), Copies(Sector(600, 900, 45, {50, 20}), 3)),
       RequestFor(1250, 2500, 10, 10), 1},
      {"notched", Copies(notched, 7), RequestFor(1000, 1000, 5, 3), 1},
      // A wide sheet: the pile runs along its width.
      {"wide sheet, quantities", Copies(Sector(100, 200, 120), 30), RequestFor(2500, 1250, 10, 10),
       1},
      {"several sheets", Join(Copies(Sector(1000, 1500, 60), 3), Copies(Rectangle(700, 300), 4)),
       RequestFor(1250, 2500, 10, 10), 2},
  };
  for (const Case& c : cases) {
    const Nesting nesting = Nest(c.parts, c.request);
    ExpectValid(c.parts, c.request, nesting, c.name);
    EXPECT_GE(nesting.sheets, c.sheets) << c.name;
    EXPECT_LE(nesting.sheets, c.sheets + 1) << c.name;
  }
}

// Two courses of one cone, the second's outer radius the first's inner:
// on a sheet 1520 x 1100 they fit only with the second course lying in the
// first's hollow (side by side they need 2500 mm, one above the other 1201).
TEST(Nest, SmallCourseGoesIntoTheLargeCoursesHollow) {
  const std::vector<pattern::Outline> parts = {Sector(1000, 1500, 60), Sector(500, 1000, 60)};
  const Request request = RequestFor(1520, 1100, 5, 10);
  const Nesting nesting = Nest(parts, request);
  ExpectValid(parts, request, nesting, "courses");
  EXPECT_EQ(nesting.sheets, 1);
}

// A strip 1900 x 50 drawn at 30 degrees fits a 1000 x 2000 sheet only when
// laid along its length; a wider one (its ends beyond the sheet's room) at
// none of the turns tried.
TEST(Nest, TurnsAPartThatFitsOnlyTurned) {
  std::vector<pattern::Point> strip = {{0, 0}, {1900, 0}, {1900, 50}, {0, 50}};
  const double a = 30 * std::numbers::pi / 180;
  for (pattern::Point& p : strip)
    p = {std::cos(a) * p.x - std::sin(a) * p.y, std::sin(a) * p.x + std::cos(a) * p.y};
  const std::vector<pattern::Outline> parts = {Polygon(strip), Rectangle(900, 30)};
  const Request request = RequestFor(1000, 2000, 10, 10);
  const Nesting nesting = Nest(parts, request);
  ExpectValid(parts, request, nesting, "strip");
  EXPECT_EQ(nesting.sheets, 1);
  const double along = std::fmod(nesting.placements[0].angleDeg - 60 + 360, 180.0);
  EXPECT_NEAR(std::min(along, 180 - along), 0, 1e-9) << "its long side along the sheet's Y";
}

TEST(Nest, SameInputGivesTheSamePlan) {
  const std::vector<pattern::Outline> parts =
      Join(Copies(Sector(300, 600, 60), 5),
           Join(Copies(Sector(600, 900, 40), 3), Copies(Rectangle(300, 120), 4)));
  const Request request = RequestFor(1250, 2500, 10, 10, 0.3);
  const Nesting first = Nest(parts, request);
  const Nesting second = Nest(parts, request);
  ASSERT_EQ(first.sheets, second.sheets);
  EXPECT_EQ(first.remnantLength, second.remnantLength);
  EXPECT_EQ(first.statistics.trials, second.statistics.trials);
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(first.placements[i].sheet, second.placements[i].sheet) << i;
    EXPECT_EQ(first.placements[i].angleDeg, second.placements[i].angleDeg) << i;
    EXPECT_EQ(first.placements[i].dx, second.placements[i].dx) << i;
    EXPECT_EQ(first.placements[i].dy, second.placements[i].dy) << i;
  }
}

// The remnant is the free strip past the last sheet's parts, the margin
// kept; here one rectangle 400 long on a 2000 long sheet, margin 10.
TEST(Nest, RemnantIsTheStripPastTheLastSheetsParts) {
  const Nesting nesting = Nest({Rectangle(300, 400)}, RequestFor(1000, 2000, 10, 10));
  EXPECT_EQ(nesting.sheets, 1);
  EXPECT_NEAR(nesting.remnantLength, 2000 - 10 - 300 - 10, 0.01);
  EXPECT_TRUE(Nest({}, RequestFor(1000, 2000, 10, 10)).placements.empty());
}

TEST(Nest, ProgressIsCalledAndCanStopTheSearch) {
  const std::vector<pattern::Outline> parts =
      Join(Copies(Sector(300, 600, 60), 4), Copies(Rectangle(300, 120), 4));
  Request request = RequestFor(1250, 2500, 10, 10, 100);
  int calls = 0;
  request.progress = [&](const Progress& p) {
    ++calls;
    EXPECT_GE(p.fraction, 0);
    EXPECT_LE(p.fraction, 1);
    return p.trials < 2;
  };
  const Nesting nesting = Nest(parts, request);
  // Called after each order's pile at least, and stopped right after the
  // call that said so (a call inside the third pile may come first).
  EXPECT_TRUE(nesting.stopped);
  EXPECT_GE(calls, 2);
  EXPECT_GE(nesting.statistics.trials, 2);
  EXPECT_LE(nesting.statistics.trials, 3);
  ExpectValid(parts, request, nesting, "stopped");

  // Stopped at the first call, inside the first pile of parts enough to
  // call before it ends: there is no plan to keep, and the pile is not
  // finished for a caller that no longer waits.
  const std::vector<pattern::Outline> many = Copies(Sector(100, 200, 120), 30);
  Request wide = RequestFor(2500, 1250, 10, 10, 100);
  int before = 0;
  wide.progress = [&](const Progress& p) {
    ++before;
    EXPECT_EQ(p.trials, 0);
    return false;
  };
  EXPECT_THROW(Nest(many, wide), Stopped);
  EXPECT_EQ(before, 1);
}

TEST(Nest, NoRoomNamesThePartAndItsLeastBox) {
  const std::vector<pattern::Outline> parts = {Rectangle(200, 100), Rectangle(2100, 40),
                                               Rectangle(100, 3000)};
  try {
    Nest(parts, RequestFor(1000, 2000, 10, 10));
    FAIL() << "no NoRoom";
  } catch (const NoRoom& e) {
    EXPECT_EQ(e.part, 1);
    EXPECT_NEAR(std::max(e.width, e.height), 2100, 1e-6);
    EXPECT_NEAR(std::min(e.width, e.height), 40, 1e-6);
  }
  // Fits by a hair: the room inside the margins is 980 x 1980.
  EXPECT_EQ(Nest({Rectangle(1980, 980)}, RequestFor(1000, 2000, 10, 10)).sheets, 1);
}

TEST(Nest, RefusesABadRequestOrOutline) {
  const std::vector<pattern::Outline> parts = {Rectangle(100, 100)};
  const Request bad[] = {
      RequestFor(0, 1000, 10, 10),        RequestFor(NAN, 1000, 10, 10),
      RequestFor(INFINITY, 1000, 10, 10), RequestFor(1000, -5, 10, 10),
      RequestFor(1000, 1000, -1, 10),     RequestFor(1000, 1000, NAN, 10),
      RequestFor(1000, 1000, 10, -1),     RequestFor(1000, 1000, 10, INFINITY),
      RequestFor(100, 1000, 50, 10),
  };
  for (const Request& request : bad) {
    try {
      Nest(parts, request);
      ADD_FAILURE() << request.sheet.width << " x " << request.sheet.height << " margin "
                    << request.margin << " gap " << request.gap;
    } catch (const NoRoom&) {
      ADD_FAILURE() << "a bad request is not a part without room";
    } catch (const std::invalid_argument&) {
    }
  }
  pattern::Outline open = Sector(300, 600, 60);
  open[1].to.y += 1;
  EXPECT_THROW(Nest({Rectangle(100, 100), open}, RequestFor(1000, 1000, 10, 10)),
               std::invalid_argument);
  EXPECT_THROW(Nest({pattern::Outline{}}, RequestFor(1000, 1000, 10, 10)), std::invalid_argument);
}

}  // namespace
}  // namespace nest
