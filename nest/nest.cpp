// Placeholder until the nesting lands: refuses every request.
#include "nest/nest.h"

namespace nest {

NoRoom::NoRoom(int p, double w, double h)
    : std::invalid_argument("no room"), part(p), width(w), height(h) {}

Nesting Nest(const std::vector<pattern::Outline>&, const Request&) {
  throw std::invalid_argument("nesting is not built yet");
}

calc::Extended OutlineArea(const pattern::Outline&) { return 0; }

}  // namespace nest
