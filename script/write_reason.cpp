#include "script/write_reason.h"

#include <cerrno>
#include <system_error>

#include "calc/text.h"
#include "script/system_reason.h"

namespace script::detail {

namespace {

using calc::text::Arg;
using calc::text::Tr;

// A folder as a message names it: as given, the working folder's path for
// none or a relative one.
std::string FolderText(const std::filesystem::path& folder) {
  std::error_code failed;
  const std::filesystem::path shown =
      std::filesystem::absolute(folder.empty() ? std::filesystem::path(".") : folder, failed);
  return (failed ? folder : shown.lexically_normal()).string();
}

bool IsFolder(const std::filesystem::path& folder) {
  std::error_code failed;
  return std::filesystem::is_directory(folder.empty() ? std::filesystem::path(".") : folder,
                                       failed);
}

}  // namespace

std::string Reason(int error, const std::optional<std::filesystem::path>& folder) {
  switch (error) {
    case EACCES:
    case EPERM:
      return Tr("script", "нет доступа");
    case ENOENT:
    case ENOTDIR:
      // "No such file" for a file about to be made means a missing folder,
      // unless the folder is there and only refuses new files (/proc).
      if (folder && IsFolder(*folder))
        return Arg(Tr("script", "в папке \"%1\" нельзя создать файл (система: %2)"),
                   {FolderText(*folder), SystemReason(error)});
      return Tr("script", "папка не найдена");
    case ENOSPC:
#ifdef EDQUOT  // not on Windows
    case EDQUOT:
#endif
      return Tr("script", "нет места на диске");
    case EFBIG:
      return Tr("script", "файл слишком велик");
    case EROFS:
      return Tr("script", "диск защищен от записи");
    case EISDIR:
      return Tr("script", "под этим именем уже есть папка");
    case EIO:
      return Tr("script", "ошибка ввода-вывода");
    case ENAMETOOLONG:
      return Tr("script", "слишком длинное имя файла");
    case ELOOP:
      return Tr("script", "слишком много символических ссылок");
    case EPIPE:
      return Tr("script", "программа, читавшая канал, закрыла его, не дочитав файл");
    case ENXIO:
      return Tr("script", "устройство под этим именем недоступно");
    default:
      return SystemFailure(SystemReason(error), folder);
  }
}

std::string SystemFailure(std::string_view systemText,
                          const std::optional<std::filesystem::path>& folder) {
  const std::string text(systemText);
  if (folder)
    return Arg(Tr("script", "ошибка системы в папке \"%1\": %2"), {FolderText(*folder), text});
  return Arg(Tr("script", "ошибка системы: %1"), {text});
}

void Fail(std::string_view shown, std::string_view reason, WriteFailure kind) {
  throw CannotWrite(shown, reason, kind);
}

void FailErrno(std::string_view shown, int error,
               const std::optional<std::filesystem::path>& folder) {
  // A reader that left a FIFO broke a stream, not a file.
  Fail(shown, Reason(error, folder), error == EPIPE ? WriteFailure::Stream : WriteFailure::File);
}

void FailStandardOutput(int error) {
  // kvo-razv keeps a closed standard output's number taken by a descriptor
  // that refuses writes (cli::GuardStandardStreams), so that no file it
  // opens takes its place: EBADF is a closed standard output.
  Fail("-", error == EBADF ? Tr("script", "стандартный вывод закрыт") : Reason(error, std::nullopt),
       WriteFailure::Stream);
}

}  // namespace script::detail
