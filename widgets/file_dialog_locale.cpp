#include "widgets/file_dialog_locale.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace ui {

namespace {

// The columns of Qt's file model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

class ProgramLocaleFiles : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    // A folder has no size; the model leaves it blank.
    if (index.column() == kSizeColumn && !files->isDir(source))
      return QLocale().formattedDataSize(files->size(source));
    if (index.column() == kDateColumn)
      return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

void UseProgramLocale(QFileDialog& dialog) {
  // A desktop's own dialog would speak the system's language.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new ProgramLocaleFiles(&dialog));
}

}  // namespace ui
