#pragma once
// What the export dialog's tests share: the dialog opened for a case in a
// working folder of its own, the messages it shows recorded, kvo-razv run
// for the same options.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "export/case_export.h"
#include "export_dialog_controls.h"
#include "widgets/export_dialog.h"
#include "widgets/messages.h"

namespace export_dialog_test {

using ui::ExportDialog;
using namespace dialog_controls;

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

struct Shown {
  enum Kind { Info, Error, Question } kind;
  QString text;
};

class RecordingMessages : public ui::Messages {
 public:
  std::vector<Shown> shown;
  bool answer = false;  // to every question

  void Info(const QString& text) override { shown.push_back({Shown::Info, text}); }
  void Error(const QString& text) override { shown.push_back({Shown::Error, text}); }
  bool Question(const QString& text) override {
    shown.push_back({Shown::Question, text});
    return answer;
  }
};

inline calc::FieldTexts Texts(const QStringList& sDvDnH) {
  calc::FieldTexts texts;
  texts.s = sDvDnH.at(0).toStdString();
  texts.dv = sDvDnH.at(1).toStdString();
  texts.dn = sDvDnH.at(2).toStdString();
  texts.h = sDvDnH.at(3).toStdString();
  return texts;
}

inline calc::Development Developed(const calc::FieldTexts& texts) {
  return std::get<calc::Development>(calc::Calculate(texts));
}

inline QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

inline void Put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The nesting's budget of every sheet fit in the tests, seconds: the
// dialog's, and kvo-razv's --nest-seconds where its files are compared.
inline constexpr double kNestSeconds = 0.3;
inline const QString kNestSecondsText = QStringLiteral("0.3");

// The dialog opened (window-modal, without blocking) for a case, in a
// working folder of its own, its nestings on the tests' small budget.
struct Dialog {
  QTemporaryDir folder;
  QString previousFolder = QDir::currentPath();
  RecordingMessages messages;
  ui::ExportChoices choices;
  calc::FieldTexts texts;
  std::optional<plan::EccentricRequest> eccentric;
  calc::Units units = calc::Units::Mm;  // the window's, which the dialog opens in
  std::unique_ptr<ExportDialog> d;

  explicit Dialog(const QStringList& sDvDnH = {"0.5", "200", "400", "300"},
                  std::optional<plan::EccentricRequest> offset = std::nullopt)
      : texts(Texts(sDvDnH)), eccentric(std::move(offset)) {
    QDir::setCurrent(folder.path());
    Open();
  }
  ~Dialog() {
    d.reset();
    QDir::setCurrent(previousFolder);
  }
  void Open() {
    d = std::make_unique<ExportDialog>(ui::ExportCase{texts, Developed(texts), eccentric}, choices,
                                       units, messages);
    d->SetNestSeconds(kNestSeconds);
    d->open();
    Settle();
  }
  QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
  // Waits until the pattern of the choices is shown and a file asked for
  // is written, as the user would.
  void Settle() { QTRY_VERIFY_WITH_TIMEOUT(!d->Busy(), 60000); }
  // Enter, as OK, and what follows it.
  void Enter() {
    QTest::keyClick(EditPieces(*d), Qt::Key_Return);
    Settle();
  }
};

// kvo-razv run in `folder` with the arguments; its exit status. A sheet fit
// nests on the tests' budget, as the dialog's does.
inline int KvoRazv(const QString& folder, const QStringList& arguments) {
  QStringList all{QStringLiteral("--osmode"), QStringLiteral("15359")};
  if (arguments.contains(QStringLiteral("--fit-sheet")) &&
      !arguments.contains(QStringLiteral("--nest-seconds")))
    all << QStringLiteral("--nest-seconds") << kNestSecondsText;
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(QStringLiteral(KVO_RAZV_PATH), all + arguments);
  if (!process.waitForFinished(60000)) return -1;
  return process.exitCode();
}

// The dialog's «Припуски и метки», courses and gap set as kvo-razv's options
// ask: --weld-gap, --lap, --allowance-large, --allowance-small, --marks,
// --dxf-version, --outline, --courses, --gap, --sheet-margin and
// --quantity, each followed by its value; other options are left alone.
inline void SetAdditions(ExportDialog& d, const QStringList& options) {
  for (qsizetype i = 0; i + 1 < options.size(); ++i) {
    const QString& option = options[i];
    const QString& value = options[i + 1];
    if (option == "--courses") ComboCourses(d)->setCurrentText(value);
    if (option == "--gap") EditGap(d)->setText(value);
    if (option == "--sheet-margin") EditSheetMargin(d)->setText(value);
    if (option == "--quantity") EditQuantity(d)->setText(value);
    if (option == "--weld-gap") EditWeldGap(d)->setText(value);
    if (option == "--lap") EditLap(d)->setText(value);
    if (option == "--allowance-large") EditAllowanceLarge(d)->setText(value);
    if (option == "--allowance-small") EditAllowanceSmall(d)->setText(value);
    if (option == "--marks") ComboMarks(d)->setCurrentText(value == "ticks" ? Q("риски") : Q("надрезы"));
    if (option == "--dxf-version") ComboDxfVersion(d)->setCurrentText(value);
    if (option == "--outline" && value == "polyline")
      ComboDxfOutline(d)->setCurrentText(Q("одна полилиния"));
    if (option == "--dxf-layers" && value == "cut")
      ComboDxfLayers(d)->setCurrentText(Q("только резка"));
  }
}

// Runs `action` on the modal dialog once its loop runs, and closes it if
// the action left it open, so that a failing test does not hang.
inline void WhenModal(std::function<void(QWidget*)> action) {
  QTimer::singleShot(0, [action] {
    QWidget* modal = QApplication::activeModalWidget();
    action(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
      dialog->reject();
  });
}

}  // namespace export_dialog_test
