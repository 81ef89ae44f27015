#pragma once

#include "game/platform/scene.h"

namespace sg {

/// Registers the scene room's components (the sandbox demo behaviours); called by the app and test fixtures.
void registerSceneComponents(ComponentRegistry& registry);

}  // namespace sg
