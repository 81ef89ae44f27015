#pragma once

#include "game/platform/scene.h"

namespace sg {

/// Registers the drawing components (renderers, camera, canvas and UI, animation) with their
/// fields; called once at start-up by the app and by test fixtures.
void registerRenderComponents(ComponentRegistry& registry);

}  // namespace sg
