#pragma once
// The export dialog's words and small pieces: the reasons a number is
// refused, in the units the dialog shows, the word after the number of pieces, the
// number fields and their reason labels, and the file name's extension.

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>

#include "calc/units.h"
#include "export/case_export.h"
#include "plan/option_text.h"

namespace ui::export_dialog {

QString FromUtf8(const std::string& text);

QString KeyRefused();

QString CountReason(plan::Refusal refusal, int low, int high);

// The most a length may be, in `units`: whole mm, or inches with the
// trailing zeros dropped.
QString MostLength(double mm, calc::Units units);

// "мм" or "дюйм" ("mm", "in").
QString Unit(calc::Units units);

// Why a text is no length in `units`.
QString NotLength(calc::Units units);

QString LengthReason(plan::Refusal refusal, calc::Units units);

// A refused side of the sheet: "ширина" or "высота", then why.
QString SheetReason(bool width, plan::Refusal refusal, calc::Units units);

// A refused quantity: "количество", then why.
QString QuantityReason(plan::Refusal refusal);

// An addition's refused number, after the name of its field.
QString AdditionReason(const QString& name, plan::Refusal refusal, double most,
                       calc::Units units);

QString GapAndLap();

// The additions' names as their refusals name them.
QString WeldGapName();

QString LapName();

QString LargeAllowanceName();

QString SmallAllowanceName();

// The gap between blanks and the sheet's margin, as their refusals name them.
QString GapName();

QString SheetMarginName();

// Every refusal the additions' reason label may show in `units`: of the
// additions, the gap and the margin, and the weld gap with a lap.
QStringList AdditionReasons(calc::Units units);

// A length's default as the dialog shows it in `units`: whole mm, or inches
// as the files write it. Shown so, it asks for nothing but the default.
QString DefaultLength(double mm, calc::Units units);

// A label of the unit, as wide as the widest unit's name, so that the
// dialog keeps its width when the units change.
QLabel* MakeUnitLabel(QWidget* parent);

std::string Utf8(const QString& text);

// A reason label as wide as the widest of `reasons` (and the refused key's).
// The dialog fits it to the reasons of both units, so that its width does
// not change with them.
void FitReasonLabel(QLabel* label, const QStringList& reasons);

// A label beside a number field, wide enough from the start for every reason
// it may show, so the dialog keeps its size while the user types. `name`
// (its accessible description) says whose reasons it shows; its name stays
// the reason itself, which a screen reader reads.
QLabel* MakeReasonLabel(QWidget* parent, const QString& name, const QStringList& reasons);

QLineEdit* MakeNumberEdit(const QString& text, int width, QWidget* parent);

// The word after "на N": "часть" for 1, 21, 31 ..., "части" for 2 to 4, 22
// to 24 ..., "частей" otherwise (5 to 20, 25 to 30 ...); "частей" for what is
// no whole number.
// In another language the catalogue's plural forms of the count decide.
QString PiecesWord(const QString& typed);

// The label of that word, as wide as its longest form, so that the row
// keeps its place.
QLabel* MakePiecesWordLabel(const QString& pieces, const QFontMetrics& metrics, QWidget* parent);

// Lines the result keeps room for: the summary's most (the offset and seam,
// the pieces, the blank, the bend lines, the gap, the allowances, the sheet
// over two lines and the closure), so that the dialog keeps its size as the
// text changes. A longer text scrolls.
inline constexpr int kResultLines = 9;

// Lines of the note under the buttons.
inline constexpr int kWrittenLines = 2;

QString Planning();

// How long a pattern may take before the result says it is being worked
// out; a quicker one replaces the result without a flicker in between.
inline constexpr int kPlanningShownAfterMs = 150;

// The format's extension, in any case of letters, ends the file's name: it
// stays as typed. Otherwise another format's gives way to it, and a name
// without one gets it.
QString PathWithExtension(const QString& path, exporter::FileFormat format);

// The file's name as messages quote it.
QString FileNameOf(const QString& path);

bool HasWritePermission(const QFileInfo& info);

}  // namespace ui::export_dialog
