#pragma once
// The collider fields a fixture was built from, kept to notice what game code changed.

#include <boost/container/small_vector.hpp>
#include <cstddef>

#include "engine/geometry/Box2DSafe.h"
#include "engine/physics/SameBits.h"
#include "game/platform/physics.h"

namespace sg {

enum class ColliderKind { Circle, Box, Polygon, Unknown };

/// The fields every Collider2D has, in the order and at the distances Collider2D declares them
/// (ColliderSettings.cpp checks it), so that one comparison of bytes covers them all.
struct ColliderCommon {
  Vec2 offset;
  float friction = 0;
  float bounciness = 0;
  bool isTrigger = false;
};
inline constexpr std::size_t kColliderCommonBytes = offsetof(ColliderCommon, isTrigger) + sizeof(bool);

struct ColliderSettings : ColliderCommon {
  ColliderKind kind = ColliderKind::Unknown;
  Vec2 size;  // before radius: a box link's check then reads one cache line
  float radius = 0;
  // Room for a polygon Box2D takes whole (every fragment's), so that copying one allocates nothing.
  boost::container::small_vector<Vec2, geometry::kBox2DMaxVertices> points;

  /// The kind of a collider component (once per collider; the kind never changes).
  static ColliderKind kindOf(const Collider2D& collider);
  /// True when every field is that of `collider` (the test a collider meets when it is visited).
  bool sameAs(const Collider2D& collider) const {
    return sameBytes(static_cast<const ColliderCommon*>(this), &collider.offset, kColliderCommonBytes) &&
           sameShape(collider);
  }
  /// True when the outline fields (offset, radius, size, points) are those of `collider`.
  bool sameOutline(const Collider2D& collider) const {
    return sameBits(collider.offset, offset) && sameShape(collider);
  }
  /// True when friction, bounciness and the trigger flag are those of `collider`.
  bool sameMaterial(const Collider2D& collider) const {
    return collider.isTrigger == isTrigger && sameBits(collider.friction, friction) &&
           sameBits(collider.bounciness, bounciness);
  }
  /// Takes the outline fields of `collider`, whose kind must be `kind`.
  void copyOutline(const Collider2D& collider);
  /// Takes friction, bounciness and the trigger flag of `collider`.
  void copyMaterial(const Collider2D& collider);

 private:
  /// True when the fields of the collider's own kind (radius, size, points) are those of `collider`.
  bool sameShape(const Collider2D& collider) const;
};

// The comparisons run for every collider visited, so they are inline. The kind is
// fixed per collider, so the casts below are static ones chosen by it.
inline bool ColliderSettings::sameShape(const Collider2D& collider) const {
  switch (kind) {
    case ColliderKind::Circle:
      return sameBits(static_cast<const CircleCollider2D&>(collider).radius, radius);
    case ColliderKind::Box:
      return sameBits(static_cast<const BoxCollider2D&>(collider).size, size);
    case ColliderKind::Polygon:
      return sameBits(static_cast<const PolygonCollider2D&>(collider).points.get(), {points.data(), points.size()});
    case ColliderKind::Unknown:
      return true;
  }
  return true;
}

}  // namespace sg
