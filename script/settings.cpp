#include "script/settings.h"

#include <string>
#include <utility>

#include "script/first_line.h"

namespace script {

std::string FirstLineValue(std::string_view bytes) {
  detail::FirstLineScanner scanner;
  for (char byte : bytes) {
    if (scanner.Feed(byte)) break;
  }
  return std::move(scanner).Take();
}

}  // namespace script
