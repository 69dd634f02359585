// Any bytes as a settings file: the value is at most six bytes, holds no
// CR LF pair and no Ctrl-Z.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "script/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string value =
      script::FirstLineValue(std::string_view(reinterpret_cast<const char*>(data), size));
  if (value.size() > 6) std::abort();
  if (value.find("\r\n") != std::string::npos) std::abort();
  if (value.find('\x1a') != std::string::npos) std::abort();
  if (value.find('\n') != std::string::npos) std::abort();
  return 0;
}
