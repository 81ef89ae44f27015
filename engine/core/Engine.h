#pragma once
// The engine: one world, its clock, scheduler, input, record and backends, and
// the frame loop that drives them.
//
// One frame, in this order:
//   1. Input: this frame's pointer, touch, wheel and key state.
//   2. Start-up of every component that is about to see its first frame.
//   3. Physics: game time advances by frame time × time scale; for each whole
//      physics step due (0.02 s each, at most kMaxStepsPerFrame): every-step
//      moments, one physics step (bodies copied back, contact and trigger
//      reports delivered), then routines waiting for one physics step resume.
//   4. Every-frame moments, in creation order.
//   5. Routines whose wait is over, delayed calls that are due, tweens; then the
//      overlay (the advertising service), by real time.
//   6. Drawing: the world by sorting layer and order, the UI canvas, the
//      immediate-mode layer (interface moments).
//   7. End of frame: removals take effect (objects and their children), then a
//      requested scene load; then the saved record is flushed if it changed.
// Removals and loads come last so that nothing a frame walks disappears under
// it; deferred work of a removed object is dropped before it can run again.
// A frame that begins while the overlay holds the screen (a full-screen
// advertisement) runs only 1, the overlay, 6 and 7: the game under it stands
// still, game time does not advance, its sound is paused, and its input reaches
// only the overlay.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Backends.h"
#include "engine/core/InputState.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace sg {

class PrefsStore;

struct EngineClock {
  float timeScale = 1;
  float deltaTime = 0;         // game seconds of this frame
  double time = 0;             // game seconds since start (double: delayed calls compare against it)
  double stepAccumulator = 0;  // game seconds not yet stepped
  long frame = 0;
};

class Engine {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr int kMaxStepsPerFrame = 5;

  explicit Engine(std::uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine that platform calls (Scene::, Time::, Input:: ...) act on; inline, since nearly
  /// every one of them asks.
  static Engine& current() { return running_ ? *running_ : noEngineRunning(); }
  static bool hasCurrent() { return running_ != nullptr; }

  ComponentRegistry& registry() { return registry_; }
  World& world() { return *world_; }
  Scheduler& scheduler() { return scheduler_; }
  InputState& input() { return input_; }
  EngineClock& clock() { return clock_; }
  std::mt19937_64& random() { return random_; }

  void setPhysics(std::unique_ptr<PhysicsBackend> physics) { physics_ = std::move(physics); }
  /// A renderer set after a scene's load is handed that scene's pictures at once (RenderBackend::prepare).
  void setRender(std::unique_ptr<RenderBackend> render);
  void setAudio(std::unique_ptr<AudioBackend> audio) { audio_ = std::move(audio); }
  void setInput(std::unique_ptr<InputBackend> input) { inputBackend_ = std::move(input); }
  void setScenes(std::unique_ptr<SceneBackend> scenes) { scenes_ = std::move(scenes); }
  void setOverlay(std::unique_ptr<OverlayBackend> overlay) { overlay_ = std::move(overlay); }
  /// Called after every scene load with that scene's assets, as the backends' prepare is: for
  /// rooms without a backend of their own that read files for the scene (the fragment cutter's
  /// sprite sizes), so that no frame reads one.
  void setScenePreparation(std::function<void(const SceneAssets&)> prepare) { prepareScene_ = std::move(prepare); }
  void setPrefs(std::unique_ptr<PrefsStore> prefs);
  PhysicsBackend* physics() { return physics_.get(); }
  RenderBackend* render() { return render_.get(); }
  SceneBackend* scenes() { return scenes_.get(); }
  OverlayBackend* overlay() { return overlay_.get(); }
  /// The overlay's object that holds the game still, or nullptr (see OverlayBackend).
  const GameObject* holdingObject() const { return overlay_ ? overlay_->holdingObject() : nullptr; }
  PrefsStore& prefs();

  /// Screen size in pixels (the window's drawable size, or the headless frame size).
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int width, int height) { screenWidth_ = width, screenHeight_ = height; }

  /// Loads a scene now, by name (app start-up and tests), with the time scale back at 1; throws
  /// SceneError on bad input.
  void loadSceneNow(const std::string& name);
  /// Requests a scene for the end of the frame.
  void requestLoad(int index);
  void requestLoad(const std::string& name);
  const std::string& activeSceneName() const { return activeName_; }
  int activeSceneIndex() const;
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// Runs one frame of `realSeconds` (the headless loop passes its fixed frame time).
  /// Returns false once the game should stop (quit requested or the window closed).
  bool runFrame(float realSeconds);
  /// Flushes the saved record now (exit, and the end of a frame that changed it).
  void flushPrefs();
  /// Called by the app once at exit: saves the record, waiting a bounded time for a lock another
  /// process holds; false when values had to be kept in the recovery file instead (reported).
  bool savePrefsBeforeExit();

 private:
  void runGameMoments(float realSeconds);
  void runPhysics();
  void endOfFrame();

  ComponentRegistry registry_;
  std::unique_ptr<World> world_;
  Scheduler scheduler_;
  InputState input_;
  EngineClock clock_;
  std::mt19937_64 random_;
  std::unique_ptr<PhysicsBackend> physics_;
  std::unique_ptr<RenderBackend> render_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<InputBackend> inputBackend_;
  std::unique_ptr<SceneBackend> scenes_;
  std::unique_ptr<OverlayBackend> overlay_;
  std::unique_ptr<PrefsStore> prefs_;
  std::function<void(const SceneAssets&)> prepareScene_;
  std::string activeName_;
  std::optional<std::variant<int, std::string>> pendingLoad_;
  std::uint64_t removalsSeen_ = 0;  // the world's removals when deferred work last dropped its orphans
  bool quitRequested_ = false;
  bool audioHeld_ = false;  // what the audio backend was last told about the overlay's hold
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  Engine* previous_ = nullptr;
  static inline Engine* running_ = nullptr;
  [[noreturn]] static Engine& noEngineRunning();
};

}  // namespace sg
