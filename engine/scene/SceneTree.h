#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/scene/Blueprint.h"
#include "game/platform/scene.h"

namespace sg {

/// The tree that object and component paths in a file are looked up in: objects still being loaded,
/// objects already in the world, or both (an instance made at run time sees the scene around it).
class SceneTree {
 public:
  /// An object of the tree: one not built yet, or one in the world.
  using Item = std::variant<const BlueprintNode*, GameObject*>;

  /// `roots` in the order paths search them; `registry` must outlive the tree.
  SceneTree(const ComponentRegistry& registry, std::vector<Item> roots)
      : registry_(registry), roots_(std::move(roots)) {}

  /// The object at `path` ("Slingshot/LeftOrigin": names separated by '/', the first match at each level).
  std::optional<Item> find(std::string_view path) const;
  /// Whether `item` carries a component that is a `type` (its registered type or a registered base);
  /// for an object in the world, `found` receives the first such component.
  bool findComponent(const Item& item, std::type_index type, Ref<Component>& found) const;
  /// The registered name of `type`, for messages.
  std::string typeName(std::type_index type) const;

 private:
  bool isA(const ComponentTypeInfo& info, std::type_index type) const;

  const ComponentRegistry& registry_;
  std::vector<Item> roots_;
};

}  // namespace sg
