#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Backends.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/ContentRoot.h"

namespace sg {

/// The scenes of a content folder: the build order from scenes/index.json, scene loading and the loaded
/// scene's resource templates for instantiate. Loads are whole or nothing (see SceneBuilder).
class SceneLibrary : public SceneBackend {
 public:
  /// Reads scenes/index.json under `contentDirectory` (SLINGSHOT_CONTENT_DIR, or the app's choice);
  /// throws SceneError when it is missing or malformed. `registry` (the engine's) must outlive the library.
  SceneLibrary(const std::filesystem::path& contentDirectory, const ComponentRegistry& registry);
  SceneLibrary(const SceneLibrary&) = delete;
  SceneLibrary& operator=(const SceneLibrary&) = delete;

  /// The scene names in build order; a scene's index is its position.
  const std::vector<std::string>& sceneNames() const override { return names_; }
  /// Replaces the objects of `world` (all but those kept across loads) with those of scenes/<name>.json and
  /// makes its resources the ones instantiate uses. Throws SceneError naming the file, place and fault;
  /// then neither the world nor the resources have changed.
  void load(World& world, const std::string& name) override;
  SceneAssets assetsOfLastLoad() const override { return lastAssets_; }
  /// A new top-level instance of resource `templateName` of the last loaded scene, owned by `world`;
  /// nullptr when there is no such resource. Throws SceneError when a path in it finds nothing.
  GameObject* instantiate(World& world, const std::string& templateName) override;
  std::string fileOf(const std::string& name) const override;

 private:
  struct Resources {
    std::unique_ptr<ContentFiles> files;  // owns the JSON the templates point into
    std::map<std::string, BlueprintNode> templates;
  };

  ContentRoot content_;
  SceneAssets lastAssets_;
  const ComponentRegistry& registry_;
  std::vector<std::string> names_;
  Resources resources_;
};

}  // namespace sg
