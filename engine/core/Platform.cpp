// The game-facing calls of scene.h, time.h, tween.h and prefs.h, on the current engine.

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "game/platform/prefs.h"

namespace sg {

namespace {
Engine& engine() { return Engine::current(); }
World& world() { return Engine::current().world(); }
}  // namespace

namespace Scene {
// When several objects share the name, the earliest created active one is returned; no match gives
// an empty handle.
Ref<GameObject> find(std::string_view name) { return world().findActive(name); }
std::vector<Ref<GameObject>> findWithTag(std::string_view tag) { return world().findWithTag(tag); }
// Passing the same list each frame lets the world leave it untouched while its answer still holds.
void findWithTag(std::string_view tag, std::vector<Ref<GameObject>>& found) { world().findWithTag(tag, found); }
Ref<GameObject> createObject(std::string name) { return world().create(std::move(name)).self(); }
Ref<GameObject> instantiate(std::string_view templateName) {
  SceneBackend* scenes = engine().scenes();
  GameObject* made = scenes ? scenes->instantiate(world(), std::string(templateName)) : nullptr;
  return made ? made->self() : Ref<GameObject>();
}
void destroy(const Ref<GameObject>& object, float delaySeconds) {
  if (!object) return;
  // A zero or negative delay still leaves the object in place until the end of the frame.
  if (delaySeconds <= 0) {
    world().destroyAtEndOfFrame(*object);
  } else {
    // Asked at time 10 with a delay of 0.5, the first scheduler pass at 10.5 or later queues the
    // removal for that frame's end.
    engine().scheduler().removeAt(object, engine().clock().time + delaySeconds);
  }
}
// Runs the onDisable and onDestroy moments of the whole subtree before returning.
void destroyImmediate(const Ref<GameObject>& object) {
  if (object) world().destroyNow(*object);
}
// Counts removed trees, not objects: removing a parent with three children adds one.
std::uint64_t removals() { return world().removals(); }
// The mark goes on the topmost parent, so the whole tree around the object survives.
void keepAcrossLoads(const Ref<GameObject>& object) {
  if (object) world().keepAcrossLoads(*object);
}
void load(int index) { engine().requestLoad(index); }
void load(std::string_view name) { engine().requestLoad(std::string(name)); }
std::string activeName() { return engine().activeSceneName(); }
int activeIndex() { return engine().activeSceneIndex(); }
std::string nameAt(int index) {
  SceneBackend* scenes = engine().scenes();
  if (!scenes || index < 0 || index >= static_cast<int>(scenes->sceneNames().size())) return {};
  return scenes->sceneNames()[static_cast<std::size_t>(index)];
}
void quit() { engine().requestQuit(); }
}  // namespace Scene

namespace Random {
float value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine().random()); }
// A draw of 0.5 makes range(2, 6) return 4.
float range(float min, float max) { return min + (max - min) * value(); }
}  // namespace Random

namespace Time {
float deltaTime() { return engine().clock().deltaTime; }
float fixedDeltaTime() { return Engine::kPhysicsStep; }
float time() { return static_cast<float>(engine().clock().time); }
float timeScale() { return engine().clock().timeScale; }
void setTimeScale(float scale) { engine().clock().timeScale = scale < 0 ? 0 : scale; }
long frameCount() { return engine().clock().frame; }
}  // namespace Time

// The routine's code up to its first wait runs inside this call.
void startRoutine(const Component& owner, Routine routine) {
  engine().scheduler().start(world(), owner, std::move(routine), engine().clock().time);
}
void stopRoutines(const Component& owner) { engine().scheduler().stopAll(owner); }
// Even with no delay the call waits for a scheduler pass, and is dropped if the owner is removed
// first.
void invoke(const Component& owner, float delaySeconds, std::function<void()> call) {
  engine().scheduler().invoke(owner, engine().clock().time + delaySeconds, std::move(call));
}

Tween moveTo(const Ref<GameObject>& object, Vec3 target, float seconds, std::function<void()> onComplete) {
  if (!object) return {};
  // The start position is taken now, so a later move by other code is overwritten at the next
  // pass.
  TweenState state{object, object->position(), target, engine().clock().time, seconds, std::move(onComplete)};
  return Tween(engine().scheduler().addTween(std::move(state)));
}

bool Tween::running() const {
  // The scheduler owns the state; once it drops a finished tween, the lock comes back empty.
  auto state = state_.lock();
  return state && !state->done && state->object;
}

void Tween::finish() {
  auto state = state_.lock();
  if (!state || state->done) return;
  // Marked before the completion runs, so a finish() from inside it returns at once and the
  // scheduler won't complete the tween again.
  state->done = true;
  if (!state->object) return;
  state->object->setPosition(state->to);
  if (state->onComplete) world().guard(state->object->name() + ": tween", Moment::TweenComplete, state->onComplete);
}

// The object stays where the tween left it and onComplete is not called.
void Tween::kill() {
  if (auto state = state_.lock()) state->done = true;
}

namespace Prefs {
bool hasKey(std::string_view key) { return engine().prefs().hasKey(key); }
std::int32_t getInt(std::string_view key) { return engine().prefs().read(key); }
void setInt(std::string_view key, std::int32_t value) { engine().prefs().write(key, value); }
}  // namespace Prefs

}  // namespace sg
