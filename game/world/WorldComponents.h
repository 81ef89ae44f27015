#pragma once

#include "game/platform/scene.h"

namespace sg {

/// Registers the destructible world's components (bricks, bottles, fragmentation, kill zone,
/// moving platform) with their scene-file fields; called from registerGameComponents.
void registerWorldComponents(ComponentRegistry& registry);

}  // namespace sg
