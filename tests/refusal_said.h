#pragma once
// What a refusal of the geometry says, in Russian and mm, as the tests
// compare it: the words the plan layer gives its facts.

#include <exception>
#include <optional>
#include <string>

#include "calc/display_format.h"
#include "pattern/refusal.h"
#include "plan/refusal_words.h"

inline std::string Said(const std::exception& error) {
  return plan::Words(error, calc::display::Format());
}

inline std::string Said(const std::optional<pattern::Refused>& refused) {
  return refused ? plan::Words(*refused, calc::display::Format()) : "(not refused)";
}
