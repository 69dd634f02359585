// Renders each sketch the way the window shows it and checks pixels at window coordinates.
//
// Set KVO_SKETCH_PNG_DIR to a folder to get the composited renders as PNG files there.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The window's client area; every sketch lies inside it.
constexpr int kClientWidth = 728;
// Rows 0 to 458 are visible. A sketch's box may reach past these bounds, as kPerexod's does to the
// left and above, and whatever falls outside is clipped when the box image is laid onto the
// window.
constexpr int kClientHeight = 459;

// Antialiased one-pixel lines at a slant may share their ink between two neighbouring pixels,
// so near such a line the darkest pixel is only about half opaque.
constexpr int kNearAlpha = 96;
// Straight lines at whole coordinates must cover their pixel, not blur over two at half
// strength.
constexpr int kPixelAlpha = 160;

// kNear and kBlank both look at the 3 x 3 pixels about the point, but from opposite ends: kNear
// passes as soon as one of the nine reaches kNearAlpha, while kBlank fails if one of them has an
// alpha of even 1. kPixel allows no shift, so a line moved by one pixel fails it.
enum class Expect {
  kNear,   // a drawn pixel within 1 px: a slanted line or an arc passes here
  kPixel,  // this very pixel is dark: straight horizontal or vertical lines, arrowhead bodies,
           // dots of centre lines
  kBlank,  // this pixel and its 8 neighbours are fully transparent
};

// A point in window coordinates, not in the SVG's own. To find it in the drawing, subtract the
// place of the sketch's top left corner: for kRazv1, whose box starts at (300, 28), the probe
// (533, 88) is the SVG's point (233, 60).
struct Probe {
  int x;
  int y;
  Expect expect;
  // Appears only in the failure trace, beside the coordinates; it has no effect on the check.
  const char* what;
};

// One picture with all that is needed to place it and check it. The strings are held as plain
// pointers, so they must outlive the tests, as the literals below do.
struct Sketch {
  const char* name;
  const char* resource;
  // The top left corner may be negative. The size is the area the picture is fitted into, which
  // need not be the picture's own size.
  QRect box;        // the picture box on the window
  bool keepAspect;  // fit keeping proportions and centre, or stretch to fill
  // Rendering takes its size from the file's view box, not from here. The parse test compares this
  // value with the file, so a redrawn SVG of another size fails there by name rather than only as
  // many shifted probes.
  QSize frame;      // the SVG's own size
  std::vector<Probe> probes;
};

// Tests name a sketch, not its address.
void PrintTo(const Sketch* sketch, std::ostream* os) { *os << sketch->name; }

// Short forms for the probe tables: N allows one pixel of shift, P allows none, and B wants the
// whole 3 x 3 block empty.
constexpr Expect N = Expect::kNear;
constexpr Expect P = Expect::kPixel;
constexpr Expect B = Expect::kBlank;

