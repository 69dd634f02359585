// The window driven through its widgets, with the message boxes recorded.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calc/calculate.h"
#include "script/script_text.h"
#include "script/settings.h"
#include "ui/form1.h"
#include "widgets/message_box.h"
#include "widgets/messages.h"
#include "ui/texts.h"
#include "accessible_names.h"
#include "export_dialog_controls.h"
#include "keyboard.h"

using ui::TForm1;

namespace {

// One box the window asked for. `error` and `question` tell the three kinds apart: {false, text}
// is a message, {true, text} an error box, {false, text, true} a question. A question also has
// `error` false, so a check of `error` alone does not tell it from a message.
struct Shown {
  bool error;
  QString text;
  bool question = false;
};

// Takes the place of real boxes, which would block a test until someone closed them. The form
// calls it in the middle of a command; the call is recorded and returns at once, so a test can
// read `shown` as soon as the click returns. The form is built on a reference to it, so it has to
// outlive the form.
class RecordingMessages : public ui::Messages {
 public:
  std::vector<Shown> shown;
  // Runs while the "box" is open, as a user would act before closing it.
  std::function<void(const Shown&)> whileOpen;

  void Info(const QString& text) override { Record({false, text}); }
  void Error(const QString& text) override { Record({true, text}); }
  // A question gets the answer false at once, so a command that asks one goes on as if the user
  // had declined.
  bool Question(const QString& text) override {
    Record({false, text, true});
    return false;
  }

 private:
  // The box is recorded before the callback runs, so the callback finds it in `shown` already.
  // `box` is the caller's own object, not the vector's element, and so stays valid even when the
  // callback clears `shown` or causes another box.
  void Record(const Shown& box) {
    shown.push_back(box);
    if (whileOpen) whileOpen(box);
  }
};

// The texts of the window are UTF-8 with Cyrillic in them, so QString::fromLatin1, which makes one
// character of each byte, would not match them.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// A window started in its own working folder, activated, with a settings
// file holding `settings` (no file when null).
struct Window {
  // Members are destroyed in reverse order, so the folder, declared first, is deleted last, after
  // the destructor has ended the form and left the folder.
  QTemporaryDir folder;
  // Taken by the member initializer, before the constructor's body changes the current folder;
  // read any later it would name the temporary one.
  QString previousFolder = QDir::currentPath();
  // Declared before `form` because the form is constructed on it and must be gone before it is.
  RecordingMessages messages;
  std::unique_ptr<TForm1> form;

  // The order matters: the current folder is changed first, because the form looks for Kvo_ini.txt
  // there, and the file is written and closed (at the end of the inner block) before the form is
  // shown and reads it. A box about missing settings is therefore in `messages` already when the
  // constructor returns.
  explicit Window(const char* settings = "15359\r\n") {
    QDir::setCurrent(folder.path());
    if (settings) {
      QFile file(folder.filePath(QStringLiteral("Kvo_ini.txt")));
      if (file.open(QIODevice::WriteOnly)) file.write(settings);
    }
    form = std::make_unique<TForm1>(messages);
    form->show();
    // The settings are read when the window is first shown or activated.
    QTest::qWait(0);
    // Lets events still waiting after the show be handled, so that a test starts with a window
    // that has settled.
    QCoreApplication::processEvents();
  }
  // The form ends while its working folder is still the current one; then the current folder is
  // put back, so that the next test does not start in a folder that has been deleted.
  ~Window() {
    form.reset();
    QDir::setCurrent(previousFolder);
  }

  TForm1& f() { return *form; }
  // The order is S, Dv, Dn, H, not that of the file name (Dn, Dv, H, S). setText goes past the
  // keystroke filter, so texts that cannot be typed, such as "abc", get in as well; it also works
  // on fields that are disabled.
  void SetTexts(const char* s, const char* dv, const char* dn, const char* h) {
    f().EditS->setText(QString::fromLatin1(s));
    f().EditDv->setText(QString::fromLatin1(dv));
    f().EditDn->setText(QString::fromLatin1(dn));
    f().EditH->setText(QString::fromLatin1(h));
  }
  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void Calculate() { Click(f().ButtonRaschetRazv); }
  void NewCalculation() { Click(f().ButtonNewRaschet); }
  // The events go straight to the sketch, without a search for what lies under the mouse. The
  // point is in the sketch's own coordinates: with the sketch at (-36, -8), (200, 200) is (164,
  // 192) in the window.
  void Press(Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(f().ImagePerexod, button, {}, QPoint(200, 200));
    QTest::mouseRelease(f().ImagePerexod, button, {}, QPoint(200, 200));
  }
  // What Qt delivers for a real double click: press, release, double click
  // (in place of the second press), release.
  void DoubleClick(Qt::MouseButton button = Qt::LeftButton) {
    Press(button);
    QTest::mouseDClick(f().ImagePerexod, button, {}, QPoint(200, 200));
    QTest::mouseRelease(f().ImagePerexod, button, {}, QPoint(200, 200));
  }
};

// The enabled and visible flags of every control that the two states set.
void VerifyState(TForm1& f, bool calculated, int layout = 1) {
  // A check that fails here returns from this helper alone, and the test that called it runs on. A
  // test that would then read results that may not exist has to ask QTest::currentTestFailed()
  // first, as CalculateAndNewCalculation does.
  const bool input = !calculated;
  for (QLineEdit* edit : {f.EditS, f.EditDv, f.EditDn, f.EditH}) QCOMPARE(edit->isEnabled(), input);
  QCOMPARE(f.ButtonRaschetRazv->isEnabled(), input);
  // Script, export and new calculation need a result, so they are enabled exactly when the fields
  // and the calculate button are not.
  QCOMPARE(f.ButtonFileSCR->isEnabled(), calculated);
  QCOMPARE(f.ButtonExport->isEnabled(), calculated);
  QCOMPARE(f.ButtonNewRaschet->isEnabled(), calculated);
  QVERIFY(f.ButtonAboutProgram->isEnabled());
  QVERIFY(f.ImagePerexod->isVisible());
  QVERIFY(f.LabelVvod->isVisible());
  // Each layout has its own sketch and its own angle label. In the calculated state one pair is
  // visible and the other hidden; in the input state `calculated` is false and both pairs must be
  // hidden, whatever `layout` says.
  QCOMPARE(f.ImageRazv1->isVisible(), calculated && layout == 1);
  QCOMPARE(f.Label1Grad->isVisible(), calculated && layout == 1);
  QCOMPARE(f.ImageRazv2->isVisible(), calculated && layout == 2);
  QCOMPARE(f.Label2Grad->isVisible(), calculated && layout == 2);
  for (QLabel* label : {f.LabelRk, f.LabelRkm, f.LabelB1, f.LabelB2, f.LabelSpravka})
    QCOMPARE(label->isVisible(), calculated);
}

// Test rows are built before there is a window, so they carry a field's object name, and the field
// is looked up once the window exists.
QLineEdit* EditNamed(TForm1& f, const QString& name) { return f.findChild<QLineEdit*>(name); }

// A key as the window system sends it: to the window, which hands it to the
// control that has the focus, or keeps it when that control is disabled.
void KeyToWindow(TForm1& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // windowHandle() is null until the widget has a native window, so the form must have been shown,
  // as Window's constructor does. Unlike a key sent to one widget, this one follows the real
  // focus.
  QTest::keyClick(f.windowHandle(), key, modifiers);
}

// Looks in the current folder, which is the temporary one while a Window lives, so it finds only
// what the running test wrote there.
QStringList ScriptFiles() { return QDir().entryList({QStringLiteral("*.scr")}, QDir::Files); }

// "'" + a word of `length` characters without a blank + the end of the
// conversion error: the box text of a long field text that is no number.
QString LongFieldError(int length) {
  // Built from the pair "1." and then cut, so that odd lengths work too: 5 gives "1.1.1." and then
  // "1.1.1". The repeated points keep it from being a number. The closing text has 38 characters,
  // so a word of 270 makes a box text of 1 + 270 + 38 = 309.
  QString word;
  while (word.size() < length) word += QStringLiteral("1.");
  word.truncate(length);
  return QStringLiteral("'") + word + QStringLiteral("' is not a valid floating point value.");
}


}  // namespace

// Qt Test runs the private slots in the order of their declaration, a test once for each row of
// its _data slot, with init() before each row. The tests share one process, and so its clipboard,
// stored units and current folder: init() resets the units, Window puts the folder back, and a
// test that reads the clipboard sets it first.
class FormTest : public QObject {
  Q_OBJECT

 private slots:
  // Every window opens in mm, whatever a test before chose.
  void init() { ui::StoreUnits(calc::Units::Mm); }
  void LayoutOfTheControls_data();
  void LayoutOfTheControls();
  void StartsInTheInputState();
  void TextsFitTheirBoxesInTheChosenFont();
  void PicturesLieUnderFieldsAndLabels();

  void CalculateAndNewCalculation_data();
  void CalculateAndNewCalculation();
  void CommandsLeaveTheFocusAlone_data();
  void CommandsLeaveTheFocusAlone();
  void FailedCheckShowsMessageAndFocusesField_data();
  void FailedCheckShowsMessageAndFocusesField();
  void FailureEndingTheCommandShowsErrorBox_data();
  void FailureEndingTheCommandShowsErrorBox();
  void CreditsLineShowsAndCalculationGoesOn();

  void SuggestedHeight_data();
  void SuggestedHeight();
  void PressInCalculatedStateLeavesHeightAlone();
  void SuggestedHeightShowsItsStart();
  void DoubleClickRunsHeightHelpHeight();
  void DoubleClickWithOtherButtonsShowsNoHelp();
  void HelpAndAboutChangeNoFlag();

  void KeystrokeFilter_data();
  void KeystrokeFilter();
  void CommaTypesThePoint_data();
  void CommaTypesThePoint();
  void CommaTypedThicknessIsCalculatedAsDecimal();
  void EnterDoesNotCalculate();
  void EnterPressesTheFocusedButton_data();
  void EnterPressesTheFocusedButton();
  void F1ShowsTheHelp_data();
  void F1ShowsTheHelp();
  void UnitsFromTheKeyboard_data();
  void UnitsFromTheKeyboard();
  void ShortcutsDoNothingInAField_data();
  void ShortcutsDoNothingInAField();
  void TextEnteringOtherwiseIsNotFiltered();
  void PastedBadTextGivesErrorBoxAndWindowStaysUsable_data();
  void PastedBadTextGivesErrorBoxAndWindowStaysUsable();

  void SettingsAtActivation();
  void MissingSettingsDisablesCalculateOnce();
  void UnopenableSettingsGiveEmptySnapMode();

  void ScriptButtonWritesFileAndCaption();
  void ScriptWriteFailureKeepsCaption();

