#pragma once
// The export dialog: the calculated development (concentric or eccentric)
// as a file for cutting or printing, in the format, pieces, bend lines and
// paper the user chooses, written by the same writers as kvo-razv's.

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <optional>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "export/case_export.h"
#include "export/dxf_format.h"
#include "pattern/pattern.h"
#include "ui/messages.h"

namespace ui {

// What the user chose in the dialog, kept by the window for the rest of the
// run (never stored on disk). Numbers are kept as typed.
struct ExportChoices {
  exporter::FileFormat format = exporter::FileFormat::Dxf;
  bool fitToSheet = false;  // "подобрать по листу" rather than "на N частей"
  QString pieces = QStringLiteral("1");
  QString sheetWidth = QStringLiteral("1250");
  QString sheetHeight = QStringLiteral("2500");
  QString bendLines = QStringLiteral("0");
  exporter::Paper paper = exporter::Paper::A4;  // of the template
  // What the shop adds before cutting, mm as typed, and the DXF's form.
  QString weldGap = QStringLiteral("0");
  QString lap = QStringLiteral("0");
  QString allowanceLarge = QStringLiteral("0");
  QString allowanceSmall = QStringLiteral("0");
  pattern::Marks marks = pattern::Marks::None;
  exporter::DxfFormat dxf;
  QString folder;  // of the last file written; empty: the working folder
};

// A calculated case: the field texts the files are named after and the
// development they draw; with an offset, the eccentric reducer of the same
// dimensions.
struct ExportCase {
  calc::FieldTexts texts;
  calc::Development development;
  std::optional<exporter::EccentricRequest> eccentric{};
};

class ExportDialog : public QDialog {
  Q_OBJECT
 public:
  // Opens with `choices` and keeps the user's choices in it when it closes.
  // Failures are shown through `messages`.
  ExportDialog(ExportCase exportCase, ExportChoices& choices, Messages& messages,
               QWidget* parent = nullptr);

  // The file written by OK, as the path field named it; empty until then.
  const QString& WrittenFile() const { return written_; }

  // The pattern the choices give now; nothing while a number is refused.
  const std::optional<exporter::PlannedPattern>& Pattern() const { return plan_; }

  // OK: writes the file. A failure keeps the dialog open.
  void accept() override;
  void done(int result) override;

  // Controls, for the tests.
  QRadioButton* FormatDxf;
  QRadioButton* FormatSvg;
  QRadioButton* FormatTemplate;
  QRadioButton* FormatJobSheet;
  QRadioButton* PiecesByCount;
  QLineEdit* EditPieces;
  QLabel* LabelPiecesReason;
  QRadioButton* PiecesBySheet;
  QLineEdit* EditSheetWidth;
  QLineEdit* EditSheetHeight;
  QLabel* LabelSheetReason;
  QLabel* LabelResult;
  QLineEdit* EditBendLines;
  QLabel* LabelBendLinesReason;
  QComboBox* ComboPaper;  // A4, A3, Letter; for the template only
  // «Припуски и метки»
  QLineEdit* EditWeldGap;
  QLineEdit* EditLap;
  QLineEdit* EditAllowanceLarge;
  QLineEdit* EditAllowanceSmall;
  QLabel* LabelAllowancesReason;
  QComboBox* ComboMarks;        // нет, риски, надрезы
  QComboBox* ComboDxfVersion;   // 2000, R12; for the DXF only
  QComboBox* ComboDxfOutline;   // arcs and lines, or one polyline; for the DXF only
  QLineEdit* EditFile;
  QPushButton* ButtonBrowse;
  QPushButton* ButtonOk;
  QPushButton* ButtonCancel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  exporter::FileFormat Format() const;
  QRadioButton* FormatButton(exporter::FileFormat format) const;
  void FormatChosen(exporter::FileFormat format);
  // Reads the numbers, shows why one is refused, plans the pattern and
  // shows it; OK is enabled when a file can be written.
  void Update();
  void Browse();
  void Keep();
  QLabel* ReasonOf(QLineEdit* edit) const;
  QList<QLineEdit*> NumberEdits() const;
  exporter::DxfFormat ChosenDxf() const;

  ExportCase case_;
  ExportChoices& choices_;
  Messages& messages_;
  QButtonGroup* formats_;
  exporter::FileFormat shownFormat_;
  exporter::PatternRequest request_;  // what the numbers ask for, when plan_ is set
  std::optional<exporter::PlannedPattern> plan_;
  QString confirmed_;  // a path whose replacing the save dialog has asked about
  QString written_;
};

}  // namespace ui
