// The folds of the bend lines and joints close the seam: the plan's drawing,
// folded in space strip by strip by the stated angles, comes back onto its
// first cut. Built here from the drawing alone: each strip is the sector
// between two neighbouring boundaries as drawn, turned about their shared
// boundary by the fold stated there.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "pattern/drawing.h"
#include "pattern/pyramid.h"
#include "plan/json.h"
#include "plan/plan.h"

namespace {

using pattern::DrawnPiece;
using pattern::Point;

struct V {
  long double x, y, z;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator*(long double s, V a) { return {s * a.x, s * a.y, s * a.z}; }
long double Length(V a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// One boundary of a strip as drawn: its direction from the apex and its
// length to the large edge.
struct Boundary {
  long double angle, length;
};
Boundary From(Point apex, Point large) {
  const long double dx = static_cast<long double>(large.x) - apex.x;
  const long double dy = static_cast<long double>(large.y) - apex.y;
  return {std::atan2(dy, dx), std::hypot(dx, dy)};
}

// The piece's boundaries from its right cut to its left cut, with the fold
// after each (deg): at its bend lines, and at its left cut `leftFold`.
struct Strips {
  std::vector<Boundary> boundaries;
  std::vector<double> folds;  // one fewer: the fold at boundaries 1 ..
};
Strips StripsOf(const DrawnPiece& piece, double leftFold) {
  std::vector<const pattern::Element*> cuts;
  for (const pattern::Element& e : piece.outline)
    if (e.line && e.edge == pattern::Edge::Cut) cuts.push_back(&e);
  Strips s;
  s.boundaries.push_back(From(piece.apex, cuts.front()->to));  // small to large
  for (const pattern::BendLine& b : piece.bendLines) {
    s.boundaries.push_back(From(piece.apex, b.line.to));
    s.folds.push_back(b.foldDeg);
  }
  s.boundaries.push_back(From(piece.apex, cuts.back()->from));  // large to small
  s.folds.push_back(leftFold);
  return s;
}

// Folds a course's pieces in space, strip after strip: each strip keeps its
// angle as drawn, and the next one turns about their common boundary by the
// fold there. The distance between the last boundary's large-edge point and
// the first's, mm.
long double SeamGap(const std::vector<const DrawnPiece*>& course,
                    const std::vector<double>& jointFolds) {
  V e{1, 0, 0}, p{0, 1, 0}, n{0, 0, 1};  // the boundary, across the strip, its normal
  const Boundary first = StripsOf(*course.front(), 0).boundaries.front();
  const V start = first.length * e;
  V end = start;
  for (size_t k = 0; k < course.size(); ++k) {
    const Strips s = StripsOf(*course[k], k + 1 < course.size() ? jointFolds.at(k) : 0.0);
    for (size_t j = 0; j + 1 < s.boundaries.size(); ++j) {
      const long double alpha = std::remainder(s.boundaries[j + 1].angle - s.boundaries[j].angle,
                                               2 * static_cast<long double>(M_PI));
      const V e1 = std::cos(alpha) * e + std::sin(alpha) * p;
      const V p1 = -std::sin(alpha) * e + std::cos(alpha) * p;
      e = e1;
      end = s.boundaries[j + 1].length * e;
      const long double phi = s.folds[j] * static_cast<long double>(M_PI) / 180;
      p = std::cos(phi) * p1 + std::sin(phi) * n;
      n = -std::sin(phi) * p1 + std::cos(phi) * n;
    }
  }
  return Length(end + (-1.0L) * start);
}

calc::Development Calculated(const calc::FieldTexts& texts) {
  return std::get<calc::Development>(calc::Calculate(texts));
}

struct FoldCase {
  const char* name;
  calc::FieldTexts texts;
  int pieces, bendLines, courses;
  bool flat;
  double offset;  // with flat false: 0 for the concentric reducer
};

plan::PlannedPattern Planned(const FoldCase& c) {
  plan::PatternRequest request;
  request.options.pieces = c.pieces;
  request.options.bendLines = c.bendLines;
  request.courses = c.courses;
  if (c.flat || c.offset != 0)
    request.eccentric = plan::EccentricRequest{
        c.flat, c.offset, std::to_string(c.offset), pattern::Seam::Short, 24, ""};
  return plan::PlanPattern(Calculated(c.texts), request);
}

class FoldClosure : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldClosure, StripsFoldedByTheStatedAnglesCloseTheSeam) {
  const FoldCase& c = GetParam();
  const plan::PlannedPattern plan = Planned(c);
  ASSERT_EQ(plan.status, plan::PlannedPattern::Status::Built) << plan.message;
  const nlohmann::ordered_json json = plan::PlanJson(plan, calc::Units::Mm);
  for (int course = 0; course < c.courses; ++course) {
    std::vector<const DrawnPiece*> pieces;
    std::vector<double> joints;
    for (const DrawnPiece& piece : plan.drawing.pieces)
      if (piece.course == course) pieces.push_back(&piece);
    ASSERT_EQ(pieces.size(), static_cast<size_t>(c.pieces));
    for (size_t k = 0; k + 1 < pieces.size(); ++k) joints.push_back(pieces[k]->leftCutFoldDeg);
    if (course == 0) {
      // The JSON gives the first course's folds, and its joints only with
      // several pieces.
      EXPECT_EQ(json.at("fold_angles_deg").size(), static_cast<size_t>(c.bendLines));
      for (int j = 0; j < c.bendLines; ++j)
        EXPECT_EQ(json.at("fold_angles_deg").at(j).get<double>(),
                  pieces.front()->bendLines[static_cast<size_t>(j)].foldDeg);
      if (c.pieces == 1) {
        EXPECT_FALSE(json.contains("joint_fold_angles_deg"));
      } else {
        ASSERT_TRUE(json.contains("joint_fold_angles_deg"));
        EXPECT_EQ(json.at("joint_fold_angles_deg").get<std::vector<double>>(), joints);
      }
    }
    const long double gap = SeamGap(pieces, joints);
    EXPECT_LT(gap, 0.01L) << c.name << " course " << course + 1;
    std::cout << c.name << " course " << course + 1 << ": seam gap " << static_cast<double>(gap)
              << " mm\n";
  }
}

const calc::FieldTexts kSmall{"0.5", "200", "400", "300"};
const calc::FieldTexts kLarge{"10", "1000", "3000", "2500"};
const calc::FieldTexts kFlat{"6", "600", "1200", "800"};
const calc::FieldTexts kMiddle{"2", "300", "500", "400"};

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldClosure,
    testing::Values(FoldCase{"concentric_four", kSmall, 1, 4, 1, false, 0},
                    FoldCase{"concentric_two", kSmall, 1, 2, 1, false, 0},
                    FoldCase{"concentric_large_four", kLarge, 1, 4, 1, false, 0},
                    FoldCase{"flat_five", kFlat, 1, 5, 1, true, 0},
                    FoldCase{"concentric_three_pieces_twelve", kSmall, 3, 12, 1, false, 0},
                    FoldCase{"concentric_two_pieces_five_courses", kMiddle, 2, 5, 3, false, 0},
                    FoldCase{"offset_two_pieces_four", kSmall, 2, 4, 1, false, 60},
                    FoldCase{"offset_twelve", kSmall, 1, 12, 1, false, 100},
                    FoldCase{"offset_three_pieces_five", kMiddle, 3, 5, 1, false, 50},
                    FoldCase{"flat_three_pieces_two_courses", kMiddle, 3, 2, 3, true, 0},
                    FoldCase{"flat_two_three_strips", kFlat, 1, 2, 1, true, 0},
                    FoldCase{"flat_two_pieces_one", kFlat, 2, 1, 1, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The regular pyramid from first principles: M edges round the axis at the
// angle beta, the face between two neighbours of the apex angle alpha when
// cos alpha = cos^2 beta + sin^2 beta cos(2 pi / M); the fold the angle
// between neighbouring faces' normals. The solver, started from the cone's
// generators, and the closed form both find it.
TEST(ClosedPyramid, EqualFacesCloseIntoTheRegularPyramid) {
  for (const int faces : {3, 4, 10, 61, 5000}) {
    for (const long double beta : {0.2L, 0.7L, 1.3L}) {
      const long double turn = 2 * static_cast<long double>(M_PI) / faces;
      const auto edge = [&](int j) {
        return V{std::sin(beta) * std::cos(turn * j), std::sin(beta) * std::sin(turn * j),
                 std::cos(beta)};
      };
      const auto cross = [](V a, V b) {
        return V{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
      };
      const V n0 = cross(edge(-1), edge(0)), n1 = cross(edge(0), edge(1));
      const long double fold =
          std::acos((n0.x * n1.x + n0.y * n1.y + n0.z * n1.z) / (Length(n0) * Length(n1)));
      const long double alpha = std::acos(std::cos(beta) * std::cos(beta) +
                                          std::sin(beta) * std::sin(beta) * std::cos(turn));
      // The generators of a right cone a little inside the pyramid at even
      // turns, as a cone is inside the pyramid its developed strips close
      // into (by the order of the square of a face's angle).
      const long double inside = 1 - turn * turn / 8;
      std::vector<pattern::Space> guides;
      for (int j = 0; j < faces; ++j) {
        const long double a = turn * j;
        guides.push_back({inside * std::sin(beta) * std::cos(a),
                          inside * std::sin(beta) * std::sin(a), std::cos(beta)});
      }
      const pattern::ClosedPyramid closed =
          pattern::CloseFacets(std::vector<long double>(faces, alpha), guides, 1000.0L);
      for (const long double f : closed.folds)
        ASSERT_NEAR(static_cast<double>(f), static_cast<double>(fold), 1e-10)
            << faces << " faces, beta " << static_cast<double>(beta);
      EXPECT_NEAR(static_cast<double>(pattern::RegularPyramidFold(alpha, faces)),
                  static_cast<double>(fold), 1e-12)
          << faces << " faces, beta " << static_cast<double>(beta);
    }
  }
}

// Faces that close no pyramid are refused, each with its reason.
TEST(ClosedPyramid, FacesThatCannotCloseAreRefused) {
  const struct {
    const char* name;
    std::vector<long double> alphas;
    pattern::Reason reason;
  } cases[] = {
      {"two faces fold flat", {1.0L, 1.0L}, pattern::Reason::FacetsFoldFlat},
      {"one face as wide as the others",
       {2.0L, 0.5L, 0.7L, 0.8L},
       pattern::Reason::PyramidDoesNotClose},
      {"a full turn", {1.6L, 1.6L, 1.6L, 1.6L}, pattern::Reason::PyramidDoesNotClose},
  };
  for (const auto& c : cases) {
    std::vector<pattern::Space> guides;
    for (size_t j = 0; j < c.alphas.size(); ++j)
      guides.push_back({std::cos(1.0L * j), std::sin(1.0L * j), 1.0L});
    try {
      pattern::CloseFacets(c.alphas, guides, 1000.0L);
      ADD_FAILURE() << c.name << ": not refused";
    } catch (const pattern::PatternError& error) {
      ASSERT_NE(error.refused(), nullptr) << c.name;
      EXPECT_EQ(error.refused()->reason, c.reason) << c.name;
    }
  }
}

// One piece with one bend line is two strips: refused through the plan for
// either reducer, in words; two pieces with one bend line each close.
TEST(ClosedPyramid, OnePieceWithOneBendLineIsRefusedThroughThePlan) {
  const std::string sentence =
      "Одна линия гиба на развертке из одной части не замыкает конус: лист сложится пополам. "
      "Задайте не меньше двух линий гиба или больше частей.";
  for (const FoldCase& c : {FoldCase{"concentric", kSmall, 1, 1, 1, false, 0},
                            FoldCase{"flat", kFlat, 1, 1, 1, true, 0},
                            FoldCase{"offset courses", kSmall, 1, 1, 2, false, 40}}) {
    const plan::PlannedPattern plan = Planned(c);
    EXPECT_EQ(plan.status, plan::PlannedPattern::Status::Failed) << c.name;
    EXPECT_EQ(plan.message, sentence) << c.name;
    EXPECT_TRUE(plan.drawing.pieces.empty()) << c.name;
  }
  EXPECT_EQ(Planned({"two pieces", kSmall, 2, 1, 1, false, 0}).status,
            plan::PlannedPattern::Status::Built);
}

}  // namespace
