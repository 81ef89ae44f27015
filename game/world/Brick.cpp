/*
 * Raises dust for hard contacts, then takes the contact's damage off Health without stopping at
 * zero.
 */
#include "game/world/Brick.h"

#include "game/world/ContactWear.h"
#include "game/world/DustCloud.h"

namespace sg {

void Brick::onCollisionEnter(const Collision& collision) {
  DustCloud::impact(collision);
  Health -= ContactWear::damage(collision);
}

}  // namespace sg
