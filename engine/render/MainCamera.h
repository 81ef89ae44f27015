#pragma once

#include "engine/core/World.h"
#include "game/platform/drawing.h"

namespace sg {

/// The first active, enabled Camera of `world` in creation order, or nullptr (the renderer and Camera::main).
Camera* findMainCamera(const World& world);

}  // namespace sg
