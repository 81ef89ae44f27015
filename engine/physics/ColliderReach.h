#pragma once
// The scene loader's bound check of a collider's own fields (offset, radius, size, points), so that a
// scene file with a collider too large for physics fails to load instead of aborting in Box2D.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/platform/physics.h"

namespace sg {

/// A field value beyond kLargestCoordinate: the field, the list indices down to the number, the number.
struct ColliderReachFault {
  std::string field;                 ///< "size", "points", ...
  std::vector<std::size_t> indices;  ///< e.g. {3, 1}: points[3].y
  float value = 0;
};

/// Called by the scene loader for each collider it checks; the first field out of bounds, if any.
std::optional<ColliderReachFault> colliderReachFault(const Collider2D& collider);

}  // namespace sg
