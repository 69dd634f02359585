// Both windows and the export dialog in the language the system asks for,
// and in the length units the user chose. Each ctest run is a fresh process
// with its own environment (Qt reads the system language once): KVO_LANG
// unset, LANG set to en_US.UTF-8, ru_RU.UTF-8 or C.UTF-8, and
// KVO_EXPECT_LANG naming the language the programs must then speak. The
// units' setting goes to a temporary XDG_CONFIG_HOME made here.

#include "i18n/language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <memory>

#include "calc/dimensions.h"
#include "calc/display_format.h"
#include "calc/number_text.h"
#include "calc/text.h"
#include "ekscentr/eccentric_window.h"
#include "ekscentr/texts.h"
#include "export/point_tables.h"
#include "export_dialog_controls.h"
#include "keyboard.h"
#include "plan/option_text.h"
#include "script/script_text.h"
#include "widgets/export_dialog.h"
#include "ui/form1.h"
#include "ui/texts.h"
#include "widgets/units_choice.h"

namespace {

using namespace dialog_controls;

class RecordingMessages : public ui::Messages {
 public:
  QStringList shown;
  void Info(const QString& text) override { shown << text; }
  void Error(const QString& text) override { shown << text; }
  bool Question(const QString& text) override {
    shown << text;
    return false;
  }
};

bool Cyrillic(const QString& text) {
  static const QRegularExpression letters(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
  return text.contains(letters);
}

// Every text a user sees or hears in `window`: titles, texts, tooltips,
// accessible names, placeholders, the items of combo boxes and the heads
// of tables, each with where it is.
QStringList VisibleTexts(QWidget& window) {
  QStringList texts;
  const auto add = [&](const QObject* where, const QString& what, const QString& text) {
    if (!text.isEmpty())
      texts << where->metaObject()->className() + QStringLiteral(" ") + where->objectName() +
                   QStringLiteral(" ") + what + QStringLiteral(": ") + text;
  };
  add(&window, QStringLiteral("title"), window.windowTitle());
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* w : widgets) {
    add(w, QStringLiteral("tooltip"), w->toolTip());
    add(w, QStringLiteral("accessible name"), w->accessibleName());
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w))
      add(w, QStringLiteral("name read"), accessible->text(QAccessible::Name));
    if (auto* label = qobject_cast<QLabel*>(w)) add(w, QStringLiteral("text"), label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      add(w, QStringLiteral("text"), button->text());
    if (auto* box = qobject_cast<QGroupBox*>(w)) add(w, QStringLiteral("title"), box->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      add(w, QStringLiteral("text"), edit->text());
      add(w, QStringLiteral("placeholder"), edit->placeholderText());
    }
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) add(w, QStringLiteral("item"), combo->itemText(i));
    if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
      for (int i = 0; i < header->count(); ++i)
        add(w, QStringLiteral("head"),
            header->model()->headerData(i, header->orientation()).toString());
  }
  return texts;
}

// The texts of `window` that hold Cyrillic, its own and those other
// modules hand it (the calculation's, the drawings', the tables').
QStringList RussianLeft(QWidget& window) {
  QStringList left;
  for (const QString& text : VisibleTexts(window))
    if (Cyrillic(text)) left << text;
  return left;
}

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// A window of the first program in a folder of its own with its settings
// file, shown and activated.
struct FirstWindow {
  QTemporaryDir folder;
  QString previous = QDir::currentPath();
  RecordingMessages messages;
  std::unique_ptr<ui::TForm1> form;

  FirstWindow() {
    QDir::setCurrent(folder.path());
    QFile settings(folder.filePath(QStringLiteral("Kvo_ini.txt")));
    if (settings.open(QIODevice::WriteOnly)) settings.write("15359\r\n");
    settings.close();
    form = std::make_unique<ui::TForm1>(messages);
    form->show();
    QTest::qWait(0);
    QCoreApplication::processEvents();
  }
  ~FirstWindow() {
    form.reset();
    QDir::setCurrent(previous);
  }
  void Type(const char* s, const char* dv, const char* dn, const char* h) {
    form->EditS->setText(QString::fromLatin1(s));
    form->EditDv->setText(QString::fromLatin1(dv));
    form->EditDn->setText(QString::fromLatin1(dn));
    form->EditH->setText(QString::fromLatin1(h));
  }
  void Calculate() { QTest::mouseClick(form->ButtonRaschetRazv, Qt::LeftButton); }
};