  void HelpText();
  void AboutText();
  void AccessibleNames();
  void ContextMenuNamesNoDiscardedShortcut();
  void ApplicationTitle_data();
  void ApplicationTitle();
  void RealMessageBox_data();
  void RealMessageBox();
  void MessageBoxFitsTheScreen_data();
  void MessageBoxFitsTheScreen();
  void ShortenWideLines();
};

// Places are in the window's coordinates. A font size of 0 makes the test skip the font columns,
// and the last two columns are compared for labels only, so their values in the rows of pictures,
// fields and buttons are mere fillers.
void FormTest::LayoutOfTheControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<int>("fontPixels");  // 0: a picture
  QTest::addColumn<bool>("bold");
  QTest::addColumn<int>("alignment");  // horizontal alignment of labels, 0 otherwise
  QTest::addColumn<bool>("wraps");

  const int left = Qt::AlignLeft, right = Qt::AlignRight;
  QTest::newRow("ImagePerexod") << "ImagePerexod" << QRect(-36, -8, 433, 337) << 0 << false << 0
                                << false;
  QTest::newRow("LabelVvod") << "LabelVvod" << QRect(63, 4, 234, 35) << 13 << false << left << true;
  QTest::newRow("ImageRazv1") << "ImageRazv1" << QRect(300, 28, 425, 289) << 0 << false << 0
                              << false;
  QTest::newRow("Label1Grad") << "Label1Grad" << QRect(456, 56, 75, 18) << 16 << true << right
                              << false;
  QTest::newRow("LabelRk") << "LabelRk" << QRect(576, 50, 85, 18) << 16 << true << left << false;
  QTest::newRow("LabelRkm") << "LabelRkm" << QRect(640, 84, 85, 18) << 16 << true << left << false;
  QTest::newRow("LabelB1") << "LabelB1" << QRect(500, 264, 75, 18) << 16 << true << left << false;
  QTest::newRow("LabelB2") << "LabelB2" << QRect(305, 124, 75, 18) << 16 << true << right << false;
  QTest::newRow("ImageRazv2") << "ImageRazv2" << QRect(320, 56, 397, 237) << 0 << false << 0
                              << false;
  QTest::newRow("Label2Grad") << "Label2Grad" << QRect(440, 235, 75, 17) << 16 << true << right
                              << false;
  QTest::newRow("LabelSpravka") << "LabelSpravka" << QRect(304, 312, 421, 153) << 16 << false
                                << left << true;
  QTest::newRow("LabelZZZ") << "LabelZZZ" << QRect(19, 252, 158, 45) << 11 << false << left << true;
  QTest::newRow("EditDv") << "EditDv" << QRect(36, 160, 65, 24) << 16 << true << 0 << false;
  QTest::newRow("EditDn") << "EditDn" << QRect(220, 148, 65, 24) << 16 << true << 0 << false;
  QTest::newRow("EditH") << "EditH" << QRect(124, 40, 65, 24) << 16 << true << 0 << false;
  QTest::newRow("EditS") << "EditS" << QRect(232, 48, 50, 24) << 16 << true << 0 << false;
  QTest::newRow("ButtonRaschetRazv")
      << "ButtonRaschetRazv" << QRect(4, 312, 250, 33) << 16 << false << 0 << false;
  QTest::newRow("ButtonFileSCR") << "ButtonFileSCR" << QRect(4, 368, 250, 33) << 16 << false << 0
                                 << false;
  QTest::newRow("ButtonNewRaschet")
      << "ButtonNewRaschet" << QRect(4, 424, 250, 33) << 16 << false << 0 << false;
  QTest::newRow("ButtonAboutProgram")
      << "ButtonAboutProgram" << QRect(584, 4, 141, 25) << 16 << false << 0 << false;
  QTest::newRow("ButtonExport") << "ButtonExport" << QRect(438, 4, 140, 25) << 16 << false << 0
                                << false;
}

void FormTest::LayoutOfTheControls() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  QFETCH(int, fontPixels);
  QFETCH(bool, bold);
  QFETCH(int, alignment);
  QFETCH(bool, wraps);

  Window w;
  auto* control = w.f().findChild<QWidget*>(name);
  QVERIFY(control);
  // geometry() is relative to the parent, so the expected places hold only for direct children of
  // the form. Moving a control into a container would change what its numbers mean.
  QCOMPARE(control->parentWidget(), &w.f());
  QCOMPARE(control->geometry(), place);
  if (fontPixels) {
    QCOMPARE(control->font().pixelSize(), fontPixels);
    QCOMPARE(control->font().bold(), bold);
  }
  if (auto* label = qobject_cast<QLabel*>(control)) {
    // alignment() also holds the vertical flags, which have to be masked out before comparing with
    // AlignLeft or AlignRight alone.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QCOMPARE(label->wordWrap(), wraps);
    // The labels lie over the sketches, so they have to paint the window's colour behind their
    // text; otherwise the drawing's lines would show through it.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->backgroundRole(), QPalette::Window);
    // No label has a hint at the start. The angle's label gets its hint only from a calculation
    // (see CalculateAndNewCalculation).
    QVERIFY(label->toolTip().isEmpty());
  }
}

void FormTest::StartsInTheInputState() {
  Window w;
  TForm1& f = w.f();
  QCOMPARE(f.objectName(), QStringLiteral("Form1"));
  QCOMPARE(f.size(), ui::kClientSize);
  QCOMPARE(f.windowTitle(), Q(ui::kWindowCaption));
  VerifyState(f, false);
  QVERIFY(!f.LabelZZZ->isVisible());
  // Many tests below rely on these four start values without setting them: the script name
  // 400x200x300x0.5.scr, the suggested height 567 and layout 1 all follow from them. Changing a
  // default means changing those expectations too.
  QCOMPARE(f.EditS->text(), QStringLiteral("0.5"));
  QCOMPARE(f.EditDv->text(), QStringLiteral("200"));
  QCOMPARE(f.EditDn->text(), QStringLiteral("400"));
  QCOMPARE(f.EditH->text(), QStringLiteral("300"));
  QCOMPARE(f.ButtonFileSCR->text(), Q("Файл развертки \"по точкам\""));
  QCOMPARE(f.LabelVvod->text(),
           Q("Введите размеры перехода в мм (десятичный разделитель ТОЧКА) :"));
  QVERIFY(w.messages.shown.empty());

  // First focus and the tab order through the fields and buttons.
  QCOMPARE(f.focusWidget(), f.EditDv);
  const std::vector<QWidget*> chain = {f.EditDv,
                                       f.EditDn,
                                       f.EditH,
                                       f.EditS,
                                       f.ButtonRaschetRazv,
                                       f.ButtonFileSCR,
                                       f.ButtonNewRaschet,
                                       f.ButtonExport,
                                       f.ButtonAboutProgram};
  // nextInFocusChain() visits all widgets, so those that take no focus, such as labels, are
  // skipped. The filter is the focus policy and not isEnabled(): three buttons of the chain are
  // disabled in this state and must still have their place in it.
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    QWidget* next = chain[i]->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
    QCOMPARE(next, chain[i + 1]);
  }
}

void FormTest::TextsFitTheirBoxesInTheChosenFont() {
  Window w;
  TForm1& f = w.f();
  // font() only tells which family was asked for; QFontInfo tells which one is really used. If the
  // font is not found and another takes its place, this fails first, and the widths measured below
  // would mean nothing.
  QCOMPARE(QFontInfo(f.LabelRk->font()).family(), QString::fromLatin1(ui::kFontFamily));

  // The widest result a label has to hold in the usual range of parts.
  const QFontMetrics result(f.LabelRk->font());
  QVERIFY(result.horizontalAdvance(QStringLiteral("1234567.89")) <= f.LabelRk->width());
  QVERIFY(result.horizontalAdvance(Q("179.99°")) <= f.Label1Grad->width());

  // The input hint wraps into two lines inside its box.
  const QFontMetrics vvod(f.LabelVvod->font());
  // The height of 1000 is only room to wrap in: the rectangle that comes back is as high as the
  // wrapped lines need, and that is what must fit the label.
  const QRect wrapped = vvod.boundingRect(QRect(0, 0, f.LabelVvod->width(), 1000), Qt::TextWordWrap,
                                          f.LabelVvod->text());
  QVERIFY2(wrapped.height() <= f.LabelVvod->height(),
           qPrintable(QString::number(wrapped.height())));

  // Button captions, the caption of a usual script name included.
  for (QPushButton* button : {f.ButtonRaschetRazv, f.ButtonFileSCR, f.ButtonNewRaschet,
                              f.ButtonAboutProgram, f.ButtonExport}) {
    // The 8 pixels are kept free for the button's frame, so that a caption that fits does not
    // touch it.
    QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) < button->width() - 8,
             qPrintable(button->objectName()));
  }
  QVERIFY(QFontMetrics(f.ButtonFileSCR->font())
              .horizontalAdvance(Q("Файл  \"1200x400x1000x2.5.scr\"")) <
          f.ButtonFileSCR->width() - 8);

  // The credits line wraps inside its box.
  const QRect credits = QFontMetrics(f.LabelZZZ->font())
                            .boundingRect(QRect(0, 0, f.LabelZZZ->width(), 1000), Qt::TextWordWrap,
                                          f.LabelZZZ->text());
  QVERIFY(credits.height() <= f.LabelZZZ->height());
}

void FormTest::PicturesLieUnderFieldsAndLabels() {
  Window w;
  TForm1& f = w.f();
  // The sketch takes the mouse where nothing lies over it.
  QCOMPARE(f.childAt(150, 250), f.ImagePerexod);
  // childAt() returns the topmost visible child at a point, so finding the field where the sketch
  // lies too proves that the field is above it.
  QCOMPARE(f.childAt(f.EditDv->geometry().center()), f.EditDv);
  QCOMPARE(f.childAt(f.EditS->geometry().center()), f.EditS);
  QCOMPARE(f.childAt(100, 10), f.LabelVvod);

  // Needed for the checks below: the development's sketch and its labels are hidden before a
  // calculation, and childAt() passes over hidden widgets. Disabled ones it does find, so EditDn
  // can still be checked afterwards.
  w.Calculate();
  // The development's sketch and its labels lie over the transition sketch,
  // the fields over everything.
  QCOMPARE(f.childAt(350, 250), f.ImageRazv1);
  QCOMPARE(f.childAt(f.LabelB2->geometry().center()), f.LabelB2);
  QCOMPARE(f.childAt(f.LabelRk->geometry().center()), f.LabelRk);
  QCOMPARE(f.childAt(f.EditDn->geometry().center()), f.EditDn);
}

