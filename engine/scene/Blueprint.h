#pragma once
// What a scene file describes, checked and resolved but not yet built: the object tree with each
// component's type and the JSON entries that set its fields. Field entries point into documents
// owned by the ContentFiles that read them, which must outlive the blueprint.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/JsonPlace.h"
#include "game/platform/scene.h"

namespace sg {

/// One component of an object: its type and the entries that set its fields, in the order they apply
/// (a template's entry first, then each override).
struct ComponentPlan {
  struct FieldEntry {
    const nlohmann::json* fields;  ///< the component's JSON object ("type" and field names)
    JsonPlace place;
  };
  const ComponentTypeInfo* type = nullptr;
  std::vector<FieldEntry> entries;
};

/// One object of the tree, with its local placement.
struct BlueprintNode {
  std::string name = "GameObject";
  std::string tag = "Untagged";
  std::string layer = "Default";
  bool active = true;
  Vec3 position;
  float rotation = 0;  ///< degrees
  Vec3 scale{1, 1, 1};
  std::vector<ComponentPlan> components;
  std::vector<BlueprintNode> children;
};

/// A whole scene: its top-level objects in file order and its resource templates by name.
struct SceneBlueprint {
  std::vector<BlueprintNode> objects;
  std::map<std::string, BlueprintNode> resources;
};

}  // namespace sg
