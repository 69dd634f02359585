/*
 * Looks texts up through one process-wide atomic function pointer, loaded once per lookup so that
 * the null check and the call see the same translator, and fills the numbered places of a pattern.
 */
#include "calc/text.h"

#include <atomic>
#include <vector>

namespace calc::text {

namespace {
std::atomic<Translator> g_translator{nullptr};
}  // namespace

void SetTranslator(Translator translator) { g_translator.store(translator); }

bool Translated() { return g_translator.load() != nullptr; }

std::string Tr(const char* context, const char* source, const char* disambiguation) {
  if (const Translator translate = g_translator.load()) {
    std::string translation = translate(context, source, disambiguation);
    if (!translation.empty()) return translation;
  }
  return source;
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> values(args);
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const size_t index = static_cast<size_t>(pattern[i + 1] - '1');
      // With two arguments, "%1-%3" gives the first argument and then "-%3": index 2 is not below
      // 2, so the % is copied as it stands and the 3 follows as a plain character.
      if (index < values.size()) {
        out.append(values[index]);
        ++i;
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace calc::text
