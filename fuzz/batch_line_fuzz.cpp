// Any bytes as one batch line: exactly one JSON object comes out, valid, on
// one line, with an outcome; and the program's own JSON writer gives the
// library's text byte for byte.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli/cli.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cli::Options options;
  options.osmode = "15359";
  const std::string out =
      cli::HandleBatchLine(std::string_view(reinterpret_cast<const char*>(data), size), options);
  if (out.find('\n') != std::string::npos) std::abort();
  const auto object = nlohmann::json::parse(out, nullptr, /*allow_exceptions=*/false);
  if (object.is_discarded() || !object.is_object() || !object.contains("outcome")) std::abort();
  const cli::SplitLine split =
      cli::SplitBatchLine(std::string_view(reinterpret_cast<const char*>(data), size));
  if (split.texts) {
    const auto tree = cli::CaseToJson(*split.texts, options);
    if (cli::Dump(tree) != cli::DumpByLibrary(tree)) std::abort();
  }
  return 0;
}
