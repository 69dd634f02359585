// The eccentric reducer's window: typing a case redraws the pattern, the
// results and the station table, worked out off the user-interface thread;
// the fields take what the first program's take; the offset limit and the
// flat side's offset; the window within the screen whatever the texts; help
// and about; the names screen readers get; the export dialog opens for the
// case shown, keeps its choices, and its DXF equals kvo-razv's byte for byte.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <optional>
#include <vector>

#include "../ui/accessible_names.h"
#include "../ui/export_dialog_controls.h"
#include "../ui/keyboard.h"
#include "ekscentr/eccentric_window.h"
#include "ekscentr/texts.h"
#include "widgets/about_terms.h"
#include "export/point_tables.h"
#include "recording_messages.h"
#include "widgets/export_dialog.h"
#include "widgets/messages.h"

namespace {

using namespace dialog_controls;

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

  // Waits for the pattern of the inputs as they are.
  static void Settle(ekscentr::EccentricWindow& w) { QTRY_VERIFY_WITH_TIMEOUT(!w.Busy(), 30000); }

  static int Rows(ekscentr::EccentricWindow& w) { return w.TableStations->model()->rowCount(); }

  static void ClickFlat(ekscentr::EccentricWindow& w) {
    QTest::mouseClick(w.CheckFlat, Qt::LeftButton, {}, QPoint(5, w.CheckFlat->height() / 2));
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
    Settle(w);
    QCOMPARE(w.LabelProblem->text(), QString());
    QVERIFY(w.PreviewPattern->HasPattern());
    QVERIFY(w.ButtonExport->isEnabled());
    QCOMPARE(Rows(w), 25);
    const QAbstractItemModel& table = *w.TableStations->model();
    QCOMPARE(table.columnCount(), 9);
    QCOMPARE(table.headerData(2, Qt::Horizontal).toString(), QStringLiteral("образующая"));
    // The first and the last station are the seam's generator, on the two
    // edges of the pattern (mirrored about its middle); the last has no chords.
    QCOMPARE(table.index(0, 1).data().toString(), QStringLiteral("0.00"));
    QCOMPARE(table.index(24, 1).data().toString(), QStringLiteral("360.00"));
    QCOMPARE(table.index(24, 2).data(), table.index(0, 2).data());
    QCOMPARE(table.index(24, 3).data().toDouble(), -table.index(0, 3).data().toDouble());
    QCOMPARE(table.index(24, 4).data(), table.index(0, 4).data());
    QVERIFY(!table.index(23, 7).data().toString().isEmpty());
    QVERIFY(table.index(24, 7).data().toString().isEmpty());
    QVERIFY(w.LabelResults->text().contains(QStringLiteral("Угол развертки: ")));
    QVERIFY(w.LabelResults->text().contains(QStringLiteral("Замыкание кромок")));
    // More stations, more rows; a rendered preview has red outline pixels.
    w.SpinStations->setValue(36);
    Settle(w);
    QCOMPARE(Rows(w), 37);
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
    QCOMPARE(w.EditOffset->text(), QStringLiteral("12.3.5"));
  }

  // The Russian layout's keypad decimal key (Num Lock on) types a comma, the
  // key code a comma's: each field shows the point in its place, where it was
  // typed, and the digits after it.
  void KeypadCommaTypesThePoint() {
    ekscentr::EccentricWindow w;
    w.show();
    for (const char* name : {"Толщина листа S, мм", "Меньший диаметр Dv, мм",
                             "Больший диаметр Dn, мм", "Высота H, мм", "Смещение осей e, мм"}) {
      QLineEdit* edit = Control<QLineEdit>(w, QString::fromUtf8(name));
      Type(edit, QStringLiteral("25"));
      edit->setCursorPosition(1);
      for (const auto& [key, text] : {std::pair{Qt::Key_Comma, ","}, {Qt::Key_7, "7"}})
        QTest::sendKeyEvent(QTest::Click, edit, key, QString::fromLatin1(text), Qt::KeypadModifier);
      QVERIFY2(edit->text() == QStringLiteral("2.75"),
               qPrintable(QString::fromUtf8(name) + QStringLiteral(": ") + edit->text()));
    }
  }

