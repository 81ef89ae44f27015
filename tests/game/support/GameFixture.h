#pragma once
// A headless engine with every room wired as the game runs it (the real content folder, physics,
// silent sound, every component type), a saved record in a temporary folder, and a pointer that
// tests press, drag and release at world points.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/ButtonInput.h"
#include "engine/render/CanvasLayout.h"
#include "engine/setup/GameEngine.h"
#include "game/level/GameManager.h"
#include "game/platform/drawing.h"
#include "game/platform/prefs.h"
#include "game/slingshot/SlingShot.h"

namespace sg {

/// A pointer and keyboard driven by the test: each call takes effect in the next frame.
class TestPointer : public InputBackend {
 public:
  bool poll(long, InputState& state) override {
    if (screen_) {
      state.pointer = *screen_;
    } else if (Ref<Camera> camera = Camera::main()) {
      state.pointer = camera->worldToScreenPoint(Vec3(world_)).xy();
    }
    state.pointerDown = std::exchange(down_, false);
    state.pointerUp = std::exchange(up_, false);
    state.pointerHeld = held_;
    state.keysDown = std::exchange(keys_, {});
    state.touches = std::exchange(touches_, {});
    state.wheel = {0, std::exchange(wheel_, 0.0f)};
    return true;
  }
  void press(Vec2 world) {
    world_ = world;
    screen_.reset();
    down_ = held_ = true;
  }
  /// A press at a screen point in pixels (bottom-left origin), for the interface.
  void pressAtScreen(Vec2 screen) {
    screen_ = screen;
    down_ = held_ = true;
  }
  /// Moves the pointer to a screen point in pixels (bottom-left origin).
  void moveToScreen(Vec2 screen) { screen_ = screen; }
  void moveTo(Vec2 world) {
    world_ = world;
    screen_.reset();
  }
  void release() {
    up_ = true;
    held_ = false;
  }
  void key(std::string name) { keys_.insert(std::move(name)); }
  /// The touches down in the next frame (positions and movements in pixels).
  void touch(std::vector<Touch> touches) { touches_ = std::move(touches); }
  /// Turns the wheel by `amount` in the next frame (positive: away from the user).
  void wheel(float amount) { wheel_ = amount; }

 private:
  Vec2 world_;
  std::optional<Vec2> screen_;
  bool down_ = false, up_ = false, held_ = false;
  std::set<std::string, std::less<>> keys_;
  std::vector<Touch> touches_;
  float wheel_ = 0;
};

class GameFixture : public ::testing::Test {
 protected:
  static constexpr float FrameTime = 1.0f / 60.0f;

  GameFixture() { std::filesystem::create_directories(tempDir); }
  ~GameFixture() override {
    engine.reset();
    std::filesystem::remove_all(tempDir);
  }

  /// Starts the engine on `contentDir` and loads `scene`; its components' start-up runs in the first frame.
  void load(const std::string& scene, const std::filesystem::path& contentDir = SLINGSHOT_CONTENT_DIR) {
    if (!engine) start(contentDir);
    engine->loadSceneNow(scene);
  }
  /// A copy of the real content folder with each of `levels` added as a copy of level `of` (for level
  /// numbers the shipped content does not have yet); its scene list runs "menu", "1", ... up to the highest.
  std::filesystem::path contentWithLevels(std::initializer_list<int> levels, const std::string& of = "1") {
    std::filesystem::path dir = tempDir / "content";
    std::filesystem::copy(SLINGSHOT_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    int highest = 0;
    for (int level : levels) {
      std::filesystem::copy_file(dir / "scenes" / (of + ".json"), dir / "scenes" / (std::to_string(level) + ".json"),
                                 std::filesystem::copy_options::overwrite_existing);
      highest = std::max(highest, level);
    }
    std::string names = "\"menu\"";
    for (int n = 1; n <= highest; ++n) names += ",\"" + std::to_string(n) + "\"";
    std::ofstream(dir / "scenes" / "index.json") << "{\"scenes\": [" << names << "]}";
    return dir;
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine->runFrame(FrameTime);
  }
  /// Runs frames for about `seconds` of game time (at time scale 1).
  void seconds(float seconds) { frames(static_cast<int>(seconds / FrameTime + 0.5f)); }
  /// Runs frames until `done` holds, at most `limit` frames; returns whether it came true.
  template <class Done>
  bool frameUntil(Done done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine->runFrame(FrameTime);
    }
    return done();
  }

