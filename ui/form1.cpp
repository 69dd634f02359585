#include "ui/form1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTimer>
#include <exception>
#include <limits>

#include "calc/calculate.h"
#include "calc/errors.h"
#include "calc/text.h"
#include "script/atomic_file.h"
#include "script/script_text.h"
#include "script/settings.h"
#include "ui/texts.h"
#include "widgets/shared_input.h"
#include "widgets/window_keys.h"

namespace ui {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Label texts break their lines with "\r"; QLabel breaks only on "\n".
QString LabelText(const std::string& text) { return DisplayText(FromUtf8(text)); }

// A text of another module (a check's message, the script's), in the user's
// language: the module translates its constants under its own context.
std::string ScriptText(const char* text) { return calc::text::Tr("script", text); }

// A button shows "&" as a mnemonic marker unless it is doubled.
QString ButtonCaption(const std::string& text) {
  QString caption = FromUtf8(text);
  caption.replace(QLatin1Char('&'), QLatin1String("&&"));
  return caption;
}

}  // namespace

TForm1::TForm1(Messages& messages, QWidget* parent) : QWidget(parent), messages_(messages) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(WindowCaption());
  setFont(LayoutFont(kFontPixels12, false));
  resize(kClientSize);
  move(kWindowPosition);

  MakeSketchesAndResults();
  MakeFieldsAndCommands();
  MakeUnitsRow();
  // The starting sizes are in mm: in inches they are carried over as a
  // switch of units carries them, the same reducer.
  CarryFields(calc::Units::Mm, units_);
  OrderAndConnect();
  UseWindowKeys(this, [this] { ShowHelp(); });
}

// The sketches, each with the labels of its dimensions, the reference block
// and the credits line; the results hidden until a calculation.
void TForm1::MakeSketchesAndResults() {
  ImagePerexod =
      new PictureBox(QStringLiteral(":/sketches/perexod.svg"), PictureBox::Fit::KeepCentred, this);
  ImagePerexod->setObjectName(QStringLiteral("ImagePerexod"));
  ImagePerexod->setGeometry(-36, -8, 433, 337);
  ImagePerexod->SetReportsMouse(true);

  LabelVvod =
      MakeLabel("LabelVvod", QRect(63, 4, 234, 35), kFontPixels10, false, Qt::AlignLeft, true);

  ImageRazv1 =
      new PictureBox(QStringLiteral(":/sketches/razv1.svg"), PictureBox::Fit::Stretch, this);
  ImageRazv1->setObjectName(QStringLiteral("ImageRazv1"));
  ImageRazv1->setGeometry(300, 28, 425, 289);
  ImageRazv1->hide();

  Label1Grad =
      MakeLabel("Label1Grad", QRect(456, 56, 75, 18), kFontPixels12, true, Qt::AlignRight, false);
  LabelRk = MakeLabel("LabelRk", QRect(576, 50, 85, 18), kFontPixels12, true, Qt::AlignLeft, false);
  LabelRkm =
      MakeLabel("LabelRkm", QRect(640, 84, 85, 18), kFontPixels12, true, Qt::AlignLeft, false);
  LabelB1 =
      MakeLabel("LabelB1", QRect(500, 264, 75, 18), kFontPixels12, true, Qt::AlignLeft, false);
  LabelB2 =
      MakeLabel("LabelB2", QRect(305, 124, 75, 18), kFontPixels12, true, Qt::AlignRight, false);

  ImageRazv2 =
      new PictureBox(QStringLiteral(":/sketches/razv2.svg"), PictureBox::Fit::Stretch, this);
  ImageRazv2->setObjectName(QStringLiteral("ImageRazv2"));
  ImageRazv2->setGeometry(320, 56, 397, 237);
  ImageRazv2->hide();

  Label2Grad =
      MakeLabel("Label2Grad", QRect(440, 235, 75, 17), kFontPixels12, true, Qt::AlignRight, false);
  LabelSpravka = MakeLabel("LabelSpravka", QRect(304, 312, 421, 153), kFontPixels12, false,
                           Qt::AlignLeft, true);
  LabelZZZ =
      MakeLabel("LabelZZZ", QRect(19, 252, 158, 45), kFontPixels8, false, Qt::AlignLeft, true);
  LabelZZZ->setText(CreditsText());
  for (QLabel* result :
       {Label1Grad, LabelRk, LabelRkm, LabelB1, LabelB2, Label2Grad, LabelSpravka, LabelZZZ})
    result->hide();
}

