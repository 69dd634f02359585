// Both windows in inches as the user meets them: started in inches after a
// restart, a thickness typed with four decimals, the sizes carried over by a
// switch of units, and the script button's name after the export dialog
// switched the units. Controls are found by what a screen reader calls them.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "calc/calculate.h"
#include "ekscentr/eccentric_window.h"
#include "export_dialog_controls.h"
#include "recording_messages.h"
#include "ui/form1.h"
#include "widgets/export_dialog.h"
#include "widgets/units_choice.h"

namespace {

using calc::Units;
using kvo_test::RecordingMessages;

enum class Window { First, Eccentric };

const char* Context(Window window) {
  return window == Window::First ? "ui::TForm1" : "ekscentr::EccentricWindow";
}

// A length field by its name in `units`: "Толщина листа S" becomes
// "Толщина листа S, мм" or "…, дюймы".
QLineEdit* Field(QWidget& window, Window kind, const char* name, Units units,
                 std::source_location where = std::source_location::current()) {
  const QByteArray full = QByteArray(name) + (units == Units::In ? ", дюймы" : ", мм");
  return dialog_controls::Control<QLineEdit>(
      window, QCoreApplication::translate(Context(kind), full.constData()), where);
}

// The lengths in the order shown; the eccentric window's height is plain "Высота H".
QStringList Lengths(QWidget& window, Window kind, Units units) {
  QStringList texts;
  for (const char* name : {"Толщина листа S", "Меньший диаметр Dv", "Больший диаметр Dn"})
    texts << Field(window, kind, name, units)->text();
  texts << Field(window, kind, kind == Window::First ? "Высота перехода H" : "Высота H", units)
               ->text();
  if (kind == Window::Eccentric) texts << Field(window, kind, "Смещение осей e", units)->text();
  return texts;
}

// Either window in a folder of its own (the first with its settings file),
// started with `units` kept from the last run, shown.
struct Opened {
  QTemporaryDir folder;
  QString previous = QDir::currentPath();
  RecordingMessages messages;
  std::unique_ptr<ui::TForm1> first;
  std::unique_ptr<ekscentr::EccentricWindow> eccentric;

  Opened(Window kind, Units units) {
    QDir::setCurrent(folder.path());
    QFile settings(folder.filePath(QStringLiteral("Kvo_ini.txt")));
    if (settings.open(QIODevice::WriteOnly)) settings.write("15359\r\n");
    settings.close();
    ui::StoreUnits(units);
    if (kind == Window::First)
      first = std::make_unique<ui::TForm1>(messages);
    else
      eccentric = std::make_unique<ekscentr::EccentricWindow>(messages);
    Widget().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Widget()));
    Settle();
  }
  ~Opened() {
    first.reset();
    eccentric.reset();
    QDir::setCurrent(previous);
  }
  QWidget& Widget() const {
    return first ? static_cast<QWidget&>(*first) : static_cast<QWidget&>(*eccentric);
  }
  // The settings read, or the pattern of the latest inputs shown.
  void Settle() const {
    QCoreApplication::processEvents();
    if (eccentric) QTRY_VERIFY_WITH_TIMEOUT(!eccentric->Busy(), 60000);
  }
  // The first window calculated; the eccentric one's case of its inputs.
  calc::Calculation Calculated() {
    if (first) {
      QTest::mouseClick(first->ButtonRaschetRazv, Qt::LeftButton);
      return first->Current();
    }
    Settle();
    return eccentric->Case() ? eccentric->Case()->development.values : calc::Calculation{};
  }
  void Switch(Units units) {
    if (first) {
      (units == Units::In ? first->RadioIn : first->RadioMm)->click();
      return;
    }
    const int index = eccentric->ComboUnits->findData(static_cast<int>(units));
    eccentric->ComboUnits->setCurrentIndex(index);
    emit eccentric->ComboUnits->activated(index);
    Settle();
  }
};

// The boxes shown, one a line.
QString Joined(const std::vector<QString>& shown) {
  return QStringList(shown.begin(), shown.end()).join(QLatin1Char('\n'));
}