  void ChecksAndOffsetLimitStopThePattern() {
    ekscentr::EccentricWindow w;
    w.show();
    TypeCase(w, "2", "300", "500", "400");
    Type(w.EditOffset, QStringLiteral("5000.1"));
    Settle(w);
    QVERIFY(w.LabelProblem->text().contains(QStringLiteral("5000.00")));
    QVERIFY(!w.PreviewPattern->HasPattern());
    QVERIFY(!w.ButtonExport->isEnabled());
    QCOMPARE(Rows(w), 0);
    // The limit is ten times Dn as typed: 10 x 1820.3 is 18203, though the
    // stored Dn times ten falls short of it.
    TypeCase(w, "2", "953.211", "1820.3", "1917.4");
    Type(w.EditOffset, QStringLiteral("18203"));
    Settle(w);
    QCOMPARE(w.LabelProblem->text(), QString());
    QVERIFY(w.PreviewPattern->HasPattern());
    Type(w.EditOffset, QStringLiteral("18203.0000000000000000001"));
    Settle(w);
    QVERIFY(w.LabelProblem->text().contains(QStringLiteral("18203.00")));
    TypeCase(w, "2", "300", "500", "400");
    // The flat side needs no offset text.
    ClickFlat(w);
    QVERIFY(w.CheckFlat->isChecked());
    QVERIFY(!w.EditOffset->isEnabled());
    Settle(w);
    QCOMPARE(w.LabelProblem->text(), QString());
    // A failed check of the first program shows its message.
    Type(w.EditDv, QStringLiteral("3"));
    QVERIFY(!w.LabelProblem->text().isEmpty());
    QVERIFY(!w.PreviewPattern->HasPattern());
    // A text that is no number is named with its field, in Russian.
    Type(w.EditDv, QStringLiteral("300"));
    Type(w.EditS, QStringLiteral("1.2.3"));
    Settle(w);
    const QString said = w.LabelProblem->text().remove(QChar(0x200B));
    QVERIFY2(said.startsWith(w.EditS->accessibleName() +
                             QStringLiteral(": «1.2.3» - не число: размеры вводятся цифрами")),
             qPrintable(said));
    QVERIFY(!said.contains(QStringLiteral("floating point")));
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
    ClickFlat(w);
    w.ComboSeam->setCurrentIndex(1);
    QVERIFY(!w.ButtonExport->isEnabled());  // until the pattern of these inputs is there
    Settle(w);
    QVERIFY(w.ButtonExport->isEnabled());
    QVERIFY(w.Case() && w.Case()->eccentric && w.Case()->eccentric->flat);

    // First time: the defaults, the name of the flat case with the long
    // seam; 3 pieces, written, then the dialog is closed.
    QString suggested, summary;
    WhenDialog([&](ui::ExportDialog* d) {
      if (!d) return;
      suggested = EditFile(*d)->text();
      EditPieces(*d)->setText(QStringLiteral("3"));
      QTRY_VERIFY(!d->Busy());
      summary = LabelResult(*d)->text();
      QTest::keyClick(EditPieces(*d), Qt::Key_Return);
      QTRY_VERIFY_WITH_TIMEOUT(!d->Busy(), 30000);
    });
    w.ButtonExport->click();
    const QString name = QStringLiteral("500x300x400x2_flat_long.dxf");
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
    ClickFlat(w);
    w.ComboSeam->setCurrentIndex(0);
    Type(w.EditOffset, QStringLiteral("60.5"));
    QVERIFY(w.ButtonExport->toolTip().isEmpty());
    Settle(w);
    bool kept = false;
    WhenDialog([&](ui::ExportDialog* d) {
      if (!d) return;
      kept = EditPieces(*d)->text() == QStringLiteral("3") && FormatDxf(*d)->isChecked();
      suggested = EditFile(*d)->text();
      QTest::keyClick(d, Qt::Key_Escape);
    });
    w.ButtonExport->click();
    QVERIFY(kept);
    QCOMPARE(suggested, dir.filePath(QStringLiteral("500x300x400x2_e60.5.dxf")));
    QVERIFY(!QFile::exists(suggested));
    QDir::setCurrent(previous);
  }

