#include "script/system_reason.h"

#include <cerrno>
#include <cstring>

#include "calc/text.h"

namespace script {

using calc::text::Tr;

std::string SystemReason(int error) {
  switch (error) {
    case ENOENT:
      return Tr("script", "нет такого файла или папки");
    case ENOTDIR:
      return Tr("script", "это не папка");
    case EACCES:
      return Tr("script", "отказано в доступе");
    case EPERM:
      return Tr("script", "операция не позволена");
    case EEXIST:
      return Tr("script", "файл существует");
    case EISDIR:
      return Tr("script", "это папка");
    case ENOTEMPTY:
      return Tr("script", "папка не пуста");
    case ENOSPC:
      return Tr("script", "на устройстве не осталось свободного места");
#ifdef EDQUOT  // not on Windows
    case EDQUOT:
      return Tr("script", "превышена дисковая квота");
#endif
    case EROFS:
      return Tr("script", "файловая система доступна только для чтения");
    case EIO:
      return Tr("script", "ошибка ввода-вывода");
    case EINVAL:
      return Tr("script", "недопустимый аргумент");
    case ENAMETOOLONG:
      return Tr("script", "слишком длинное имя файла");
    case ELOOP:
      return Tr("script", "слишком много уровней символических ссылок");
    case EMLINK:
      return Tr("script", "слишком много ссылок");
    case EMFILE:
      return Tr("script", "слишком много открытых файлов");
    case ENFILE:
      return Tr("script", "слишком много открытых файлов в системе");
    case EBUSY:
      return Tr("script", "устройство или ресурс занято");
    case ETXTBSY:
      return Tr("script", "текстовый файл занят");
    case EXDEV:
      return Tr("script", "неверная ссылка между устройствами");
    case EOPNOTSUPP:
      return Tr("script", "операция не поддерживается");
    case ENOSYS:
      return Tr("script", "функция не реализована");
    case EAGAIN:
      return Tr("script", "ресурс временно недоступен");
    case EINTR:
      return Tr("script", "прерван системный вызов");
    case EFBIG:
      return Tr("script", "файл слишком велик");
    case EPIPE:
      return Tr("script", "обрыв канала");
    case ENXIO:
      return Tr("script", "нет такого устройства или адреса");
    case ENODEV:
      return Tr("script", "нет такого устройства");
    case ENOMEM:
      return Tr("script", "не удалось выделить память");
    case EBADF:
      return Tr("script", "неправильный дескриптор файла");
#ifdef ESTALE  // not on Windows
    case ESTALE:
      return Tr("script", "устаревший дескриптор файла");
#endif
    case ETIMEDOUT:
      return Tr("script", "время ожидания соединения истекло");
    default:
      return calc::text::Translated() ? detail::UntranslatedReason(error) : std::strerror(error);
  }
}

}  // namespace script
