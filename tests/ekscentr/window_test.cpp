// The eccentric reducer's window: typing a case redraws the pattern, the
// results and the station table; the fields take what the first program's
// take; the offset limit; the exported DXF equals kvo-razv's byte for byte.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ekscentr/eccentric_window.h"

class WindowTest : public QObject {
  Q_OBJECT

  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  static void TypeCase(ekscentr::EccentricWindow& w, const char* s, const char* dv, const char* dn,
                       const char* h) {
    Type(w.EditS, QString::fromLatin1(s));
    Type(w.EditDv, QString::fromLatin1(dv));
    Type(w.EditDn, QString::fromLatin1(dn));
    Type(w.EditH, QString::fromLatin1(h));
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  void TypedCaseShowsThePatternResultsAndStations() {
    ekscentr::EccentricWindow w;
    w.show();
    TypeCase(w, "0.5", "200", "400", "300");
    Type(w.EditOffset, QStringLiteral("60"));
    QCOMPARE(w.LabelProblem->text(), QString());
    QVERIFY(w.PreviewPattern->HasPattern());
    QVERIFY(w.ButtonDxf->isEnabled());
    QCOMPARE(w.TableStations->rowCount(), 25);
    QVERIFY(w.LabelResults->text().contains(QStringLiteral("Угол развертки: ")));
    QVERIFY(w.LabelResults->text().contains(QStringLiteral("Замыкание кромок")));
    // More stations, more rows; a rendered preview has red outline pixels.
    w.SpinStations->setValue(36);
    QCOMPARE(w.TableStations->rowCount(), 37);
    const QImage picture = w.PreviewPattern->grab().toImage();
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
      }
    QVERIFY2(red > 100, qPrintable(QString::number(red)));
  }

  void FieldsTakeOnlyDigitsAndPoints() {
    ekscentr::EccentricWindow w;
    w.show();
    Type(w.EditOffset, QStringLiteral("1a2-,3.5e"));
    QCOMPARE(w.EditOffset->text(), QStringLiteral("123.5"));
  }

  void ChecksAndOffsetLimitStopThePattern() {
    ekscentr::EccentricWindow w;
    w.show();
    TypeCase(w, "2", "300", "500", "400");
    Type(w.EditOffset, QStringLiteral("5000.1"));
    QVERIFY(w.LabelProblem->text().contains(QStringLiteral("5000.00")));
    QVERIFY(!w.PreviewPattern->HasPattern());
    QVERIFY(!w.ButtonDxf->isEnabled());
    QCOMPARE(w.TableStations->rowCount(), 0);
    // The flat side needs no offset text.
    QTest::mouseClick(w.CheckFlat, Qt::LeftButton, {}, QPoint(5, w.CheckFlat->height() / 2));
    QVERIFY(w.CheckFlat->isChecked());
    QVERIFY(!w.EditOffset->isEnabled());
    QCOMPARE(w.LabelProblem->text(), QString());
    // A failed check of the first program shows its message.
    Type(w.EditDv, QStringLiteral("3"));
    QVERIFY(!w.LabelProblem->text().isEmpty());
    QVERIFY(!w.PreviewPattern->HasPattern());
  }

  void ExportedDxfEqualsKvoRazvs() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ekscentr::EccentricWindow w;
    w.show();
    TypeCase(w, "2", "300", "500", "400");
    w.CheckFlat->setChecked(true);
    w.ComboSeam->setCurrentIndex(1);
    const QString window = dir.filePath(QStringLiteral("window.dxf"));
    QVERIFY(!w.Export(window.toStdString(), true).has_value());
    QProcess razv;
    razv.setWorkingDirectory(dir.path());
    razv.start(QStringLiteral(KVO_RAZV_PATH), {"--osmode", "1", "--flat", "--seam", "long", "--dxf",
                                               "razv.dxf", "2", "300", "500", "400"});
    QVERIFY(razv.waitForFinished(60000));
    QCOMPARE(razv.exitCode(), 0);
    const QByteArray ours = Read(window);
    QVERIFY(ours.size() > 1000);
    QCOMPARE(ours, Read(dir.filePath(QStringLiteral("razv.dxf"))));
    // A failed write is reported with the file's name, nothing is written.
    const QString missing = dir.filePath(QStringLiteral("no/such/folder/x.dxf"));
    const auto error = w.Export(missing.toStdString(), true);
    QVERIFY(error.has_value());
    QVERIFY(QString::fromStdString(*error).contains(QStringLiteral("x.dxf")));
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