// The box is 433 x 337 and the SVG 433 x 253, so keeping proportions gives a scale of 1 with (337
// - 253) / 2 = 42 empty rows above and below. The drawing therefore starts at window point (-36,
// -8 + 42) = (-36, 34), and the probe (109, 128) is the SVG's point (145, 94). Changing the box's
// height moves the picture by half the change, and the probes have to follow.
const Sketch kPerexod{
    "perexod",
    ":/sketches/perexod.svg",
    QRect(-36, -8, 433, 337),
    true,
    QSize(433, 253),
    {
        {109, 128, P, "small end, top corner"},
        {109, 211, P, "small end, bottom corner"},
        {109, 170, P, "small end at the axis"},
        {206, 87, P, "large end, top corner"},
        {206, 252, P, "large end, bottom corner"},
        {206, 170, P, "large end at the axis"},
        {157, 108, N, "upper slant side"},
        {157, 231, N, "lower slant side"},
        {125, 170, P, "axis, first dash"},
        {190, 170, P, "axis, second dash"},
        {158, 170, P, "axis, dot"},
        {151, 170, B, "axis, gap before the dot"},
        {164, 170, B, "axis, gap after the dot"},
        {192, 98, N, "inner surface of the wall"},
        {189, 107, N, "lowest point of the break line"},
        {175, 100, N, "break line meets the outer surface"},
        {206, 102, N, "break line meets the large end"},
        {192, 94, P, "hatch stroke inside the wall"},
        {60, 128, P, "small diameter, upper extension line"},
        {100, 211, P, "small diameter, lower extension line"},
        {55, 128, B, "beyond the upper extension line"},
        {64, 170, P, "small diameter, dimension line"},
        {62, 139, P, "small diameter, upper arrowhead"},
        {66, 139, P, "small diameter, upper arrowhead"},
        {62, 200, P, "small diameter, lower arrowhead"},
        {66, 200, P, "small diameter, lower arrowhead"},
        {62, 170, B, "beside the small diameter's dimension line"},
        {230, 87, P, "large diameter, upper extension line"},
        {262, 252, P, "large diameter, lower extension line"},
        {258, 170, P, "large diameter, dimension line"},
        {256, 98, P, "large diameter, upper arrowhead"},
        {260, 98, P, "large diameter, upper arrowhead"},
        {256, 241, P, "large diameter, lower arrowhead"},
        {260, 241, P, "large diameter, lower arrowhead"},
        {109, 46, P, "height, left extension line top"},
        {109, 100, P, "height, left extension line"},
        {206, 46, P, "height, right extension line top"},
        {109, 41, B, "above the height's extension lines"},
        {150, 50, P, "height, dimension line"},
        {120, 48, P, "height, left arrowhead"},
        {120, 52, P, "height, left arrowhead"},
        {195, 48, P, "height, right arrowhead"},
        {195, 52, P, "height, right arrowhead"},
        {222, 80, N, "thickness, outer extension line"},
        {224, 85, N, "thickness, inner extension line"},
        {223, 57, N, "thickness leader, end"},
        {232, 75, N, "thickness, outer arrow tip"},
        {234, 80, N, "thickness, inner arrow tip"},
        {242, 99, N, "thickness, inner stroke end"},
        {160, 150, B, "inside the cone above the axis"},
        {140, 190, B, "inside the cone below the axis"},
        {85, 170, B, "between the small diameter's dimension line and the small end"},
        {232, 170, B, "between the large end and its dimension line"},
        {150, 40, B, "empty strip above the sketch"},
        {60, 260, B, "below the small end, left"},
    }};

// Box and frame are both 425 x 289, so the stretch changes nothing and window coordinates are the
// SVG's plus (300, 28). A box of another size would distort the arcs and move the probes by
// differing amounts.
const Sketch kRazv1{"razv1",
                    ":/sketches/razv1.svg",
                    QRect(300, 28, 425, 289),
                    false,
                    QSize(425, 289),
                    {
                        {408, 171, N, "outer arc, left corner"},
                        {533, 88, P, "outer arc, top"},
                        {658, 171, N, "outer arc, right corner"},
                        {431, 137, N, "outer arc, 45 degrees left of the axis"},
                        {635, 137, N, "outer arc, 45 degrees right of the axis"},
                        {483, 221, N, "inner arc, left corner"},
                        {533, 188, P, "inner arc, top"},
                        {583, 221, N, "inner arc, right corner"},
                        {446, 196, N, "left edge"},
                        {620, 196, N, "right edge"},
                        {533, 85, P, "axis, top dash"},
                        {533, 75, P, "axis, top end"},
                        {533, 96, B, "axis, gap"},
                        {533, 100, P, "axis, dot"},
                        {533, 245, P, "axis near the apex"},
                        {569, 182, N, "outer radius"},
                        {605, 110, N, "outer radius, arrow tip on the arc"},
                        {616, 88, N, "outer radius leader"},
                        {627, 65, N, "outer radius leader, end"},
                        {550, 236, N, "inner radius"},
                        {575, 209, N, "inner radius, arrow tip on the arc"},
                        {630, 152, N, "inner radius leader"},
                        {677, 104, N, "inner radius leader, end"},
                        {398, 164, N, "half-angle arc, left end"},
                        {455, 99, N, "half-angle arc, middle"},
                        {395, 162, N, "left edge extended"},
                        {408, 250, P, "width, left extension line"},
                        {658, 291, P, "width, right extension line bottom"},
                        {408, 296, B, "below the width's extension lines"},
                        {533, 284, P, "width, dimension line"},
                        {419, 282, P, "width, left arrowhead"},
                        {419, 286, P, "width, left arrowhead"},
                        {647, 282, P, "width, right arrowhead"},
                        {647, 286, P, "width, right arrowhead"},
                        {450, 88, P, "height, upper extension line"},
                        {377, 88, P, "height, upper extension line end"},
                        {400, 221, P, "height, lower extension line"},
                        {383, 150, P, "height, dimension line"},
                        {381, 99, P, "height, upper arrowhead"},
                        {385, 99, P, "height, upper arrowhead"},
                        {381, 210, P, "height, lower arrowhead"},
                        {385, 210, P, "height, lower arrowhead"},
                        {470, 160, B, "sector, left of the axis"},
                        {500, 130, B, "sector, near the top"},
                        {510, 235, B, "between the apex and the inner arc"},
                        {680, 230, B, "right of the sector"},
                        {490, 64, B, "inside the half-angle label's box"},
                        {520, 272, B, "inside the width label's box"},
                        {340, 132, B, "inside the height label's box"},
                        {590, 58, B, "inside the outer radius label's box"},
                    }};

