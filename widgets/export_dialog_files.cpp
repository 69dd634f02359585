// The export dialog's file: the save dialog, OK (the file composed off the
// user-interface thread and written by the one writer), and the note of
// where it went.

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

#include "calc/errors.h"
#include "plan/refusal_words.h"
#include "script/atomic_file.h"
#include "script/utf8_path.h"
#include "widgets/export_dialog.h"
#include "widgets/export_dialog_parts.h"
#include "widgets/file_dialog_locale.h"
#include "widgets/message_box.h"
#include "widgets/shared_input.h"

namespace ui {

using namespace export_dialog;

void ExportDialog::Browse() {
  const exporter::FileFormat format = Format();
  const QString extension = QString::fromLatin1(exporter::FileExtension(format));
  QFileDialog dialog(this, QCoreApplication::translate("ui::ExportDialog", "Сохранить как"));
  UseProgramLocale(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("%1 (*%2)").arg(extension.mid(1).toUpper(), extension));
  dialog.setDefaultSuffix(extension.mid(1));
  const QFileInfo current(EditFile->text());
  dialog.setDirectory(current.absolutePath());
  dialog.selectFile(current.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString chosen = dialog.selectedFiles().constFirst();
  EditFile->setText(chosen);
  // The save dialog has asked whether to replace an existing file.
  confirmed_ = chosen;
}

void ExportDialog::accept() {
  if (writing_ || !request_) return;  // a file is being written, or a number is refused
  if (planner_.Busy()) {
    // The file is written with the pattern of these choices, once it is there.
    acceptWaiting_ = true;
    return;
  }
  if (!ButtonOk->isEnabled()) return;
  QString path = EditFile->text();
  if (script::Utf8Path(Utf8(path)).filename().empty()) {
    messages_.Error(
        QCoreApplication::translate("ui::ExportDialog", "Не указано имя файла: \"%1\".").arg(path));
    return;
  }
  // A name typed without the format's extension gets it, in the field too.
  const QString withExtension = PathWithExtension(path, Format());
  if (withExtension != path) {
    path = withExtension;
    EditFile->setText(path);
  }
  const QFileInfo existing(path);
  // A read-only file is never replaced: the writer refuses it and says so.
  if (existing.exists() && existing.isFile() && HasWritePermission(existing) &&
      path != confirmed_) {
    if (!messages_.Question(QCoreApplication::translate(
                                "ui::ExportDialog", "Файл \"%1\" уже существует.\rЗаменить его?")
                                .arg(FileNameOf(path))))
      return;
  }

  // The file is made off the user-interface thread from copies of the case
  // and the pattern, then written here by the atomic writer.
  const ExportChoices chosen = Chosen();
  const exporter::FileRequest file{Format(), script::Utf8Path(Utf8(path)), chosen.paper,
                                   chosen.dxf};
  writing_ = true;
  UpdateOk();
  LabelWritten->setText(
      QCoreApplication::translate("ui::ExportDialog", "записываю %1…").arg(FileNameOf(path)));
  composer_.Start(
      [file, development = case_.development, texts = case_.texts, request = *request_,
       plan = *plan_] {
        // The file in the request's units, which the request's copy keeps
        // whatever the user chooses while it is made: a file never mixes
        // units.
        Composed composed;
        try {
          composed.bytes = exporter::ComposeCaseFile(file, development, texts, request, plan).bytes;
        } catch (const calc::CommandError& error) {
          composed.error = error.BoxText();
        } catch (const std::exception& error) {
          composed.error =
              calc::ErrorBoxText(plan::Words(error, calc::display::Format(request.units)));
        }
        return composed;
      },
      [this, path, chosen](Composed composed) { Written(path, chosen, std::move(composed)); });
}

void ExportDialog::Written(const QString& path, const ExportChoices& chosen, Composed composed) {
  writing_ = false;
  QString failure;
  if (!composed.error.empty()) {
    failure = FromUtf8(composed.error);
  } else {
    try {
      script::WriteFileAtomically(script::Utf8Path(Utf8(path)), composed.bytes);
    } catch (const calc::CommandError& error) {
      failure = FromUtf8(error.BoxText());
    } catch (const std::exception& error) {
      failure = FromUtf8(calc::ErrorBoxText(error.what()));
    }
  }
  if (failure.isEmpty()) {
    written_ = path;
    // The choices this file was written with are kept for the run, and the
    // folder it went into.
    choices_ = chosen;
    choices_.folder = QFileInfo(path).absolutePath();
    ButtonCancel->setText(QCoreApplication::translate("ui::ExportDialog", "Закрыть"));
  }
  ShowWritten();
  UpdateOk();
  if (!failure.isEmpty()) messages_.Error(failure);
}

void ExportDialog::ShowWritten() {
  if (written_.isEmpty()) {
    LabelWritten->clear();
    return;
  }
  const QString note = QCoreApplication::translate("ui::ExportDialog", "Записан файл: %1")
                           .arg(QFileInfo(written_).absoluteFilePath());
  LabelWritten->setToolTip(note);
  // Whole, as it is copied: a path longer than the lines kept for it
  // scrolls in them.
  LabelWritten->setText(note);
}

void ExportDialog::done(int result) {
  // A file being made is written before the dialog closes.
  if (writing_) return;
  acceptWaiting_ = false;
  // Nothing more is worked out for a closed dialog: a nesting stops now.
  StopNesting();
  planner_.Drop();
  QDialog::done(result);
}

}  // namespace ui
