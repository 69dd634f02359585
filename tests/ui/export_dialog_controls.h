#pragma once
// The export dialog's controls as a screen reader finds them: by their kind
// and accessible name. Each name is asked of the translation the dialog
// uses, so the same lookups serve the dialog in Russian and in English.

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <QtTest>
#include <source_location>

#include "accessible_names.h"
#include "widgets/export_dialog.h"
#include "widgets/wrapped_text.h"
#include "widgets/window_keys.h"

namespace dialog_controls {

using Where = std::source_location;

// The name a control is given, or else the one its accessibility interface
// makes of it (a button's text). The given name comes first, as on Linux a
// combo box's interface names its current item instead. A label that shows
// a result keeps its text as its name, for a screen reader to read; what it
// shows is its description.
inline QString GivenName(QWidget* widget) {
  const bool shows = qobject_cast<QLabel*>(widget) || qobject_cast<ui::WrappedText*>(widget);
  if (shows && !widget->accessibleDescription().isEmpty()) return widget->accessibleDescription();
  const QString given = widget->accessibleName();
  return given.isEmpty() ? AccessibleName(widget) : given;
}

// The one child of `dialog` of type T named `accessibleName`. None, or more than one, fails the
// test at the line that asked, naming the name; the run stops there, as the test cannot go on
// without its control.
template <typename T>
T* Control(QWidget& dialog, const QString& accessibleName, Where where = Where::current()) {
  QList<T*> found;
  for (T* widget : dialog.findChildren<T*>())
    if (GivenName(widget) == accessibleName) found << widget;
  if (found.size() == 1) return found.front();
  const QString message =
      QStringLiteral("%1 %2 named \"%3\" in %4")
          .arg(found.isEmpty() ? QStringLiteral("no") : QString::number(found.size()))
          .arg(QString::fromLatin1(T::staticMetaObject.className()))
          .arg(accessibleName)
          .arg(QString::fromLatin1(dialog.metaObject()->className()));
  QTest::qFail(qPrintable(message), where.file_name(), static_cast<int>(where.line()));
  qFatal("%s", qPrintable(message));
}

// A name as the dialog shows it in the language of the run (a label's
// text, whose "&" marks its mnemonic, names its control without it).
inline QString Named(const char* russian) {
  return ui::WithoutMnemonic(QCoreApplication::translate("ui::ExportDialog", russian));
}

template <typename T>
T* Named(ui::ExportDialog& d, const char* russian, Where where) {
  return Control<T>(d, Named(russian), where);
}

// The units box the windows share, named in their context.
inline QComboBox* ComboUnits(ui::ExportDialog& d, Where w = Where::current()) {
  return Control<QComboBox>(d, QCoreApplication::translate("ui", "Единицы длины"), w);
}
inline QRadioButton* FormatDxf(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QRadioButton>(d, "DXF — для резки на станке с ЧПУ", w);
}
inline QRadioButton* FormatSvg(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QRadioButton>(d, "SVG — для лазера и графических программ", w);
}
inline QRadioButton* FormatTemplate(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QRadioButton>(d, "PDF — шаблон в натуральную величину", w);
}
inline QRadioButton* FormatJobSheet(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QRadioButton>(d, "PDF — карта раскроя", w);
}
inline QComboBox* ComboPaper(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QComboBox>(d, "Бумага для шаблона", w);
}

// «Раскрой»
inline QRadioButton* PiecesByCount(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QRadioButton>(d, "Разделить на равные части", w);
}
inline QLineEdit* EditPieces(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "Число частей", w);
}
inline QLabel* LabelPiecesWord(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLabel>(d, "Слово после числа частей", w);
}
inline QLabel* LabelPiecesReason(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLabel>(d, "Замечание к числу частей", w);
}
inline QRadioButton* PiecesBySheet(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QRadioButton>(d, "подобрать по листу", w);
}
// The sheet's sides are named with the dialog's units.
inline QLineEdit* EditSheetWidth(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(
      d, d.Units() == calc::Units::In ? "Ширина листа, дюймы" : "Ширина листа, мм", w);
}
inline QLineEdit* EditSheetHeight(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(
      d, d.Units() == calc::Units::In ? "Высота листа, дюймы" : "Высота листа, мм", w);
}
inline QLabel* LabelSheetUnit(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLabel>(d, "Единица размеров листа", w);
}
inline QLabel* LabelSheetReason(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLabel>(d, "Замечание к размерам листа", w);
}
inline QLabel* LabelResult(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLabel>(d, "Итог раскроя", w);
}
// The box of a fixed height the result scrolls in.
inline QScrollArea* ResultArea(ui::ExportDialog& d, Where w = Where::current()) {
  QWidget* widget = LabelResult(d, w);
  while (widget && !qobject_cast<QScrollArea*>(widget)) widget = widget->parentWidget();
  if (!widget) {
    QTest::qFail("the result is in no scroll area", w.file_name(), static_cast<int>(w.line()));
    qFatal("the result is in no scroll area");
  }
  return static_cast<QScrollArea*>(widget);
}
inline QLineEdit* EditBendLines(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "Линий гиба на часть", w);
}
inline QLabel* LabelBendLinesReason(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLabel>(d, "Замечание к линиям гиба", w);
}
// «авто» or a number of courses.
inline QComboBox* ComboCourses(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QComboBox>(d, "К&урсов:", w);
}
inline QLineEdit* EditGap(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "Зазор между за&готовками:", w);
}

// «Припуски и метки»
inline QLineEdit* EditWeldGap(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "&Зазор под сварку:", w);
}
inline QLineEdit* EditLap(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "&Нахлест:", w);
}
inline QLineEdit* EditAllowanceLarge(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "&Припуск большой кромки:", w);
}
inline QLineEdit* EditAllowanceSmall(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "Припуск &малой кромки:", w);
}
inline QLineEdit* EditSheetMargin(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "Поле л&иста:", w);
}
// For a sheet fit; its refusal is named in LabelSheetReason.
inline QLineEdit* EditQuantity(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "Коли&чество:", w);
}
inline QLabel* LabelAllowancesReason(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLabel>(d, "Замечание к припускам, нахлесту, зазору и полю листа", w);
}
inline QComboBox* ComboMarks(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QComboBox>(d, "Ме&тки совмещения:", w);
}
inline QComboBox* ComboDxfVersion(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QComboBox>(d, "&Версия DXF:", w);
}
inline QComboBox* ComboDxfOutline(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QComboBox>(d, "&Контур в DXF:", w);
}
inline QComboBox* ComboDxfLayers(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QComboBox>(d, "&Слои DXF:", w);
}

// The file and the buttons.
inline QLineEdit* EditFile(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QLineEdit>(d, "Файл", w);
}
inline QPushButton* ButtonBrowse(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QPushButton>(d, "&Обзор…", w);
}
// Shown while a sheet fit nests.
inline QPushButton* ButtonStop(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QPushButton>(d, "Стоп", w);
}
inline QPushButton* ButtonOk(ui::ExportDialog& d, Where w = Where::current()) {
  return Control<QPushButton>(d, QStringLiteral("OK"), w);
}
// «Отмена», which reads «Закрыть» once a file is written.
inline QPushButton* ButtonCancel(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<QPushButton>(d, d.WrittenFile().isEmpty() ? "Отмена" : "Закрыть", w);
}
inline ui::WrappedText* LabelWritten(ui::ExportDialog& d, Where w = Where::current()) {
  return Named<ui::WrappedText>(d, "Записанный файл", w);
}

}  // namespace dialog_controls