// Again box and frame agree, at 397 x 237, so the offset is simply (320, 56): the top of the inner
// arc at (527, 150) is the SVG's point (207, 94). This box lies wholly within kRazv1's, which does
// no harm here because each sketch is rendered onto a window of its own.
const Sketch kRazv2{"razv2",
                    ":/sketches/razv2.svg",
                    QRect(320, 56, 397, 237),
                    false,
                    QSize(397, 237),
                    {
                        {623, 251, N, "outer arc, right end"},
                        {526, 83, P, "outer arc, top"},
                        {431, 250, N, "outer arc, left end"},
                        {417, 196, N, "outer arc, leftmost point"},
                        {638, 197, N, "outer arc, rightmost point"},
                        {566, 217, N, "inner arc, right end"},
                        {527, 150, P, "inner arc, top"},
                        {489, 217, N, "inner arc, left end"},
                        {594, 234, N, "right edge"},
                        {460, 234, N, "left edge"},
                        {515, 195, P, "horizontal centre line, dash"},
                        {503, 195, B, "horizontal centre line, gap"},
                        {500, 195, P, "horizontal centre line, dot"},
                        {407, 195, P, "horizontal centre line, left end"},
                        {648, 195, P, "horizontal centre line, right end"},
                        {527, 75, P, "vertical centre line, top end"},
                        {527, 98, B, "vertical centre line, gap"},
                        {527, 101, P, "vertical centre line, dot"},
                        {527, 210, P, "solid line down from the apex"},
                        {527, 225, B, "break in the line down from the apex"},
                        {527, 259, P, "line down from the apex, lower end"},
                        {555, 146, N, "outer radius"},
                        {583, 98, N, "outer radius, arrow tip on the arc"},
                        {592, 82, N, "outer radius leader"},
                        {600, 68, N, "outer radius leader, end"},
                        {538, 185, N, "inner radius"},
                        {560, 165, N, "inner radius, arrow tip on the arc"},
                        {600, 129, N, "inner radius leader"},
                        {638, 94, N, "inner radius leader, end"},
                        {476, 224, N, "angle arc, left end"},
                        {498, 246, N, "angle arc, middle"},
                        {527, 254, P, "angle arc, lower end"},
                        {417, 250, P, "width, left extension line"},
                        {638, 291, P, "width, right extension line bottom"},
                        {527, 286, P, "width, dimension line"},
                        {428, 284, P, "width, left arrowhead"},
                        {428, 288, P, "width, left arrowhead"},
                        {627, 284, P, "width, right arrowhead"},
                        {627, 288, P, "width, right arrowhead"},
                        {450, 83, P, "height, upper extension line"},
                        {379, 83, P, "height, upper extension line end"},
                        {400, 250, P, "height, lower extension line"},
                        {384, 160, P, "height, dimension line"},
                        {382, 94, P, "height, upper arrowhead"},
                        {386, 94, P, "height, upper arrowhead"},
                        {382, 239, P, "height, lower arrowhead"},
                        {386, 239, P, "height, lower arrowhead"},
                        {470, 150, B, "sector, upper left"},
                        {505, 180, B, "inside the inner arc"},
                        {540, 210, B, "inside the inner arc, below the centre line"},
                        {560, 240, B, "missing wedge, right of the vertical"},
                        {470, 240, B, "inside the angle label's box"},
                        {537, 272, B, "inside the width label's box"},
                        {527, 270, B, "below the line from the apex"},
                        {350, 132, B, "inside the height label's box"},
                        {620, 58, B, "inside the outer radius label's box"},
                        {680, 92, B, "inside the inner radius label's box"},
                    }};