// The four fields and the commands.
void TForm1::MakeFieldsAndCommands() {
  EditDv = MakeEdit("EditDv", QRect(36, 160, 65, 24), "200");
  EditDn = MakeEdit("EditDn", QRect(220, 148, 65, 24), "400");
  EditH = MakeEdit("EditH", QRect(124, 40, 65, 24), "300");
  EditS = MakeEdit("EditS", QRect(232, 48, 50, 24), "0.5");
  // Its 50 pixels leave 44 for the text: a thickness in inches with four
  // decimals ("0.0625") takes 49 in the layout's face, 40 in its narrow one.
  EditS->setFont(NarrowLayoutFont(kFontPixels12, true));

  ButtonRaschetRazv = MakeButton("ButtonRaschetRazv", QRect(4, 312, 250, 33),
                                 QCoreApplication::translate("ui::TForm1", "Рассчитать развертку"));
  ButtonFileSCR = MakeButton("ButtonFileSCR", QRect(4, 368, 250, 33),
                             ButtonCaption(ScriptText(script::kScriptButtonCaption)));
  ButtonFileSCR->setEnabled(false);
  ButtonNewRaschet =
      MakeButton("ButtonNewRaschet", QRect(4, 424, 250, 33),
                 QCoreApplication::translate("ui::TForm1", "Новый расчет развертки"));
  ButtonNewRaschet->setEnabled(false);
  ButtonAboutProgram = MakeButton("ButtonAboutProgram", QRect(584, 4, 141, 25),
                                  QCoreApplication::translate("ui::TForm1", "О программе"));
  // In the free strip at the top, clear of the transition sketch (which ends
  // at x 397), in line with the about button: the same top and height, over
  // the development's sketch's first row (y 28) as that button is.
  ButtonExport = MakeButton("ButtonExport", QRect(438, 4, 140, 25),
                            QCoreApplication::translate("ui::TForm1", "Экспорт…"));
  ButtonExport->setEnabled(false);
}

void TForm1::MakeUnitsRow() {
  // The units of the four fields and of every length shown: one row in the
  // free gap between the calculate and the script buttons (y 345 to 368),
  // below the transition sketch (which ends at y 329).
  units_ = StoredUnits();
  LabelUnits =
      MakeLabel("LabelUnits", QRect(8, 349, 72, 16), kFontPixels8, false, Qt::AlignLeft, false);
  LabelUnits->setText(QCoreApplication::translate("ui::TForm1", "Единицы:"));
  // Mnemonics: Alt with the letter chooses the units from anywhere in the window.
  RadioMm = new QRadioButton(QCoreApplication::translate("ui::TForm1", "&мм"), this);
  RadioIn = new QRadioButton(QCoreApplication::translate("ui::TForm1", "&дюймы"), this);
  RadioMm->setObjectName(QStringLiteral("RadioMm"));
  RadioIn->setObjectName(QStringLiteral("RadioIn"));
  RadioMm->setGeometry(84, 348, 64, 18);
  RadioIn->setGeometry(152, 348, 98, 18);
  auto* unitsGroup = new QButtonGroup(this);
  for (QRadioButton* radio : {RadioMm, RadioIn}) {
    radio->setFont(LayoutFont(kFontPixels8, false));
    unitsGroup->addButton(radio);
  }
  RadioMm->setAccessibleName(QCoreApplication::translate("ui::TForm1", "Длины в мм"));
  RadioIn->setAccessibleName(QCoreApplication::translate("ui::TForm1", "Длины в дюймах"));
  ShowUnits();
}

