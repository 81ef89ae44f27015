#include "engine/physics/ColliderSettings.h"

#include <cstddef>

namespace sg {

// ColliderCommon mirrors Collider2D's run of fields byte for byte.
SG_MIRRORS_FIELD(Collider2D, offset, ColliderCommon, friction)
SG_MIRRORS_FIELD(Collider2D, offset, ColliderCommon, bounciness)
SG_MIRRORS_FIELD(Collider2D, offset, ColliderCommon, isTrigger)

// The three kinds are siblings, so the order of the tests changes nothing; polygons (every
// fragment) come first, each test that fails costs a name comparison.
ColliderKind ColliderSettings::kindOf(const Collider2D& collider) {
  if (dynamic_cast<const PolygonCollider2D*>(&collider)) return ColliderKind::Polygon;
  if (dynamic_cast<const BoxCollider2D*>(&collider)) return ColliderKind::Box;
  if (dynamic_cast<const CircleCollider2D*>(&collider)) return ColliderKind::Circle;
  return ColliderKind::Unknown;
}

void ColliderSettings::copyOutline(const Collider2D& collider) {
  offset = collider.offset;
  switch (kind) {
    case ColliderKind::Circle:
      radius = static_cast<const CircleCollider2D&>(collider).radius;
      break;
    case ColliderKind::Box:
      size = static_cast<const BoxCollider2D&>(collider).size;
      break;
    case ColliderKind::Polygon: {
      const std::vector<Vec2>& from = static_cast<const PolygonCollider2D&>(collider).points;
      points.assign(from.begin(), from.end());
      break;
    }
    case ColliderKind::Unknown:
      break;
  }
}

void ColliderSettings::copyMaterial(const Collider2D& collider) {
  isTrigger = collider.isTrigger;
  friction = collider.friction;
  bounciness = collider.bounciness;
}

}  // namespace sg