// By the geometry of a cone the sector's angle is 360° times half the difference of the diameters
// over the slant height. With the start diameters 200 and 400 and height 300 that is 360 × 100 /
// 316.2, about 114°; with height 100 it is 360 × 100 / 141.4, about 255°. The two rows so lie well
// on either side of 180°, where the layout changes.
void FormTest::CalculateAndNewCalculation_data() {
  QTest::addColumn<QString>("h");
  QTest::addColumn<int>("layout");
  QTest::newRow("sector under 180 degrees") << "300" << 1;
  QTest::newRow("sector of 180 degrees and more") << "100" << 2;
}

void FormTest::CalculateAndNewCalculation() {
  QFETCH(QString, h);
  QFETCH(int, layout);
  Window w;
  TForm1& f = w.f();
  f.EditH->setText(h);

  w.Calculate();
  QVERIFY(w.messages.shown.empty());
  VerifyState(f, true, layout);
  // VerifyState only returns from itself when a check fails; without this line the test would go
  // on to compare labels of a state already known to be wrong.
  if (QTest::currentTestFailed()) return;

  // The labels show the texts of the same calculation done without a window.
  calc::FieldTexts texts;
  // Only H is set. The other texts of FieldTexts keep their defaults, which must equal the start
  // values of the window's fields for the two calculations to be the same.
  texts.h = h.toStdString();
  const calc::CalculateResult result = calc::Calculate(texts);
  QVERIFY(std::holds_alternative<calc::Development>(result));
  const calc::Calculation& expected = std::get<calc::Development>(result).values;
  const calc::DimensionTexts& t = std::get<calc::Development>(result).texts;
  QCOMPARE(static_cast<int>(t.layout), layout);
  QLabel* angle = layout == 1 ? f.Label1Grad : f.Label2Grad;
  QCOMPARE(angle->text(), QString::fromStdString(t.angle.text));
  QCOMPARE(angle->toolTip(), QString::fromStdString(t.angle.hint));
  QCOMPARE(f.LabelRk->text(), QString::fromStdString(t.rk));
  QCOMPARE(f.LabelRkm->text(), QString::fromStdString(t.rkm));
  QCOMPARE(f.LabelB1->text(), QString::fromStdString(t.b1));
  QCOMPARE(f.LabelB2->text(), QString::fromStdString(t.b2));
  // The calculation separates the lines of the reference text with \r, the label with \n. Both are
  // split into lists, so that the lines are compared and not the separators.
  QCOMPARE(f.LabelSpravka->text().split(QLatin1Char('\n')),
           QString::fromStdString(t.reference).split(QLatin1Char('\r')));
  QCOMPARE(f.Current().Fi, expected.Fi);
  QCOMPARE(f.Current().Rk, expected.Rk);

  // New calculation: input state again, texts kept, and the same result once more.
  const QString rk = f.LabelRk->text();
  // Nothing is typed between the two calculations, so the second one shows that new calculation
  // neither changes the fields nor leaves anything behind that alters the result.
  w.NewCalculation();
  VerifyState(f, false);
  QCOMPARE(f.EditH->text(), h);
  QCOMPARE(f.ButtonFileSCR->text(), Q("Файл развертки \"по точкам\""));
  w.Calculate();
  VerifyState(f, true, layout);
  QCOMPARE(f.LabelRk->text(), rk);
  QVERIFY(w.messages.shown.empty());
}

void FormTest::CommandsLeaveTheFocusAlone_data() {
  QTest::addColumn<bool>("byKeyboard");
  QTest::newRow("commands clicked") << false;
  QTest::newRow("commands given with Space") << true;
}

