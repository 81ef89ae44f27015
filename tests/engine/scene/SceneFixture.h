#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/SceneComponents.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneLibrary.h"
#include "tests/engine/prefs/TemporaryDirectory.h"
#include "tests/engine/scene/TestComponents.h"

namespace sg::testing {

/// A content folder of its own per test (files written by the test), an engine whose registry holds
/// the scene room's and the test components, and a scene library on that folder.
class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() {
    registerSceneComponents(engine.registry());
    registerPhysicsComponents(engine.registry());
    registerTestComponents(engine.registry());
    write("scenes/index.json", R"({"scenes": []})");
    write("sprites/balls/ball0.svg", "<svg/>");
    write("audio/whoosh.wav", "RIFF");
  }

  /// Writes `text` to content/`relative`, making folders as needed.
  void write(const std::string& relative, const std::string& text) {
    std::filesystem::path file = content / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  /// The library on the test's content folder, made on first use (it reads the index then).
  SceneLibrary& scenes() {
    if (!library) library = std::make_unique<SceneLibrary>(content, engine.registry());
    return *library;
  }

  /// Writes scenes/`name`.json and loads it.
  void loadScene(const std::string& name, const std::string& text) {
    write("scenes/" + name + ".json", text);
    scenes().load(engine.world(), name);
  }

  /// The error text of loading scene `name` as written, or "loaded" when it loads.
  std::string loadError(const std::string& name) {
    try {
      scenes().load(engine.world(), name);
    } catch (const SceneError& error) {
      return error.what();
    }
    return "loaded";
  }

  /// The object at `path` in the world (names from the top level, first match at each level), or nullptr.
  GameObject* find(const std::string& path) {
    std::vector<GameObject*> level = engine.world().roots();
    GameObject* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
      std::size_t slash = std::min(path.find('/', start), path.size());
      std::string name = path.substr(start, slash - start);
      auto match = std::find_if(level.begin(), level.end(), [&](GameObject* o) { return o->name() == name; });
      if (match == level.end()) return nullptr;
      found = *match;
      level.clear();
      for (int i = 0; i < found->childCount(); ++i) level.push_back(&found->child(i).get());
      start = slash + 1;
    }
    return found;
  }

  template <class T>
  T& component(const std::string& path) {
    GameObject* object = find(path);
    if (!object) throw std::runtime_error("no object " + path);
    Ref<T> found = object->getComponent<T>();
    if (!found) throw std::runtime_error("no such component on " + path);
    return *found;
  }

  TemporaryDirectory dir;
  std::filesystem::path content = dir.path() / "content";
  Engine engine;
  std::unique_ptr<SceneLibrary> library;
};

}  // namespace sg::testing
