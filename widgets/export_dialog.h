#pragma once
// The export dialog: the calculated development (concentric or eccentric)
// as a file for cutting or printing, in the format, pieces, bend lines and
// paper the user chooses, written by the same writers as kvo-razv's.

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QString>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <optional>

#include "calc/calculate.h"
#include "calc/checks.h"
#include "calc/units.h"
#include "export/case_export.h"
#include "export/dxf_format.h"
#include "pattern/pattern.h"
#include "widgets/background.h"
#include "widgets/messages.h"
#include "widgets/nesting_run.h"
#include "widgets/wrapped_text.h"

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
  QString courses;                             // empty: "авто", the fit's (one without a sheet)
  QString gap = QStringLiteral("10");          // between neighbouring blanks
  QString sheetMargin = QStringLiteral("10");  // of the sheet fitted to
  QString quantity = QStringLiteral("1");      // of the whole reducer, nested on the sheets
  exporter::Paper paper = exporter::Paper::A4;  // of the template
  // What the shop adds before cutting, mm as typed, and the DXF's form.
  QString weldGap = QStringLiteral("0");
  QString lap = QStringLiteral("0");
  QString allowanceLarge = QStringLiteral("0");
  QString allowanceSmall = QStringLiteral("0");
  pattern::Marks marks = pattern::Marks::None;
  exporter::DxfFormat dxf;
  QString folder;                       // of the last file written; empty: the working folder
  calc::Units units = calc::Units::Mm;  // what the lengths above are typed in
};

// `choices` with their lengths carried into `units`; the sheet left at its
// first size becomes the shop's 4 x 8 ft sheet in inches (and back), and a
// gap or margin left at its default stays at the default.
ExportChoices ChoicesIn(ExportChoices choices, calc::Units units);

// A calculated case: the field texts the files are named after and the
// development they draw; with an offset, the eccentric reducer of the same
// dimensions.
struct ExportCase {
  calc::FieldTexts texts;
  calc::Development development;
  std::optional<plan::EccentricRequest> eccentric{};
};

class ExportDialog : public QDialog {
  Q_OBJECT
 public:
  // Opens with `choices`, its lengths typed and shown in `units` (the
  // window's). A file written with OK keeps the choices it was written with
  // in `choices`; Cancel, Esc and closing keep nothing of what was changed
  // since. Failures are shown through `messages`.
  ExportDialog(ExportCase exportCase, ExportChoices& choices, calc::Units units, Messages& messages,
               QWidget* parent = nullptr);
  // Stops a nesting still running and waits for its worker.
  ~ExportDialog() override;

  // The units the user left the dialog in, which the window then follows;
  // every length it reads and writes, and every file it writes, is in them.
  calc::Units Units() const { return units_; }

  // The last file written by OK, as the path field named it; empty until then.
  const QString& WrittenFile() const { return written_; }

  // The pattern the choices give now; nothing while a number is refused or
  // while the pattern of the latest choices is still being worked out.
  const std::optional<plan::PlannedPattern>& CurrentPlan() const { return plan_; }

  // The pattern of the latest choices or a file is still being worked out
  // off the user-interface thread.
  bool Busy() const { return planner_.Busy() || writing_; }

  // What works out the pattern of a request, off the user-interface thread
  // (plan::PlanPattern unless replaced). The tests replace it to hold a
  // pattern back.
  using Planner =
      std::function<plan::PlannedPattern(const calc::Development&, const plan::PatternRequest&)>;
  void SetPlanner(Planner planner);

  // The nesting's budget of a sheet fit, seconds (plan::kDefaultNestSeconds
  // unless set); the tests keep theirs small. Asks for the pattern again.
  void SetNestSeconds(double seconds);

  // A sheet fit's nesting is running: its progress and the stop button are
  // shown.
  bool Nesting() const { return nesting_ != nullptr; }

  // OK: writes the file once the pattern of the choices is there; the
  // dialog stays open and names the file written under its buttons. A
  // failure is shown in the error box.
  void accept() override;
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // A file made off the user-interface thread: its bytes, or the error
  // box's text.
  struct Composed {
    std::string bytes;
    std::string error;
  };