// Calculate and new calculation disable the button that has the focus. The
// focus stays on it: Space and Enter do nothing, and Tab goes on from there.
void FormTest::CommandsLeaveTheFocusAlone() {
  QFETCH(bool, byKeyboard);
  Window w;
  TForm1& f = w.f();
  f.activateWindow();
  // The keys below go to the window, not to a widget, so the window has to be the active one
  // before the first of them is sent.
  QVERIFY(QTest::qWaitForWindowActive(&f));
  // Gives the command either way. With the keyboard the button gets the focus first, because Space
  // presses whatever holds the focus; a mouse click brings the focus with it.
  auto give = [&](QPushButton* button) {
    if (!byKeyboard) return w.Click(button);
    button->setFocus(Qt::TabFocusReason);
    KeyToWindow(f, Qt::Key_Space);
  };
  const QList<Qt::Key> idleKeys = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};

  give(f.ButtonRaschetRazv);
  VerifyState(f, true, 1);
  QCOMPARE(f.focusWidget(), f.ButtonRaschetRazv);
  // If the focus had jumped to the next enabled control, the script button, one of these keys
  // would have written a file and changed its caption, which the next checks would show.
  for (Qt::Key key : idleKeys) KeyToWindow(f, key);
  QVERIFY(ScriptFiles().isEmpty());
  QCOMPARE(f.ButtonFileSCR->text(), Q("Файл развертки \"по точкам\""));
  QVERIFY(w.messages.shown.empty());
  VerifyState(f, true, 1);
  // Tab: the next enabled control, the script button, which Space presses.
  KeyToWindow(f, Qt::Key_Tab);
  QCOMPARE(f.focusWidget(), f.ButtonFileSCR);
  KeyToWindow(f, Qt::Key_Space);
  // The name is Dn, Dv, H and S as they stand in the fields, joined by "x".
  QCOMPARE(ScriptFiles(), QStringList{QStringLiteral("400x200x300x0.5.scr")});

  give(f.ButtonNewRaschet);
  VerifyState(f, false);
  QCOMPARE(f.focusWidget(), f.ButtonNewRaschet);
  for (Qt::Key key : idleKeys) KeyToWindow(f, key);
  QVERIFY(w.messages.shown.empty());  // no about box
  VerifyState(f, false);
  // Tab: the about button, the units (one stop for both), then round to
  // the first field.
  QRadioButton* units = kvo_test::Named<QRadioButton>(f, Q("Длины в мм"));
  QVERIFY(units);
  KeyToWindow(f, Qt::Key_Tab);
  // ButtonExport comes between the two in the tab order, but in the input state it is disabled, so
  // Tab passes over it.
  QCOMPARE(f.focusWidget(), f.ButtonAboutProgram);
  KeyToWindow(f, Qt::Key_Tab);
  QCOMPARE(f.focusWidget(), units);
  KeyToWindow(f, Qt::Key_Tab);
  QCOMPARE(f.focusWidget(), f.EditDv);
  // Shift+Tab goes back the same way.
  KeyToWindow(f, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(f.focusWidget(), units);
  KeyToWindow(f, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(f.focusWidget(), f.ButtonAboutProgram);
  KeyToWindow(f, Qt::Key_Backtab, Qt::ShiftModifier);
  // Going back from the about button, export, new calculation and script are all disabled now, so
  // the nearest stop is the calculate button.
  QCOMPARE(f.focusWidget(), f.ButtonRaschetRazv);
}

void FormTest::FailedCheckShowsMessageAndFocusesField_data() {
  QTest::addColumn<QStringList>("texts");  // S, Dv, Dn, H
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("focus");
  QTest::newRow("thin sheet") << QStringList{"0.09", "200", "400", "300"}
                              << Q(calc::kThicknessMessage) << "EditS";
  // A lone point is taken as a value too small, not as text that is no number: the expected box is
  // the check's message, without the conversion error.
  QTest::newRow("lone point") << QStringList{".", "200", "400", "300"} << Q(calc::kThicknessMessage)
                              << "EditS";
  // S fails its check before the other fields are converted. If all four were converted first,
  // "abc" would give the conversion error in place of the thickness message.
  QTest::newRow("later fields not read")
      << QStringList{"0.05", "abc", "x", "0"} << Q(calc::kThicknessMessage) << "EditS";
  QTest::newRow("small diameter") << QStringList{"0.5", "1.09", "400", "300"}
                                  << Q(calc::kSmallerDiameterMessage) << "EditDv";
  // Dn is larger than Dv here, but by 1.99 only, so the row shows that the check asks for more
  // than Dn > Dv.
  QTest::newRow("large diameter") << QStringList{"1", "200", "201.99", "300"}
                                  << Q(calc::kLargerDiameterMessage) << "EditDn";
  QTest::newRow("height") << QStringList{"1", "200", "400", "1.99"} << Q(calc::kHeightMessage)
                          << "EditH";
}

void FormTest::FailedCheckShowsMessageAndFocusesField() {
  QFETCH(QStringList, texts);
  QFETCH(QString, message);
  QFETCH(QString, focus);
  Window w;
  TForm1& f = w.f();
  w.SetTexts(qPrintable(texts[0]), qPrintable(texts[1]), qPrintable(texts[2]),
             qPrintable(texts[3]));
  // Puts the focus away from the fields first, so that finding it in one afterwards is the work of
  // the failed check.
  f.ButtonRaschetRazv->setFocus();

  w.Calculate();
  QCOMPARE(w.messages.shown.size(), size_t(1));
  // A failed check is an ordinary message and moves the focus to the field at fault. A text that
  // cannot be converted gives an error box and leaves the focus alone, as the next test shows.
  QVERIFY(!w.messages.shown[0].error);
  QCOMPARE(w.messages.shown[0].text, message);
  QCOMPARE(f.focusWidget(), EditNamed(f, focus));
  VerifyState(f, false);
}

void FormTest::FailureEndingTheCommandShowsErrorBox_data() {
  QTest::addColumn<QStringList>("texts");  // S, Dv, Dn, H
  QTest::addColumn<QString>("box");
  QTest::newRow("no number") << QStringList{"0.5", "abc", "400", "300"}
                             << "'abc' is not a valid floating point value.";
  QTest::newRow("1.2.3") << QStringList{"0.5", "200", "400", "1.2.3"}
                         << "'1.2.3' is not a valid floating point value.";
  // 1e400 is well formed but above the largest double, about 1.8e308, so the box speaks of
  // overflow and not of a text that is no number.
  QTest::newRow("field too large")
      << QStringList{"0.5", "200", "1e400", "300"} << "Floating point overflow.";
  // The checks pass; the blank's area leaves the double range.
  QTest::newRow("overflow in the development")
      << QStringList{"0.5", "1000", "1001", "1e306"} << "Floating point overflow.";
}

void FormTest::FailureEndingTheCommandShowsErrorBox() {
  QFETCH(QStringList, texts);
  QFETCH(QString, box);
  Window w;
  TForm1& f = w.f();
  w.SetTexts(qPrintable(texts[0]), qPrintable(texts[1]), qPrintable(texts[2]),
             qPrintable(texts[3]));
  w.Calculate();
  QCOMPARE(w.messages.shown.size(), size_t(1));
  QVERIFY(w.messages.shown[0].error);
  QCOMPARE(w.messages.shown[0].text, box);
  // Nothing else changes: the window stays in the input state, results hidden.
  VerifyState(f, false);
  // A conversion error or an overflow ends the command without choosing a field, unlike a failed
  // check.
  QCOMPARE(f.focusWidget(), f.ButtonRaschetRazv);  // where the click left it
  QVERIFY(f.LabelRk->text().isEmpty());
}

// The line depends on the sum of the four typed values. It is hidden at the start, appears with a
// calculation whose sum is 9604 and stays from then on. The calculation itself must go on as
// usual, with results and without a box.
void FormTest::CreditsLineShowsAndCalculationGoesOn() {
  Window w;
  TForm1& f = w.f();
  w.SetTexts("4", "1000", "2000", "6600");  // adds up to 9604
  w.Calculate();
  QVERIFY(f.LabelZZZ->isVisible());
  QCOMPARE(f.LabelZZZ->text(), Q(ui::kCreditsText));
  VerifyState(f, true, 1);
  QVERIFY(!f.LabelRk->text().isEmpty());
  QVERIFY(w.messages.shown.empty());

  // Once shown, the line stays through new calculations with other sums.
  w.NewCalculation();
  QVERIFY(f.LabelZZZ->isVisible());
  // The sum is now 4 + 1000 + 2000 + 6000 = 9004, so the line can only be visible because it was
  // kept, not because the sum showed it again.
  f.EditH->setText(QStringLiteral("6000"));
  w.Calculate();
  VerifyState(f, true, 1);
  QVERIFY(f.LabelZZZ->isVisible());
}

// Expected heights grow with the difference of the diameters: 567 for 400 − 200 and 142 for 250 −
// 200, a quarter of the difference and, after rounding, a quarter of the height. Equal diameters
// give 0. Where nothing may be written, the expected height is the "1" that the test puts in
// first.
void FormTest::SuggestedHeight_data() {
  QTest::addColumn<QString>("dn");
  QTest::addColumn<QString>("dv");
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("height");   // EditH afterwards
  QTest::addColumn<QString>("message");  // what a box showed, if any
  QTest::addColumn<bool>("error");
  const int left = Qt::LeftButton;
  QTest::newRow("400 200") << "400"
                           << "200" << left << "567"
                           << "" << false;
  QTest::newRow("250 200") << "250"
                           << "200" << left << "142"
                           << "" << false;
  QTest::newRow("equal") << "200"
                         << "200" << left << "0"
                         << "" << false;
  QTest::newRow("right button") << "400"
                                << "200" << int(Qt::RightButton) << "567"
                                << "" << false;
  QTest::newRow("middle button") << "400"
                                 << "200" << int(Qt::MiddleButton) << "567"
                                 << "" << false;
  // Only the left, right and middle buttons suggest a height; a press with another one must leave
  // the "1" in the field.
  QTest::newRow("other button") << "400"
                                << "200" << int(Qt::BackButton) << "1"
                                << "" << false;
  QTest::newRow("larger is smaller")
      << "100"
      << "200" << left << "1" << Q(calc::kLargerDiameterMessage) << false;
  QTest::newRow("no number") << "4x"
                             << "200" << left << "1"
                             << "'4x' is not a valid floating point value." << true;
}

void FormTest::SuggestedHeight() {
  QFETCH(QString, dn);
  QFETCH(QString, dv);
  QFETCH(int, button);
  QFETCH(QString, height);
  QFETCH(QString, message);
  QFETCH(bool, error);
  Window w;
  TForm1& f = w.f();
  f.EditDn->setText(dn);
  f.EditDv->setText(dv);
  // A mark that no row's suggestion equals, so that a height left alone can be told from one
  // written anew.
  f.EditH->setText(QStringLiteral("1"));
  // The focus starts in a field no outcome chooses: it stays there after a suggestion and after a
  // conversion error, and goes to EditDn only when the check of the diameters fails.
  f.EditS->setFocus();

  w.Press(static_cast<Qt::MouseButton>(button));
  QCOMPARE(f.EditH->text(), height);
  if (message.isEmpty()) {
    QVERIFY(w.messages.shown.empty());
    QCOMPARE(f.focusWidget(), f.EditS);
  } else {
    QCOMPARE(w.messages.shown.size(), size_t(1));
    QCOMPARE(w.messages.shown[0].text, message);
    QCOMPARE(w.messages.shown[0].error, error);
    QCOMPARE(f.focusWidget(), error ? f.EditS : f.EditDn);
  }
  VerifyState(f, false);
}

void FormTest::PressInCalculatedStateLeavesHeightAlone() {
  Window w;
  TForm1& f = w.f();
  w.Calculate();
  // The field is disabled now, but setText still works. If a press did write a height, it would be
  // 142, which differs from the 300 that must stay.
  f.EditDn->setText(QStringLiteral("250"));  // would suggest 142
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    w.Press(button);
  QCOMPARE(f.EditH->text(), QStringLiteral("300"));
  QVERIFY(w.messages.shown.empty());
  VerifyState(f, true, 1);

  // After a new calculation the press works again.
  w.NewCalculation();
  // EditDn still holds the 250 set above, so the height is 142 and not the 567 of the start
  // values.
  w.Press();
  QCOMPARE(f.EditH->text(), QStringLiteral("142"));
}

void FormTest::SuggestedHeightShowsItsStart() {
  Window w;
  TForm1& f = w.f();
  // Makes a height of seven digits, which is written with an exponent and is too long for the
  // field. If the field showed its end, the leading "1." would be out of sight and the rest would
  // read as another number.
  f.EditDn->setText(QStringLiteral("400000"));
  f.EditDv->setText(QStringLiteral("200"));
  f.EditS->setFocus();
  w.Press();
  QCOMPARE(f.EditH->text(), QStringLiteral("1.1337E6"));
  // Wider than the field, so only its start or its end can be seen.
  QVERIFY(QFontMetrics(f.EditH->font()).horizontalAdvance(f.EditH->text()) >
          f.EditH->contentsRect().width());
  // setText leaves the cursor at the end, and a line edit scrolls to keep its cursor in view. The
  // suggestion therefore has to move the cursor to 0 for the start of the number to be seen.
  QCOMPARE(f.EditH->cursorPosition(), 0);
  f.EditH->grab();  // scrolls the text to the cursor, as painting does
  // A cursor position of 0 does not yet prove that the text has been scrolled back, so the place
  // where the cursor is drawn is checked as well, with 6 pixels allowed for the margin.
  const QRect cursor = f.EditH->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  QVERIFY2(cursor.left() < f.EditH->contentsRect().left() + 6,
           qPrintable(QString::number(cursor.left())));
  QCOMPARE(f.focusWidget(), f.EditS);
}

void FormTest::DoubleClickRunsHeightHelpHeight() {
  Window w;
  TForm1& f = w.f();
  f.EditH->setText(QStringLiteral("1"));
  QString heightWhileHelpOpen;
  // Runs while the help counts as open, between the two height suggestions. It reads the height
  // left by the first press and changes Dn, so that the second suggestion differs from the first:
  // 567 for 400, then 142 for 250.
  w.messages.whileOpen = [&](const Shown&) {
    heightWhileHelpOpen = f.EditH->text();
    f.EditDn->setText(QStringLiteral("250"));  // the second press must see this
  };

  w.DoubleClick();
  QCOMPARE(w.messages.shown.size(), size_t(1));
  QCOMPARE(w.messages.shown[0].text, Q(ui::kHelpText));
  QVERIFY(!w.messages.shown[0].error);
  QCOMPARE(heightWhileHelpOpen, QStringLiteral("567"));  // first press, before the help
  QCOMPARE(f.EditH->text(), QStringLiteral("142"));      // second press, after it

  // In the calculated state the help still comes, the height stays.
  w.messages.whileOpen = nullptr;
  w.messages.shown.clear();
  w.Calculate();
  w.DoubleClick();
  QCOMPARE(w.messages.shown.size(), size_t(1));
  QCOMPARE(w.messages.shown[0].text, Q(ui::kHelpText));
  QCOMPARE(f.EditH->text(), QStringLiteral("142"));
  VerifyState(f, true, 1);
}

void FormTest::DoubleClickWithOtherButtonsShowsNoHelp() {
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    // A window for each button, so that the second round does not find the 567 of the first one.
    Window w;
    w.f().EditH->setText(QStringLiteral("1"));
    w.DoubleClick(button);
    QVERIFY(w.messages.shown.empty());
    QCOMPARE(w.f().EditH->text(), QStringLiteral("567"));
  }
}

void FormTest::HelpAndAboutChangeNoFlag() {
  Window w;
  TForm1& f = w.f();
  for (bool calculated : {false, true}) {
    // The same window goes through both rounds, first in the input state and then calculated, and
    // the boxes are cleared each time so that exactly one is counted.
    if (calculated) w.Calculate();
    w.messages.shown.clear();
    w.Click(f.ButtonAboutProgram);
    QCOMPARE(w.messages.shown.size(), size_t(1));
    QCOMPARE(w.messages.shown[0].text, ui::AboutText());
    QVERIFY(!w.messages.shown[0].error);
    VerifyState(f, calculated, 1);
  }
}

void FormTest::KeystrokeFilter_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("result");
  // The filter judges single characters, not the number they make: "1.2.3" can be typed and is
  // refused only by the calculation.
  QTest::newRow("digits and points") << ""
                                     << "1.2.3"
                                     << "1.2.3";
  QTest::newRow("letters") << "12"
                           << "abcE"
                           << "12";
  QTest::newRow("minus, plus, space") << "12"
                                      << " -+"
                                      << "12";
  QTest::newRow("Cyrillic") << "12" << Q("ю") << "12";
  QTest::newRow("mixed, the comma typing the point") << ""
                                                     << "1a2,3"
                                                     << "12.3";
}

void FormTest::KeystrokeFilter() {
  QFETCH(QString, start);
  QFETCH(QString, typed);
  QFETCH(QString, result);
  Window w;
  for (QLineEdit* edit : {w.f().EditS, w.f().EditDv, w.f().EditDn, w.f().EditH}) {
    // setText leaves the cursor at the end, so the typed characters are added after `start`.
    edit->setText(start);
    // One key event per character, carrying the character as its text.
    for (QChar character : typed)
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    QCOMPARE(edit->text(), result);
  }
}

