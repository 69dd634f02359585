#pragma once
// How the structured fuzz targets read their bytes: a few raw doubles first,
// then text lines separated by LF.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kvo_fuzz {

template <std::size_t Doubles, std::size_t Lines>
struct Input {
  double raw[Doubles] = {};
  std::vector<std::string> lines;  // always Lines of them, missing ones empty
};

template <std::size_t Doubles, std::size_t Lines>
Input<Doubles, Lines> Split(const uint8_t* data, size_t size) {
  Input<Doubles, Lines> in;
  const size_t head = std::min(size, sizeof in.raw);
  std::memcpy(in.raw, data, head);
  std::string_view rest(reinterpret_cast<const char*>(data) + head, size - head);
  while (in.lines.size() < Lines) {
    const size_t end = rest.find('\n');
    in.lines.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  in.lines.resize(Lines);
  return in;
}

// A fraction in [0, 1) from any double, NaN and infinities included.
inline double Fraction(double x) {
  if (!std::isfinite(x)) return 0.5;
  return std::fabs(std::fmod(x, 1.0));
}

}  // namespace kvo_fuzz

// Aborts with the broken invariant's line, so a finding says what broke.
#define Check(ok)                                                             \
  do {                                                                        \
    if (!(ok)) {                                                              \
      std::fprintf(stderr, "invariant broken, line %d: %s\n", __LINE__, #ok); \
      std::abort();                                                           \
    }                                                                         \
  } while (false)
