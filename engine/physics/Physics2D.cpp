// Physics2D:: on the current engine's PhysicsWorld.

#include "engine/physics/PhysicsWorld.h"

namespace sg::Physics2D {

Vec2 gravity() { return PhysicsWorld::require("Physics2D::gravity").gravity(); }

// Throws std::invalid_argument for a NaN or infinite component; otherwise sleeping bodies are
// woken too.
void setGravity(Vec2 gravity) { PhysicsWorld::require("Physics2D::setGravity").setGravity(gravity); }

// Synchronizes first, so transforms written since the last step count.
std::vector<Ref<Collider2D>> overlapCircleAll(Vec2 centre, float radius) {
  return PhysicsWorld::require("Physics2D::overlapCircleAll").overlapCircleAll(centre, radius);
}

}  // namespace sg::Physics2D
