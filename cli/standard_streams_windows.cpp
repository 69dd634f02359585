// The standard streams and arguments of kvo-razv on Windows.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "cli/standard_streams.h"

namespace cli {

void GuardStandardStreams() {
  // A stream the program was started without keeps its number taken by NUL
  // opened the wrong way round, as on Linux: writes to it fail as on a
  // closed stream (EBADF), and no file opened later takes its place.
  const struct {
    int fd;
    int flags;
  } streams[] = {{0, _O_WRONLY}, {1, _O_RDONLY}, {2, _O_RDONLY}};
  for (const auto& s : streams) {
    if (::_get_osfhandle(s.fd) != -1) continue;
    const int fd = ::_open("NUL", s.flags | _O_BINARY);
    if (fd >= 0 && fd != s.fd) {
      ::_dup2(fd, s.fd);
      ::_close(fd);
    }
  }
  // Bytes as they are: no LF written as CR LF, no CR LF read as LF and no
  // Ctrl-Z read as the end, so that the output and the batch input are the
  // same bytes as on Linux.
  for (const int fd : {0, 1, 2}) ::_setmode(fd, _O_BINARY);
  // A console shows the UTF-8 texts as such.
  ::SetConsoleOutputCP(CP_UTF8);
}

Utf8Arguments::Utf8Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (!wide) {
    texts_.assign(argv, argv + argc);
  } else {
    for (int i = 0; i < count; ++i) {
      const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
      std::string text(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
      if (size > 1)
        ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, text.data(), size, nullptr, nullptr);
      texts_.push_back(std::move(text));
    }
    ::LocalFree(wide);
  }
  for (std::string& text : texts_) pointers_.push_back(text.data());
  pointers_.push_back(nullptr);
}

}  // namespace cli
