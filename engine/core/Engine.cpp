// The frame loop; its order is documented once, in Engine.h.

#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace sg {

Engine::Engine(std::uint64_t seed) : world_(std::make_unique<World>(registry_)), random_(seed) {
  previous_ = running_;
  running_ = this;
}

Engine::~Engine() {
  flushPrefs();
  // The world goes first: its components detach from the backends as they go.
  world_.reset();
  overlay_.reset();
  running_ = previous_;
}

Engine& Engine::noEngineRunning() { throw std::logic_error("no engine is running"); }

void Engine::setPrefs(std::unique_ptr<PrefsStore> prefs) { prefs_ = std::move(prefs); }

PrefsStore& Engine::prefs() {
  if (!prefs_) throw std::logic_error("the saved record is not open");
  return *prefs_;
}

void Engine::flushPrefs() {
  if (prefs_ && prefs_->hasUnsavedChanges()) prefs_->flush();
}

bool Engine::savePrefsBeforeExit() {
  // Long enough for another copy of the game or a backup tool to finish a write, short enough that
  // closing the window still feels immediate.
  constexpr std::chrono::milliseconds kExitPatience{2000};
  return !prefs_ || prefs_->saveBeforeExit(kExitPatience);
}

void Engine::loadSceneNow(const std::string& name) {
  if (!scenes_) throw std::logic_error("no scene library");
  scenes_->load(*world_, name);
  SceneAssets assets = scenes_->assetsOfLastLoad();
  if (audio_) audio_->prepare(assets);
  if (render_) render_->prepare(assets);
  if (prepareScene_) prepareScene_(assets);
  scheduler_.dropOrphans();
  activeName_ = name;
  // A stopped clock belongs to the scene that stopped it (a pause): every scene starts running.
  clock_.timeScale = 1;
}

void Engine::setRender(std::unique_ptr<RenderBackend> render) {
  render_ = std::move(render);
  if (render_ && scenes_ && !activeName_.empty()) render_->prepare(scenes_->assetsOfLastLoad());
}

void Engine::requestLoad(int index) { pendingLoad_ = index; }
void Engine::requestLoad(const std::string& name) { pendingLoad_ = name; }

int Engine::activeSceneIndex() const {
  if (!scenes_) return -1;
  const auto& names = scenes_->sceneNames();
  auto it = std::find(names.begin(), names.end(), activeName_);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

bool Engine::runFrame(float realSeconds) {
  // Decided before the input: the press that closes the overlay belongs to it, not to the game.
  const bool held = holdingObject() != nullptr;
  // 1. Input.
  input_.beginFrame();
  if (inputBackend_ && !inputBackend_->poll(clock_.frame, input_)) quitRequested_ = true;
  if (audio_ && held != audioHeld_) audio_->setHeld(audioHeld_ = held);
  if (held) {
    clock_.deltaTime = 0;
  } else {
    runGameMoments(realSeconds);
  }
  if (overlay_) overlay_->update(realSeconds);
  // 6. Drawing (and sound, which follows real time).
  if (render_) {
    render_->draw(*world_);
  } else {
    world_->runOnGUI();
  }
  if (audio_) audio_->update(realSeconds);
  // 7. End of frame.
  endOfFrame();
  ++clock_.frame;
  return !quitRequested_;
}

void Engine::runGameMoments(float realSeconds) {
  // 2. Start-up.
  world_->runStartUps();
  // 3. Physics.
  clock_.deltaTime = realSeconds * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  runPhysics();
  // 4. Every-frame moments.
  world_->runUpdates();
  // 5. Routines, delayed calls, tweens.
  scheduler_.runDue(*world_, clock_.time);
}

void Engine::runPhysics() {
  clock_.stepAccumulator += clock_.deltaTime;
  constexpr double kTolerance = 1e-6;  // float frame times must not lose a step to rounding
  int steps = 0;
  while (clock_.stepAccumulator + kTolerance >= kPhysicsStep && steps < kMaxStepsPerFrame) {
    scheduler_.beginPhysicsStep();
    world_->runFixedUpdates();
    if (physics_) physics_->step(kPhysicsStep);
    scheduler_.resumeAfterPhysicsStep(*world_, clock_.time);
    clock_.stepAccumulator -= kPhysicsStep;
    ++steps;
  }
  // A long stall drops the backlog instead of spiralling.
  clock_.stepAccumulator = std::min(clock_.stepAccumulator, static_cast<double>(kPhysicsStep));
}

void Engine::endOfFrame() {
  world_->flushRemovals();
  // Deferred work loses its owner only with a removal: a frame that removed nothing leaves none to drop.
  if (std::exchange(removalsSeen_, world_->removals()) != world_->removals()) scheduler_.dropOrphans();
  if (pendingLoad_) {
    auto request = *std::exchange(pendingLoad_, std::nullopt);
    std::string name;
    if (auto* index = std::get_if<int>(&request)) {
      const auto& names = scenes_ ? scenes_->sceneNames() : std::vector<std::string>{};
      if (*index >= 0 && *index < static_cast<int>(names.size())) {
        name = names[*index];
      } else {
        Log::error("no scene at index " + std::to_string(*index));
      }
    } else {
      name = std::get<std::string>(request);
    }
    if (!name.empty()) {
      try {
        loadSceneNow(name);
      } catch (const std::exception& e) {
        Log::error(std::string("scene ") + name + " did not load: " + e.what());
      }
    }
  }
  world_->freeRemoved();
  flushPrefs();
}

}  // namespace sg