// A sketch added here enters the parse test and both parameterised tests. Pointers are listed so
// that the tables are not copied; the sketches are static and outlive every test. The names must
// differ from each other and hold only letters, digits and underscores, since they become test
// names.
const Sketch* const kSketches[] = {&kPerexod, &kRazv1, &kRazv2};

// The sketch rendered into its box by the window's rule and laid onto a transparent window.
QImage RenderOnWindow(const Sketch& sketch) {
  // Whether the file loads is asserted in the parse test, not here. A file that does not load
  // draws nothing, so the image stays transparent and the probes for lines fail.
  QSvgRenderer renderer{QString::fromUtf8(sketch.resource)};
  QImage boxImage(sketch.box.size(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; without this fill the blank probes would read leftovers.
  boxImage.fill(Qt::transparent);
  {
    // The inner scope ends the painter before the image is used as a source below.
    QPainter painter(&boxImage);
    // The view box's size supplies the proportions. Scaling it to the box gives the largest size
    // that fits when proportions are kept, and exactly the box's size otherwise.
    QSizeF size = renderer.viewBoxF().size();
    size.scale(sketch.box.size(), sketch.keepAspect ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
    // Half of the space left over on each axis centres the picture: (0, 42) for kPerexod, and (0,
    // 0) for a stretched sketch, which leaves no space.
    const QPointF topLeft((sketch.box.width() - size.width()) / 2,
                          (sketch.box.height() - size.height()) / 2);
    renderer.render(&painter, QRectF(topLeft, size));
  }
  // The second image is the size of the client area, so that probes can use window coordinates
  // directly.
  QImage window(kClientWidth, kClientHeight, QImage::Format_ARGB32_Premultiplied);
  window.fill(Qt::transparent);
  {
    QPainter painter(&window);
    // A negative corner is allowed: for kPerexod the first 36 columns and 8 rows of the box image
    // fall outside the window and are dropped.
    painter.drawImage(sketch.box.topLeft(), boxImage);
  }
  // Optional output that does not influence the result. The folder must already exist, and since
  // each test renders anew, a later render of the same sketch overwrites the earlier file.
  if (const char* dir = std::getenv("KVO_SKETCH_PNG_DIR")) {
    window.save(QString::fromUtf8(dir) + "/" + sketch.name + ".png");
  }
  return window;
}

// Outside the image counts as transparent. The bounds check is needed because QImage::pixel gives
// no defined result there, and the search around a probe at the window's edge steps over it.
int AlphaAt(const QImage& image, int x, int y) {
  if (!image.rect().contains(x, y)) return 0;
  return qAlpha(image.pixel(x, y));
}

// The largest alpha in a square of 2 * radius + 1 pixels a side, 3 x 3 for radius 1. One function
// serves two checks: a result of at least the limit means some pixel is dark enough, and a result
// of 0 means that all of them are empty.
int MaxAlphaAround(const QImage& image, int x, int y, int radius) {
  int best = 0;
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx)
      best = std::max(best, AlphaAt(image, x + dx, y + dy));
  }
  return best;
}

// The probes rest on this: if a frame changed, the same drawing would be scaled or shifted in its
// box and the pixel tests would fail without telling why.
TEST(SketchFiles, ParseWithTheFramesTheWindowPlacesThemBy) {
  for (const Sketch* sketch : kSketches) {
    SCOPED_TRACE(sketch->name);
    QSvgRenderer renderer{QString::fromUtf8(sketch->resource)};
    // An assertion rather than an expectation, because the sizes of a file that did not load mean
    // nothing. It ends the whole test, so sketches later in the list are then not looked at.
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), sketch->frame);
    // Both origin and size matter. A view box starting elsewhere would shift the drawing, and one
    // of another size would scale it, so that one SVG unit would no longer be one window pixel.
    EXPECT_EQ(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(sketch->frame)));
  }
}