void FormTest::CommaTypesThePoint_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<int>("cursor");    // where typing starts
  QTest::addColumn<int>("selected");  // characters selected from there
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("modifiers");  // held for every key, Shift for the comma alone
  QTest::addColumn<QString>("result");
  const int keypad = Qt::KeypadModifier;
  // On the Russian layout the comma is Shift with the key right of "ю", the
  // keypad's decimal key (with Num Lock) is KP_Separator: both type ",".
  QTest::newRow("main keys, Russian layout")
      << "" << 0 << 0 << "2,5" << int(Qt::ShiftModifier) << "2.5";
  QTest::newRow("comma key, English layout") << "12" << 2 << 0 << ",5" << 0 << "12.5";
  QTest::newRow("keypad 1, decimal, 5, Russian layout") << "" << 0 << 0 << "1,5" << keypad << "1.5";
  // The point goes in at the cursor, not at the end: in "25" with the cursor after the 2 it makes
  // "2.5".
  QTest::newRow("comma at the cursor") << "25" << 1 << 0 << "," << 0 << "2.5";
  // Two characters are selected from position 1, the "00" of "2005", and the point replaces them
  // like a usual typed character: "2.5".
  QTest::newRow("comma over a selection") << "2005" << 1 << 2 << "," << keypad << "2.5";
  QTest::newRow("Ctrl with the comma types nothing")
      << "25" << 1 << 0 << "," << int(Qt::ControlModifier) << "25";
}

// Each character typed as the X server sends its key: the key code, the
// modifiers held and the character as the event's text.
void FormTest::CommaTypesThePoint() {
  QFETCH(QString, start);
  QFETCH(int, cursor);
  QFETCH(int, selected);
  QFETCH(QString, typed);
  QFETCH(int, modifiers);
  QFETCH(QString, result);
  Window w;
  for (const char* name : {"Толщина листа S, мм", "Меньший диаметр Dv, мм",
                           "Больший диаметр Dn, мм", "Высота перехода H, мм"}) {
    // Found by the name a screen reader says, which contains the unit. The window must therefore
    // be in mm, which init() sees to before each row.
    QLineEdit* edit = dialog_controls::Control<QLineEdit>(w.f(), Q(name));
    edit->setText(start);
    edit->setSelection(cursor, selected);
    if (!selected) edit->setCursorPosition(cursor);
    for (QChar character : typed) {
      const bool comma = character == u',';
      // In the row of the Russian layout Shift is held for the comma only; the digits beside it
      // are typed without it. Other modifiers, such as the keypad's, stay for every character.
      const Qt::KeyboardModifiers held(comma ? modifiers : modifiers & ~Qt::ShiftModifier);
      // For digits the value of Qt::Key is the character's own code, so '2' (0x32) can be cast to
      // Qt::Key_2.
      QTest::sendKeyEvent(QTest::Click, edit, comma ? Qt::Key_Comma : Qt::Key(character.unicode()),
                          QString(character), held);
    }
    QVERIFY2(edit->text() == result, qPrintable(QString(name) + ": " + edit->text()));
  }
}

// The comma typed into the thickness makes the calculation's S 2.5 mm, as the
// point would, not 25 mm.
void FormTest::CommaTypedThicknessIsCalculatedAsDecimal() {
  Window w;
  QLineEdit* thickness = dialog_controls::Control<QLineEdit>(w.f(), Q("Толщина листа S, мм"));
  thickness->setFocus();
  // The start text "0.5" is selected and removed with Backspace, so that the field holds just what
  // is typed next.
  thickness->selectAll();
  QTest::keyClick(thickness, Qt::Key_Backspace);
  for (const auto& [key, text] :
       {std::pair{Qt::Key_2, "2"}, {Qt::Key_Comma, ","}, {Qt::Key_5, "5"}})
    QTest::sendKeyEvent(QTest::Click, thickness, key, QString::fromLatin1(text),
                        Qt::KeypadModifier);
  w.Calculate();
  QVERIFY(w.messages.shown.empty());
  VerifyState(w.f(), true);
  // Checks the number the calculation used and not the field's text. Had the comma been dropped,
  // 25 would also be a valid thickness, and no message would tell.
  QCOMPARE(w.f().Current().S, 2.5);
}

void FormTest::EnterDoesNotCalculate() {
  Window w;
  TForm1& f = w.f();
  QLineEdit* edit = f.EditH;
  edit->setText(QStringLiteral("300"));
  // Return is the main key, Enter the one on the keypad; Qt gives them different codes, so both
  // are sent.
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Enter);
  VerifyState(f, false);
  QVERIFY(w.messages.shown.empty());

  // Editing and navigation keys still work.
  QTest::keyClick(edit, Qt::Key_Backspace);
  QCOMPARE(edit->text(), QStringLiteral("30"));
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_Delete);
  QCOMPARE(edit->text(), QStringLiteral("0"));
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, QStringLiteral("7"));
  QCOMPARE(edit->text(), QStringLiteral("07"));
}

// What a field holds before a shortcut is pressed in it.
void FormTest::EnterPressesTheFocusedButton_data() {
  // The button's text as a screen reader gives it, because the pointers do not exist before the
  // window does. `calculated` has to be true for the buttons that are disabled in the input state.
  QTest::addColumn<QString>("button");   // as a screen reader names it
  QTest::addColumn<bool>("calculated");  // the window's state before
  QTest::addColumn<bool>("keypad");
  QTest::addColumn<bool>("active");
  const QString calculate = Q("Рассчитать развертку"), about = Q("О программе"),
                script = Q("Файл развертки \"по точкам\""), fresh = Q("Новый расчет развертки");
  QTest::newRow("calculate") << calculate << false << false << true;
  QTest::newRow("calculate, keypad Enter") << calculate << false << true << true;
  QTest::newRow("calculate, window not active") << calculate << false << false << false;
  QTest::newRow("about") << about << false << false << true;
  QTest::newRow("script") << script << true << false << true;
  QTest::newRow("new calculation, keypad Enter") << fresh << true << true << true;
}

// Enter presses the enabled button that has the focus, as Space does; the
// disabled one a command leaves the focus on takes none (above).
void FormTest::EnterPressesTheFocusedButton() {
  QFETCH(QString, button);
  QFETCH(bool, calculated);
  QFETCH(bool, keypad);
  QFETCH(bool, active);
  Window w;
  TForm1& f = w.f();
  if (calculated) w.Calculate();
  auto* pressed = kvo_test::Named<QPushButton>(f, button);
  QVERIFY(pressed);
  pressed->setFocus(Qt::TabFocusReason);
  // Optional, so that only the rows with an inactive window create it, and declared at this level,
  // so that it lives until the test ends and not just until the end of the `if`.
  std::optional<kvo_test::OtherWindowActive> other;
  if (!active) other.emplace();
  kvo_test::Key(f, keypad ? Qt::Key_Enter : Qt::Key_Return,
                keypad ? Qt::KeypadModifier : Qt::NoModifier);
  // Each button is known by its effect: calculate leads to the calculated state, about gives its
  // one box, script writes its file, and new calculation, which started from the calculated state,
  // leads back to the input state.
  if (pressed == f.ButtonRaschetRazv) {
    VerifyState(f, true, 1);
  } else if (pressed == f.ButtonAboutProgram) {
    QCOMPARE(w.messages.shown.size(), size_t(1));
    QCOMPARE(w.messages.shown[0].text, ui::AboutText());
  } else if (pressed == f.ButtonFileSCR) {
    QCOMPARE(ScriptFiles(), QStringList{QStringLiteral("400x200x300x0.5.scr")});
  } else {
    VerifyState(f, false);
  }
  if (pressed != f.ButtonAboutProgram) QVERIFY(w.messages.shown.empty());
}

void FormTest::F1ShowsTheHelp_data() {
  QTest::addColumn<bool>("active");
  QTest::addColumn<bool>("calculated");
  QTest::newRow("window active") << true << false;
  QTest::newRow("window not active yet") << false << false;
  QTest::newRow("calculated, focus on the disabled calculate button") << true << true;
}

// F1 shows the help a double click on the sketch shows, from wherever the
// focus is, and types nothing.
void FormTest::F1ShowsTheHelp() {
  QFETCH(bool, active);
  QFETCH(bool, calculated);
  Window w;
  TForm1& f = w.f();
  f.EditDn->setFocus();
  if (calculated) {
    // The calculation disables the button that has the focus, so F1 is then sent with the focus on
    // a disabled control, which itself takes no keys.
    f.ButtonRaschetRazv->setFocus();
    w.Calculate();
  }
  std::optional<kvo_test::OtherWindowActive> other;
  if (!active) other.emplace();
  kvo_test::Key(f, Qt::Key_F1);
  QCOMPARE(w.messages.shown.size(), size_t(1));
  QCOMPARE(w.messages.shown[0].text, Q(ui::kHelpText));
  QVERIFY(!w.messages.shown[0].error);
  QCOMPARE(f.EditDn->text(), QStringLiteral("400"));
  VerifyState(f, calculated, 1);
  // This is where F1 differs from the double click, which also suggests a height: with the start
  // diameters that would have put 567 here.
  QCOMPARE(f.EditH->text(), QStringLiteral("300"));  // no suggested height
}

void FormTest::UnitsFromTheKeyboard_data() {
  QTest::addColumn<int>("toInches");
  QTest::addColumn<int>("toMm");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("active");
  const int alt = Qt::AltModifier;
  // The mnemonics: «дюймы» and «мм» on the Russian layout's keys Д and М,
  // which are L and V on the Latin layout.
  QTest::newRow("Alt+Д, Alt+М") << 0x414 << 0x41C << alt << true;
  QTest::newRow("Alt+L, Alt+V (Latin layout)") << int(Qt::Key_L) << int(Qt::Key_V) << alt << true;
  QTest::newRow("Alt+Д, Alt+М, window not active") << 0x414 << 0x41C << alt << false;
  QTest::newRow("Alt+L, Alt+V, window not active")
      << int(Qt::Key_L) << int(Qt::Key_V) << alt << false;
  // At their Tab stop the arrow keys switch them.
  QTest::newRow("Right, Left at the units") << int(Qt::Key_Right) << int(Qt::Key_Left) << 0 << true;
}

