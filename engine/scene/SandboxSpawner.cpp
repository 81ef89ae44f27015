/*
 * Drops balls one at a time from a routine begun in start, with spawned as both the loop's
 * progress and the number in each ball's name.
 */
#include "engine/scene/SandboxSpawner.h"

#include "game/platform/log.h"
#include "game/platform/physics.h"

namespace sg {

void SandboxSpawner::start() { startRoutine(*this, dropBalls()); }

Routine SandboxSpawner::dropBalls() {
  // Only successful drops raise spawned, so a failed one adds another wait instead of using up the
  // count.
  while (spawned < count) {
    co_await WaitSeconds{interval};
    dropBall();
  }
}

void SandboxSpawner::dropBall() {
  Ref<GameObject> ball = Scene::instantiate(resource);
  if (!ball) return;
  // Raised before naming, so the first ball is "ball1".
  ++spawned;
  ball->setName("ball" + std::to_string(spawned));
  ball->setPosition(gameObject().position());
  ball->addComponent("Rigidbody2D");
  if (auto collider = refCast<CircleCollider2D>(ball->addComponent("CircleCollider2D"))) collider->radius = radius;
  Log::write("spawned" + std::to_string(spawned));
}

}  // namespace sg
