/*
 * Describes the physics components to the registry, tying each field name to the member it stands
 * for. The colliders share one helper for their common fields, then add the field that gives their
 * own shape.
 */
#include "engine/physics/PhysicsComponents.h"

#include "game/platform/physics.h"

namespace sg {

namespace {
// The fields every collider type shares, listed on each type.
template <class T>
ComponentTypeBuilder<T> addCollider(ComponentRegistry& registry, std::string name) {
  auto builder = registry.add<T>(std::move(name));
  // These members belong to Collider2D rather than to T, and the field type is named outright.
  builder.template field<PhysicsField<bool>>("isTrigger", &Collider2D::isTrigger)
      .template field<PhysicsField<Vec2>>("offset", &Collider2D::offset)
      .template field<PhysicsField<float>>("friction", &Collider2D::friction)
      .template field<PhysicsField<float>>("bounciness", &Collider2D::bounciness);
  return builder;
}
}  // namespace

void registerPhysicsComponents(ComponentRegistry& registry) {
  registry.add<Rigidbody2D>("Rigidbody2D")
      .enumeration("bodyType", &Rigidbody2D::bodyType, {"Dynamic", "Kinematic", "Static"})
      .field("mass", &Rigidbody2D::mass)
      .field("gravityScale", &Rigidbody2D::gravityScale)
      .field("linearDrag", &Rigidbody2D::linearDrag)
      .field("angularDrag", &Rigidbody2D::angularDrag)
      .field("fixedRotation", &Rigidbody2D::fixedRotation);
  // The returned builder lets each type add its own field after the shared four. A new collider
  // type also needs a ColliderKind and a case in ColliderShape::build, which refuses unknown
  // kinds.
  addCollider<CircleCollider2D>(registry, "CircleCollider2D").field("radius", &CircleCollider2D::radius);
  addCollider<BoxCollider2D>(registry, "BoxCollider2D").field("size", &BoxCollider2D::size);
  addCollider<PolygonCollider2D>(registry, "PolygonCollider2D").field("points", &PolygonCollider2D::points);
}

}  // namespace sg
