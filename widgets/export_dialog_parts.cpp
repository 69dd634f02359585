#include "widgets/export_dialog_parts.h"

#include <QCoreApplication>
#include <QPalette>
#include <algorithm>
#include <utility>

#include "calc/display_format.h"
#include "calc/number_text.h"
#include "calc/text.h"
#include "pattern/sheets.h"
#include "widgets/shared_input.h"

namespace ui::export_dialog {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString KeyRefused() {
  return QCoreApplication::translate("ui::ExportDialog", "вводятся только цифры и точка");
}

QString CountReason(plan::Refusal refusal, int low, int high) {
  if (refusal == plan::Refusal::None) return {};
  return QCoreApplication::translate("ui::ExportDialog", "нужно целое число от %1 до %2")
      .arg(low)
      .arg(high);
}

// The most a length may be, in `units`: whole mm, or inches with the
// trailing zeros dropped.
QString MostLength(double mm, calc::Units units) {
  return FromUtf8(units == calc::Units::In ? calc::display::Format(units).ShortLength(mm)
                                           : calc::FixedText(mm, 9, 0));
}

QString Unit(calc::Units units) { return FromUtf8(calc::display::Format(units).Unit()); }

QString NotLength(calc::Units units) {
  return units == calc::Units::In
             ? QCoreApplication::translate("ui::ExportDialog",
                                           "нужна длина в дюймах: цифры и одна точка")
             : QCoreApplication::translate("ui::ExportDialog",
                                           "нужна длина в мм: цифры и одна точка");
}

QString LengthReason(plan::Refusal refusal, calc::Units units) {
  switch (refusal) {
    case plan::Refusal::None:
      return {};
    case plan::Refusal::OutOfRange:
      return QCoreApplication::translate("ui::ExportDialog", "нужно больше 0 и не больше %1 %2")
          .arg(MostLength(plan::kMaxLength, units), Unit(units));
    case plan::Refusal::NotWholeNumber:
    case plan::Refusal::NotLength:
    case plan::Refusal::NotChoice:
    case plan::Refusal::Conflict:
      break;
  }
  return NotLength(units);
}

// A refused side of the sheet: "ширина" or "высота", then why.
QString SheetReason(bool width, plan::Refusal refusal, calc::Units units) {
  return (width ? QCoreApplication::translate("ui::ExportDialog", "ширина: %1")
                : QCoreApplication::translate("ui::ExportDialog", "высота: %1"))
      .arg(LengthReason(refusal, units));
}

QString QuantityReason(plan::Refusal refusal) {
  if (refusal == plan::Refusal::None) return {};
  return QCoreApplication::translate("ui::ExportDialog", "количество: %1")
      .arg(CountReason(refusal, plan::kMinQuantity, plan::kMaxQuantity));
}

// An addition's refused number, after the name of its field.
QString AdditionReason(const QString& name, plan::Refusal refusal, double most,
                       calc::Units units) {
  if (refusal == plan::Refusal::None) return {};
  if (refusal == plan::Refusal::OutOfRange)
    return QCoreApplication::translate("ui::ExportDialog", "%1: нужно от 0 до %2 %3")
        .arg(name, MostLength(most, units), Unit(units));
  return QCoreApplication::translate("ui::ExportDialog", "%1: %2").arg(name, NotLength(units));
}

QString GapAndLap() {
  return QCoreApplication::translate("ui::ExportDialog", "нахлест: не вместе с зазором под сварку");
}

// The additions' names as their refusals name them.
QString WeldGapName() {
  return QCoreApplication::translate("ui::ExportDialog", "зазор под сварку");
}
QString LapName() { return QCoreApplication::translate("ui::ExportDialog", "нахлест"); }
QString LargeAllowanceName() {
  return QCoreApplication::translate("ui::ExportDialog", "припуск большой кромки");
}
QString SmallAllowanceName() {
  return QCoreApplication::translate("ui::ExportDialog", "припуск малой кромки");
}

QString GapName() {
  return QCoreApplication::translate("ui::ExportDialog", "зазор между заготовками");
}
QString SheetMarginName() { return QCoreApplication::translate("ui::ExportDialog", "поле листа"); }

QStringList AdditionReasons(calc::Units units) {
  QStringList reasons{GapAndLap()};
  for (const auto& [name, most] : {std::pair{WeldGapName(), pattern::kMaxWeldGap},
                                   {LapName(), pattern::kMaxLap},
                                   {LargeAllowanceName(), pattern::kMaxAllowance},
                                   {SmallAllowanceName(), pattern::kMaxAllowance},
                                   {GapName(), plan::kMaxLength},
                                   {SheetMarginName(), pattern::kMaxSheetMargin}})
    for (plan::Refusal refusal : {plan::Refusal::NotLength, plan::Refusal::OutOfRange})
      reasons << AdditionReason(name, refusal, most, units);
  return reasons;
}

QString DefaultLength(double mm, calc::Units units) { return MostLength(mm, units); }

QLabel* MakeUnitLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  int widest = 0;
  for (calc::Units units : {calc::Units::Mm, calc::Units::In}) {
    label->setText(Unit(units));
    widest = std::max(widest, label->sizeHint().width());
  }
  label->clear();
  label->setMinimumWidth(widest);
  return label;
}

