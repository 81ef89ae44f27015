#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/JsonPlace.h"
#include "game/platform/scene.h"

namespace sg {

/// Reads scene files, their includes and templates into a SceneBlueprint. Checks the shape of every
/// file, the paths and the component type names; field values are checked later, when they are read.
class BlueprintParser {
 public:
  /// `files` and `registry` must outlive the parser and the blueprints it returns.
  BlueprintParser(ContentFiles& files, const ComponentRegistry& registry) : files_(files), registry_(registry) {}

  /// The scene in file `relative` ("scenes/3.json"): included objects first, then its own. Throws SceneError.
  SceneBlueprint parseScene(const std::string& relative);

 private:
  SceneBlueprint parsePart(const std::string& relative, const JsonPlace* from);
  void readPart(SceneBlueprint& part, const nlohmann::json& document, const JsonPlace& place);
  void readIncludes(SceneBlueprint& part, const nlohmann::json& includes, const JsonPlace& place);
  void readResources(SceneBlueprint& part, const nlohmann::json& resources, const JsonPlace& place);
  BlueprintNode readTemplate(const nlohmann::json& name, const JsonPlace& place);
  BlueprintNode readObject(const nlohmann::json& entry, const JsonPlace& place);
  /// Changes the object an earlier entry or include brought, as a template entry changes its template's.
  void applyOverride(SceneBlueprint& part, const nlohmann::json& entry, const JsonPlace& place);
  void readProperties(BlueprintNode& node, const nlohmann::json& entry, const JsonPlace& place);
  void readComponents(BlueprintNode& node, const nlohmann::json& list, const JsonPlace& place, bool mergeByType);
  void readChildren(BlueprintNode& node, const nlohmann::json& list, const JsonPlace& place);
  /// The document of `relative`, entered for the cycle check; pair each call with leave().
  const nlohmann::json& enter(const std::string& relative, const JsonPlace* from);
  void leave() { open_.pop_back(); }

  ContentFiles& files_;
  const ComponentRegistry& registry_;
  std::vector<std::string> open_;  // files being read, outermost first
  std::size_t depth_ = 0;          // objects being read, one inside the other
};

}  // namespace sg