// The units are chosen from the keyboard, the fields' texts carried over
// (and back as they were typed); a mnemonic types nothing into the field
// that has the focus.
void FormTest::UnitsFromTheKeyboard() {
  QFETCH(int, toInches);
  QFETCH(int, toMm);
  QFETCH(int, modifiers);
  QFETCH(bool, active);
  Window w;
  TForm1& f = w.f();
  const auto held = Qt::KeyboardModifiers(modifiers);
  // Without a modifier the keys are the arrows, which work only at the units themselves, so the
  // focus is taken there by Tab from the about button. With Alt the focus is put into a field,
  // where a letter that got through would be seen.
  if (held == Qt::NoModifier) {
    f.ButtonAboutProgram->setFocus(Qt::TabFocusReason);
    KeyToWindow(f, Qt::Key_Tab);
  } else {
    f.EditS->setFocus();
  }
  std::optional<kvo_test::OtherWindowActive> other;
  if (!active) other.emplace();
  kvo_test::Key(f, toInches, held);
  // Waits for the units to change rather than expecting the change to be done as soon as the key
  // has been sent.
  QTRY_COMPARE(f.Units(), calc::Units::In);
  // The fields' names carry the unit, so they have to change with it; a name left in mm would tell
  // a screen reader's user the wrong unit.
  QVERIFY(kvo_test::Named<QLineEdit>(f, Q("Толщина листа S, дюймы")));
  QVERIFY(kvo_test::Named<QRadioButton>(f, Q("Длины в дюймах"))->isChecked());
  QCOMPARE(f.EditS->text(),
           ui::ConvertedLength(QStringLiteral("0.5"), calc::Units::Mm, calc::Units::In));
  kvo_test::Key(f, toMm, held);
  QTRY_COMPARE(f.Units(), calc::Units::Mm);
  // The text comes back as it was typed, not converted twice. 0.5 mm is 0.019685 in; rounded to
  // 0.0197 and converted back it would read 0.50038.
  QCOMPARE(f.EditS->text(), QStringLiteral("0.5"));
  QVERIFY(kvo_test::Named<QLineEdit>(f, Q("Толщина листа S, мм")));
  QVERIFY(w.messages.shown.empty());
}

// The state a field is put in before the shortcut, chosen so that the shortcut would have
// something to do if it worked: a place to paste, a selection to cut or copy, a step to undo or
// one to redo. In any other state a test of "nothing happens" would prove nothing.
enum class Before { CursorAtEnd, AllSelected, AfterTyping, AfterUndo };

void FormTest::ShortcutsDoNothingInAField_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");  // the event's text
  QTest::addColumn<int>("before");
  struct Shortcut {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // For a letter this is its code with the upper bits removed: V is 0x56 and gives 0x16, Z is
    // 0x5A and gives 0x1A.
    char character;  // what an X server sends as the event's text
    Before before;
  };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Shortcut shortcuts[] = {
      {"Ctrl+V", Qt::Key_V, ctrl, 0x16, Before::CursorAtEnd},
      {"Ctrl+V over a selection", Qt::Key_V, ctrl, 0x16, Before::AllSelected},
      {"Ctrl+X", Qt::Key_X, ctrl, 0x18, Before::AllSelected},
      {"Ctrl+C", Qt::Key_C, ctrl, 0x03, Before::AllSelected},
      {"Ctrl+A", Qt::Key_A, ctrl, 0x01, Before::CursorAtEnd},
      {"Ctrl+Z", Qt::Key_Z, ctrl, 0x1A, Before::AfterTyping},
      {"Ctrl+Y", Qt::Key_Y, ctrl, 0x19, Before::AfterUndo},
      {"Ctrl+Shift+Z", Qt::Key_Z, ctrl | Qt::ShiftModifier, 0x1A, Before::AfterUndo},
      {"Ctrl+Backspace", Qt::Key_Backspace, ctrl, 0x08, Before::CursorAtEnd},
  };
  // Each shortcut makes two rows, because the filter sees the event's text and that text depends
  // on the sender. The nine shortcuts give eighteen rows.
  for (const Shortcut& s : shortcuts) {
    // Qt Test gives a letter key its letter as text; X11 the control character.
    const QString letter = s.key == Qt::Key_Backspace ? QString() : QString(QChar(s.key)).toLower();
    QTest::addRow("%s, text of Qt Test", s.name)
        << int(s.key) << int(s.modifiers) << letter << int(s.before);
    QTest::addRow("%s, text of X11", s.name)
        << int(s.key) << int(s.modifiers) << QString(QChar(s.character)) << int(s.before);
  }
}

// Control characters are discarded like every other character the filter
// does not take: the clipboard, select-all and undo shortcuts of a field do
// nothing, to its text, its selection and the clipboard.
void FormTest::ShortcutsDoNothingInAField() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(int, before);
  Window w;
  for (QLineEdit* edit : {w.f().EditS, w.f().EditDv, w.f().EditDn, w.f().EditH}) {
    edit->setText(QStringLiteral("200"));
    // Puts the cursor at the end and selects nothing, so that all four fields start alike.
    edit->end(false);
    switch (static_cast<Before>(before)) {
      case Before::CursorAtEnd:
        break;
      case Before::AllSelected:
        edit->selectAll();
        break;
      case Before::AfterTyping:
        // Typed and not set, because setText clears the undo history. Without a typed step there
        // would be nothing for Ctrl+Z to undo.
        QTest::keyClicks(edit, QStringLiteral("5"));
        QVERIFY(edit->isUndoAvailable());
        break;
      case Before::AfterUndo:
        QTest::keyClicks(edit, QStringLiteral("5"));
        edit->undo();
        QVERIFY(edit->isRedoAvailable());
        break;
    }
    // Digits and points only, so the filter on characters would not stop it if a paste got
    // through. It also differs from the fields' texts, so a copy or cut that worked would be seen
    // in the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("2001.2.3"));
    // Taken after the preparation, since typing and undo have changed the text; the shortcut is
    // measured against this state and not against "200".
    const QString held = edit->text();
    const QString selected = edit->selectedText();
    const int cursor = edit->cursorPosition();

    QTest::sendKeyEvent(QTest::Click, edit, static_cast<Qt::Key>(key), text,
                        Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), held);
    QCOMPARE(edit->selectedText(), selected);
    QCOMPARE(edit->cursorPosition(), cursor);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2001.2.3"));
  }
}

void FormTest::TextEnteringOtherwiseIsNotFiltered() {
  Window w;
  QLineEdit* edit = w.f().EditS;
  QApplication::clipboard()->setText(QStringLiteral("x5"));
  edit->setText(QString());
  edit->paste();  // what the context menu's Paste does
  QCOMPARE(edit->text(), QStringLiteral("x5"));
  w.Calculate();
  QCOMPARE(w.messages.shown.size(), size_t(1));
  QCOMPARE(w.messages.shown[0].text, QStringLiteral("'x5' is not a valid floating point value."));
}

void FormTest::PastedBadTextGivesErrorBoxAndWindowStaysUsable_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("box");
  auto notANumber = [](const QString& text) {
    return QStringLiteral("'") + text + QStringLiteral("' is not a valid floating point value.");
  };
  // The length is given because the NUL would otherwise end the string. The literal is in two
  // parts because "\02" would be read as one octal escape and not as a NUL followed by the digit
  // 2.
  const QString withNul = QString::fromUtf8(
      "1\0"
      "2",
      3);
  const QString megabyte(1 << 20, QLatin1Char('7'));
  const QString digits400(400, QLatin1Char('9'));
  // In two parts because a hexadecimal escape takes all the hex digits that follow: "\xfe1" would
  // be a single escape. fromUtf8 puts replacement characters for the two invalid bytes, so the box
  // is expected to show those.
  const QString bytesNotUtf8 = QString::fromUtf8(
      "\xff\xfe"
      "1");
  QTest::newRow("NUL byte") << withNul << notANumber(withNul);
  QTest::newRow("bytes not UTF-8") << bytesNotUtf8 << notANumber(bytesNotUtf8);
  QTest::newRow("tabs") << QStringLiteral("\t\t") << notANumber(QStringLiteral("\t\t"));
  QTest::newRow("line break") << QStringLiteral("1\n2") << notANumber(QStringLiteral("1\n2"));
  QTest::newRow("Cyrillic") << QStringLiteral("пять") << notANumber(QStringLiteral("пять"));
  // Only a typed comma becomes a point. A pasted one stays and makes the text no number.
  QTest::newRow("decimal comma") << QStringLiteral("0,5") << notANumber(QStringLiteral("0,5"));
  // So many digits leave even the extended range: the text is no number.
  QTest::newRow("one megabyte of digits") << megabyte << notANumber(megabyte);
  // Nearly 1e400: too large for a double, yet within the extended range, so it is read as a number
  // and reported as overflow. The megabyte of digits is beyond both and counts as no number.
  QTest::newRow("400 digits") << digits400 << QStringLiteral("Floating point overflow.");
  QTest::newRow("beyond double range")
      << QStringLiteral("1e400") << QStringLiteral("Floating point overflow.");
}

// Pasted text is not filtered: whatever lands in a field, calculate shows one
// clear error box, and the window calculates again once the text is mended.
void FormTest::PastedBadTextGivesErrorBoxAndWindowStaysUsable() {
  QFETCH(QString, pasted);
  QFETCH(QString, box);
  Window w;
  TForm1& f = w.f();
  QApplication::clipboard()->setText(pasted);
  f.EditS->selectAll();
  f.EditS->paste();                                         // with the context menu
  if (f.EditS->text() != pasted) f.EditS->setText(pasted);  // line edits drop line breaks
  w.Calculate();
  QCOMPARE(w.messages.shown.size(), size_t(1));
  QVERIFY(w.messages.shown[0].error);
  QCOMPARE(w.messages.shown[0].text, box);
  VerifyState(f, false);

  f.EditS->setText(QStringLiteral("0.5"));
  w.Calculate();
  // Still the one box from before: the second calculation has shown none.
  QCOMPARE(w.messages.shown.size(), size_t(1));
  VerifyState(f, true, 1);
}

void FormTest::SettingsAtActivation() {
  // Only the first line, without its line end, is the value; what follows in the file is not taken
  // into it.
  Window w("15359\r\nsecond line\r\n");
  QCOMPARE(w.f().OsmodeStr(), std::string("15359"));
  QVERIFY(w.f().ButtonRaschetRazv->isEnabled());
  QVERIFY(w.messages.shown.empty());
}

