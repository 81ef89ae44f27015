/*
 * Checks two tags on entry: the entering object's own, or the zone's, which then lets nothing
 * through.
 */
#include "game/world/Destroyer.h"

#include "game/world/WorldTags.h"

namespace sg {

void Destroyer::onTriggerEnter(const TriggerContact& contact) {
  const Ref<GameObject>& entering = contact.other;
  if (!entering) return;
  if (entering->tag() == WorldTags::Bird || gameObject().tag() == WorldTags::Brick) Scene::destroy(entering);
}

}  // namespace sg
