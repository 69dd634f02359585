#pragma once
// The program's one window: the four dimension fields over the transition
// sketch, the command buttons, and the development with its dimensions.

#include <QButtonGroup>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSize>
#include <QWidget>
#include <set>
#include <string>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "calc/geometry.h"
#include "widgets/export_dialog.h"
#include "widgets/messages.h"
#include "ui/picture_box.h"
#include "widgets/shared_input.h"
#include "widgets/units_choice.h"

namespace ui {

// Client area for an outer size of 736 x 493 with an ordinary frame (4-pixel
// borders and a 30-pixel title bar). Controls keep their pixel places in it.
inline constexpr QSize kClientSize{728, 459};
// Where the window's outer frame is placed on the screen.
inline constexpr QPoint kWindowPosition{191, 109};

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm1(Messages& messages, QWidget* parent = nullptr);

  // Event handlers, each run through Guarded().
  void FormActivate();
  void ImagePerexodMouseDown(Qt::MouseButton button);
  void ImagePerexodDblClick(Qt::MouseButton button);
  void ButtonRaschetRazvClick();
  void ButtonFileSCRClick();
  void ButtonNewRaschetClick();
  void ButtonAboutProgramClick();
  void ButtonExportClick();
  // F1: the help, as a double click on the sketch shows it.
  void ShowHelp();

  // The values of the last calculation and the snap mode for the script.
  const calc::Calculation& Current() const { return current_; }
  const std::string& OsmodeStr() const { return osmodeStr_; }
  // What the export dialog was last left with.
  const ExportChoices& Choices() const { return exportChoices_; }

  // Controls in creation order; later pictures and labels lie over earlier
  // ones, the fields and buttons over all of them.
  PictureBox* ImagePerexod;
  QLabel* LabelVvod;
  PictureBox* ImageRazv1;
  QLabel* Label1Grad;
  QLabel* LabelRk;
  QLabel* LabelRkm;
  QLabel* LabelB1;
  QLabel* LabelB2;
  PictureBox* ImageRazv2;
  QLabel* Label2Grad;
  QLabel* LabelSpravka;
  QLabel* LabelZZZ;
  QLineEdit* EditDv;
  QLineEdit* EditDn;
  QLineEdit* EditH;
  QLineEdit* EditS;
  QPushButton* ButtonRaschetRazv;
  QPushButton* ButtonFileSCR;
  QPushButton* ButtonNewRaschet;
  QPushButton* ButtonAboutProgram;
  QPushButton* ButtonExport;
  QLabel* LabelUnits;
  QRadioButton* RadioMm;  // mm or inches, kept in the user's settings
  QRadioButton* RadioIn;

  // The units the fields are typed in and lengths are shown in; the typed
  // texts are converted, a development shown is written again.
  void SetUnits(calc::Units units);
  calc::Units Units() const { return units_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Runs one event handler so that no exception reaches the event loop: a
  // failure that ends the command is shown in the error box.
  template <class Handler>
  void Guarded(Handler&& handler);

  void DoImagePerexodMouseDown(Qt::MouseButton button);
  calc::FieldTexts Texts() const;
  void MakeSketchesAndResults();
  void MakeFieldsAndCommands();
  void MakeUnitsRow();
  void OrderAndConnect();
  void ShowUnits();
  // The four fields' texts carried from `from` into `to`.
  void CarryFields(calc::Units from, calc::Units to);
  void ShowDimensions(const calc::DimensionTexts& texts);
  QLineEdit* EditOf(calc::Field field) const;
  // A text the program puts into a field, shown from its start.
  static void SetFieldText(QLineEdit* edit, const QString& text);
  QLabel* MakeLabel(const char* name, QRect place, int fontPixels, bool bold,
                    Qt::Alignment alignment, bool wraps);
  QLineEdit* MakeEdit(const char* name, QRect place, const char* text);
  QPushButton* MakeButton(const char* name, QRect place, const QString& caption);

  Messages& messages_;
  calc::Calculation current_;
  calc::Development development_;  // of the last calculation, for the export
  ExportChoices exportChoices_;
  std::string osmodeStr_;
  bool activated_ = false;
  calc::Units units_ = calc::Units::Mm;
  TypedLengths typed_;
  // The scripts written since the calculation: each name once.
  std::set<std::string> writtenScripts_;
  // Set while an event handler runs: no step of a command moves the focus.
  bool keepFocus_ = false;
};

}  // namespace ui
