#pragma once
// The system's reason for a failed call (an errno value) in the programs'
// language. The C library's strerror speaks the language of the process's
// locale, which need not be the program's (an English program on a Russian
// system): the common reasons are worded here, through the catalogue.

#include <string>

namespace script {

// The reason of `error` as the user reads it: a common one in the
// programs' language; any other as the C library says it, in English when
// the program speaks English and in the system's language otherwise.
std::string SystemReason(int error);

namespace detail {
// The C library's own text of `error`, in English (each platform's file).
std::string UntranslatedReason(int error);
}  // namespace detail

}  // namespace script