  /// The object at `path` from the top of the scene ("Canvas/PausePanel/Card/ResumeButton"), active or not.
  Ref<GameObject> object(std::string_view path) const {
    Ref<GameObject> found;
    std::vector<Ref<GameObject>> level;
    for (GameObject* root : engine->world().roots()) level.push_back(root->self());
    while (!path.empty()) {
      std::string_view name = path.substr(0, path.find('/'));
      path.remove_prefix(std::min(path.size(), name.size() + 1));
      auto match =
          std::find_if(level.begin(), level.end(), [&](const Ref<GameObject>& o) { return o->name() == name; });
      if (match == level.end()) return {};
      found = *match;
      level.clear();
      for (int i = 0; i < found->childCount(); ++i) level.push_back(found->child(i));
    }
    return found;
  }
  template <class T>
  T& component(std::string_view path) const {
    return *object(path)->getComponent<T>();
  }
  GameManager& level() const { return *GameManager::instance; }
  SlingShot& slingshot() const { return *level().slingshot; }
  float now() const { return Time::time(); }

  /// A tap anywhere, then frames until the first bird has been carried to the slingshot.
  void bringFirstBird() {
    tap({0, 0});
    ASSERT_TRUE(frameUntil([&] { return GameManager::CurrentGameState == GameState::Playing; }));
  }
  void tap(Vec2 world) {
    pointer->press(world);
    frames(1);
    pointer->release();
    frames(1);
  }
  /// Presses anywhere, drags to `world` and holds it there for a few frames.
  void pullTo(Vec2 world) {
    pointer->press(world);
    frames(1);
    pointer->moveTo(world);
    frames(2);
  }
  void destroyTagged(const char* tag) {
    for (const Ref<GameObject>& found : Scene::findWithTag(tag)) Scene::destroy(found);
  }
  void press(const std::string& buttonName) { component<Button>(buttonName).press(); }
  /// The screen point (pixels, bottom-left origin) at the centre of the interface element `object`.
  Vec2 screenCentreOf(const GameObject& target) const {
    CanvasLayout layout;
    layout.build(engine->world(), engine->screenWidth(), engine->screenHeight());
    for (const UiElement& e : layout.elements())
      if (e.object == &target) return e.toScreen.apply((e.min + e.max) * 0.5f);
    ADD_FAILURE() << target.name() << " is not laid out on a canvas";
    return {};
  }

  std::filesystem::path tempDir = std::filesystem::temp_directory_path() /
                                  ("slingshot-game-" + std::to_string(::getpid()) + "-" + std::to_string(nextRun()++));
  std::unique_ptr<Engine> engine;
  TestPointer* pointer = nullptr;
  /// How the advertising service serves; set before the first load (Off: no service).
  AdsMode adsMode = AdsMode::Off;

 private:
  static int& nextRun() {
    static int run = 0;
    return run;
  }
  void start(const std::filesystem::path& contentDir) {
    GameEngineOptions options;
    options.contentDir = contentDir;
    options.saveDir = tempDir / "save";
    options.ads = adsMode;
    engine = makeGameEngine(options);
    auto input = std::make_unique<TestPointer>();
    pointer = input.get();
    // Presses reach buttons as in the game: through the interface's hit test.
    engine->setInput(std::make_unique<ButtonInput>(std::move(input)));
  }
};

}  // namespace sg