  // The pattern is worked out off the user-interface thread: quick changes
  // leave the window showing the pattern of the last one, never an earlier
  // one, and export offers that case only.
  void QuickChangesShowTheLastInputsPattern() {
    ekscentr::EccentricWindow w;
    w.show();
    Settle(w);
    w.SpinStations->setValue(3600);
    for (const char* height : {"410", "420", "430", "440"}) {
      w.EditH->setText(QString::fromLatin1(height));
      QVERIFY(!w.ButtonExport->isEnabled());
      QVERIFY(!w.Case());
    }
    Settle(w);
    QVERIFY(w.ButtonExport->isEnabled());
    QVERIFY(w.Case());
    QCOMPARE(w.Case()->texts.h, std::string("440"));
    QCOMPARE(Rows(w), 3601);
    QVERIFY2(w.LabelResults->text().contains(QStringLiteral("Образующие: от ")),
             qPrintable(w.LabelResults->text()));
  }

  // "Flat on one side" shows the offset in use, (Dn - Dv)/2, in the greyed
  // field, follows the diameters, and gives the typed offset back when it
  // is cleared.
  void FlatShowsTheOffsetInUse() {
    ekscentr::EccentricWindow w;
    w.show();
    TypeCase(w, "2", "300", "500", "400");
    Type(w.EditOffset, QStringLiteral("37.5"));
    ClickFlat(w);
    QVERIFY(!w.EditOffset->isEnabled());
    QCOMPARE(w.EditOffset->text(), QStringLiteral("100"));
    Settle(w);
    QVERIFY2(w.LabelResults->text().startsWith(QStringLiteral("Смещение осей: 100.00 мм")),
             qPrintable(w.LabelResults->text()));
    Type(w.EditDn, QStringLiteral("501"));
    QCOMPARE(w.EditOffset->text(), QStringLiteral("100.5"));
    // No offset while the dimensions are refused.
    Type(w.EditDv, QStringLiteral("3"));
    QCOMPARE(w.EditOffset->text(), QString());
    Type(w.EditDv, QStringLiteral("300"));
    QCOMPARE(w.EditOffset->text(), QStringLiteral("100.5"));
    ClickFlat(w);
    QVERIFY(w.EditOffset->isEnabled());
    QCOMPARE(w.EditOffset->text(), QStringLiteral("37.5"));
    Settle(w);
    QVERIFY2(w.LabelResults->text().startsWith(QStringLiteral("Смещение осей: 37.50 мм")),
             qPrintable(w.LabelResults->text()));
    QVERIFY(w.Case() && !w.Case()->eccentric->flat && w.Case()->eccentric->offsetText == "37.5");
  }

