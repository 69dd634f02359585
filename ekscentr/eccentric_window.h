#pragma once
// The second program's window: the eccentric reducer. The four dimensions of
// the first program, the offset (or flat on one side) and the seam; the
// pattern drawn to scale, its results and the station table, redrawn as the
// values change; export through the first program's export dialog.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>
#include <optional>
#include <string>

#include "calc/calculate.h"
#include "eccentric/eccentric.h"
#include "export/case_export.h"
#include "ui/drawing_preview.h"
#include "ui/export_dialog.h"
#include "ui/messages.h"

namespace ekscentr {

class EccentricWindow : public QWidget {
  Q_OBJECT
 public:
  // Failures of the export are shown in message boxes, or through
  // `messages` when given.
  explicit EccentricWindow(QWidget* parent = nullptr);
  explicit EccentricWindow(ui::Messages& messages, QWidget* parent = nullptr);

  // The inputs, the live display and the export, for the tests.
  QLineEdit* EditS;
  QLineEdit* EditDv;
  QLineEdit* EditDn;
  QLineEdit* EditH;
  QLineEdit* EditOffset;
  QCheckBox* CheckFlat;
  QComboBox* ComboSeam;
  QSpinBox* SpinStations;
  ui::DrawingPreview* PreviewPattern;
  QLabel* LabelResults;
  QLabel* LabelProblem;  // why there is no pattern, empty when there is one
  QTableWidget* TableStations;
  QPushButton* ButtonExport;  // opens the export dialog; enabled with a pattern

  // Recomputes everything from the inputs; runs after every change.
  void Recalculate();

  // The case the export dialog is opened for; nothing while there is no
  // pattern.
  const std::optional<ui::ExportCase>& Case() const { return case_; }
  // What the export dialog was last left with, kept for the run.
  const ui::ExportChoices& Choices() const { return exportChoices_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ExportClicked();
  calc::FieldTexts Texts() const;
  // The offset, seam and stations as typed; nothing while the offset is no
  // number of mm.
  std::optional<exporter::EccentricRequest> Request() const;

  ui::BoxMessages boxMessages_;
  ui::Messages& messages_;
  std::optional<ui::ExportCase> case_;            // with a pattern
  std::optional<exporter::PlannedPattern> plan_;  // the whole pattern shown
  ui::ExportChoices exportChoices_;
};

}  // namespace ekscentr
