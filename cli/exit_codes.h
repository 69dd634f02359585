#pragma once
// kvo-razv's exit statuses and its usage error: what every part of the
// command line reports, in a header of its own so that the option readers
// need nothing else of the program.

#include <stdexcept>

namespace cli {

// Exit statuses of kvo-razv. A single case reports its own outcome; a batch
// run reports 0 once every line has had its object, whatever the outcomes.
enum ExitStatus : int {
  kExitOk = 0,               // calculated (single case) or batch fully processed
  kExitCheck = 1,            // a check failed (single case)
  kExitUsage = 2,            // bad command line
  kExitError = 3,            // a text is no number, or an arithmetic error (single case)
  kExitSettingsMissing = 4,  // Kvo_ini.txt missing and no --osmode
  kExitWriteFailed = 5,      // --scr: a script file could not be written
  kExitIo = 6,               // standard input or output failed
};

// A command line that cannot run; what() is the message for standard error.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cli