// The very same sizes and radii, to the last bit.
void CompareSizes(const calc::Calculation& got, const calc::Calculation& expected) {
  const std::pair<const char*, double calc::Calculation::*> values[] = {
      {"S", &calc::Calculation::S},   {"Dv", &calc::Calculation::Dv},
      {"Dn", &calc::Calculation::Dn}, {"H", &calc::Calculation::H},
      {"Rk", &calc::Calculation::Rk}, {"Rkm", &calc::Calculation::Rkm}};
  for (const auto& [name, value] : values)
    QVERIFY2(got.*value == expected.*value, qPrintable(QStringLiteral("%1 %2, not %3")
                                                           .arg(QString::fromLatin1(name))
                                                           .arg(got.*value, 0, 'g', 17)
                                                           .arg(expected.*value, 0, 'g', 17)));
}

// Where the field's cursor stands, in the field's pixels, once painted (a
// line edit scrolls its text when it paints).
int CursorX(QLineEdit* edit) {
  edit->repaint();
  return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

}  // namespace

class InchesTest : public QObject {
  Q_OBJECT

 private slots:
  // Started in inches, each window shows its starting reducer carried over
  // as a switch of units carries it, and works out the very reducer it
  // works out in mm; a switch to mm brings back the starting texts.
  void StartsWithItsReducerCarriedOver_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("inches");
    QTest::addColumn<QStringList>("mm");
    QTest::newRow("Kvo_MOLTEVANIR")
        << static_cast<int>(Window::First) << QStringList{"0.0197", "7.874", "15.748", "11.811"}
        << QStringList{"0.5", "200", "400", "300"};
    QTest::newRow("Kvo_EKSCENTR") << static_cast<int>(Window::Eccentric)
                                  << QStringList{"0.0787", "11.811", "19.685", "15.748", "3.937"}
                                  << QStringList{"2", "300", "500", "400", "100"};
  }
  void StartsWithItsReducerCarriedOver() {
    QFETCH(int, window);
    QFETCH(QStringList, inches);
    QFETCH(QStringList, mm);
    const auto kind = static_cast<Window>(window);
    calc::Calculation inMm;
    std::optional<double> offsetInMm;
    {
      Opened started(kind, Units::Mm);
      QCOMPARE(Lengths(started.Widget(), kind, Units::Mm), mm);
      inMm = started.Calculated();
      if (started.eccentric) offsetInMm = started.eccentric->Case()->eccentric->offset;
    }
    Opened restarted(kind, Units::In);
    QCOMPARE(Lengths(restarted.Widget(), kind, Units::In), inches);
    CompareSizes(restarted.Calculated(), inMm);
    QVERIFY2(restarted.messages.shown.empty(), qPrintable(Joined(restarted.messages.shown)));
    if (restarted.eccentric) QCOMPARE(restarted.eccentric->Case()->eccentric->offset, *offsetInMm);
    if (restarted.first) QTest::mouseClick(restarted.first->ButtonNewRaschet, Qt::LeftButton);
    restarted.Switch(Units::Mm);
    QCOMPARE(Lengths(restarted.Widget(), kind, Units::Mm), mm);
  }

  // A thickness in inches with four decimals, typed key by key, stands
  // whole in the thickness field: with the cursor after its last digit the
  // text has not moved from where it stands with the cursor at its start.
  void AFourDecimalThicknessShowsWhole_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("typed");
    for (const auto& [kind, name] :
         {std::pair{Window::First, "Kvo_MOLTEVANIR"}, std::pair{Window::Eccentric, "Kvo_EKSCENTR"}})
      for (const char* typed : {"0.0197", "0.0625", "0.1875"})
        QTest::addRow("%s %s", name, typed) << static_cast<int>(kind) << QString::fromLatin1(typed);
  }
  void AFourDecimalThicknessShowsWhole() {
    QFETCH(int, window);
    QFETCH(QString, typed);
    const auto kind = static_cast<Window>(window);
    Opened opened(kind, Units::In);
    QLineEdit* edit = Field(opened.Widget(), kind, "Толщина листа S", Units::In);
    const auto verifyWhole = [edit] {
      QTest::keyClick(edit, Qt::Key_End);
      const int end = CursorX(edit);
      QTest::keyClick(edit, Qt::Key_Home);
      const int start = CursorX(edit);
      QCOMPARE(end - start, QFontMetrics(edit->font()).horizontalAdvance(edit->text()));
    };
    // The starting thickness carried over, shown from its start.
    verifyWhole();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    while (!edit->text().isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    verifyWhole();
  }

  // A length carried over by a switch of units is the length typed, not
  // its rounded text (0.5 mm reads 0.0197 in, which is 0.50038 mm), until
  // the user changes it; then the text is what counts.
  void ACarriedLengthKeepsItsMillimetres_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("typed");  // into the thickness field in inches; none: kept
    QTest::addColumn<double>("thickness");
    for (const auto& [kind, name] : {std::pair{Window::First, "Kvo_MOLTEVANIR"},
                                     std::pair{Window::Eccentric, "Kvo_EKSCENTR"}}) {
      QTest::addRow("%s kept", name) << static_cast<int>(kind) << QString() << 0.5;
      QTest::addRow("%s changed", name) << static_cast<int>(kind) << "0.02" << 0.508;
    }
  }
  void ACarriedLengthKeepsItsMillimetres() {
    QFETCH(int, window);
    QFETCH(QString, typed);
    QFETCH(double, thickness);
    const auto kind = static_cast<Window>(window);
    Opened opened(kind, Units::Mm);
    Field(opened.Widget(), kind, "Толщина листа S", Units::Mm)->setText(QStringLiteral("0.5"));
    const calc::Calculation inMm = opened.Calculated();
    if (opened.first) QTest::mouseClick(opened.first->ButtonNewRaschet, Qt::LeftButton);
    opened.Switch(Units::In);
    QLineEdit* s = Field(opened.Widget(), kind, "Толщина листа S", Units::In);
    QCOMPARE(s->text(), QStringLiteral("0.0197"));
    if (!typed.isEmpty()) {
      s->selectAll();
      QTest::keyClicks(s, typed);
    }
    const calc::Calculation inInches = opened.Calculated();
    QCOMPARE(inInches.S, thickness);
    if (typed.isEmpty()) CompareSizes(inInches, inMm);
    QCOMPARE(inInches.Dv, inMm.Dv);  // 7.874 in carried from 200 mm
  }

  // The script button names a script only while the fields read as its
  // name: after the export dialog switched the units it shows its own
  // caption until the script of the new texts is written, and the first
  // name again when the units come back. The dialog names its files after
  // the sizes as they were typed in its units.
  void TheScriptButtonFollowsTheUnitsTheDialogChose() {
    Opened opened(Window::First, Units::In);
    ui::TForm1& form = *opened.first;
    const QString ownCaption = AccessibleName(form.ButtonFileSCR);
    opened.Calculated();
    QTest::mouseClick(form.ButtonFileSCR, Qt::LeftButton);
    const QString inchCaption = QStringLiteral("Файл  \"15.748x7.874x11.811x0.0197_in.scr\"");
    QCOMPARE(AccessibleName(form.ButtonFileSCR), inchCaption);

    QString suggested;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<ui::ExportDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QComboBox* units = dialog_controls::ComboUnits(*dialog);
      const int index = units->findData(static_cast<int>(Units::Mm));
      units->setCurrentIndex(index);
      emit units->activated(index);
      suggested = dialog_controls::EditFile(*dialog)->text();
      dialog->reject();
    });
    QTest::mouseClick(form.ButtonExport, Qt::LeftButton);
    // Not 399.9992x199.9996x299.9994x0.50038, the inch texts converted.
    QVERIFY2(suggested.endsWith(QStringLiteral("/400x200x300x0.5.dxf")), qPrintable(suggested));
    QCOMPARE(form.Units(), Units::Mm);
    QCOMPARE(Lengths(form, Window::First, Units::Mm), (QStringList{"0.5", "200", "400", "300"}));
    QCOMPARE(AccessibleName(form.ButtonFileSCR), ownCaption);

    QTest::mouseClick(form.ButtonFileSCR, Qt::LeftButton);
    const QString mmCaption = QStringLiteral("Файл  \"400x200x300x0.5.scr\"");
    QCOMPARE(AccessibleName(form.ButtonFileSCR), mmCaption);
    QVERIFY(QFile::exists(opened.folder.filePath(QStringLiteral("400x200x300x0.5.scr"))));
    form.RadioIn->click();
    QCOMPARE(AccessibleName(form.ButtonFileSCR), inchCaption);
    form.RadioMm->click();
    QCOMPARE(AccessibleName(form.ButtonFileSCR), mmCaption);
    QTest::mouseClick(form.ButtonNewRaschet, Qt::LeftButton);
    QCOMPARE(AccessibleName(form.ButtonFileSCR), ownCaption);
  }
};

int main(int argc, char* argv[]) {
  // The units' setting of this run only.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication application(argc, argv);
  InchesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "inches_test.moc"
