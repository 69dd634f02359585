#pragma once
// What kvo-razv sets up before it reads its command line, so that standard
// input, output and error fail as themselves and nothing else.

namespace cli {

// A standard stream that was closed when the program started keeps its
// number taken by /dev/null opened the wrong way round (standard input for
// writing, output and error for reading): reads and writes on it fail with
// EBADF, as on a closed stream, and no file the program opens later can
// take its number and receive the report or the JSON. SIGPIPE is ignored: a
// reader that leaves a pipe or FIFO early becomes a write error (EPIPE) that
// is reported, instead of ending the program without a word.
void GuardStandardStreams();

}  // namespace cli