void ChooseUnits(QComboBox* combo, calc::Units units) {
  const int index = combo->findData(static_cast<int>(units));
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

void WaitFor(const ekscentr::EccentricWindow& w) { QTRY_VERIFY_WITH_TIMEOUT(!w.Busy(), 60000); }

// A number shown by a result label: its first decimal number.
double Shown(const QString& text) {
  const auto match = QRegularExpression(QStringLiteral("-?\\d+\\.\\d+")).match(text);
  return match.hasMatch() ? match.captured().toDouble() : std::nan("");
}

QString Inches(double mm, int decimals = 3) {
  return Q(calc::FixedText(static_cast<calc::Extended>(mm) / calc::kMmPerInch, 18, decimals));
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

  bool english_ = qgetenv("KVO_EXPECT_LANG") == "en";

 private slots:
  void init() {
    // Every case starts in mm.
    ui::StoreUnits(calc::Units::Mm);
  }

  void TheSystemLanguageChoosesTheCatalogue() {
    // KVO_LANG, when a run sets it, before the system.
    QCOMPARE(qgetenv("KVO_LANG"), qgetenv("KVO_EXPECT_KVO_LANG"));
    QCOMPARE(i18n::ChooseLanguage(), english_ ? i18n::Language::English : i18n::Language::Russian);
    QCOMPARE(i18n::Current(), i18n::ChooseLanguage());
  }

  // The first window in its two states and with inches, its boxes and its
  // export dialog.
  void FirstWindowSpeaksTheLanguage() {
    FirstWindow w;
    ui::TForm1& f = *w.form;
    if (!english_) {
      // Today's Russian texts, byte for byte.
      QCOMPARE(f.windowTitle(), QString::fromUtf8(ui::kWindowCaption));
      QCOMPARE(f.LabelVvod->text(),
               QStringLiteral("Введите размеры перехода в мм (десятичный разделитель ТОЧКА) :"));
      QCOMPARE(f.ButtonRaschetRazv->text(), QStringLiteral("Рассчитать развертку"));
      QCOMPARE(f.ButtonNewRaschet->text(), QStringLiteral("Новый расчет развертки"));
      QCOMPARE(f.ButtonAboutProgram->text(), QStringLiteral("О программе"));
      QCOMPARE(f.ButtonExport->text(), QStringLiteral("Экспорт…"));
      QCOMPARE(f.EditS->accessibleName(), QStringLiteral("Толщина листа S, мм"));
      QCOMPARE(f.ButtonFileSCR->text(), QStringLiteral("Файл развертки \"по точкам\""));
      f.ButtonAboutProgramClick();
      f.ImagePerexodDblClick(Qt::LeftButton);
      QCOMPARE(w.messages.shown.value(0), ui::AboutText());
      QCOMPARE(w.messages.shown.value(0).split(QLatin1Char('\r')).size(), 14);
      QCOMPARE(w.messages.shown.value(1), QString::fromUtf8(ui::kHelpText));
      return;
    }
    QCOMPARE(f.windowTitle(), QStringLiteral("Flat pattern of a round-to-round transition"));
    QCOMPARE(f.ButtonRaschetRazv->text(), QStringLiteral("Calculate"));
    QStringList left = RussianLeft(f);
    w.Calculate();
    QVERIFY(f.ImageRazv1->isVisible());
    left << RussianLeft(f);
    f.RadioIn->click();
    left << RussianLeft(f);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));

    // The boxes: about, help.
    f.ButtonAboutProgramClick();
    f.ImagePerexodDblClick(Qt::LeftButton);
    QCOMPARE(w.messages.shown.size(), 2);
    for (const QString& box : w.messages.shown) QVERIFY2(!Cyrillic(box), qPrintable(box));
    QVERIFY(w.messages.shown[0].contains(QStringLiteral("Flat pattern of a round-to-round")));

    // The English texts fit the boxes the layout keeps for them.
    for (const char* units : {"mm", "in"}) {
      (QByteArray(units) == "in" ? f.RadioIn : f.RadioMm)->click();
      const QFontMetrics vvod(f.LabelVvod->font());
      QVERIFY(vvod.boundingRect(QRect(0, 0, f.LabelVvod->width(), 1000), Qt::TextWordWrap,
                                f.LabelVvod->text())
                  .height() <= f.LabelVvod->height());
    }
    for (QPushButton* button : {f.ButtonRaschetRazv, f.ButtonNewRaschet, f.ButtonAboutProgram,
                                f.ButtonExport, f.ButtonFileSCR})
      QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width() - 8,
               qPrintable(button->text()));
    QVERIFY(QFontMetrics(f.LabelUnits->font()).horizontalAdvance(f.LabelUnits->text()) <=
            f.LabelUnits->width());
    for (QRadioButton* radio : {f.RadioMm, f.RadioIn})
      QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(radio->text()));
  }

  void ExportDialogSpeaksTheLanguage() {
    FirstWindow w;
    w.Calculate();
    ui::ExportChoices choices;
    calc::FieldTexts texts;
    const calc::Development development = std::get<calc::Development>(calc::Calculate(texts));
    ui::ExportDialog d({texts, development}, choices, w.form->Units(), w.messages);
    d.open();
    QTRY_VERIFY_WITH_TIMEOUT(!d.Busy(), 60000);
    if (!english_) {
      QCOMPARE(d.windowTitle(), QStringLiteral("Экспорт развертки"));
      QCOMPARE(ButtonCancel(d)->text(), QStringLiteral("Отмена"));
      QCOMPARE(LabelPiecesWord(d)->text(), QStringLiteral("часть"));
      EditPieces(d)->setText(QStringLiteral("3"));
      QCOMPARE(LabelPiecesWord(d)->text(), QStringLiteral("части"));
      EditPieces(d)->setText(QStringLiteral("11"));
      QCOMPARE(LabelPiecesWord(d)->text(), QStringLiteral("частей"));
      return;
    }
    QCOMPARE(d.windowTitle(), QStringLiteral("Export flat pattern"));
    // One sheet is one sheet.
    PiecesBySheet(d)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!d.Busy(), 60000);
    QVERIFY2(LabelResult(d)->text().contains(QStringLiteral(": 1 sheet, up to")),
             qPrintable(LabelResult(d)->text()));
    PiecesByCount(d)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!d.Busy(), 60000);
    // The plural follows the count.
    QCOMPARE(LabelPiecesWord(d)->text(), QStringLiteral("piece"));
    EditPieces(d)->setText(QStringLiteral("3"));
    QCOMPARE(LabelPiecesWord(d)->text(), QStringLiteral("pieces"));
    QTRY_VERIFY_WITH_TIMEOUT(!d.Busy(), 60000);
    QStringList left = RussianLeft(d);
    // Every reason a refused number shows, in both units.
    for (const char* units : {"mm", "in"}) {
      ChooseUnits(ComboUnits(d), *calc::UnitsNamed(units));
      PiecesBySheet(d)->setChecked(true);
      for (QLineEdit* edit : {EditSheetWidth(d), EditWeldGap(d), EditBendLines(d)}) {
        const QString kept = edit->text();
        for (const char* typed : {"", "99999999", "1..2"}) {
          edit->setText(QString::fromLatin1(typed));
          left << RussianLeft(d);
        }
        edit->setText(kept);
      }
      EditWeldGap(d)->setText(QStringLiteral("1"));
      EditLap(d)->setText(QStringLiteral("1"));
      left << RussianLeft(d);
      EditWeldGap(d)->setText(QStringLiteral("0"));
      EditLap(d)->setText(QStringLiteral("0"));
    }
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
  }

  // Qt's save dialog, opened by «Обзор…»: its buttons, a file's size and
  // type in the program's language, whatever the system's.
  void SaveDialogSpeaksTheLanguage() {
    FirstWindow w;
    QFile two(w.folder.filePath(QStringLiteral("two.dxf")));
    QVERIFY(two.open(QIODevice::WriteOnly));
    two.write("ab");
    two.close();
    ui::ExportChoices choices;
    calc::FieldTexts texts;
    ui::ExportDialog d({texts, std::get<calc::Development>(calc::Calculate(texts))}, choices,
                       calc::Units::Mm, w.messages);
    d.open();
    QTRY_VERIFY_WITH_TIMEOUT(!d.Busy(), 60000);
    QStringList shown;
    QTimer::singleShot(0, [&] {
      auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!files) return;
      const QTreeView* view = files->findChild<QTreeView*>();
      const QAbstractItemModel* model = view->model();
      const auto row = [&] {
        return model
            ->match(model->index(0, 0, view->rootIndex()), Qt::DisplayRole,
                    QStringLiteral("two.dxf"))
            .value(0);
      };
      // The folder's listing comes from another thread.
      QTRY_VERIFY_WITH_TIMEOUT(
          row().isValid() && !row().siblingAtColumn(1).data().toString().isEmpty(), 10000);
      const QModelIndex size = row();
      for (int column : {1, 2}) shown << size.siblingAtColumn(column).data().toString();
      for (QAbstractButton* button : files->findChildren<QPushButton*>()) shown << button->text();
      for (QLabel* label : files->findChildren<QLabel*>()) shown << label->text();
      files->reject();
    });
    QTest::mouseClick(ButtonBrowse(d), Qt::LeftButton);
    QVERIFY2(shown.size() > 2, qPrintable(shown.join(QLatin1Char('|'))));
    const QString size = shown[0], type = shown[1];
    shown.removeAll(QString());
    if (english_) {
      QCOMPARE(size, QStringLiteral("2 bytes"));
      QStringList russian;
      for (const QString& text : shown)
        if (Cyrillic(text)) russian << text;
      QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('|'))));
    } else {
      QVERIFY2(Cyrillic(size), qPrintable(size));
      QVERIFY2(shown.contains(QStringLiteral("Отмена")), qPrintable(shown.join(QLatin1Char('|'))));
    }
    QVERIFY2(!type.isEmpty(), qPrintable(type));
  }

  void EccentricWindowSpeaksTheLanguage() {
    RecordingMessages messages;
    ekscentr::EccentricWindow w(messages);
    w.show();
    WaitFor(w);
    if (!english_) {
      QCOMPARE(w.windowTitle(), QStringLiteral("Kvo_EKSCENTR — развертка эксцентричного перехода"));
      QCOMPARE(w.EditOffset->accessibleName(), QStringLiteral("Смещение осей e, мм"));
      QVERIFY(w.LabelResults->text().startsWith(QStringLiteral("Смещение осей: 100.00 мм\n")));
      w.ShowHelp();
      w.ShowAbout();
      QCOMPARE(messages.shown.value(0), QString::fromUtf8(ekscentr::kHelpText));
      QVERIFY(messages.shown.value(1).startsWith(QStringLiteral("Программа Kvo_EKSCENTR\r")));
      return;
    }
    QStringList left = RussianLeft(w);
    ChooseUnits(w.ComboUnits, calc::Units::In);
    WaitFor(w);
    left << RussianLeft(w);
    // What the window says when a number is refused.
    w.EditS->setText(QStringLiteral("1..2"));
    left << RussianLeft(w);
    w.EditS->setText(QStringLiteral("0.08"));
    w.EditOffset->setText(QStringLiteral("."));
    WaitFor(w);
    left << RussianLeft(w);
    left.removeDuplicates();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    w.ShowHelp();
    w.ShowAbout();
    QCOMPARE(messages.shown.size(), 2);
    for (const QString& box : messages.shown) QVERIFY2(!Cyrillic(box), qPrintable(box));
  }

  // Inches typed give the calculation of the same sizes in mm, shown in
  // inches with 3 decimals; the prompt and the fields' names say inches.
  // In either language every label has a mnemonic, and no two of a window
  // share a key of the keyboard, on the Latin or the Russian layout.
  void MnemonicsEachOnAKeyOfTheirOwn() {
    FirstWindow w;
    kvo_test::VerifyMnemonics(*w.form);
    // The units row's own, so that the keyboard reaches it.
    for (QRadioButton* radio : {w.form->RadioMm, w.form->RadioIn})
      QVERIFY2(!QKeySequence::mnemonic(radio->text()).isEmpty(), qPrintable(radio->text()));
    ekscentr::EccentricWindow eccentric(w.messages);
    eccentric.show();
    kvo_test::VerifyMnemonics(eccentric);
    ui::ExportChoices choices;
    calc::FieldTexts texts;
    const calc::Development development = std::get<calc::Development>(calc::Calculate(texts));
    ui::ExportDialog d({texts, development}, choices, calc::Units::Mm, w.messages);
    d.show();
    kvo_test::VerifyMnemonics(d);
  }

  void FirstWindowInInches() {
    FirstWindow mm;
    mm.Type("3.175", "304.8", "508", "406.4");
    mm.Calculate();
    QVERIFY(mm.form->ImageRazv1->isVisible() || mm.form->ImageRazv2->isVisible());
    const calc::Calculation c = mm.form->Current();

    FirstWindow in;
    in.form->RadioIn->click();
    QCOMPARE(in.form->Units(), calc::Units::In);
    QCOMPARE(ui::StoredUnits(), calc::Units::In);
    QVERIFY(in.form->LabelVvod->text().contains(english_ ? QStringLiteral("in inches")
                                                         : QStringLiteral("в дюймах")));
    QVERIFY(in.form->EditDv->accessibleName().endsWith(english_ ? QStringLiteral("inches")
                                                                : QStringLiteral("дюймы")));
    in.Type("0.125", "12", "20", "16");
    in.Calculate();
    QVERIFY2(in.messages.shown.isEmpty(), qPrintable(in.messages.shown.join(QLatin1Char('\n'))));
    const calc::Calculation i = in.form->Current();
    for (const auto& [a, b] : {std::pair{c.Rk, i.Rk}, {c.Rkm, i.Rkm}, {c.S, i.S}, {c.H, i.H}})
      QVERIFY(std::abs(a - b) <= 1e-12 * std::abs(a));
    QCOMPARE(in.form->LabelRk->text(), Inches(c.Rk));
    QCOMPARE(in.form->LabelRkm->text(), Inches(c.Rkm));
    // The blank's sides, as mm's labels show them, converted.
    QCOMPARE(Shown(in.form->LabelB1->text()),
             std::round(Shown(mm.form->LabelB1->text()) / 25.4 * 1000) / 1000);
    QVERIFY(std::abs(Shown(in.form->LabelB2->text()) - Shown(mm.form->LabelB2->text()) / 25.4) <=
            0.0006);

    // Back to mm: the same calculation written again, and the typed texts
    // as they were.
    in.form->RadioMm->click();
    QCOMPARE(in.form->LabelRk->text(), mm.form->LabelRk->text());
    QCOMPARE(in.form->LabelB1->text(), mm.form->LabelB1->text());
    QCOMPARE(in.form->EditDv->text(), QStringLiteral("304.8"));
    QCOMPARE(in.form->EditS->text(), QStringLiteral("3.175"));
  }

  // A typed length carried into the other units: a plain number converted
  // (inches to 4 decimals, mm exactly), anything else left for the checks.
  void ConvertedLength_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("toInches");
    QTest::addColumn<QString>("converted");
    QTest::newRow("mm exact") << "3.175" << true << "0.125";
    QTest::newRow("mm rounded") << "1250" << true << "49.2126";
    QTest::newRow("zero") << "0" << true << "0";
    QTest::newRow("inches") << "0.0625" << false << "1.5875";
    QTest::newRow("whole inches") << "12" << false << "304.8";
    QTest::newRow("point first") << ".5" << false << "12.7";
    QTest::newRow("two points") << "1..2" << true << "1..2";
    QTest::newRow("exponent") << "1e3" << true << "1e3";
    QTest::newRow("sign") << "-5" << false << "-5";
    QTest::newRow("empty") << "" << true << "";
  }
  void ConvertedLength() {
    QFETCH(QString, typed);
    QFETCH(bool, toInches);
    QFETCH(QString, converted);
    const auto from = toInches ? calc::Units::Mm : calc::Units::In;
    const auto to = toInches ? calc::Units::In : calc::Units::Mm;
    QCOMPARE(ui::ConvertedLength(typed, from, to), converted);
    QCOMPARE(ui::ConvertedLength(typed, from, from), typed);
  }

  // The choice is the user's: written to the settings at once and read by
  // a program started afterwards, and by either window.
  void TheChoiceSurvivesARestart() {
    {
      FirstWindow w;
      QCOMPARE(w.form->Units(), calc::Units::Mm);
      w.form->RadioIn->click();
    }
    QProcess restarted;
    restarted.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--stored-units")});
    QVERIFY(restarted.waitForFinished(30000));
    QCOMPARE(restarted.readAllStandardOutput().trimmed(), QByteArray("in"));

    FirstWindow again;
    QCOMPARE(again.form->Units(), calc::Units::In);
    QVERIFY(again.form->RadioIn->isChecked());
    RecordingMessages messages;
    ekscentr::EccentricWindow eccentric(messages);
    QCOMPARE(eccentric.ComboUnits->currentData().toInt(), static_cast<int>(calc::Units::In));

    again.form->RadioMm->click();
    restarted.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--stored-units")});
    QVERIFY(restarted.waitForFinished(30000));
    QCOMPARE(restarted.readAllStandardOutput().trimmed(), QByteArray("mm"));
  }

  // Units switched there and back give the texts back as typed, not rounded
  // through the other units (0.3 mm is 0.0118 in, which is 0.29972 mm); a
  // text edited meanwhile is carried over afresh.
  void EccentricWindowSwitchesBackToTheTypedTexts() {
    RecordingMessages messages;
    ekscentr::EccentricWindow w(messages);
    w.EditS->setText(QStringLiteral("0.3"));
    w.EditOffset->setText(QStringLiteral("33.3"));
    ChooseUnits(w.ComboUnits, calc::Units::In);
    QCOMPARE(w.EditS->text(), QStringLiteral("0.0118"));
    QCOMPARE(w.EditOffset->text(), QStringLiteral("1.311"));
    ChooseUnits(w.ComboUnits, calc::Units::Mm);
    QCOMPARE(w.EditS->text(), QStringLiteral("0.3"));
    QCOMPARE(w.EditOffset->text(), QStringLiteral("33.3"));
    ChooseUnits(w.ComboUnits, calc::Units::In);
    w.EditS->setText(QStringLiteral("0.5"));
    ChooseUnits(w.ComboUnits, calc::Units::Mm);
    QCOMPARE(w.EditS->text(), QStringLiteral("12.7"));
    QCOMPARE(w.EditOffset->text(), QStringLiteral("33.3"));
    WaitFor(w);
  }

  // The offset is a length too: in inches the same reducer, its results in
  // inches.
  void EccentricWindowInInches() {
    RecordingMessages messages;
    ekscentr::EccentricWindow w(messages);
    w.EditS->setText(QStringLiteral("3.175"));
    w.EditDv->setText(QStringLiteral("304.8"));
    w.EditDn->setText(QStringLiteral("508"));
    w.EditH->setText(QStringLiteral("406.4"));
    w.EditOffset->setText(QStringLiteral("50.8"));
    WaitFor(w);
    QVERIFY(w.Case());
    const double offset = w.Case()->eccentric->offset;
    const calc::Calculation mm = w.Case()->development.values;

    ChooseUnits(w.ComboUnits, calc::Units::In);
    QCOMPARE(w.EditS->text(), QStringLiteral("0.125"));
    QCOMPARE(w.EditDn->text(), QStringLiteral("20"));
    QCOMPARE(w.EditOffset->text(), QStringLiteral("2"));
    WaitFor(w);
    const QString converted = w.LabelResults->text();

    // The same sizes typed in inches in a new window.
    ekscentr::EccentricWindow typed(messages);
    QCOMPARE(typed.ComboUnits->currentData().toInt(), static_cast<int>(calc::Units::In));
    typed.EditS->setText(QStringLiteral("0.125"));
    typed.EditDv->setText(QStringLiteral("12"));
    typed.EditDn->setText(QStringLiteral("20"));
    typed.EditH->setText(QStringLiteral("16"));
    typed.EditOffset->setText(QStringLiteral("2"));
    WaitFor(typed);
    QVERIFY(typed.Case());
    QVERIFY(std::abs(typed.Case()->eccentric->offset - offset) <= 1e-12 * offset);
    QVERIFY(std::abs(typed.Case()->development.values.Rk - mm.Rk) <= 1e-12 * mm.Rk);
    QCOMPARE(typed.LabelResults->text(), converted);
    QVERIFY2(typed.LabelResults->text().startsWith(
                 (english_ ? QStringLiteral("Axis offset: ") : QStringLiteral("Смещение осей: ")) +
                 Inches(offset) + QLatin1Char(' ') +
                 Q(calc::display::Format(calc::Units::In).Unit()) + QLatin1Char('\n')),
             qPrintable(typed.LabelResults->text()));
    QVERIFY(typed.EditOffset->accessibleName().endsWith(english_ ? QStringLiteral("in")
                                                                 : QStringLiteral("дюймы")));
  }

  // The dialog reads its lengths in the units chosen and names its limits
  // in them; a change of units carries the typed lengths over.
  void ExportDialogInInches() {
    ui::StoreUnits(calc::Units::In);
    RecordingMessages messages;
    ui::ExportChoices choices;
    calc::FieldTexts texts;
    const calc::Development development = std::get<calc::Development>(calc::Calculate(texts));
    ui::ExportDialog d({texts, development}, choices, calc::Units::In, messages);
    EditWeldGap(d)->setText(QStringLiteral("0.0625"));
    QTRY_VERIFY_WITH_TIMEOUT(!d.Busy(), 60000);
    QVERIFY(d.CurrentPlan());
    QCOMPARE(d.CurrentPlan()->allowances.weldGap, 1.5875);
    // The first sheet, kept in mm, offered as the 4 x 8 ft sheet.
    QCOMPARE(EditSheetWidth(d)->text(), QStringLiteral("48"));
    QCOMPARE(EditSheetHeight(d)->text(), QStringLiteral("96"));
    // 4000 in is beyond the longest sheet (4000 mm would be within it).
    PiecesBySheet(d)->setChecked(true);
    EditSheetWidth(d)->setText(QStringLiteral("4000"));
    QVERIFY2(LabelSheetReason(d)->text().contains(
                 Q(calc::display::Format(calc::Units::In).ShortLength(plan::kMaxLength))),
             qPrintable(LabelSheetReason(d)->text()));
    QVERIFY(!d.CurrentPlan());
    EditSheetWidth(d)->setText(QStringLiteral("48"));
    QTRY_VERIFY_WITH_TIMEOUT(!d.Busy(), 60000);
    QVERIFY(LabelSheetReason(d)->text().isEmpty());
    // A length of the user's own is converted.
    EditLap(d)->setText(QStringLiteral("0.5"));
    EditWeldGap(d)->setText(QStringLiteral("0"));
    ChooseUnits(ComboUnits(d), calc::Units::Mm);
    QCOMPARE(EditLap(d)->text(), QStringLiteral("12.7"));
    ChooseUnits(ComboUnits(d), calc::Units::In);
    QCOMPARE(EditLap(d)->text(), QStringLiteral("0.5"));
    EditLap(d)->setText(QStringLiteral("0"));
    EditWeldGap(d)->setText(QStringLiteral("0.0625"));

    ChooseUnits(ComboUnits(d), calc::Units::Mm);
    QCOMPARE(d.Units(), calc::Units::Mm);
    QCOMPARE(ui::StoredUnits(), calc::Units::Mm);
    // 48 x 96 in is the shop's first sheet in inches: back to 1250 x 2500.
    QCOMPARE(EditSheetWidth(d)->text(), QStringLiteral("1250"));
    QCOMPARE(EditSheetHeight(d)->text(), QStringLiteral("2500"));
    QCOMPARE(EditWeldGap(d)->text(), QStringLiteral("1.5875"));
    QTRY_VERIFY_WITH_TIMEOUT(!d.Busy(), 60000);
    QVERIFY(d.CurrentPlan());
    QCOMPARE(d.CurrentPlan()->allowances.weldGap, 1.5875);
  }
};

int main(int argc, char* argv[]) {
  // The user's settings of this run only.
  QTemporaryDir config;
  if (qEnvironmentVariableIsEmpty("KVO_TEST_CONFIG")) {
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("KVO_TEST_CONFIG", config.path().toUtf8());  // for the restarted process
  } else {
    qputenv("XDG_CONFIG_HOME", qgetenv("KVO_TEST_CONFIG"));
  }
  QApplication application(argc, argv);
  if (argc == 2 && QByteArray(argv[1]) == "--stored-units") {
    std::puts(calc::UnitsName(ui::StoredUnits()));
    return 0;
  }
  i18n::Install(application, i18n::ChooseLanguage());
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
