#pragma once

#include "game/platform/scene.h"

namespace sg {

/// Registers the main menu's components: the main panel, the mission panel, the two world maps,
/// their pages, panel switches and keys, the share link and the return to a world map. Called
/// from registerGameComponents.
void registerMenuComponents(ComponentRegistry& registry);

}  // namespace sg
