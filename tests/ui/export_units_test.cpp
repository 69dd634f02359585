// A file written from either window after the export dialog's units were
// switched away from the window's is wholly in the dialog's units: its
// header or size says them, every length its words state (the four typed
// sizes, the radii, the blank, the offset) is in them and none in the
// window's, no length carries the other unit's name, and its name is the
// one of those units ("_in" or not). Read back by readers of their own:
// ezdxf for the DXF, the SVG's XML, pdftotext for the PDFs.
//
// The reducer is one whose sizes are exact in both units (3.175, 304.8, 508,
// 406.4 mm are 0.125, 12, 20, 16 in, the offset 50.8 mm is 2 in), so that
// what each file must state is plain.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "recording_messages.h"
#include "calc/calculate.h"
#include "calc/display_format.h"
#include "ekscentr/eccentric_window.h"
#include "export_dialog_controls.h"
#include "plan/plan.h"
#include "ui/form1.h"
#include "widgets/export_dialog.h"
#include "widgets/units_choice.h"

namespace {

using namespace dialog_controls;

using calc::Units;
using exporter::FileFormat;


// The boxes shown, one a line, for a failure's message.
QString Joined(const std::vector<QString>& shown) {
  return QStringList(shown.begin(), shown.end()).join(QLatin1Char('\n'));
}

// The reducer in both units: S, Dv, Dn, H and the offset as typed.
struct Typed {
  const char* s;
  const char* dv;
  const char* dn;
  const char* h;
  const char* offset;
};
constexpr Typed kInMm{"3.175", "304.8", "508", "406.4", "50.8"};
constexpr Typed kInInches{"0.125", "12", "20", "16", "2"};

const Typed& TypedIn(Units units) { return units == Units::In ? kInInches : kInMm; }

enum class Window { First, Eccentric };

// A length a file must state, in mm.
struct Stated {
  const char* what;
  double mm;
};

// What the files of the case state, worked out from the model in mm: the
// typed sizes, and the radii of the cone or the eccentric reducer's offset,
// and the blank of the drawing the dialog writes (one piece).
std::vector<Stated> StatedLengths(Window window) {
  const calc::FieldTexts texts{kInMm.s, kInMm.dv, kInMm.dn, kInMm.h, Units::Mm};
  const calc::Development development = std::get<calc::Development>(calc::Calculate(texts));
  plan::PatternRequest request;
  if (window == Window::Eccentric) {
    plan::EccentricRequest eccentric;
    eccentric.offset = 50.8;
    eccentric.offsetText = kInMm.offset;
    eccentric.dnText = kInMm.dn;
    request.eccentric = eccentric;
  }
  const plan::PlannedPattern plan = plan::PlanPattern(development, request);
  std::vector<Stated> stated = {{"S", 3.175}, {"Dv", 304.8}, {"Dn", 508}, {"H", 406.4}};
  if (window == Window::First) {
    stated.push_back({"Rk", development.values.Rk});
    stated.push_back({"Rkm", development.values.Rkm});
  } else {
    stated.push_back({"offset", 50.8});
  }
  stated.push_back({"blank width", plan.drawing.width});
  stated.push_back({"blank height", plan.drawing.height});
  return stated;
}

// The decimal numbers of a text.
std::vector<double> Numbers(const QString& text) {
  static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
  std::vector<double> numbers;
  for (auto it = number.globalMatch(text); it.hasNext();)
    numbers.push_back(it.next().captured().toDouble());
  return numbers;
}

// Half the last decimal a length is written with (3 in inches, 2 in mm),
// and a hair more.
double Tolerance(Units units) { return units == Units::In ? 0.0005 + 1e-9 : 0.005 + 1e-9; }

bool HasNumber(const std::vector<double>& numbers, double value, Units units) {
  for (double n : numbers)
    if (std::abs(n - value) <= Tolerance(units)) return true;
  return false;
}

// A length that reads like no count, page or angle of a file: not a small
// whole number.
bool Distinctive(double value) { return std::abs(value - std::round(value)) > 0.01 || value > 100; }

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0)
    return QStringLiteral("<%1 failed: %2>")
        .arg(program, QString::fromUtf8(process.readAllStandardError()));
  return QString::fromUtf8(process.readAllStandardOutput());
}

// What a reader of the file finds: the units its header or size gives, and
// the texts it shows.
struct Read {
  QString units;  // "mm" or "in"; empty for the PDFs, which are on paper
  QString text;
};

Read ReadDxf(const QString& path) {
  const QString lines = Run(QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral("-c"), QStringLiteral(R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print(doc.header.get("$INSUNITS"))
for e in doc.modelspace():
    if e.dxftype() == "TEXT": print(e.dxf.text)
    if e.dxftype() == "MTEXT": print(e.plain_text())
)"),
                             path});
  const qsizetype end = lines.indexOf(QLatin1Char('\n'));
  const QString insunits = lines.left(end).trimmed();
  return {insunits == QStringLiteral("1")   ? QStringLiteral("in")
          : insunits == QStringLiteral("4") ? QStringLiteral("mm")
                                            : QStringLiteral("$INSUNITS ") + insunits,
          lines.mid(end + 1)};
}

