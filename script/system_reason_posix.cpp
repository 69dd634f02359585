// The C library's text of an errno value, untranslated, with the POSIX
// locale calls.
#include <locale.h>

#include <cstring>

#include "script/system_reason.h"

namespace script::detail {

std::string UntranslatedReason(int error) {
  static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return plain ? ::strerror_l(error, plain) : std::strerror(error);
}

}  // namespace script::detail
