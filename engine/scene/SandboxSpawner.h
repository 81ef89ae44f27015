#pragma once
// A demo component of content/scenes/sandbox.json, the scene that shows the engine working
// without the game.

#include <cstdint>
#include <string>

#include "game/platform/scene.h"
#include "game/platform/time.h"

namespace sg {

/// Every `interval` seconds, up to `count` times, drops a ball (an instance of `resource` with a body
/// and a circle collider) at its own position and logs "spawned" + n.
class SandboxSpawner : public Component {
 public:
  float interval = 1;
  std::int32_t count = 3;
  std::string resource = "EmptyObj";
  float radius = 0.25f;
  std::int32_t spawned = 0;  ///< runtime

  void start() override;

 private:
  Routine dropBalls();
  void dropBall();
};

}  // namespace sg
