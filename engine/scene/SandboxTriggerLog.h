#pragma once
// A demo component of content/scenes/sandbox.json, the scene that shows the engine working
// without the game.

#include <cstdint>

#include "game/platform/physics.h"
#include "game/platform/scene.h"

namespace sg {

/// Logs "entered " + the other object's name for every collider entering its trigger.
class SandboxTriggerLog : public Component {
 public:
  std::int32_t entries = 0;  ///< runtime

  void onTriggerEnter(const TriggerContact& contact) override;
};

}  // namespace sg