  void MakeUnitsRow(QVBoxLayout* layout);
  void MakeFormatBox(QVBoxLayout* layout, const ExportChoices& choices);
  void MakePiecesBox(QVBoxLayout* layout, const ExportChoices& choices, const ExportChoices& shown,
                     const QFontMetrics& metrics);
  // The courses and the gap, in the columns right of the pieces and the
  // bend lines.
  void MakeCoursesAndGap(QGridLayout* grid, const ExportChoices& choices,
                         const ExportChoices& shown);
  void MakeQuantity(QHBoxLayout* sheetRow, QWidget* box, const ExportChoices& choices);
  QScrollArea* MakeResultArea(QWidget* box, const QFontMetrics& metrics);
  void MakeAdditionsBox(QVBoxLayout* layout, const ExportChoices& choices,
                        const ExportChoices& shown);
  void MakeSheetMargin(QGridLayout* additions, const ExportChoices& shown);
  // A length field named by `label` at (row, column) of `grid`, the field
  // and its unit beside it in the next column.
  QLineEdit* MakeLengthRow(QGridLayout* grid, const QString& label, const QString& text, int row,
                           int column);
  void MakeFileAndButtons(QVBoxLayout* layout, const ExportChoices& choices,
                          const QFontMetrics& metrics);
  void Connect(const ExportChoices& choices);
  exporter::FileFormat Format() const;
  QRadioButton* FormatButton(exporter::FileFormat format) const;
  // The name suggested for a file of `format` in `units`.
  QString SuggestedName(exporter::FileFormat format, calc::Units units) const;
  // The file field's name, when it is `before`, becomes `after` in the same
  // folder; false when the field holds a name of the user's own.
  bool FollowSuggestion(const QString& before, const QString& after);
  void FormatChosen(exporter::FileFormat format);
  // Reads the numbers, shows why one is refused and asks for the pattern of
  // the choices, which ShowPlan shows once it is there.
  void Update();
  // The request the numbers make, each refused one's reason shown beside it;
  // none when one is refused.
  std::optional<plan::PatternRequest> ReadRequest(bool bySheet);
  // Asks for the request's pattern off the user-interface thread; a
  // request with a sheet is nested there, its progress shown here.
  void Plan(const plan::PatternRequest& asked);
  // The running nesting stopped (the stop button keeps its plan; newer
  // choices or closing drop it).
  void StopNesting();
  void ShowProgress(const nest::Progress& progress);
  void ShowPlan(plan::PlannedPattern plan);
  // OK is enabled when the pattern of the choices is there and can be
  // written, and no file is being written.
  void UpdateOk();
  void Browse();
  void Written(const QString& path, const ExportChoices& chosen, Composed composed);
  // The note under the buttons: where the last file went.
  void ShowWritten();
  // The choices as the controls show them.
  ExportChoices Chosen() const;
  QLabel* ReasonOf(QLineEdit* edit) const;
  QList<QLineEdit*> NumberEdits() const;
  exporter::DxfFormat ChosenDxf() const;
  // The unit names and reasons in the dialog's units; the lengths typed
  // carried into the units chosen, which are kept for the user.
  void ShowUnits();
  void UnitsChosen(calc::Units units);

  ExportCase case_;
  ExportChoices& choices_;
  calc::Units units_;  // of every length typed, shown and written here
  Messages& messages_;
  QButtonGroup* formats_;
  QList<QLabel*> additionUnits_;
  exporter::FileFormat shownFormat_;
  Planner planFunction_;
  LatestJob<plan::PlannedPattern> planner_{this};
  LatestJob<Composed> composer_{this};
  QTimer planningShown_;  // «считаю…» once a pattern takes longer than a moment
  std::optional<plan::PatternRequest> request_;  // what the numbers ask for; none when refused
  std::optional<plan::PlannedPattern> plan_;     // its pattern, once worked out
  double nestSeconds_;
  std::shared_ptr<NestingRun> nesting_;     // of the pattern being worked out, if it nests
  std::optional<nest::Progress> progress_;  // its latest, once reported
  bool acceptWaiting_ = false;              // OK was pressed before the pattern was there
  bool writing_ = false;
  QString confirmed_;  // a path whose replacing the save dialog has asked about
  QString written_;

  // The controls. Each has an accessible name (its label's text, or what
  // it shows), which a screen reader and the tests find it by.
  QComboBox* ComboUnits;  // mm or inches: the user's choice, shared with the windows
  QRadioButton* FormatDxf;
  QRadioButton* FormatSvg;
  QRadioButton* FormatTemplate;
  QRadioButton* FormatJobSheet;
  QRadioButton* PiecesByCount;
  QLineEdit* EditPieces;
  QLabel* LabelPiecesWord;  // "часть", "части" or "частей", as the number asks
  QLabel* LabelPiecesReason;
  QRadioButton* PiecesBySheet;
  QLineEdit* EditSheetWidth;
  QLineEdit* EditSheetHeight;
  QLabel* LabelSheetUnit;
  QLabel* LabelSheetReason;
  QScrollArea* ResultArea;  // of a fixed height, holding LabelResult
  QLabel* LabelResult;
  QLineEdit* EditBendLines;
  QLabel* LabelBendLinesReason;
  // «авто», 1 .. the most courses
  QComboBox* ComboCourses;
  // Between the blanks; a refusal is named under the additions.
  QLineEdit* EditGap;
  QComboBox* ComboPaper;  // A4, A3, Letter; for the template only
  // «Припуски и метки»
  QLineEdit* EditWeldGap;
  QLineEdit* EditLap;
  QLineEdit* EditAllowanceLarge;
  QLineEdit* EditAllowanceSmall;
  // For a sheet fit only; a refusal is named under the additions.
  QLineEdit* EditSheetMargin;
  // How many of the whole reducer, for a sheet fit only; a refusal is named
  // where the sheet's are.
  QLineEdit* EditQuantity;
  QLabel* LabelAllowancesReason;
  QComboBox* ComboMarks;       // нет, риски, надрезы
  QComboBox* ComboDxfVersion;  // 2000, R12; for the DXF only
  QComboBox* ComboDxfOutline;  // arcs and lines, or one polyline; for the DXF only
  QComboBox* ComboDxfLayers;   // all layers, or only the cut; for the DXF only
  QLineEdit* EditFile;
  QPushButton* ButtonBrowse;
  QPushButton* ButtonStop;  // while a nesting runs: its best plan so far is used
  QPushButton* ButtonOk;
  QPushButton* ButtonCancel;  // «Отмена», «Закрыть» once a file is written
  WrappedText* LabelWritten;  // under the buttons: where the last file went
};

}  // namespace ui
