#pragma once
// Registration of the physics components and their scene-file fields.

#include "game/platform/scene.h"

namespace sg {

/// Registers Rigidbody2D and the collider types; the app and tests call it once per registry at start-up.
void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace sg
