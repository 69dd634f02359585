// kvo-razv --nest: the jobs file read whole, on POSIX systems (a FIFO too).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "calc/text.h"
#include "cli/help_numbers.h"
#include "cli/nest_jobs.h"
#include "script/system_reason.h"

namespace cli {

namespace {

using calc::text::Arg;
using calc::text::Tr;

std::string FileRefusal(const std::string& file, const std::string& reason) {
  return Arg(Tr("cli", "Файл заданий %1 не прочитан: %2"), {file, reason});
}

// Reads everything `fd` gives, up to one byte more than a file may hold.
std::optional<int> ReadAll(int fd, std::string& bytes) {
  char buffer[1 << 14];
  while (bytes.size() <= kMaxNestFileBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return std::nullopt;
}

}  // namespace

NestFile ReadNestFile(const std::string& file) {
  NestFile read;
  // O_NONBLOCK keeps a FIFO without a writer from blocking the open; it
  // is cleared for the reads, which then wait for what a writer sends.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    read.refused = FileRefusal(file, script::SystemReason(errno));
    return read;
  }
  struct stat info {};
  std::optional<int> error;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISDIR(info.st_mode)) {
    read.refused = FileRefusal(file, Tr("cli", "это папка, а не файл"));
  } else {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    error = ReadAll(fd, read.bytes);
  }
  ::close(fd);
  if (error)
    read.refused = FileRefusal(file, script::SystemReason(*error));
  else if (!read.refused && read.bytes.size() > kMaxNestFileBytes)
    read.refused =
        FileRefusal(file, Arg(Tr("cli", "в нем больше %1 МиБ"),
                              {HelpNumber(static_cast<double>(kMaxNestFileBytes >> 20))}));
  if (read.refused) read.bytes.clear();
  return read;
}

}  // namespace cli
