#pragma once

#include "game/platform/scene.h"

namespace sg {

/// Registers the ball store's component. Called from registerGameComponents.
void registerStoreComponents(ComponentRegistry& registry);

}  // namespace sg
