/*
 * Bursts the brick through its Explodable when a bird touches it.
 */
#include "game/world/BrickBreak.h"

#include "game/world/Explodable.h"
#include "game/world/WorldTags.h"

namespace sg {

void BrickBreak::awake() {
  if (!getComponent<Explodable>()) gameObject().addComponent<Explodable>();
}

void BrickBreak::start() { _explodable = getComponent<Explodable>(); }

void BrickBreak::onCollisionEnter(const Collision& collision) {
  if (collision.other->tag() != WorldTags::Bird) return;
  // The order matters: explode() makes the holder that owns the push doExplosion() starts.
  _explodable->explode();
  _explodable->doExplosion(gameObject().position());
}

}  // namespace sg
