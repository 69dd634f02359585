// The eccentric reducer's window: typing a case redraws the pattern, the
// results and the station table; the fields take what the first program's
// take; the offset limit; the export dialog opens for the case shown, keeps
// its choices, and its DXF equals kvo-razv's byte for byte.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "ekscentr/eccentric_window.h"
#include "recording_messages.h"
#include "ui/export_dialog.h"
#include "ui/messages.h"

namespace {

using kvo_test::RecordingMessages;

// Runs `action` on the export dialog once its loop runs, and closes it if
// the action left it open, so that a failing test does not hang.
void WhenDialog(std::function<void(ui::ExportDialog*)> action) {
  QTimer::singleShot(0, [action] {
    auto* dialog = qobject_cast<ui::ExportDialog*>(QApplication::activeModalWidget());
    action(dialog);
    if (dialog && dialog->isVisible()) dialog->reject();
  });
}

}  // namespace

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
    QVERIFY(w.ButtonExport->isEnabled());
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
    QVERIFY(!w.ButtonExport->isEnabled());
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

  void ExportDialogWritesKvoRazvsDxfAndKeepsChoices() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    RecordingMessages messages;
    ekscentr::EccentricWindow w(messages);
    w.show();
    TypeCase(w, "2", "300", "500", "400");
    QTest::mouseClick(w.CheckFlat, Qt::LeftButton, {}, QPoint(5, w.CheckFlat->height() / 2));
    w.ComboSeam->setCurrentIndex(1);
    QVERIFY(w.ButtonExport->isEnabled());
    QVERIFY(w.Case() && w.Case()->eccentric && w.Case()->eccentric->flat);

    // First time: the defaults, the name of the flat case; 3 pieces, written.
    QString suggested, summary;
    WhenDialog([&](ui::ExportDialog* d) {
      if (!d) return;
      suggested = d->EditFile->text();
      d->EditPieces->setText(QStringLiteral("3"));
      summary = d->LabelResult->text();
      QTest::keyClick(d->EditPieces, Qt::Key_Return);
    });
    w.ButtonExport->click();
    const QString name = QStringLiteral("500x300x400x2_flat.dxf");
    QCOMPARE(suggested, dir.filePath(name));
    QVERIFY2(summary.contains(QStringLiteral("Частей: 3")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("шов по длинной образующей")), qPrintable(summary));
    QCOMPARE(w.ButtonExport->toolTip(), QStringLiteral("Записан файл: ") + dir.filePath(name));
    QVERIFY(messages.shown.empty());

    QTemporaryDir reference;
    QProcess razv;
    razv.setWorkingDirectory(reference.path());
    razv.start(QStringLiteral(KVO_RAZV_PATH),
               {"--osmode", "1", "--flat", "--seam", "long", "--pieces", "3", "--dxf", name, "2",
                "300", "500", "400"});
    QVERIFY(razv.waitForFinished(60000));
    QCOMPARE(razv.exitCode(), 0);
    const QByteArray ours = Read(dir.filePath(name));
    QVERIFY(ours.size() > 1000);
    QVERIFY(ours == Read(QDir(reference.path()).filePath(name)));

    // Another offset: the choices are kept, the name follows the case; a
    // change of the values takes the tooltip of the file written away.
    QCOMPARE(w.Choices().pieces, QStringLiteral("3"));
    QTest::mouseClick(w.CheckFlat, Qt::LeftButton, {}, QPoint(5, w.CheckFlat->height() / 2));
    Type(w.EditOffset, QStringLiteral("60.5"));
    QVERIFY(w.ButtonExport->toolTip().isEmpty());
    bool kept = false;
    WhenDialog([&](ui::ExportDialog* d) {
      if (!d) return;
      kept = d->EditPieces->text() == QStringLiteral("3") && d->FormatDxf->isChecked();
      suggested = d->EditFile->text();
      QTest::keyClick(d, Qt::Key_Escape);
    });
    w.ButtonExport->click();
    QVERIFY(kept);
    QCOMPARE(suggested, dir.filePath(QStringLiteral("500x300x400x2_e60.5.dxf")));
    QVERIFY(!QFile::exists(suggested));
    QDir::setCurrent(previous);
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