void FormTest::MissingSettingsDisablesCalculateOnce() {
  Window w(nullptr);
  TForm1& f = w.f();
  // The form has already looked for the file while Window's constructor showed it, so the message
  // is there before the test does anything.
  QCOMPARE(w.messages.shown.size(), size_t(1));
  QCOMPARE(w.messages.shown[0].text, Q(script::kMissingSettingsMessage));
  QVERIFY(!w.messages.shown[0].error);
  QVERIFY(!f.ButtonRaschetRazv->isEnabled());

  // A later activation finds the file but changes nothing.
  QFile file(QStringLiteral("Kvo_ini.txt"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("15359");
  file.close();
  // Called directly and then once more by way of an activation event, because either way might
  // read the settings again. Neither may show a second box, enable the button or take the value
  // from the file that now exists.
  f.FormActivate();
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&f, &activate);
  QCOMPARE(w.messages.shown.size(), size_t(1));
  QVERIFY(!f.ButtonRaschetRazv->isEnabled());
  QCOMPARE(f.OsmodeStr(), std::string());

  // The commands that need no calculation still work.
  f.EditH->setText(QStringLiteral("1"));
  // A press on the sketch needs no settings, so the height is still suggested from the start
  // diameters.
  w.Press();
  QCOMPARE(f.EditH->text(), QStringLiteral("567"));
}

void FormTest::UnopenableSettingsGiveEmptySnapMode() {
  // A folder of that name exists but cannot be read as a file.
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  QDir::setCurrent(folder.path());
  // The name exists, so this is not the case of the missing file: no message comes and calculate
  // stays enabled, but there is no value to read.
  QVERIFY(QDir().mkdir(QStringLiteral("Kvo_ini.txt")));
  {
    RecordingMessages messages;
    TForm1 f(messages);
    // The form is never shown here, so the step that a show or an activation would start is called
    // by hand.
    f.FormActivate();
    QVERIFY(messages.shown.empty());
    QVERIFY(f.ButtonRaschetRazv->isEnabled());
    QCOMPARE(f.OsmodeStr(), std::string());
  }
  // Done after the inner block has ended the form and before `folder` is destroyed at the end of
  // the function.
  QDir::setCurrent(previous);
}

void FormTest::ScriptButtonWritesFileAndCaption() {
  Window w("15359\r\n");
  TForm1& f = w.f();
  w.Calculate();
  w.Click(f.ButtonFileSCR);
  QVERIFY(w.messages.shown.empty());
  QCOMPARE(f.ButtonFileSCR->text(), Q("Файл  \"400x200x300x0.5.scr\""));

  QFile file(QStringLiteral("400x200x300x0.5.scr"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  file.close();
  QCOMPARE(content.count("\r\n"), 58);
  // The script ends by setting _osmode to the value from the settings file, the same "15359" that
  // this window was started with.
  QVERIFY(content.endsWith("_osmode\r\n15359\r\n"));
  // Compares with the text made directly from the window's current calculation, so the button must
  // write just that, with nothing added or converted on the way to the file.
  QCOMPARE(content.toStdString(), script::ScriptText(f.Current(), "15359"));

  // New calculation restores the caption; a typed thickness "0.50" names the file.
  w.NewCalculation();
  QCOMPARE(f.ButtonFileSCR->text(), Q("Файл развертки \"по точкам\""));
  // The same number in another spelling: the name keeps "0.50", so it is made from the typed text
  // and not from the value.
  f.EditS->setText(QStringLiteral("0.50"));
  w.Calculate();
  w.Click(f.ButtonFileSCR);
  QCOMPARE(f.ButtonFileSCR->text(), Q("Файл  \"400x200x300x0.50.scr\""));
  QVERIFY(QFile::exists(QStringLiteral("400x200x300x0.50.scr")));
}

void FormTest::ScriptWriteFailureKeepsCaption() {
  Window w;
  TForm1& f = w.f();
  const QString name = QStringLiteral("400x200x300x0.5.scr");
  {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  // The file exists and may only be read, so writing the script fails while the folder itself
  // stays usable. That depends on the user running the test being bound by file permissions.
  QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  w.Calculate();
  w.Click(f.ButtonFileSCR);

  QCOMPARE(w.messages.shown.size(), size_t(1));
  QVERIFY(w.messages.shown[0].error);
  QVERIFY2(w.messages.shown[0].text.contains(name), qPrintable(w.messages.shown[0].text));
  // The caption names a file only after it has been written; after a failure it must not claim
  // one.
  QCOMPARE(f.ButtonFileSCR->text(), Q("Файл развертки \"по точкам\""));
  QFile file(name);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The old content must survive, so a failed write may not have emptied the file first.
  QCOMPARE(file.readAll(), QByteArray("old"));
  VerifyState(f, true, 1);
  QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
}

void FormTest::HelpText() {
  const QString help = Q(ui::kHelpText);
  // Counted in QChar units, not in bytes: a Cyrillic letter is one here and two in UTF-8. Any
  // change to the help text has to be followed by this number, and perhaps by the line counts
  // below.
  QCOMPARE(help.size(), 3639);
  QVERIFY(!help.contains(QLatin1Char('\n')));
  const QStringList lines = help.split(QLatin1Char('\r'));
  QCOMPARE(lines.size(), 49);
  QCOMPARE(lines[0],
           Q("Программа предназначена для расчета развертки перехода прямого с круглого сечения"));
  QCOMPARE(lines[14], Q(" 4. Станет доступной кнопка \"Файл развертки \"по точкам\"\". При нажатии "
                        "на кнопку в папке,"));
  QCOMPARE(
      lines[47],
      Q(" - при необходимости построения  половины (или четверти) развертки можно использовать"));
  QCOMPARE(lines[48], Q("координаты девяти (или пяти) точек."));
  // X and Y of the coordinates are the Cyrillic letters.
  QVERIFY(lines[41].contains(QChar(0x0425)) && lines[42].contains(QChar(0x0423)));
  QVERIFY(lines[43].contains(QChar(0x0425)) && lines[43].contains(QChar(0x0423)));
  for (int i : {41, 42, 43})
    QVERIFY(!lines[i].contains(QRegularExpression(QStringLiteral("[XY]"))));
  int leadingBlank = 0;
  // startsWith gives a bool, which adds 0 or 1, so the sum is the number of lines that begin with
  // a blank.
  for (const QString& line : lines) leadingBlank += line.startsWith(QLatin1Char(' '));
  QCOMPARE(leadingBlank, 17);
}

void FormTest::AboutText() {
  // The Russian text as the box shows it: the terms put in whole.
  const QString about = ui::AboutText();
  const QStringList lines = about.split(QLatin1Char('\r'));
  QCOMPARE(lines.size(), 14);
  QVERIFY(!about.contains(QLatin1Char('\n')));
  // A percent sign left in the text would be a placeholder that no term was put into.
  QVERIFY(!about.contains(QLatin1Char('%')));
  QCOMPARE(lines[0], Q("Программа Kvo_MOLTEVANIR"));
  QCOMPARE(lines[1], QLatin1Char('"') + Q(ui::kWindowCaption) + QStringLiteral("\"."));
  QCOMPARE(lines[2], Q("Разработчик: авторы программы Kvo_MOLTEVANIR."));
  // No address that nobody reads.
  QVERIFY(!about.contains(QLatin1Char('@')));
  QVERIFY(lines[9].endsWith(QLatin1Char('-')));
  QCOMPARE(lines[12], Q("При двойном щелчке (double click) по изображению перехода"));
  QCOMPARE(lines[13], Q("появится окно с описанием работы программы."));
}

// Every field and button has a name for screen readers, each its own; the
// fields, which stand on the sketch without a label, say which dimension
// they hold.
void FormTest::AccessibleNames() {
  Window w;
  VerifyAccessibleNames(w.f());
  QCOMPARE(AccessibleName(w.f().EditS), Q("Толщина листа S, мм"));
  QCOMPARE(AccessibleName(w.f().EditDv), Q("Меньший диаметр Dv, мм"));
  QCOMPARE(AccessibleName(w.f().EditDn), Q("Больший диаметр Dn, мм"));
  QCOMPARE(AccessibleName(w.f().EditH), Q("Высота перехода H, мм"));
  QCOMPARE(AccessibleName(w.f().ButtonExport), Q("Экспорт…"));
}

// The fields discard Ctrl+A, C, V, X, Y and Z, so their context menu names
// none of them; its items still work: copy and paste through it.
void FormTest::ContextMenuNamesNoDiscardedShortcut() {
  Window w;
  QLineEdit* edit = w.f().EditDn;
  // The selection gives the copy item something to copy; the "400" found in the clipboard at the
  // end is this one.
  edit->selectAll();
  QStringList items;
  // Started before the menu is opened, because an open menu can run its own event loop and hold up
  // the lines below. The timer fires once events are handled, reads the items, triggers copy and
  // closes the menu so that the test can go on.
  QTimer::singleShot(0, [&items] {
    for (QWidget* popup : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(popup); menu && menu->isVisible()) {
        // Separators are left out, so that the later count is one of real items. The ampersand
        // that marks a mnemonic is removed before the text is compared, and both the English and
        // the Russian word are accepted, since Qt's translation may or may not be loaded.
        for (QAction* action : menu->actions()) {
          if (action->isSeparator()) continue;
          items << action->text();
          // The copy item: the selected 400 goes to the clipboard.
          if (action->text().remove(QLatin1Char('&')).contains(QStringLiteral("Copy")) ||
              action->text().remove(QLatin1Char('&')).contains(Q("Копировать")))
            action->trigger();
        }
        menu->close();
      }
  });
  // Another text than the selected one, so that the "400" at the end can only come from the menu's
  // copy item.
  QApplication::clipboard()->setText(QStringLiteral("7"));
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit, &event);
  QTRY_VERIFY(!items.isEmpty());
  QCOMPARE(items.size(), 7);  // undo, redo, cut, copy, paste, delete, select all
  for (const QString& item : items) {
    QVERIFY2(!item.isEmpty(), qPrintable(items.join(" | ")));
    // In a menu item's text a tab separates the label from the shortcut shown at its right, so
    // neither the tab nor "Ctrl" may be left.
    QVERIFY2(!item.contains(QLatin1Char('\t')) && !item.contains(QStringLiteral("Ctrl")),
             qPrintable(item));
  }
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("400"));
}

// The rows state the rule: the file name without its folder, up to the first full stop, the first
// letter as it is and the others in lower case. "Ab.Cd.exe" gives "Ab" and "kVO" gives "kvo";
// ".hidden" has nothing before its full stop and gives an empty title.
void FormTest::ApplicationTitle_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::newRow("program") << "/opt/kvo/Kvo_MOLTEVANIR"
                           << "Kvo_moltevanir";
  QTest::newRow("extension") << "C:/Prog/KVO_MOLTEVANIR.EXE"
                             << "Kvo_moltevanir";
  QTest::newRow("first full stop") << "/x/Ab.Cd.exe"
                                   << "Ab";
  QTest::newRow("first letter kept as is") << "kVO"
                                           << "kvo";
  QTest::newRow("Cyrillic") << Q("/x/ПРОГРАММА.exe") << Q("Программа");
  QTest::newRow("one letter") << "/x/K.exe"
                              << "K";
  QTest::newRow("dot first") << "/x/.hidden"
                             << "";
}

void FormTest::ApplicationTitle() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(ui::ApplicationTitle(path), title);
}

void FormTest::RealMessageBox_data() {
  QTest::addColumn<bool>("error");
  QTest::addColumn<QString>("text");
  QTest::newRow("message") << false << "first\rsecond";
  QTest::newRow("error box") << true << "first\rsecond";
  QTest::newRow("help") << false << Q(ui::kHelpText);
  QTest::newRow("long field text") << true << LongFieldError(270);
}

