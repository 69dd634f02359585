// Courses against the one neutral cone, modelled here: the concentric
// courses' radii from similar triangles, each eccentric course's pattern
// angle by quadrature over its own two circles in space, the joint circles
// shared; and the cutting plan's DXF read back by ezdxf, every part inside
// its sheet.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <variant>

#include "../script/temp_folder.h"
#include "calc/calculate.h"
#include "export/case_export.h"
#include "pattern/drawing.h"
#include "pattern/layout.h"
#include "reader_checks.h"

namespace {

using plan::PlannedPattern;

calc::Development Developed(const calc::FieldTexts& texts) {
  return std::get<calc::Development>(calc::Calculate(texts));
}

PlannedPattern Plan(const calc::Development& d, int courses, int pieces,
                    std::optional<double> offset = std::nullopt) {
  plan::PatternRequest request;
  request.courses = courses;
  request.options.pieces = pieces;
  if (offset) {
    plan::EccentricRequest e;
    e.offset = *offset;
    e.offsetText = std::to_string(*offset);
    request.eccentric = e;
  }
  return plan::PlanPattern(d, request);
}

long double EdgeLength(const pattern::Drawing& d, int course, pattern::Edge edge) {
  long double length = 0;
  for (const pattern::DrawnPiece& piece : d.pieces)
    if (piece.course == course)
      for (const pattern::Element& e : piece.outline)
        if (e.edge == edge) length += pattern::ElementLength(e);
  return length;
}

TEST(Courses, ConcentricCoursesLieOnTheOneCone) {
  const calc::Development d = Developed({"10", "1000", "3000", "2500"});
  const calc::Calculation& v = d.values;
  for (const int k : {1, 2, 3, 16}) {
    SCOPED_TRACE(std::to_string(k) + " courses");
    const PlannedPattern plan = Plan(d, k, 2);
    ASSERT_EQ(plan.status, PlannedPattern::Status::Built) << plan.message;
    ASSERT_EQ(plan.courses.size(), static_cast<size_t>(k));
    ASSERT_EQ(plan.drawing.pieces.size(), static_cast<size_t>(2 * k));
    for (int i = 0; i < k; ++i) {
      const plan::PlannedCourse& c = plan.courses[static_cast<size_t>(i)];
      EXPECT_EQ(c.index, i + 1);
      EXPECT_NEAR(c.height, v.H / k, 1e-12 * v.H);
      const long double large = v.DnNeitr - (v.DnNeitr - v.DvNeitr) * i / k;
      const long double small = v.DnNeitr - (v.DnNeitr - v.DvNeitr) * (i + 1) / k;
      EXPECT_NEAR(c.neutralLarge, large, 1e-9);
      EXPECT_NEAR(c.neutralSmall, small, 1e-9);
      // Similar triangles: the slant from the apex grows with the diameter.
      EXPECT_NEAR(c.Rk.value(), v.Rk * large / v.DnNeitr, 1e-9 * v.Rk);
      EXPECT_NEAR(c.Rkm.value(), v.Rk * small / v.DnNeitr, 1e-9 * v.Rk);
      EXPECT_NEAR(c.patternAngleDeg, 2 * v.Fi * 180 / M_PIl, 1e-9);
      if (i + 1 < k) {
        EXPECT_EQ(c.neutralSmall, plan.courses[static_cast<size_t>(i + 1)].neutralLarge);
        EXPECT_EQ(c.Rkm, plan.courses[static_cast<size_t>(i + 1)].Rk);
      }
      // The drawn arcs: the course's radii about each piece's apex, and the
      // edges as long as the neutral circles.
      for (const pattern::DrawnPiece& piece : plan.drawing.pieces) {
        if (piece.course != i) continue;
        if (k > 1) {
          EXPECT_EQ(piece.label, "курс " + std::to_string(i + 1) + ", часть " +
                                     std::to_string(piece.index + 1) + "/2");
        }
        for (const pattern::Element& e : piece.outline) {
          if (!e.line) {
            EXPECT_NEAR(e.radius, e.edge == pattern::Edge::Large ? *c.Rk : *c.Rkm, 1e-9);
          }
        }
      }
      EXPECT_NEAR(EdgeLength(plan.drawing, i, pattern::Edge::Large), M_PIl * large, 1e-6);
      EXPECT_NEAR(EdgeLength(plan.drawing, i, pattern::Edge::Small), M_PIl * small, 1e-6);
    }
    // Side by side, the gap apart, never overlapping.
    for (size_t j = 1; j < plan.drawing.pieces.size(); ++j)
      EXPECT_NEAR(plan.drawing.pieces[j].blank.left - plan.drawing.pieces[j - 1].blank.right, 10,
                  1e-9);
  }
}

// The development angle of the oblique cone through two parallel circles
// (centres c0 and c1 on the XZ plane, radii r0 > r1), by Simpson's rule over
// the 3D angle between neighbouring generators.
long double PatternAngle(std::array<long double, 3> c0, long double r0,
                         std::array<long double, 3> c1, long double r1) {
  const long double k = r1 / r0;
  std::array<long double, 3> apex{};
  for (int j = 0; j < 3; ++j) apex[j] = (c1[j] - k * c0[j]) / (1 - k);
  const auto integrand = [&](long double t) {
    const long double px = c0[0] + r0 * std::cos(t) - apex[0], py = r0 * std::sin(t) - apex[1],
                      pz = c0[2] - apex[2];
    const long double dx = -r0 * std::sin(t), dy = r0 * std::cos(t), dz = 0;
    const long double cx = py * dz - pz * dy, cy = pz * dx - px * dz, cz = px * dy - py * dx;
    return std::sqrt(cx * cx + cy * cy + cz * cz) / (px * px + py * py + pz * pz);
  };
  const int n = 20000;
  const long double h = 2 * M_PIl / n;
  long double sum = integrand(0) + integrand(2 * M_PIl);
  for (int j = 1; j < n; ++j) sum += (j % 2 ? 4 : 2) * integrand(j * h);
  return sum * h / 3;
}

TEST(Courses, EccentricCoursesByQuadrature) {
  struct Case {
    calc::FieldTexts texts;
    double offset;
    int courses;
  };
  for (const Case& c : {Case{{"10", "1000", "3000", "2500"}, 1000, 2},
                        Case{{"2", "300", "500", "400"}, 100, 3},
                        Case{{"2", "300", "500", "400"}, 300, 5}}) {
    SCOPED_TRACE(c.texts.dn + " e " + std::to_string(c.offset) + ", " +
                 std::to_string(c.courses) + " courses");
    const calc::Development d = Developed(c.texts);
    const calc::Calculation& v = d.values;
    const PlannedPattern plan = Plan(d, c.courses, 2, c.offset);
    ASSERT_EQ(plan.status, PlannedPattern::Status::Built) << plan.message;
    ASSERT_EQ(plan.courses.size(), static_cast<size_t>(c.courses));
    const long double whole =
        PatternAngle({0, 0, 0}, v.DnNeitr / 2, {c.offset, 0, v.H}, v.DvNeitr / 2);
    for (int i = 0; i < c.courses; ++i) {
      const plan::PlannedCourse& course = plan.courses[static_cast<size_t>(i)];
      // The course's circles on the reducer's axis line, computed here.
      const long double f0 = static_cast<long double>(i) / c.courses,
                        f1 = static_cast<long double>(i + 1) / c.courses;
      const long double d0 = v.DnNeitr + (v.DvNeitr - v.DnNeitr) * f0,
                        d1 = v.DnNeitr + (v.DvNeitr - v.DnNeitr) * f1;
      EXPECT_NEAR(course.neutralLarge, d0, 1e-9);
      EXPECT_NEAR(course.neutralSmall, d1, 1e-9);
      EXPECT_NEAR(course.offset.value(), c.offset / c.courses, 1e-12 * c.offset);
      const long double angle =
          PatternAngle({c.offset * f0, 0, v.H * f0}, d0 / 2, {c.offset * f1, 0, v.H * f1}, d1 / 2);
      EXPECT_NEAR(course.patternAngleDeg, angle * 180 / M_PIl, 1e-7);
      // One cone: every course has the whole reducer's angle.
      EXPECT_NEAR(angle, whole, 1e-12);
      if (i + 1 < c.courses) {
        EXPECT_EQ(course.neutralSmall, plan.courses[static_cast<size_t>(i + 1)].neutralLarge);
      }
      // The joint circles close: the edges as long as the circles, as the
      // arcs follow the exact edges within 0.01 mm.
      EXPECT_NEAR(EdgeLength(plan.drawing, i, pattern::Edge::Large), M_PIl * d0, 0.01);
      EXPECT_NEAR(EdgeLength(plan.drawing, i, pattern::Edge::Small), M_PIl * d1, 0.01);
    }
  }
}

// The cutting plan of a 2.5 m high reducer on 1250 x 2500 plate, read back:
// every part inside one sheet's margin, the sheets side by side.
TEST(CuttingPlan, EveryPartLiesInsideItsSheet) {
  script_test::TempFolder folder;
  const calc::Development d = Developed({"10", "1000", "3000", "2500"});
  for (const bool flat : {false, true}) {
    SCOPED_TRACE(flat ? "flat" : "concentric");
    plan::PatternRequest request;
    request.sheet = pattern::Sheet{1250, 2500};
    request.nestSeconds = 0.3;
    if (flat)
      request.eccentric = plan::EccentricRequest{true, 0, "", pattern::Seam::Short, 24, ""};
    const PlannedPattern plan = plan::PlanPattern(d, request);
    ASSERT_EQ(plan.status, PlannedPattern::Status::Built) << plan.message;
    ASSERT_TRUE(plan.fit && plan.fit->fits);
    const std::filesystem::path file = folder.Path() / (flat ? "flat.dxf" : "plan.dxf");
    exporter::WriteCaseFile({exporter::FileFormat::Dxf, file, exporter::Paper::A4, {}}, d,
                            {"10", "1000", "3000", "2500"}, request, plan);
    const auto [status, output] = reader_checks::RunCommand(
        std::string(KVO_SYSTEM_PYTHON) + " " +
        reader_checks::Quote(std::filesystem::path(KVO_EXPORT_CHECKERS) /
                             "check_cutting_plan.py") +
        " " + reader_checks::Quote(file) + " 1250 2500 10 " + std::to_string(plan.fit->sheets) +
        " " + std::to_string(plan.fit->courses * plan.fit->pieces));
    EXPECT_EQ(status, 0) << output;
    std::printf("%s", output.c_str());
  }
}

}  // namespace
