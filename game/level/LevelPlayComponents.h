#pragma once

#include "game/platform/scene.h"

namespace sg {

/// The registrations, one per component; a friend of the components whose hidden fields it lists.
struct LevelPlayComponents {
  static void gameManager(ComponentRegistry& registry);
  static void slingShot(ComponentRegistry& registry);
  static void bird(ComponentRegistry& registry);
  static void winPanel(ComponentRegistry& registry);
};

/// Registers the components of a level's play: the level controller, slingshot, bird, win
/// panel, replay and reload. Called from registerGameComponents.
void registerLevelPlayComponents(ComponentRegistry& registry);

}  // namespace sg
