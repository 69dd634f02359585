#include "cli/standard_streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace cli {

void GuardStandardStreams() {
  const struct {
    int fd;
    int flags;
  } streams[] = {{STDIN_FILENO, O_WRONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_RDONLY}};
  for (const auto& s : streams) {
    if (::fcntl(s.fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // open() returns the lowest free number, which is this one: the lower
    // ones are open or were taken by the turns before.
    const int fd = ::open("/dev/null", s.flags);
    if (fd >= 0 && fd != s.fd) {
      ::dup2(fd, s.fd);
      ::close(fd);
    }
  }
  ::signal(SIGPIPE, SIG_IGN);
}

Utf8Arguments::Utf8Arguments(int argc, char** argv) : texts_(argv, argv + argc) {
  for (std::string& text : texts_) pointers_.push_back(text.data());
  pointers_.push_back(nullptr);
}

}  // namespace cli
