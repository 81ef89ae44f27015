#pragma once

#include "game/platform/scene.h"

namespace sg {

/// Registers AudioSource and its scene fields; called once at start-up by registerAllComponents.
void registerAudioComponents(ComponentRegistry& registry);

}  // namespace sg
