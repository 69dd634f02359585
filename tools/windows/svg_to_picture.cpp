// svg_to_picture SVG OUT: records what the host's Qt Svg paints of SVG at
// the size of its view box as a QPicture, with that size in front, for the
// Windows build, which has no Qt Svg (ui/sketch_picture_windows.cpp
// replays it). Built and run on the build machine with its own Qt, which
// is of the version the Windows build's Qt is made from: the picture format
// of one Qt version.
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: svg_to_picture SVG OUT\n");
    return 2;
  }
  // No display is needed to record a painting.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "svg_to_picture: %s is no SVG Qt Svg reads\n", argv[1]);
    return 1;
  }
  const QSizeF size = renderer.viewBoxF().size();
  QPicture picture;
  QPainter painter(&picture);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  painter.end();
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "svg_to_picture: cannot write %s\n", argv[2]);
    return 1;
  }
  QDataStream stream(&out);
  stream.setVersion(QDataStream::Qt_6_4);
  stream << size << picture;
  return stream.status() == QDataStream::Ok && out.flush() ? 0 : 1;
}
