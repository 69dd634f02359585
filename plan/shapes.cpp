// The shapes the plan knows, in the order they are asked. A new shape is
// one more line here.

#include "plan/shapes.h"

#include <vector>

namespace plan {

const std::vector<const Shape*>& Shapes() {
  // Asked in this order: the concentric reducer takes every request.
  static const std::vector<const Shape*> shapes = {&EccentricReducer(), &ConcentricReducer()};
  return shapes;
}

const Shape& ShapeFor(const PatternRequest& request) {
  for (const Shape* shape : Shapes())
    if (shape->Takes(request)) return *shape;
  return ConcentricReducer();
}

}  // namespace plan
