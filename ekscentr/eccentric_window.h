#pragma once
// The second program's window: the eccentric reducer. The four dimensions of
// the first program, the offset (or flat on one side) and the seam; the
// pattern drawn to scale, its results and the station table, redrawn as the
// values change; export of the pattern as DXF or SVG.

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
#include "cli/eccentric_options.h"
#include "eccentric/eccentric.h"

namespace ekscentr {

// The pattern drawn to scale in the widget's rectangle, with the blank's
// width and height written along its edges.
class Preview : public QWidget {
 public:
  explicit Preview(QWidget* parent = nullptr);
  void Show(const eccentric::Pattern* pattern);  // nullptr: nothing to draw
  bool HasPattern() const { return pattern_.has_value(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<eccentric::Pattern> pattern_;
};

class EccentricWindow : public QWidget {
  Q_OBJECT
 public:
  explicit EccentricWindow(QWidget* parent = nullptr);

  // The inputs, the live display and the export, for the tests.
  QLineEdit* EditS;
  QLineEdit* EditDv;
  QLineEdit* EditDn;
  QLineEdit* EditH;
  QLineEdit* EditOffset;
  QCheckBox* CheckFlat;
  QComboBox* ComboSeam;
  QSpinBox* SpinStations;
  Preview* PreviewPattern;
  QLabel* LabelResults;
  QLabel* LabelProblem;  // why there is no pattern, empty when there is one
  QTableWidget* TableStations;
  QPushButton* ButtonDxf;
  QPushButton* ButtonSvg;

  // Recomputes everything from the inputs; runs after every change.
  void Recalculate();
  // Writes the current pattern with kvo-razv's writers; returns the error
  // box text of a failure, or nothing.
  std::optional<std::string> Export(const std::string& file, bool dxf);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ExportClicked(bool dxf);
  calc::FieldTexts Texts() const;
  cli::EccentricOptions OffsetOptions() const;

  std::optional<calc::Development> development_;
  std::optional<cli::EccentricResult> result_;
};

}  // namespace ekscentr
