#include "game/world/ExplodableAddon.h"

#include "game/world/Explodable.h"

namespace sg {

// Looked up when the object is created, so that the level tools, which run no frames, find it too.
void ExplodableAddon::awake() { explodable = getComponent<Explodable>(); }

void ExplodableAddon::OnFragmentsGenerated(const std::vector<Ref<GameObject>>&) {}

}  // namespace sg
