/*
 * Turns the striking body's own speed into damage: 3 m/s costs 30 health.
 */
#include "game/world/ContactWear.h"

namespace sg::ContactWear {

float damage(const Collision& collision) {
  Ref<Rigidbody2D> body = collision.other->getComponent<Rigidbody2D>();
  return body ? DamagePerSpeed * body->velocity().magnitude() : 0;
}

}  // namespace sg::ContactWear
