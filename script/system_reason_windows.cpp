// The C library's text of an errno value, untranslated: the Windows C
// runtime has its texts in English only, whatever the locale.
#include <cstring>

#include "script/system_reason.h"

namespace script::detail {

std::string UntranslatedReason(int error) { return std::strerror(error); }

}  // namespace script::detail
