#include "widgets/working_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>

#include "script/atomic_file.h"
#include "script/settings.h"

namespace ui {

namespace {

std::filesystem::path PathOf(const QString& folder) {
  return std::filesystem::path(folder.toStdU16String());
}

// The shipped settings copied in through the one writer, complete or not at
// all; a file that appeared meanwhile is the user's and stays.
void CopyShippedSettings(const QDir& folder) {
  const QString settings = folder.filePath(QString::fromLatin1(script::kSettingsFileName));
  if (QFileInfo::exists(settings) || QFileInfo(settings).isSymLink()) return;
  QFile shipped(QDir(QCoreApplication::applicationDirPath())
                    .filePath(QString::fromLatin1(script::kSettingsFileName)));
  if (!shipped.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = shipped.readAll();
  if (QFileInfo::exists(settings)) return;
  try {
    script::WriteFileAtomically(PathOf(folder.path()), script::kSettingsFileName,
                                std::string_view(bytes.constData(), bytes.size()));
  } catch (const script::WriteError&) {
    // The window says that Kvo_ini.txt is missing.
  }
}

}  // namespace

void EnterWorkingFolder(const QStringList& arguments) {
  if (!arguments.contains(QString::fromLatin1(kDocumentsFolderOption))) return;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) return;
  QDir folder(documents);
  const QString name = QStringLiteral("Kvo_MOLTEVANIR");
  if (!folder.mkpath(name) || !folder.cd(name)) return;
  CopyShippedSettings(folder);
  QDir::setCurrent(folder.path());
}

}  // namespace ui
