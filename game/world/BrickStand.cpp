/*
 * Wears Health only by damage of 10 or more, a striking speed of 1 m/s.
 */
#include "game/world/BrickStand.h"

#include "game/world/ContactWear.h"

namespace sg {

void BrickStand::onCollisionEnter(const Collision& collision) {
  float damage = ContactWear::damage(collision);
  if (damage >= MinDamage) Health -= damage;
}

}  // namespace sg
