#pragma once

#include "game/platform/scene.h"

namespace sg {

/// Registers the ad manager. Called from registerGameComponents.
void registerAdsComponents(ComponentRegistry& registry);

}  // namespace sg
