#pragma once
// The "values" object of a calculated case: every stored double must read
// back from the JSON bit for bit. The key names are the contract's, written
// out here independently of the program.

#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "calc/geometry.h"

template <class Json>
void ExpectValuesReadBack(const Json& values, const calc::Calculation& v,
                          const std::string& context) {
  const std::pair<const char*, double> fields[] = {
      {"S", v.S},       {"Dv", v.Dv},           {"Dn", v.Dn},
      {"H", v.H},       {"DvNeitr", v.DvNeitr}, {"DnNeitr", v.DnNeitr},
      {"Alfa", v.Alfa}, {"Rk", v.Rk},           {"Rkm", v.Rkm},
      {"Fi", v.Fi}};
  for (const auto& [key, value] : fields) {
    const double back = values[key].template get<double>();
    EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0)
        << key << " of " << context << ": " << back << " != " << value;
  }
}
