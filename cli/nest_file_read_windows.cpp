// kvo-razv --nest: the jobs file read whole, on Windows: its UTF-8 name
// opened as the wide name it is.

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "calc/text.h"
#include "cli/help_numbers.h"
#include "cli/nest_jobs.h"
#include "script/system_reason.h"
#include "script/utf8_path.h"

namespace cli {

namespace {

using calc::text::Arg;
using calc::text::Tr;

std::string FileRefusal(const std::string& file, const std::string& reason) {
  return Arg(Tr("cli", "Файл заданий %1 не прочитан: %2"), {file, reason});
}

}  // namespace

NestFile ReadNestFile(const std::string& file) {
  NestFile read;
  const std::filesystem::path path = script::Utf8Path(file);
  std::error_code ec;
  // The error_code form does not throw: a failed query gives false, so a missing file goes on to
  // _wfopen and is refused with the reason errno holds.
  if (std::filesystem::is_directory(path, ec)) {
    read.refused = FileRefusal(file, Tr("cli", "это папка, а не файл"));
    return read;
  }
  std::FILE* f = ::_wfopen(path.c_str(), L"rb");
  if (f == nullptr) {
    read.refused = FileRefusal(file, script::SystemReason(errno));
    return read;
  }
  char buffer[1 << 14];
  size_t got = 0;
  // The size is tested before each read, so a file of exactly 1048576 bytes passes, while a larger
  // one ends the loop at most 16384 bytes over the limit and memory stays bounded.
  while (read.bytes.size() <= kMaxNestFileBytes &&
         (got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    read.bytes.append(buffer, got);
  const bool failed = std::ferror(f) != 0;
  // Saved here because fclose may change errno before the refusal is worded.
  const int error = errno;
  std::fclose(f);
  if (failed)
    read.refused = FileRefusal(file, script::SystemReason(error));
  else if (read.bytes.size() > kMaxNestFileBytes)
    read.refused =
        FileRefusal(file, Arg(Tr("cli", "в нем больше %1 МиБ"),
                              {HelpNumber(static_cast<double>(kMaxNestFileBytes >> 20))}));
  // A refusal drops the bytes read so far, so no half-read text goes with it.
  if (read.refused) read.bytes.clear();
  return read;
}

}  // namespace cli