std::string Utf8(const QString& text) { return text.toStdString(); }

// A reason label as wide as the widest of `reasons` (and the refused key's).
void FitReasonLabel(QLabel* label, const QStringList& reasons) {
  int widest = 0;
  for (const QString& reason : reasons + QStringList{KeyRefused()})
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(reason));
  label->setMinimumWidth(widest);
}

// A label beside a number field, wide enough from the start for every reason
// it may show, so the dialog keeps its size while the user types.
QLabel* MakeReasonLabel(QWidget* parent, const QString& name, const QStringList& reasons) {
  auto* label = new QLabel(parent);
  label->setAccessibleDescription(name);
  FitReasonLabel(label, reasons);
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
  label->setPalette(palette);
  return label;
}

QLineEdit* MakeNumberEdit(const QString& text, int width, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFixedWidth(width);
  UsePlainContextMenu(edit);
  return edit;
}

// The word after "на N": "часть" for 1, 21, 31 ..., "части" for 2 to 4, 22
// to 24 ..., "частей" otherwise (5 to 20, 25 to 30 ...); "частей" for what is
// no whole number.
// In another language the catalogue's plural forms of the count decide.
QString PiecesWord(const QString& typed) {
  bool whole = false;
  const qlonglong n = typed.toLongLong(&whole);
  if (calc::text::Translated()) {
    // What is no count (or too large a one) takes the form of many.
    const int count = whole && n >= 0 && n <= 1000000 ? static_cast<int>(n) : 5;
    return QCoreApplication::translate("ui::ExportDialog", "частей",
                                       "the word after the number of pieces", count);
  }
  if (!whole || n < 0) return QStringLiteral("частей");
  const qlonglong ones = n % 10, tens = n % 100;
  if (ones == 1 && tens != 11) return QStringLiteral("часть");
  if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return QStringLiteral("части");
  return QStringLiteral("частей");
}

QLabel* MakePiecesWordLabel(const QString& pieces, const QFontMetrics& metrics, QWidget* parent) {
  auto* label = new QLabel(PiecesWord(pieces), parent);
  label->setAccessibleDescription(
      QCoreApplication::translate("ui::ExportDialog", "Слово после числа частей"));
  label->setMinimumWidth(std::max({metrics.horizontalAdvance(PiecesWord(QStringLiteral("1"))),
                                   metrics.horizontalAdvance(PiecesWord(QStringLiteral("2"))),
                                   metrics.horizontalAdvance(PiecesWord(QStringLiteral("5")))}));
  return label;
}

// Lines the result keeps room for: the summary's most (the offset and seam,
// the pieces, the blank, the bend lines, the gap, the allowances, the sheet
// over two lines and the closure), so that the dialog keeps its size as the
// text changes. A longer text scrolls.
// Lines of the note under the buttons.

QString Planning() { return QCoreApplication::translate("ui::ExportDialog", "считаю…"); }
// How long a pattern may take before the result says it is being worked
// out; a quicker one replaces the result without a flicker in between.

// The format's extension, in any case of letters, ends the file's name: it
// stays as typed. Otherwise another format's gives way to it, and a name
// without one gets it.
QString PathWithExtension(const QString& path, exporter::FileFormat format) {
  const QString extension = QString::fromLatin1(exporter::FileExtension(format));
  const QString name = QFileInfo(path).fileName();
  if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive)) return path;
  return FromUtf8(exporter::PathForFormat(Utf8(path), format));
}

// The file's name as messages quote it.
QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

bool HasWritePermission(const QFileInfo& info) {
  return (info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther)) != 0;
}

}  // namespace ui::export_dialog
