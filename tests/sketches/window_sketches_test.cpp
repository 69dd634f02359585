// The sketches as the window shows them in its two states: which picture is to be seen is
// told apart by pixels that only one of the three sketches draws.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <vector>

#include "recording_messages.h"
#include "ui/form1.h"
#include "widgets/messages.h"

namespace {

using kvo_test::RecordingMessages;

struct WindowPoint {
  int x;
  int y;
  const char* what;
};

// Points on lines of one sketch, at least several pixels from any line of the other two and
// outside every label, field and button.
const std::vector<WindowPoint> kTransitionOnly = {
    {157, 231, "transition: lower slant side"},
    {64, 140, "transition: small diameter's dimension line"},
    {258, 200, "transition: large diameter's dimension line"},
};
const std::vector<WindowPoint> kLayout1Only = {
    {658, 250, "layout 1: right extension line of the width"},
    {635, 137, "layout 1: outer arc right of the axis"},
    {455, 99, "layout 1: half-angle arc"},
};
const std::vector<WindowPoint> kLayout2Only = {
    {417, 230, "layout 2: left extension line of the width"},
    {638, 230, "layout 2: right extension line of the width"},
    {594, 234, "layout 2: right edge"},
};

// A window in its own working folder with a settings file, shown and activated.
class WindowSketches : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    QDir::setCurrent(folder_.path());
    QFile settings(folder_.filePath(QStringLiteral("Kvo_ini.txt")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("15359\r\n");
    settings.close();
    form_ = std::make_unique<ui::TForm1>(messages_);
    form_->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form_->ButtonRaschetRazv->isEnabled());
  }
  void TearDown() override {
    form_.reset();
    QDir::setCurrent(previousFolder_);
  }

  QImage Grab(const char* state) {
    QCoreApplication::processEvents();
    QImage image = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char* dir = std::getenv("KVO_SKETCH_PNG_DIR"))
      image.save(QString::fromUtf8(dir) + "/window-" + state + ".png");
    return image;
  }

  // Dark: a line of the sketch within 1 px. Absent: the 3 x 3 pixels about the point all
  // show the window's own colour.
  void ExpectShown(const QImage& image, const std::vector<WindowPoint>& points, bool shown) {
    const QRgb background = form_->palette().color(QPalette::Window).rgb();
    for (const WindowPoint& point : points) {
      SCOPED_TRACE(point.what);
      int darkest = 255;
      bool allBackground = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const QRgb pixel = image.pixel(point.x + dx, point.y + dy);
          darkest = std::min(darkest, qGray(pixel));
          allBackground = allBackground && pixel == background;
        }
      }
      if (shown) {
        EXPECT_LE(darkest, 128);
      } else {
        EXPECT_TRUE(allBackground);
      }
    }
  }

  void Calculate() {
    form_->ButtonRaschetRazv->click();
    ASSERT_TRUE(messages_.shown.empty()) << messages_.shown.front().toStdString();
    ASSERT_FALSE(form_->ButtonRaschetRazv->isEnabled());
  }

  QTemporaryDir folder_;
  QString previousFolder_ = QDir::currentPath();
  RecordingMessages messages_;
  std::unique_ptr<ui::TForm1> form_;
};

TEST_F(WindowSketches, InputStateShowsOnlyTheTransition) {
  const QImage image = Grab("input");
  ExpectShown(image, kTransitionOnly, true);
  ExpectShown(image, kLayout1Only, false);
  ExpectShown(image, kLayout2Only, false);
}

TEST_F(WindowSketches, StartingTextsShowLayout1OverTheTransition) {
  Calculate();
  const QImage image = Grab("layout1");
  ExpectShown(image, kTransitionOnly, true);
  ExpectShown(image, kLayout1Only, true);
  ExpectShown(image, kLayout2Only, false);
}

// The new calculation must take the first layout away, or the second would be drawn over it.
TEST_F(WindowSketches, LowHeightAfterANewCalculationShowsLayout2Alone) {
  Calculate();
  form_->ButtonNewRaschet->click();
  ExpectShown(Grab("after-new"), kLayout1Only, false);
  form_->EditH->setText(QStringLiteral("100"));
  Calculate();
  const QImage image = Grab("layout2");
  ExpectShown(image, kTransitionOnly, true);
  ExpectShown(image, kLayout1Only, false);
  ExpectShown(image, kLayout2Only, true);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
