/*
 * Fetches the object's body at start, before the base start runs; later contacts rely on that
 * reference, after the base handler.
 */
#include "game/world/PigMove.h"

#include "game/world/WorldTags.h"

namespace sg {

void PigMove::start() {
  body = getComponent<Rigidbody2D>();
  body->bodyType = BodyType::Dynamic;
  Pig::start();
}

void PigMove::onCollisionEnter(const Collision& collision) {
  Pig::onCollisionEnter(collision);
  const std::string& tag = collision.other->tag();
  if (tag == WorldTags::Bird || tag == WorldTags::Pig) body->bodyType = BodyType::Dynamic;
}

}  // namespace sg
