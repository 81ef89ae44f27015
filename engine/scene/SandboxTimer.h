#pragma once
// A demo component of content/scenes/sandbox.json, the scene that shows the engine working
// without the game.

#include <string>

#include "game/platform/scene.h"

namespace sg {

/// Logs `message` once, `delay` seconds after its start-up.
class SandboxTimer : public Component {
 public:
  float delay = 1;
  std::string message = "timer";
  bool fired = false;  ///< runtime

  void start() override;
};

}  // namespace sg