void TForm1::OrderAndConnect() {
  setTabOrder(EditDv, EditDn);
  setTabOrder(EditDn, EditH);
  setTabOrder(EditH, EditS);
  setTabOrder(EditS, ButtonRaschetRazv);
  setTabOrder(ButtonRaschetRazv, ButtonFileSCR);
  setTabOrder(ButtonFileSCR, ButtonNewRaschet);
  // The top row from left to right.
  setTabOrder(ButtonNewRaschet, ButtonExport);
  setTabOrder(ButtonExport, ButtonAboutProgram);
  // The units last, after the commands; the arrow keys switch them.
  setTabOrder(ButtonAboutProgram, RadioMm);
  setTabOrder(RadioMm, RadioIn);
  EditDv->setFocus();

  connect(ImagePerexod, &PictureBox::Pressed, this, &TForm1::ImagePerexodMouseDown);
  connect(ImagePerexod, &PictureBox::DoubleClicked, this, &TForm1::ImagePerexodDblClick);
  connect(ButtonRaschetRazv, &QPushButton::clicked, this, &TForm1::ButtonRaschetRazvClick);
  connect(ButtonFileSCR, &QPushButton::clicked, this, &TForm1::ButtonFileSCRClick);
  connect(ButtonNewRaschet, &QPushButton::clicked, this, &TForm1::ButtonNewRaschetClick);
  connect(ButtonAboutProgram, &QPushButton::clicked, this, &TForm1::ButtonAboutProgramClick);
  connect(ButtonExport, &QPushButton::clicked, this, &TForm1::ButtonExportClick);
  for (QRadioButton* radio : {RadioMm, RadioIn})
    connect(radio, &QRadioButton::clicked, this, [this] {
      Guarded([this] { SetUnits(RadioIn->isChecked() ? calc::Units::In : calc::Units::Mm); });
    });
}

void TForm1::ShowUnits() {
  const bool inches = units_ == calc::Units::In;
  LabelVvod->setText(
      inches
          ? QCoreApplication::translate(
                "ui::TForm1", "Введите размеры перехода в дюймах (десятичный разделитель ТОЧКА) :")
          : QCoreApplication::translate(
                "ui::TForm1", "Введите размеры перехода в мм (десятичный разделитель ТОЧКА) :"));
  // The fields stand on the sketch at the dimensions they hold, with no
  // label of their own: screen readers get what each one is.
  EditDv->setAccessibleName(
      inches ? QCoreApplication::translate("ui::TForm1", "Меньший диаметр Dv, дюймы")
             : QCoreApplication::translate("ui::TForm1", "Меньший диаметр Dv, мм"));
  EditDn->setAccessibleName(
      inches ? QCoreApplication::translate("ui::TForm1", "Больший диаметр Dn, дюймы")
             : QCoreApplication::translate("ui::TForm1", "Больший диаметр Dn, мм"));
  EditH->setAccessibleName(
      inches ? QCoreApplication::translate("ui::TForm1", "Высота перехода H, дюймы")
             : QCoreApplication::translate("ui::TForm1", "Высота перехода H, мм"));
  EditS->setAccessibleName(inches
                               ? QCoreApplication::translate("ui::TForm1", "Толщина листа S, дюймы")
                               : QCoreApplication::translate("ui::TForm1", "Толщина листа S, мм"));
  (inches ? RadioIn : RadioMm)->setChecked(true);
}

void TForm1::SetUnits(calc::Units units) {
  const calc::Units from = units_;
  if (units == from) return;
  StoreUnits(units);
  units_ = units;
  CarryFields(from, units);
  ShowUnits();
  // The development shown is the same calculation: its dimensions are
  // written again in the new units, and the script button names the
  // script of the fields as they now read, when it was written.
  if (!EditH->isEnabled()) {
    development_.texts = calc::MakeDimensionTexts(current_, units);
    ShowDimensions(development_.texts);
    const std::string name = script::ScriptName(Texts());
    ButtonFileSCR->setText(ButtonCaption(writtenScripts_.count(name)
                                             ? script::ScriptCaption(name)
                                             : ScriptText(script::kScriptButtonCaption)));
  }
}

void TForm1::CarryFields(calc::Units from, calc::Units to) {
  // The typed sizes are carried over, so the fields keep meaning the same
  // transition; a text the window converted and nobody changed since comes
  // back as it was typed.
  if (from == to) return;
  for (QLineEdit* edit : {EditS, EditDv, EditDn, EditH})
    SetFieldText(edit, typed_.Carry(edit, edit->text(), from, to));
}

QLabel* TForm1::MakeLabel(const char* name, QRect place, int fontPixels, bool bold,
                          Qt::Alignment alignment, bool wraps) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setFont(LayoutFont(fontPixels, bold));
  label->setAlignment(alignment | Qt::AlignTop);
  label->setWordWrap(wraps);
  label->setTextFormat(Qt::PlainText);
  label->setMargin(0);
  label->setIndent(0);
  // Opaque in the window's colour, so the label hides the sketch lines under it.
  label->setBackgroundRole(QPalette::Window);
  label->setAutoFillBackground(true);
  return label;
}

