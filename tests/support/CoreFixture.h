/*
 * Runs the engine over scenes that are plain functions and records, in order, what happens to the
 * components in them. A test stores a builder in CodeScenes under a scene name; loading that scene
 * clears the world and runs the builder. Each Probe then writes its lifecycle calls into its trace
 * and runs whatever callback the test has set. The fixture and the engine share one CodeScenes
 * object, so builders added through the fixture's pointer are the ones the engine loads.
 */
#pragma once
// An engine with no outside libraries: a counting Probe component, scenes built
// in code, and a saved record in a temporary folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "game/platform/time.h"

namespace sg {

/// Records every moment it sees; tests hook behaviour in through the callbacks.
class Probe : public Component {
 public:
  std::vector<std::string> trace;
  // Each runs after its moment is already in the trace, and an empty one is skipped.
  std::function<void()> onUpdate, onFixedUpdate, onStart, onDestroyed;
  int count(const std::string& moment) const {
    return static_cast<int>(std::count(trace.begin(), trace.end(), moment));
  }
  void awake() override { trace.push_back("awake"); }
  void onEnable() override { trace.push_back("onEnable"); }
  void start() override {
    trace.push_back("start");
    if (onStart) onStart();
  }
  void fixedUpdate() override {
    trace.push_back("fixedUpdate");
    if (onFixedUpdate) onFixedUpdate();
  }
  void update() override {
    trace.push_back("update");
    if (onUpdate) onUpdate();
  }
  void onGUI() override { trace.push_back("onGUI"); }
  void onDisable() override { trace.push_back("onDisable"); }
  void onDestroy() override {
    trace.push_back("onDestroy");
    if (onDestroyed) onDestroyed();
  }
};

/// Scenes made by functions, listed in build order.
class CodeScenes : public SceneBackend {
 public:
  // Kept apart from `builders`: load looks only there, while sceneNames reports only this list, so
  // a scene that must be both listed and loadable goes into both.
  std::vector<std::string> names;
  std::map<std::string, std::function<void(World&)>> builders;
  const std::vector<std::string>& sceneNames() const override { return names; }
  void load(World& world, const std::string& name) override {
    auto it = builders.find(name);
    // Checked before the world is cleared, so an unknown name throws and leaves the current scene
    // in place.
    if (it == builders.end()) throw std::runtime_error("no scene " + name);
    world.clearForLoad();
    world.holdMoments();
    it->second(world);
    world.releaseMoments();
  }
  GameObject* instantiate(World& world, const std::string& name) override {
    // The copy carries the "(Clone)" suffix, so a search by the plain name misses it.
    return name == "EmptyObj" ? &world.create("EmptyObj(Clone)") : nullptr;
  }
  std::string fileOf(const std::string& name) const override { return "code scene " + name; }
};

class CoreFixture : public ::testing::Test {
 protected:
  CoreFixture() {
    engine.registry().add<Probe>("Probe");
    auto scenes = std::make_unique<CodeScenes>();
    // Taken before the move, which leaves the local pointer null. The engine owns the scenes; the
    // member only borrows them, and needs `this->` because the local has the same name.
    this->scenes = scenes.get();
    engine.setScenes(std::move(scenes));
    saveDir = std::filesystem::temp_directory_path() /
              ("slingshot-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    engine.setPrefs(PrefsStore::open(saveDir, [](const std::string&) {}));
  }
  ~CoreFixture() override { std::filesystem::remove_all(saveDir); }

  static int& counter() {
    static int n = 0;
    return n;
  }

  /// A new top-level object carrying a Probe.
  Probe& addProbe(const std::string& name) {
    GameObject& object = engine.world().create(name);
    // The unchecked cast holds because the constructor registered "Probe" for exactly this type.
    return static_cast<Probe&>(*object.addComponent("Probe").tryGet());
  }
  void runFrames(int frames, float frameTime = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) engine.runFrame(frameTime);
  }

  Engine engine;
  CodeScenes* scenes = nullptr;
  std::filesystem::path saveDir;
};

}  // namespace sg
