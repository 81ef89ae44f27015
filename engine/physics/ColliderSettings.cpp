#include "engine/physics/ColliderSettings.h"

#include "engine/physics/SameBits.h"

namespace sg {

// The three kinds are siblings, so the order of the tests changes nothing; polygons (every
// fragment) come first, each test that fails costs a name comparison.
ColliderKind ColliderSettings::kindOf(const Collider2D& collider) {
  if (dynamic_cast<const PolygonCollider2D*>(&collider)) return ColliderKind::Polygon;
  if (dynamic_cast<const BoxCollider2D*>(&collider)) return ColliderKind::Box;
  if (dynamic_cast<const CircleCollider2D*>(&collider)) return ColliderKind::Circle;
  return ColliderKind::Unknown;
}

// The kind is fixed per collider, so the casts below are static ones chosen by it.
bool ColliderSettings::sameOutline(const Collider2D& collider) const {
  if (!sameBits(collider.offset, offset)) return false;
  switch (kind) {
    case ColliderKind::Circle:
      return sameBits(static_cast<const CircleCollider2D&>(collider).radius, radius);
    case ColliderKind::Box:
      return sameBits(static_cast<const BoxCollider2D&>(collider).size, size);
    case ColliderKind::Polygon:
      return sameBits(static_cast<const PolygonCollider2D&>(collider).points, points);
    case ColliderKind::Unknown:
      return true;
  }
  return true;
}

bool ColliderSettings::sameMaterial(const Collider2D& collider) const {
  return collider.isTrigger == isTrigger && sameBits(collider.friction, friction) &&
         sameBits(collider.bounciness, bounciness);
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
    case ColliderKind::Polygon:
      points = static_cast<const PolygonCollider2D&>(collider).points;
      break;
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
