// How long a keystroke takes to show in its field while the heavy eccentric
// case is on the screen: the export dialog's sheet width with the sheet fit
// of 10 1000 3000 2500 flat on one side, its pieces field with 360 bend
// lines, and the height field of Kvo_EKSCENTR with 3600 stations. Keys are
// posted into the event queue at a typist's pace (every 60 ms), as the
// window system delivers them; the time runs from posting a key to the
// field's first paint that shows the new text, so it includes every moment
// the event loop was kept busy. Prints the times in ms; no pass or fail.
//
//   ui_keystroke_latency [KEYS]      KEYS per case, 40 unless given

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <variant>
#include <vector>

#include "calc/calculate.h"
#include "ekscentr/eccentric_window.h"
#include "export/case_export.h"
#include "export_dialog_controls.h"
#include "widgets/export_dialog.h"
#include "widgets/messages.h"

namespace {

using namespace dialog_controls;

class SilentMessages : public ui::Messages {
 public:
  void Info(const QString&) override {}
  void Error(const QString&) override {}
  bool Question(const QString&) override { return false; }
};

// Times from posting a key to the first paint of the field with the text the
// key makes.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QLineEdit* edit) : edit_(edit) { edit->installEventFilter(this); }

  void Expect(const QString& text) {
    expected_ = text;
    waiting_ = true;
    clock_.start();
  }
  bool Waiting() const { return waiting_; }
  std::vector<double> times;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (waiting_ && watched == edit_ && event->type() == QEvent::Paint &&
        edit_->text() == expected_) {
      times.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
      waiting_ = false;
    }
    return false;
  }

 private:
  QLineEdit* edit_;
  QString expected_;
  bool waiting_ = false;
  QElapsedTimer clock_;
};

void Post(QWidget* target, Qt::Key key, const QString& text) {
  QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
  QCoreApplication::postEvent(target,
                              new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Types `keys` keys into the field, alternately `digit` at its end and
// Backspace, one every 60 ms, and prints how long each took to show.
void Measure(const char* name, QLineEdit* edit, int keys, char digit = '5') {
  edit->setFocus();
  edit->end(false);
  PaintWatch watch(edit);
  const QString start = edit->text();
  QElapsedTimer total;
  total.start();
  for (int i = 0; i < keys; ++i) {
    const bool typed = i % 2 == 0;
    watch.Expect(typed ? start + QLatin1Char(digit) : start);
    if (typed)
      Post(edit, static_cast<Qt::Key>(Qt::Key_0 + (digit - '0')), QString(QLatin1Char(digit)));
    else
      Post(edit, Qt::Key_Backspace, QString());
    QElapsedTimer pace;
    pace.start();
    // A key's paint may wait behind the keys before it: its time then counts
    // from its own posting, as a user sees it.
    while (watch.Waiting() || pace.elapsed() < 60) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      if (total.elapsed() > 600000) break;
    }
  }
  std::vector<double> t = watch.times;
  std::sort(t.begin(), t.end());
  if (t.empty()) {
    std::printf("%-52s no paint seen\n", name);
    return;
  }
  const double median = t[t.size() / 2];
  const double p90 = t[std::min(t.size() - 1, t.size() * 9 / 10)];
  std::printf("%-52s keys %3zu  median %8.1f ms  90%% %8.1f ms  max %8.1f ms\n", name, t.size(),
              median, p90, t.back());
  std::fflush(stdout);
}

// Lets queued work (plans started by the previous case) settle.
void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

}  // namespace

int main(int argc, char* argv[]) {
  // The offscreen platform's remark on every shown window says nothing here.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints")))
      std::fprintf(stderr, "%s\n", qPrintable(message));
  });
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int keys = argc > 1 ? std::max(2, std::atoi(argv[1])) : 40;

  const calc::FieldTexts texts{"10", "1000", "3000", "2500"};
  const calc::Development development = std::get<calc::Development>(calc::Calculate(texts));
  plan::EccentricRequest flat;
  flat.flat = true;
  SilentMessages messages;

  {
    ui::ExportChoices choices;
    choices.fitToSheet = true;
    ui::ExportDialog dialog({texts, development, flat}, choices, calc::Units::Mm, messages);
    dialog.show();
    Settle(3000);
    Measure("export dialog, sheet fit, sheet width", EditSheetWidth(dialog), keys);
    Settle(3000);
  }
  {
    ui::ExportChoices choices;
    choices.bendLines = QStringLiteral("36");
    choices.pieces = QStringLiteral("64");
    ui::ExportDialog dialog({texts, development, flat}, choices, calc::Units::Mm, messages);
    dialog.show();
    Settle(3000);
    Measure("export dialog, 64 pieces, bend lines 36/360", EditBendLines(dialog), keys, '0');
    Settle(3000);
  }
  {
    ekscentr::EccentricWindow window(messages);
    window.show();
    window.CheckFlat->setChecked(true);
    window.SpinStations->setValue(3600);
    for (auto [edit, text] : {std::pair{window.EditS, "10"}, {window.EditDv, "1000"},
                              {window.EditDn, "3000"}, {window.EditH, "2500"}})
      edit->setText(QString::fromLatin1(text));
    Settle(3000);
    Measure("Kvo_EKSCENTR, 3600 stations, height", window.EditH, keys);
    Settle(3000);
  }
  return 0;
}
