#pragma once
// The collider fields a fixture was built from, kept to notice what game code changed.

#include <vector>

#include "game/platform/physics.h"

namespace sg {

enum class ColliderKind { Circle, Box, Polygon, Unknown };

struct ColliderSettings {
  ColliderKind kind = ColliderKind::Unknown;
  bool isTrigger = false;
  float friction = 0;
  float bounciness = 0;
  Vec2 offset;
  float radius = 0;
  Vec2 size;
  std::vector<Vec2> points;

  /// The kind of a collider component (once per collider; the kind never changes).
  static ColliderKind kindOf(const Collider2D& collider);
  /// True when the outline fields (offset, radius, size, points) are those of `collider`.
  bool sameOutline(const Collider2D& collider) const;
  /// True when friction, bounciness and the trigger flag are those of `collider`.
  bool sameMaterial(const Collider2D& collider) const;
  /// Takes the outline fields of `collider`, whose kind must be `kind`.
  void copyOutline(const Collider2D& collider);
  /// Takes friction, bounciness and the trigger flag of `collider`.
  void copyMaterial(const Collider2D& collider);
};

}  // namespace sg
