#include "pattern/refusal.h"

#include <utility>

namespace pattern {

namespace {

// What a refusal's what() says: its reason's number, for a log or a
// debugger; the words come from the plan layer.
std::string Technical(const Refused& refused) {
  return "refused: pattern::Reason " + std::to_string(static_cast<int>(refused.reason));
}

}  // namespace

RefusalError::RefusalError(Refused refused)
    : std::invalid_argument(Technical(refused)),
      refused_(std::make_shared<const Refused>(std::move(refused))) {}

RefusalError::RefusalError(const std::string& words) : std::invalid_argument(words) {}

RefusalError::RefusalError(const char* words) : std::invalid_argument(words) {}

}  // namespace pattern