Read ReadSvg(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("unreadable"), {}};
  QXmlStreamReader xml(&file);
  Read read;
  QStringList open;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      open << xml.name().toString();
      if (xml.name() == QStringLiteral("svg")) {
        // The width's unit, when the height has the same.
        const QString width = xml.attributes().value(QStringLiteral("width")).toString();
        const QString height = xml.attributes().value(QStringLiteral("height")).toString();
        read.units =
            width.right(2) == height.right(2) ? width.right(2) : width + QLatin1Char(' ') + height;
      }
    } else if (xml.isEndElement()) {
      open.removeLast();
    } else if (xml.isCharacters() && !open.isEmpty() &&
               (open.last() == QStringLiteral("text") || open.last() == QStringLiteral("title"))) {
      read.text += xml.text().toString() + QLatin1Char('\n');
    }
  }
  if (xml.hasError()) read.units = QStringLiteral("bad XML: ") + xml.errorString();
  return read;
}

Read ReadPdf(const QString& path) {
  return {QString(),
          Run(QStringLiteral("pdftotext"),
              {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")})};
}

Read ReadFile(FileFormat format, const QString& path) {
  switch (format) {
    case FileFormat::Dxf:
      return ReadDxf(path);
    case FileFormat::Svg:
      return ReadSvg(path);
    case FileFormat::Template:
    case FileFormat::JobSheet:
      break;
  }
  return ReadPdf(path);
}

// A window of either program in a folder of its own (with the first
// program's settings file), opened in `units`.
struct OpenWindow {
  QTemporaryDir folder;
  QString previous = QDir::currentPath();
  kvo_test::RecordingMessages messages;
  std::unique_ptr<ui::TForm1> first;
  std::unique_ptr<ekscentr::EccentricWindow> eccentric;

  OpenWindow(Window window, Units units) {
    QDir::setCurrent(folder.path());
    QFile settings(folder.filePath(QStringLiteral("Kvo_ini.txt")));
    if (settings.open(QIODevice::WriteOnly)) settings.write("15359\r\n");
    settings.close();
    ui::StoreUnits(units);  // the units a window opens in
    if (window == Window::First)
      first = std::make_unique<ui::TForm1>(messages);
    else
      eccentric = std::make_unique<ekscentr::EccentricWindow>(messages);
    Widget()->show();
    QCoreApplication::processEvents();
  }
  ~OpenWindow() {
    first.reset();
    eccentric.reset();
    QDir::setCurrent(previous);
  }
  QWidget* Widget() const {
    return first ? static_cast<QWidget*>(first.get()) : static_cast<QWidget*>(eccentric.get());
  }
  Units WindowUnits() const { return first ? first->Units() : eccentric->Units(); }
  QPushButton* ExportButton() const {
    return first ? first->ButtonExport : eccentric->ButtonExport;
  }

  // The reducer typed and worked out.
  void Calculate(const Typed& typed) {
    if (first) {
      first->EditS->setText(QString::fromLatin1(typed.s));
      first->EditDv->setText(QString::fromLatin1(typed.dv));
      first->EditDn->setText(QString::fromLatin1(typed.dn));
      first->EditH->setText(QString::fromLatin1(typed.h));
      QTest::qWait(0);  // the settings read once the window is shown
      first->ButtonRaschetRazvClick();
    } else {
      eccentric->EditS->setText(QString::fromLatin1(typed.s));
      eccentric->EditDv->setText(QString::fromLatin1(typed.dv));
      eccentric->EditDn->setText(QString::fromLatin1(typed.dn));
      eccentric->EditH->setText(QString::fromLatin1(typed.h));
      eccentric->EditOffset->setText(QString::fromLatin1(typed.offset));
      QTRY_VERIFY_WITH_TIMEOUT(!eccentric->Busy(), 60000);
    }
  }
};

// In the dialog: the units chosen in the units box (found by what a screen
// reader calls it), the format, OK; the file written, or nothing.
QString WriteInDialog(ui::ExportDialog* d, Units units, FileFormat format) {
  if (!d) return {};
  QComboBox* unitsBox = ComboUnits(*d);
  const int index = unitsBox->findData(static_cast<int>(units));
  unitsBox->setCurrentIndex(index);
  emit unitsBox->activated(index);
  const std::pair<FileFormat, QRadioButton*> buttons[] = {
      {FileFormat::Dxf, FormatDxf(*d)},
      {FileFormat::Svg, FormatSvg(*d)},
      {FileFormat::Template, FormatTemplate(*d)},
      {FileFormat::JobSheet, FormatJobSheet(*d)}};
  for (const auto& [kind, button] : buttons)
    if (kind == format) button->click();
  QTest::keyClick(EditPieces(*d), Qt::Key_Return);
  // The pattern, then the file, are made off the user-interface thread.
  QDeadlineTimer deadline(120000);
  while ((d->Busy() || d->WrittenFile().isEmpty()) && !deadline.hasExpired()) QTest::qWait(20);
  return d->WrittenFile();
}

}  // namespace

class ExportUnitsTest : public QObject {
  Q_OBJECT

 private slots:
  // Window x the dialog's units switched either way x every format.
  void AFileIsWhollyInTheDialogsUnits_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("windowUnits");
    QTest::addColumn<int>("format");
    const std::pair<Window, const char*> windows[] = {{Window::First, "Kvo_MOLTEVANIR"},
                                                      {Window::Eccentric, "Kvo_EKSCENTR"}};
    const std::pair<FileFormat, const char*> formats[] = {{FileFormat::Dxf, "DXF"},
                                                          {FileFormat::Svg, "SVG"},
                                                          {FileFormat::Template, "template"},
                                                          {FileFormat::JobSheet, "job sheet"}};
    for (const auto& [window, windowName] : windows)
      for (Units units : {Units::Mm, Units::In})
        for (const auto& [format, formatName] : formats)
          QTest::addRow("%s %s, dialog %s, %s", windowName, calc::UnitsName(units),
                        calc::UnitsName(units == Units::Mm ? Units::In : Units::Mm), formatName)
              << static_cast<int>(window) << static_cast<int>(units) << static_cast<int>(format);
  }

  void AFileIsWhollyInTheDialogsUnits() {
    QFETCH(int, window);
    QFETCH(int, windowUnits);
    QFETCH(int, format);
    const auto w = static_cast<Window>(window);
    const auto from = static_cast<Units>(windowUnits);
    const Units to = from == Units::Mm ? Units::In : Units::Mm;
    const auto kind = static_cast<FileFormat>(format);

    OpenWindow open(w, from);
    QCOMPARE(open.WindowUnits(), from);
    open.Calculate(TypedIn(from));
    QVERIFY2(open.ExportButton()->isEnabled(),
             qPrintable(Joined(open.messages.shown)));
    QString written;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<ui::ExportDialog*>(QApplication::activeModalWidget());
      written = WriteInDialog(dialog, to, kind);
      if (dialog && dialog->isVisible()) dialog->reject();
    });
    open.ExportButton()->click();
    QVERIFY2(!written.isEmpty(), qPrintable(Joined(open.messages.shown)));
    // The window follows the dialog's choice, and so does the next start.
    QCOMPARE(open.WindowUnits(), to);
    QCOMPARE(ui::StoredUnits(), to);

    // Named for its units: the sizes in them first (Dn x Dv x H x S), "_in"
    // for inches.
    const QStringList parts = QFileInfo(written).completeBaseName().split(QLatin1Char('_'));
    QCOMPARE(parts.contains(QStringLiteral("in")), to == Units::In);
    const Typed& inFile = TypedIn(to);
    QCOMPARE(parts.first(), QStringLiteral("%1x%2x%3x%4")
                                .arg(QString::fromLatin1(inFile.dn), QString::fromLatin1(inFile.dv),
                                     QString::fromLatin1(inFile.h), QString::fromLatin1(inFile.s)));

    const Read read = ReadFile(kind, written);
    if (kind == FileFormat::Dxf || kind == FileFormat::Svg)
      QCOMPARE(read.units, QString::fromLatin1(calc::UnitsName(to)));
    QVERIFY2(!read.text.trimmed().isEmpty(), qPrintable(written));
    const std::vector<double> numbers = Numbers(read.text);
    QStringList wrong;
    for (const Stated& length : StatedLengths(w)) {
      const double shown = static_cast<double>(calc::FromMm(length.mm, to));
      const double other = static_cast<double>(calc::FromMm(length.mm, from));
      if (!HasNumber(numbers, shown, to))
        wrong << QStringLiteral("%1 %2 %3 not stated")
                     .arg(QString::fromLatin1(length.what))
                     .arg(shown)
                     .arg(QString::fromLatin1(calc::UnitsName(to)));
      if (Distinctive(other) && HasNumber(numbers, other, from))
        wrong << QStringLiteral("%1 stated in %2 (%3)")
                     .arg(QString::fromLatin1(length.what),
                          QString::fromLatin1(calc::UnitsName(from)))
                     .arg(other);
    }
    // No number is followed by the window's unit.
    const QString otherUnit = QString::fromStdString(calc::display::Format(from).Unit());
    const QRegularExpression otherUnitAfterNumber(
        QStringLiteral("[0-9)]\\s*%1(?!\\w)").arg(QRegularExpression::escape(otherUnit)),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch mixed = otherUnitAfterNumber.match(read.text);
    if (mixed.hasMatch())
      wrong << QStringLiteral("a length in %1: …%2…")
                   .arg(otherUnit,
                        read.text.mid(std::max<qsizetype>(0, mixed.capturedStart() - 30), 40));
    QVERIFY2(wrong.isEmpty(),
             qPrintable(written + QStringLiteral(":\n") + wrong.join(QLatin1Char('\n')) +
                        QStringLiteral("\n--- its text ---\n") + read.text.left(3000)));
  }
};

int main(int argc, char* argv[]) {
  // The units' setting of this run only.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication application(argc, argv);
  ExportUnitsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "export_units_test.moc"
