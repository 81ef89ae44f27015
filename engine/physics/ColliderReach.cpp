/*
 * Compares a collider's raw field values with kLargestCoordinate, offset first and then the fields
 * of its own kind, and stops at the first number beyond it. Object scale and placement play no
 * part; ColliderShape tests the placed result later.
 */
#include "engine/physics/ColliderReach.h"

#include <cmath>

#include "engine/physics/PhysicsLimits.h"

namespace sg {
namespace {

std::optional<ColliderReachFault> faultIn(const std::string& field, std::vector<std::size_t> indices, Vec2 v) {
  const float parts[] = {v.x, v.y};
  for (std::size_t i = 0; i < 2; ++i) {
    // Exactly 100000 passes and infinity does not. A NaN compares false, so it is not reported
    // here.
    if (std::abs(parts[i]) > kLargestCoordinate) {
      // The axis goes last, after any list index the caller passed in.
      indices.push_back(i);
      return ColliderReachFault{field, std::move(indices), parts[i]};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ColliderReachFault> colliderReachFault(const Collider2D& collider) {
  if (auto fault = faultIn("offset", {}, collider.offset)) return fault;
  if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
    if (std::abs(circle->radius) > kLargestCoordinate) return ColliderReachFault{"radius", {}, circle->radius};
  } else if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
    return faultIn("size", {}, box->size);
  } else if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
    const std::vector<Vec2>& points = polygon->points;
    for (std::size_t i = 0; i < points.size(); ++i)
      if (auto fault = faultIn("points", {i}, points[i])) return fault;
  }
  return std::nullopt;
}

}  // namespace sg