void TForm1::SetFieldText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  // setText leaves the cursor at the end, and a text wider than the field
  // would lose its start from view.
  edit->setCursorPosition(0);
}

QLineEdit* TForm1::MakeEdit(const char* name, QRect place, const char* text) {
  auto* edit = new QLineEdit(this);
  SetFieldText(edit, QString::fromLatin1(text));
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(place);
  edit->setFont(LayoutFont(kFontPixels12, true));
  // No length limit of the field's own (Qt's default is 32767 characters):
  // whatever is pasted with the context menu is judged whole by the number
  // parser.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->installEventFilter(this);
  UsePlainContextMenu(edit);
  return edit;
}

QPushButton* TForm1::MakeButton(const char* name, QRect place, const QString& caption) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

template <class Handler>
void TForm1::Guarded(Handler&& handler) {
  const QScopedValueRollback<bool> keepFocus(keepFocus_, true);
  try {
    handler();
  } catch (const calc::CommandError& error) {
    messages_.Error(FromUtf8(error.BoxText()));
  } catch (const std::exception& error) {
    messages_.Error(FromUtf8(calc::ErrorBoxText(error.what())));
  }
}

bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Without a window manager the window may never be activated; the settings
  // must still be read before the first calculation can be asked for.
  if (!activated_) QTimer::singleShot(0, this, &TForm1::FormActivate);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress &&
      (watched == EditS || watched == EditDv || watched == EditDn || watched == EditH)) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    return RetypeCommaAsPoint(watched, key) || !KeyEventPasses(key);
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm1::focusNextPrevChild(bool next) {
  // Qt moves the focus on to the next control when the control that has it is
  // disabled, which would put it on the script or the about button after
  // calculate or new calculation. A command leaves the focus where it is: on
  // the disabled control, where Space and Enter do nothing, and from where
  // Tab goes on to the next enabled control in the tab order.
  if (keepFocus_) return true;
  return QWidget::focusNextPrevChild(next);
}

calc::FieldTexts TForm1::Texts() const {
  calc::FieldTexts texts;
  texts.s = EditS->text().toStdString();
  texts.dv = EditDv->text().toStdString();
  texts.dn = EditDn->text().toStdString();
  texts.h = EditH->text().toStdString();
  texts.units = units_;
  for (calc::Field field : {calc::Field::Thickness, calc::Field::SmallerDiameter,
                            calc::Field::LargerDiameter, calc::Field::Height})
    texts.carried[static_cast<size_t>(field)] =
        typed_.CarriedFrom(EditOf(field), EditOf(field)->text(), units_);
  return texts;
}

QLineEdit* TForm1::EditOf(calc::Field field) const {
  switch (field) {
    case calc::Field::Thickness:
      return EditS;
    case calc::Field::SmallerDiameter:
      return EditDv;
    case calc::Field::LargerDiameter:
      return EditDn;
    case calc::Field::Height:
      return EditH;
  }
  return EditS;
}

void TForm1::FormActivate() {
  if (activated_) return;  // the settings are read once per run
  activated_ = true;
  Guarded([this] {
    const script::Settings settings = script::ReadSettings();
    if (settings.status == script::SettingsStatus::Missing) {
      ButtonRaschetRazv->setEnabled(false);
      messages_.Info(FromUtf8(ScriptText(script::kMissingSettingsMessage)));
      return;
    }
    osmodeStr_ = settings.osmode;  // empty when the file could not be opened
  });
}

void TForm1::DoImagePerexodMouseDown(Qt::MouseButton button) {
  if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton) return;
  // Once calculated, the height field belongs to the shown development: the
  // script is named after it, so it must not change until a new calculation.
  if (!EditH->isEnabled()) return;
  const auto height =
      calc::SuggestHeight(EditDn->text().toStdString(), EditDv->text().toStdString(), units_);
  if (const auto* failure = std::get_if<calc::CheckFailure>(&height)) {
    messages_.Info(FromUtf8(failure->message));
    EditOf(failure->field)->setFocus();
    return;
  }
  SetFieldText(EditH, FromUtf8(std::get<std::string>(height)));
}

void TForm1::ImagePerexodMouseDown(Qt::MouseButton button) {
  Guarded([&] { DoImagePerexodMouseDown(button); });
}

