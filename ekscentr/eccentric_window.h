#pragma once
// The second program's window: the eccentric reducer. The four dimensions of
// the first program, the offset (or flat on one side) and the seam; the
// pattern drawn to scale, its results and the station table, redrawn as the
// values change; export through the first program's export dialog; help and
// about boxes.

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculate.h"
#include "eccentric/eccentric.h"
#include "export/case_export.h"
#include "export/point_tables.h"
#include "widgets/background.h"
#include "widgets/drawing_preview.h"
#include "widgets/export_dialog.h"
#include "widgets/messages.h"
#include "widgets/units_choice.h"

namespace ekscentr {

class StationModel;

class EccentricWindow : public QWidget {
  Q_OBJECT
 public:
  // Failures of the export, help and about are shown in message boxes, or
  // through `messages` when given.
  explicit EccentricWindow(QWidget* parent = nullptr);
  explicit EccentricWindow(ui::Messages& messages, QWidget* parent = nullptr);

  // The inputs, the live display and the export, for the tests.
  QLineEdit* EditS;
  QLineEdit* EditDv;
  QLineEdit* EditDn;
  QLineEdit* EditH;
  QLineEdit* EditOffset;  // with "flat on one side" disabled, showing (Dn - Dv)/2
  QCheckBox* CheckFlat;
  QComboBox* ComboSeam;
  QSpinBox* SpinStations;
  ui::DrawingPreview* PreviewPattern;
  QLabel* LabelResults;
  QLabel* LabelProblem;  // why there is no pattern, empty when there is one
  QTableView* TableStations;
  QPushButton* ButtonExport;  // opens the export dialog; enabled with a pattern
  QPushButton* ButtonHelp;    // the help, also F1
  QPushButton* ButtonAbout;
  QComboBox* ComboUnits;  // mm or inches, kept in the user's settings

  // The units the lengths are typed and shown in: the typed lengths are
  // converted, the pattern worked out again.
  void SetUnits(calc::Units units);
  calc::Units Units() const { return units_; }

  // Reads the inputs and asks for their pattern, which is worked out off the
  // user-interface thread and shown once it is there; runs after every
  // change. Why the inputs give no pattern is shown at once.
  void Recalculate();
  // The pattern of the latest inputs is still being worked out.
  bool Busy() const { return planner_.Busy(); }

  // The case the export dialog is opened for; nothing while there is no
  // pattern of the latest inputs.
  const std::optional<ui::ExportCase>& Case() const { return case_; }
  // What the export dialog was last left with, kept for the run.
  const ui::ExportChoices& Choices() const { return exportChoices_; }

  void ShowHelp();
  void ShowAbout();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A pattern worked out off the user-interface thread, with its table.
  struct Worked {
    plan::PlannedPattern plan;
    std::vector<plan::StationRow> rows;
  };

  void ExportClicked();
  // The labels of the length fields in the display units.
  QFormLayout* MakeInputs();
  QVBoxLayout* MakeResultsAndCommands(QFormLayout* inputs);
  void MakePreviewAndStations();
  void Connect();
  void ShowUnits();
  // The length fields' texts carried from `from` into `to`.
  void CarryFields(calc::Units from, calc::Units to);
  calc::FieldTexts Texts() const;
  // The offset, seam and stations as typed; nothing while the offset is no
  // number of mm.
  std::optional<plan::EccentricRequest> Request() const;
  // The offset field with "flat on one side": the offset in use, or empty
  // while the dimensions give none.
  void ShowFlatOffset(const std::optional<calc::Development>& development);
  void FlatToggled(bool flat);
  void Show(const ui::ExportCase& asked, Worked worked);
  void ShowProblem(const QString& problem);
  // The window's first size: as large as it was laid out for, but within
  // the screen's free area.
  void FitToScreen();

  ui::BoxMessages boxMessages_;
  ui::Messages& messages_;
  std::optional<ui::ExportCase> case_;            // with a pattern
  std::optional<plan::PlannedPattern> plan_;  // the whole pattern shown
  ui::ExportChoices exportChoices_;
  calc::Units units_;  // of every length typed and shown, kept in the user's settings
  StationModel* stations_;
  ui::LatestJob<Worked> planner_{this};
  QTimer planningShown_;        // «считаю…» once a pattern takes longer than a moment
  QString typedOffset_;         // the offset typed before "flat on one side" was ticked
  ui::TypedLengths typed_;      // the lengths as typed, across switches of units
  bool settingOffset_ = false;  // the program writes the offset field
  int refits_ = 0;
  QHash<const QLineEdit*, QLabel*> lengthLabels_;  // corrections for the real frame so far
};

}  // namespace ekscentr