  // The window opens within the screen's free area (here the test
  // platform's screen, smaller than the window was laid out for), and no
  // text widens it: a 270-character thickness gives a message that wraps
  // inside the left column.
  void StaysWithinTheScreen() {
    ekscentr::EccentricWindow w;
    const QRect area = w.screen()->availableGeometry();
    w.show();
    QVERIFY(w.width() <= area.width() && w.height() <= area.height());
    QVERIFY(area.contains(w.geometry()));
    QVERIFY(w.minimumSizeHint().width() <= area.width());
    Settle(w);
    const QSize size = w.size();
    const int column = w.LabelProblem->width();
    QString thickness;
    for (int i = 0; i < 135; ++i) thickness += QStringLiteral("1.");
    w.EditS->setText(thickness);
    QCOMPARE(w.EditS->text().size(), 270);
    QVERIFY(!w.LabelProblem->text().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), size);
    QVERIFY(w.minimumSizeHint().width() <= area.width());
    QCOMPARE(w.LabelProblem->width(), column);
    // Its lines fit the label's width and its height holds them.
    const QFontMetrics metrics(w.LabelProblem->font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, column, 100000), Qt::TextWordWrap,
                                              w.LabelProblem->text());
    QVERIFY2(needed.width() <= column, qPrintable(QString::number(needed.width())));
    QVERIFY(w.LabelProblem->heightForWidth(column) >= needed.height());
    QVERIFY(w.LabelProblem->text().remove(QChar(0x200B)).contains(thickness.left(40)));
  }

  void HelpAndAbout() {
    RecordingMessages messages;
    ekscentr::EccentricWindow w(messages);
    w.show();
    QApplication::setActiveWindow(&w);
    w.EditDn->setFocus();
    QTest::keyClick(w.EditDn, Qt::Key_F1);
    QCOMPARE(messages.shown.size(), size_t{1});
    QCOMPARE(messages.shown[0], QString::fromUtf8(ekscentr::kHelpText));
    QCOMPARE(w.EditDn->text(), QStringLiteral("500"));  // F1 types nothing
    QCOMPARE(w.ButtonHelp->text(), QStringLiteral("&Справка"));
    w.ButtonHelp->click();
    QCOMPARE(messages.shown.size(), size_t{2});
    QCOMPARE(messages.shown[1], messages.shown[0]);
    QCOMPARE(w.ButtonAbout->text(), QStringLiteral("О программе"));
    w.ButtonAbout->click();
    QCOMPARE(messages.shown.size(), size_t{3});
    QCOMPARE(messages.shown[2], ekscentr::AboutText());
    QVERIFY(messages.shown[2].contains(QString::fromUtf8(ui::kAboutTerms)));
    QVERIFY(!messages.shown[2].contains(QLatin1Char('%')));
    QVERIFY(messages.shown[2].startsWith(QStringLiteral("Программа Kvo_EKSCENTR\r")));
    QVERIFY(!messages.shown[2].contains(QLatin1Char('@')));

    // The help says what each input and each column is, and how to export.
    const QString help = messages.shown[0];
    QStringList said = {QStringLiteral("СМЕЩЕНИЕ ОСЕЙ"), QStringLiteral("ПЛОСКИЙ С ОДНОЙ СТОРОНЫ"),
                        QStringLiteral("(Dn - Dv)/2"), QStringLiteral("\"По короткой образующей\""),
                        QStringLiteral("\"по длинной образующей\""), QStringLiteral("(360°)"),
                        QStringLiteral("ЗАМЫКАНИЕ КРОМОК"), QStringLiteral("ЭКСПОРТ"),
                        QStringLiteral("\"Экспорт…\""), QStringLiteral("F1")};
    for (const std::string& head : plan::StationHeads())
      if (head != "Y") said << QString::fromStdString(head);
    for (const QString& words : said) QVERIFY2(help.contains(words), qPrintable(words));
  }

  // Tab and Shift+Tab leave the station table (and so do Ctrl+Tab and
  // Ctrl+Shift+Tab), from whichever cell; the arrow keys still move from
  // cell to cell.
  void TabLeavesTheStationTable_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("next");  // what has the focus then, as a screen reader names it
    const QString first = QStringLiteral("Толщина листа S, мм");
    const QString before = QStringLiteral("Единицы длины");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << first;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << before;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << first;
    QTest::newRow("Ctrl+Shift+Tab")
        << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << before;
  }
  void TabLeavesTheStationTable() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, next);
    ekscentr::EccentricWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Settle(w);
    auto* table = kvo_test::Named<QTableView>(w, QStringLiteral("Таблица точек разметки"));
    QVERIFY(table);
    QVERIFY(table->model()->rowCount() > 2);
    table->setFocus(Qt::TabFocusReason);
    table->setCurrentIndex(table->model()->index(1, 1));
    kvo_test::Key(w, Qt::Key_Right);
    QCOMPARE(table->currentIndex(), table->model()->index(1, 2));
    kvo_test::Key(w, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(kvo_test::NameOf(w.focusWidget()), next);
    QCOMPARE(table->currentIndex(), table->model()->index(1, 2));
    // And back into it: the next Tab or Shift+Tab comes round to the table.
    kvo_test::Key(w, key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab,
                  key == Qt::Key_Tab ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(w.focusWidget(), table);
  }

  // F1, Enter on a button and the mnemonics, with the window active and
  // before it is (no window manager, not clicked yet), on the Russian and
  // the Latin layout: Alt+Э and Alt+' are one key.
  void KeysOfTheWindow_data() {
    QTest::addColumn<QString>("focused");  // before the key; empty: the larger diameter
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("effect");  // help, about, export, flat, none, or what gets the focus
    const int alt = Qt::AltModifier;
    const QString none;
    const QString thickness = QStringLiteral("Толщина листа S, мм");
    QTest::newRow("F1") << none << int(Qt::Key_F1) << 0 << true << "help";
    QTest::newRow("F1, window not active") << none << int(Qt::Key_F1) << 0 << false << "help";
    QTest::newRow("F1 in the table, window not active")
        << "Таблица точек разметки" << int(Qt::Key_F1) << 0 << false << "help";
    QTest::newRow("Enter on help") << "Справка" << int(Qt::Key_Return) << 0 << true << "help";
    QTest::newRow("keypad Enter on about, window not active")
        << "О программе" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << "about";
    QTest::newRow("Enter on export") << "Экспорт…" << int(Qt::Key_Return) << 0 << true << "export";
    QTest::newRow("Enter in a field") << none << int(Qt::Key_Return) << 0 << true << "none";
    QTest::newRow("Alt+Э") << none << 0x42D << alt << true << "export";
    QTest::newRow("Alt+' (Latin layout)")
        << none << int(Qt::Key_Apostrophe) << alt << true << "export";
    QTest::newRow("Alt+', window not active")
        << none << int(Qt::Key_Apostrophe) << alt << false << "export";
    QTest::newRow("Alt+Т") << none << 0x422 << alt << true << thickness;
    QTest::newRow("Alt+N (Latin layout)") << none << int(Qt::Key_N) << alt << true << thickness;
    QTest::newRow("Alt+J (Latin layout)")
        << none << int(Qt::Key_J) << alt << true << "Смещение осей e, мм";
    QTest::newRow("Alt+Р, window not active") << none << 0x420 << alt << false << "Точек разметки";
    QTest::newRow("Alt+G (Latin layout)") << none << int(Qt::Key_G) << alt << true << "flat";
    QTest::newRow("Alt+Q, no mnemonic") << none << int(Qt::Key_Q) << alt << true << "none";
  }
  void KeysOfTheWindow() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, active);
    QFETCH(QString, effect);
    RecordingMessages messages;
    ekscentr::EccentricWindow w(messages);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Settle(w);
    QVERIFY(w.ButtonExport->isEnabled());
    QWidget* start = w.EditDn;
    if (!focused.isEmpty()) start = kvo_test::Named<QWidget>(w, focused);
    QVERIFY(start);
    start->setFocus(Qt::TabFocusReason);
    // The export dialog, when it opens, is seen and closed.
    bool exported = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
      if (auto* d = qobject_cast<ui::ExportDialog*>(QApplication::activeModalWidget())) {
        exported = true;
        d->reject();
      }
    });
    watch.start(10);
    std::optional<kvo_test::OtherWindowActive> other;
    if (!active) other.emplace();
    kvo_test::Key(w, key, Qt::KeyboardModifiers(modifiers));
    QTest::qWait(200);  // a mnemonic presses its button as Qt's do: after a moment
    const QString help = QString::fromUtf8(ekscentr::kHelpText);
    QCOMPARE(messages.shown.size(), size_t(effect == "help" || effect == "about" ? 1 : 0));
    if (effect == "help") QCOMPARE(messages.shown[0], help);
    if (effect == "about") QCOMPARE(messages.shown[0], ekscentr::AboutText());
    QCOMPARE(exported, effect == "export");
    QCOMPARE(w.CheckFlat->isChecked(), effect == "flat");
    QCOMPARE(w.EditDn->text(), QStringLiteral("500"));  // nothing typed
    if (effect != "help" && effect != "about" && effect != "export" && effect != "flat" &&
        effect != "none")
      QCOMPARE(kvo_test::NameOf(w.focusWidget()), effect);
    if (effect == "none") QCOMPARE(w.focusWidget(), start);
  }

  // Every label has a mnemonic, each on a key of its own.
  void Mnemonics() {
    ekscentr::EccentricWindow w;
    w.show();
    kvo_test::VerifyMnemonics(w);
  }

  void AccessibleNames() {
    ekscentr::EccentricWindow w;
    w.show();
    VerifyAccessibleNames(w);
    QCOMPARE(AccessibleName(w.EditOffset), QStringLiteral("Смещение осей e, мм"));
    QCOMPARE(AccessibleName(w.SpinStations), QStringLiteral("Точек разметки"));
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