void TForm1::ImagePerexodDblClick(Qt::MouseButton button) {
  // Qt delivers the double click in place of the second press: the help comes
  // first for the left button, then the second press's action.
  Guarded([&] {
    if (button == Qt::LeftButton) messages_.Info(HelpText());
    DoImagePerexodMouseDown(button);
  });
}

void TForm1::ButtonRaschetRazvClick() {
  Guarded([this] {
    // All or nothing: a failure in the geometry leaves the window as it was.
    const calc::CalculateResult result = calc::Calculate(Texts());
    if (const auto* failure = std::get_if<calc::CheckFailure>(&result)) {
      messages_.Info(FromUtf8(failure->message));
      EditOf(failure->field)->setFocus();
      return;
    }
    const calc::Development& development = std::get<calc::Development>(result);
    current_ = development.values;
    development_ = development;
    if (development.credits) LabelZZZ->show();

    EditS->setEnabled(false);
    EditDv->setEnabled(false);
    EditDn->setEnabled(false);
    EditH->setEnabled(false);
    ButtonFileSCR->setEnabled(true);
    ButtonExport->setEnabled(true);
    ButtonNewRaschet->setEnabled(true);

    ShowDimensions(development.texts);
    ButtonRaschetRazv->setEnabled(false);
  });
}

void TForm1::ShowDimensions(const calc::DimensionTexts& texts) {
  const bool under180 = texts.layout == calc::Layout::Under180;
  QWidget* picture = under180 ? static_cast<QWidget*>(ImageRazv1) : ImageRazv2;
  QLabel* angle = under180 ? Label1Grad : Label2Grad;
  picture->show();
  angle->show();
  angle->setText(FromUtf8(texts.angle.text));
  angle->setToolTip(FromUtf8(texts.angle.hint));
  LabelB1->setText(FromUtf8(texts.b1));
  LabelB2->setText(FromUtf8(texts.b2));
  LabelSpravka->setText(LabelText(texts.reference));
  LabelRk->show();
  LabelRkm->show();
  LabelRk->setText(FromUtf8(texts.rk));
  LabelRkm->setText(FromUtf8(texts.rkm));
  LabelB1->show();
  LabelB2->show();
  LabelSpravka->show();
}

void TForm1::ButtonFileSCRClick() {
  Guarded([this] {
    const std::string name = script::ScriptName(Texts());
    script::WriteFileAtomically(".", name, script::ScriptText(current_, osmodeStr_));
    writtenScripts_.insert(name);
    ButtonFileSCR->setText(ButtonCaption(script::ScriptCaption(name)));
  });
}

void TForm1::ButtonNewRaschetClick() {
  Guarded([this] {
    const std::initializer_list<QWidget*> results = {LabelRk,      LabelRkm,   LabelB1,
                                                     LabelB2,      Label1Grad, Label2Grad,
                                                     LabelSpravka, ImageRazv1, ImageRazv2};
    for (QWidget* result : results) result->hide();
    ButtonFileSCR->setEnabled(false);
    ButtonExport->setEnabled(false);
    ButtonNewRaschet->setEnabled(false);
    EditS->setEnabled(true);
    EditDv->setEnabled(true);
    EditDn->setEnabled(true);
    EditH->setEnabled(true);
    ButtonRaschetRazv->setEnabled(true);
    ButtonFileSCR->setText(ButtonCaption(ScriptText(script::kScriptButtonCaption)));
    writtenScripts_.clear();
    ButtonExport->setToolTip(QString());
  });
}

void TForm1::ShowHelp() {
  Guarded([this] { messages_.Info(HelpText()); });
}

void TForm1::ButtonAboutProgramClick() {
  Guarded([this] { messages_.Info(AboutText()); });
}

void TForm1::ButtonExportClick() {
  Guarded([this] {
    ExportDialog dialog({Texts(), development_}, exportChoices_, units_, messages_, this);
    dialog.exec();
    // The dialog may have changed the units: the window follows.
    SetUnits(dialog.Units());
    if (dialog.WrittenFile().isEmpty()) return;
    ButtonExport->setToolTip(QCoreApplication::translate("ui::TForm1", "Записан файл: %1")
                                 .arg(QFileInfo(dialog.WrittenFile()).absoluteFilePath()));
  });
}

}  // namespace ui
