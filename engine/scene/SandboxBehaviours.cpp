/*
 * Three independent components: one drops balls from a routine, one logs after a delay and one
 * counts and logs trigger entries. Each keeps its progress in a public field.
 */
#include "engine/scene/SandboxBehaviours.h"

#include "game/platform/log.h"

namespace sg {

void SandboxSpawner::start() { startRoutine(*this, dropBalls()); }

// The wait comes before each drop, so the first ball appears after one interval; a count of 0 or
// less drops none.
Routine SandboxSpawner::dropBalls() {
  while (spawned < count) {
    co_await WaitSeconds{interval};
    dropBall();
  }
}

void SandboxSpawner::dropBall() {
  Ref<GameObject> ball = Scene::instantiate(resource);
  // A failed instantiate is not counted, so the routine tries again after the next interval.
  if (!ball) return;
  ++spawned;
  ball->setName("ball" + std::to_string(spawned));
  ball->setPosition(gameObject().position());
  ball->addComponent("Rigidbody2D");
  if (auto collider = refCast<CircleCollider2D>(ball->addComponent("CircleCollider2D"))) collider->radius = radius;
  Log::write("spawned" + std::to_string(spawned));
}

void SandboxTimer::start() {
  invoke(*this, delay, [this] {
    fired = true;
    Log::write(message);
  });
}

void SandboxTriggerLog::onTriggerEnter(const TriggerContact& contact) {
  ++entries;
  // The other object may be gone; the entry is counted all the same.
  Log::write("entered " + (contact.other ? contact.other->name() : std::string("(removed)")));
}

}  // namespace sg
