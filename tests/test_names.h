#pragma once
// Readable names for parameterised tests: each case prints itself (PrintTo),
// and the test's name is that text made a valid test name.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "calc/checks.h"

namespace calc {

// The four field texts as a user would read them.
inline void PrintTo(const FieldTexts& texts, std::ostream* os) {
  *os << "S " << texts.s << " Dv " << texts.dv << " Dn " << texts.dn << " H " << texts.h;
}

}  // namespace calc

namespace kvo_test {

// Letters and digits kept, every other run of characters one "_", at most
// 60 characters.
inline std::string NameFrom(const std::string& text) {
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
    if (name.size() >= 60) break;
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

// The case's index, for unique names, then its printed text.
struct ParamName {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    const std::string text = NameFrom(testing::PrintToString(info.param));
    return std::to_string(info.index) + (text.empty() ? "" : "_" + text);
  }
};

}  // namespace kvo_test
