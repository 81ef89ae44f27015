#pragma once

#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/ContentRoot.h"
#include "engine/scene/SceneTree.h"

namespace sg {

/// Turns blueprint objects into world objects, whole or not at all. Every field is first read into
/// components made off the world (check); only when all of them read cleanly are the objects created,
/// with moments held until their fields and refs are set (build).
class SceneBuilder {
 public:
  /// All three must outlive the builder; `registry` is the one `world` was made with.
  SceneBuilder(World& world, const ComponentRegistry& registry, const ContentRoot& content)
      : world_(world), registry_(registry), content_(content) {}

  /// Throws SceneError for the first bad field of `nodes`, touching nothing. Paths in fields look among
  /// `around` first, then among `nodes` as new top-level objects.
  void check(const std::vector<const BlueprintNode*>& nodes, const std::vector<SceneTree::Item>& around) const;
  /// Creates `nodes` as top-level objects in order (children depth first) and returns them; their moments
  /// start once all fields are set. Call check() first, with `around` as the same objects.
  std::vector<GameObject*> build(const std::vector<const BlueprintNode*>& nodes,
                                 const std::vector<GameObject*>& around);

 private:
  using Made = std::vector<std::pair<Component*, const ComponentPlan*>>;
  GameObject& create(const BlueprintNode& node, GameObject* parent, Made& made);

  World& world_;
  const ComponentRegistry& registry_;
  const ContentRoot& content_;
};

}  // namespace sg