// Holds no state; it only carries the sketch's pointer, and each test renders its own window from
// it.
class SketchPixels : public testing::TestWithParam<const Sketch*> {};

TEST_P(SketchPixels, DrawnWhereLinesPassAndBlankElsewhere) {
  const Sketch& sketch = *GetParam();
  // Rendered once and shared by all probes of the sketch, which only read it.
  const QImage window = RenderOnWindow(sketch);
  for (const Probe& probe : sketch.probes) {
    // Adds point and description to a failure. The checks below do not stop the loop, so one run
    // reports every probe that is off.
    SCOPED_TRACE(testing::Message() << "(" << probe.x << ", " << probe.y << ") " << probe.what);
    switch (probe.expect) {
      case Expect::kNear:
        // A slanted line split evenly over two pixels leaves an alpha of about 127 in each, which
        // passes 96 here but would fail the limit of 160 for straight lines.
        EXPECT_GE(MaxAlphaAround(window, probe.x, probe.y, 1), kNearAlpha);
        break;
      case Expect::kPixel:
        // A line that covers its pixel gives 255. Moved by half a pixel it gives about 127 in two
        // rows or columns and fails.
        EXPECT_GE(AlphaAt(window, probe.x, probe.y), kPixelAlpha);
        break;
      case Expect::kBlank:
        EXPECT_EQ(MaxAlphaAround(window, probe.x, probe.y, 1), 0);
        break;
    }
  }
}

// Black lines on a transparent ground: whatever is drawn is black at any opacity, so the
// window's background colour is all that shows between the lines.
TEST_P(SketchPixels, DrawsOnlyBlack) {
  const QImage window = RenderOnWindow(*GetParam());
  int drawn = 0;
  for (int y = 0; y < window.height(); ++y) {
    for (int x = 0; x < window.width(); ++x) {
      // QImage::pixel returns the colour with the premultiplication undone, so a faint edge pixel
      // is compared by its real colour and not by one darkened by its alpha.
      const QRgb pixel = window.pixel(x, y);
      if (qAlpha(pixel) == 0) continue;
      ++drawn;
      // The three channels joined by OR are 0 only if each is 0. The assertion stops at the first
      // coloured pixel; otherwise a wrongly coloured sketch could report thousands.
      ASSERT_EQ(qRed(pixel) | qGreen(pixel) | qBlue(pixel), 0) << "at (" << x << ", " << y << ")";
    }
  }
  // Without this an empty render would pass, having no pixel to object to.
  EXPECT_GT(drawn, 0);
}

// Makes each SketchPixels test run once per sketch, named by the sketch instead of by an index, as
// in Sketches/SketchPixels.DrawsOnlyBlack/perexod.
INSTANTIATE_TEST_SUITE_P(Sketches, SketchPixels, testing::ValuesIn(kSketches),
                         [](const testing::TestParamInfo<const Sketch*>& info) {
                           return std::string(info.param->name);
                         });

// The transition sketch keeps its proportions in a box taller than itself and is centred in
// it, which puts it in the band from y 34 to 287; nothing of it may show above or below.
TEST(TransitionSketch, StaysInsideTheWindowBandItIsCentredIn) {
  const QImage window = RenderOnWindow(kPerexod);
  // The two start values describe an empty extent, top below bottom, so the first drawn pixel
  // replaces both.
  int top = window.height();
  int bottom = -1;
  for (int y = 0; y < window.height(); ++y) {
    for (int x = 0; x < window.width(); ++x) {
      if (qAlpha(window.pixel(x, y)) == 0) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // 34 is the box's top, -8, plus the 42 rows of centring. The 253 rows of the picture then end at
  // row 286, so the upper limit of 287 leaves one row to spare.
  EXPECT_GE(top, 34);
  EXPECT_LE(bottom, 287);
}

}  // namespace

// The test has its own main because Qt's application object must exist around the whole run.
int main(int argc, char** argv) {
  // The renders need no screen; let the test run without one also when CTest lists it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform is chosen while this object is built, so the variable has to be set before it. Qt
  // takes its own arguments out of argc and argv first, and GoogleTest then reads the rest.
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
