#pragma once
// Tiny demo components for content/scenes/sandbox.json, the scene that shows the engine working
// without the game: a routine, a delayed call and a trigger report.

#include <cstdint>
#include <string>

#include "game/platform/physics.h"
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

/// Logs `message` once, `delay` seconds after its start-up.
class SandboxTimer : public Component {
 public:
  float delay = 1;
  std::string message = "timer";
  bool fired = false;  ///< runtime

  void start() override;
};

/// Logs "entered " + the other object's name for every collider entering its trigger.
class SandboxTriggerLog : public Component {
 public:
  std::int32_t entries = 0;  ///< runtime

  void onTriggerEnter(const TriggerContact& contact) override;
};

}  // namespace sg