// The box the program shows, on the screen of the test's platform.
void FormTest::RealMessageBox() {
  // The call that shows the box does not return until the box is closed, so a timer running inside
  // it does the looking: it copies what the box shows into local variables and presses OK. The
  // checks come afterwards, when the box itself is gone.
  QFETCH(bool, error);
  QFETCH(QString, text);
  ui::BoxMessages messages;
  QString title, shown;
  ui::MessageBox::Kind kind = ui::MessageBox::Kind::Message;
  QStringList buttons;
  // Both start at the failing value, so that the test cannot pass on them if the timer never found
  // a box.
  bool okHasIcon = true, textFits = false;
  QRect outer;
  QRect available;
  // Closes the box as soon as it is open, after reading what it shows.
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<ui::MessageBox*>(QApplication::activeModalWidget());
    // The box may not be open yet at this tick. The timer repeats every 10 ms, so the next one
    // tries again.
    if (!box) return;
    // Stopped before the box is read and closed, so that no later tick adds the buttons a second
    // time.
    closer.stop();
    title = box->windowTitle();
    shown = box->text();
    kind = box->kind();
    for (const QPushButton* button : box->findChildren<QPushButton*>()) buttons << button->text();
    okHasIcon = !box->OkButton()->icon().isNull();
    const QTextEdit* view = box->TextView();
    textFits = view->document()->idealWidth() <= view->viewport()->width();
    outer = box->frameGeometry();
    available = box->screen()->availableGeometry();
    box->OkButton()->click();
  });
  closer.start();
  if (error)
    messages.Error(text);
  else
    messages.Info(text);
  // A null title means that the timer never read a box, and then the other values mean nothing.
  QVERIFY(!title.isNull());
  QCOMPARE(title, ui::ApplicationTitle(QCoreApplication::applicationFilePath()));
  QCOMPARE(title, QStringLiteral("ui_tests"));  // the first letter as it stands
  QCOMPARE(shown, ui::DisplayText(text));
  QCOMPARE(kind, error ? ui::MessageBox::Kind::Error : ui::MessageBox::Kind::Message);
  QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
  QVERIFY(!okHasIcon);
  QVERIFY(textFits);
  QVERIFY2(available.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                     .arg(outer.x())
                                                     .arg(outer.y())
                                                     .arg(outer.width())
                                                     .arg(outer.height())));
  QVERIFY(outer.width() <= available.width() / 2);
}

// `scrolls` and `shortened` are the two ways a text too large for the screen is dealt with. The
// help has many lines and scrolls on a height of 768 but not on 996; a long word without a blank
// is not scrolled: 270 characters are wrapped whole, 2000 are shortened in the middle.
void FormTest::MessageBoxFitsTheScreen_data() {
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("error");
  QTest::addColumn<bool>("scrolls");
  QTest::addColumn<bool>("shortened");

  const QRect small(0, 0, 1024, 768), laptop(0, 0, 1366, 768);
  // 1280 x 1024 with a panel of 28 pixels at the top.
  const QRect tall(0, 28, 1280, 996);
  // Margins are left, top, right and bottom: the thin frame adds 2 pixels to the width and 21 to
  // the height, the thick one 8 and 34.
  const QMargins none, thin(1, 20, 1, 1), thick(4, 30, 4, 4);
  const QString help = Q(ui::kHelpText), about = ui::AboutText();
  const QString megabyte = QStringLiteral("'") + QString(1 << 20, QLatin1Char('7')) +
                           QStringLiteral("' is not a valid floating point value.");

  QTest::newRow("help, 1024x768") << small << none << help << false << true << false;
  QTest::newRow("help, 1024x768, frame") << small << thin << help << false << true << false;
  QTest::newRow("help, 1366x768, frame") << laptop << thick << help << false << true << false;
  QTest::newRow("help, 1280x1024 below a panel")
      << tall << thick << help << false << false << false;
  QTest::newRow("about, 1024x768") << small << thin << about << false << false << false;
  QTest::newRow("a check's message")
      << small << thin << Q(calc::kHeightMessage) << false << false << false;
  QTest::newRow("270 characters without a blank")
      << small << thin << LongFieldError(270) << true << false << false;
  QTest::newRow("2000 characters without a blank")
      << small << none << LongFieldError(2000) << true << false << true;
  QTest::newRow("a megabyte") << small << thin << megabyte << true << false << true;
  QTest::newRow("a megabyte, 1280x1024") << tall << thick << megabyte << true << false << true;
}

void FormTest::MessageBoxFitsTheScreen() {
  QFETCH(QRect, available);
  QFETCH(QMargins, frame);
  QFETCH(QString, text);
  QFETCH(bool, error);
  QFETCH(bool, scrolls);
  QFETCH(bool, shortened);
  using Kind = ui::MessageBox::Kind;
  ui::MessageBox box(error ? Kind::Error : Kind::Message, QStringLiteral("Kvo_moltevanir"),
                     ui::DisplayText(text));
  // The area and the frame are passed in, so other screens can be tried on any machine, and the
  // box need not be shown.
  box.FitInto(available, frame);

  // The outer frame: at most half as wide as the area, on it, in its middle.
  const QRect outer(box.pos(), box.size().grownBy(frame));
  const QString where = QStringLiteral("%1,%2 %3x%4")
                            .arg(outer.x())
                            .arg(outer.y())
                            .arg(outer.width())
                            .arg(outer.height());
  QVERIFY2(outer.width() <= available.width() / 2, qPrintable(where));
  QVERIFY2(available.contains(outer), qPrintable(where));
  // The gaps on both sides may differ by one pixel, because an odd remainder cannot be halved.
  QVERIFY2(qAbs((outer.left() - available.left()) - (available.right() - outer.right())) <= 1,
           qPrintable(where));
  QVERIFY2(qAbs((outer.top() - available.top()) - (available.bottom() - outer.bottom())) <= 1,
           qPrintable(where));

  // The OK button, plain, inside the box and so on the screen.
  QPushButton* ok = box.OkButton();
  QVERIFY(ok->icon().isNull());
  QVERIFY(box.rect().contains(ok->geometry()));
  QCOMPARE(box.IconLabel() != nullptr, error);

  // Every line fits the width it is wrapped to, and the view is that wide
  // beside its scroll bar; the text is taller than the view only when it
  // scrolls, and then the scroll bar reaches its end.
  QTextEdit* view = box.TextView();
  QTextDocument* document = view->document();
  // The scroll bar takes width away from the text only when it is shown; otherwise nothing is
  // reserved for it.
  const int scrollBar = scrolls ? view->verticalScrollBar()->sizeHint().width() : 0;
  QVERIFY(document->idealWidth() <= document->textWidth());
  QVERIFY(document->textWidth() + scrollBar <= view->width());
  QVERIFY(box.rect().contains(view->geometry()));
  QCOMPARE(document->size().height() > view->height(), scrolls);
  QCOMPARE(view->verticalScrollBarPolicy(),
           scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

  // The text is shown whole, or shortened in its middle with both ends kept.
  const QString display = ui::DisplayText(text);
  if (!shortened) {
    QCOMPARE(box.text(), display);
  } else {
    QVERIFY(box.text().size() < display.size());
    // The ellipsis marks the cut. The first 20 characters and the last 40 must be unchanged; of
    // those 40, the closing words of the error take 38, so the end of the long word is still seen
    // before them.
    QVERIFY(box.text().contains(QChar(0x2026)));
    QVERIFY(box.text().startsWith(display.left(20)));
    QVERIFY(box.text().endsWith(display.right(40)));
  }
}

void FormTest::ShortenWideLines() {
  // Made with the same family as the program's, so that the widths measured here are like those of
  // a real box.
  QFont font(QString::fromLatin1(ui::kFontFamily));
  font.setPixelSize(16);
  const QFontMetricsF metrics(font);
  const qreal budget = 1000;
  const QString tail = QStringLiteral("' is not a valid floating point value.");
  const QString huge = QStringLiteral("'") + QString(1 << 20, QLatin1Char('7')) + tail;
  const QString fits = QString(10, QLatin1Char('9'));
  const QStringList lines =
      ui::ShortenWideLines(huge + QStringLiteral("\n") + fits, metrics, budget)
          .split(QLatin1Char('\n'));
  QCOMPARE(lines.size(), 2);
  QVERIFY2(metrics.horizontalAdvance(lines[0]) <= budget + 1,
           qPrintable(QString::number(metrics.horizontalAdvance(lines[0]))));
  // A budget of 1000 must be used to more than 900, so that a shortening which simply cuts far too
  // much does not pass.
  QVERIFY(metrics.horizontalAdvance(lines[0]) > budget * 9 / 10);  // not more than it must
  QVERIFY(lines[0].startsWith(QStringLiteral("'777")));
  QVERIFY(lines[0].endsWith(tail));
  QCOMPARE(lines[0].count(QChar(0x2026)), 1);
  // Lines are handled one by one: the short second line stays whole though the first is cut.
  QCOMPARE(lines[1], fits);

  // A line just within the budget stays whole.
  QString edge;
  while (metrics.horizontalAdvance(edge + QLatin1Char('8')) <= budget - 1) edge += QLatin1Char('8');
  // The loop ends when one more digit would pass 999, so two more pass 1000. That shows `edge` to
  // be close to the limit, and the next line checks that it is still left whole.
  QVERIFY(metrics.horizontalAdvance(edge + QStringLiteral("88")) > budget);
  QCOMPARE(ui::ShortenWideLines(edge, metrics, budget), edge);

  // Characters outside the basic plane are cut whole.
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // one surrogate pair
  // Each face takes two QChars, so the text has 10000 of them, and a cut at an odd position would
  // split a character.
  const QString faces = face.repeated(5000);
  const QString shortFaces = ui::ShortenWideLines(faces, metrics, budget);
  QVERIFY(shortFaces.size() < faces.size());
  const qsizetype ellipsis = shortFaces.indexOf(QChar(0x2026));
  QVERIFY(ellipsis > 0);
  // An even index means whole pairs before the ellipsis; the next line asks the same of what
  // follows it, leaving out the ellipsis itself.
  QCOMPARE(ellipsis % 2, 0);
  QCOMPARE((shortFaces.size() - ellipsis - 1) % 2, 0);
  QVERIFY(!shortFaces[ellipsis - 1].isHighSurrogate());
  // The character just before the ellipsis must be the second half of a pair and the one just
  // after it the first half of another; so neither side of the cut holds half a character.
  QVERIFY(shortFaces[ellipsis - 1].isLowSurrogate());
  QVERIFY(shortFaces[ellipsis + 1].isHighSurrogate());
}

// Makes main() with the QApplication that widgets and the clipboard need. The class has Q_OBJECT
// inside a .cpp file, so the code moc generates for it has to be included after the class.
QTEST_MAIN(FormTest)
#include "form_test.moc"
