#pragma once
// What kvo-razv sets up before it reads its command line, so that standard
// input, output and error fail as themselves and nothing else.

#include <string>
#include <vector>

namespace cli {

// A standard stream that was closed when the program started keeps its
// number taken by /dev/null opened the wrong way round (standard input for
// writing, output and error for reading): reads and writes on it fail with
// EBADF, as on a closed stream, and no file the program opens later can
// take its number and receive the report or the JSON. SIGPIPE is ignored: a
// reader that leaves a pipe or FIFO early becomes a write error (EPIPE) that
// is reported, instead of ending the program without a word.
void GuardStandardStreams();

// The program's arguments as UTF-8, as every option and file name is read.
// On Linux they are argv itself; on Windows argv is in the system's ANSI
// code page, which cannot hold every name (a Cyrillic folder on an English
// system), so the wide command line is converted instead.
class Utf8Arguments {
 public:
  Utf8Arguments(int argc, char** argv);
  Utf8Arguments(const Utf8Arguments&) = delete;
  Utf8Arguments& operator=(const Utf8Arguments&) = delete;

  int Count() const { return static_cast<int>(texts_.size()); }
  char** Values() { return pointers_.data(); }  // argv's form, ending in a null

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

}  // namespace cli
