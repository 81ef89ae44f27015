/*
 * Looks up slash-separated paths and component types in a tree that may mix unbuilt blueprints
 * with live objects. The helpers hide which kind an item is, so find walks both alike, one level
 * at a time. Type tests go through the registry's base lists, because a blueprint has no component
 * instance to ask yet.
 */
#include "engine/scene/SceneTree.h"

#include <algorithm>

namespace sg {
namespace {

std::vector<SceneTree::Item> childrenOf(const SceneTree::Item& item) {
  std::vector<SceneTree::Item> children;
  if (const auto* node = std::get_if<const BlueprintNode*>(&item)) {
    for (const BlueprintNode& child : (*node)->children) children.emplace_back(&child);
  } else {
    GameObject* object = std::get<GameObject*>(item);
    for (int i = 0; i < object->childCount(); ++i) children.emplace_back(&object->child(i).get());
  }
  return children;
}

const std::string& nameOf(const SceneTree::Item& item) {
  if (const auto* node = std::get_if<const BlueprintNode*>(&item)) return (*node)->name;
  return std::get<GameObject*>(item)->name();
}

}  // namespace

std::optional<SceneTree::Item> SceneTree::find(std::string_view path) const {
  std::vector<Item> level = roots_;
  std::optional<Item> found;
  while (true) {
    std::size_t slash = path.find('/');
    // For "A/B" the first pass takes "A" and leaves "B"; the second finds no slash, takes the rest
    // and returns. An empty path looks for an object with an empty name.
    std::string_view name = path.substr(0, slash);
    // There is no backtracking: if the first "A" has no child "B", a second "A" beside it is not
    // tried.
    auto match = std::find_if(level.begin(), level.end(), [name](const Item& item) { return nameOf(item) == name; });
    if (match == level.end()) return std::nullopt;
    found = *match;
    if (slash == std::string_view::npos) return found;
    path.remove_prefix(slash + 1);
    level = childrenOf(*found);
  }
}

bool SceneTree::findComponent(const Item& item, std::type_index type, Ref<Component>& found) const {
  // A blueprint can answer true while `found` stays as it was, so callers must not take true to
  // mean that `found` is set.
  if (const auto* node = std::get_if<const BlueprintNode*>(&item)) {
    return std::any_of((*node)->components.begin(), (*node)->components.end(),
                       [&](const ComponentPlan& plan) { return isA(*plan.type, type); });
  }
  for (const Ref<Component>& component : std::get<GameObject*>(item)->components()) {
    const ComponentTypeInfo* info = registry_.find(component->typeName());
    if (info && isA(*info, type)) {
      found = component;
      return true;
    }
  }
  return false;
}

std::string SceneTree::typeName(std::type_index type) const {
  const ComponentTypeInfo* info = registry_.find(type);
  return info ? info->name : "component";
}

// Climbs the registered bases recursively. A direct base matches even if it has no registry entry
// itself, but the climb cannot go on past it.
bool SceneTree::isA(const ComponentTypeInfo& info, std::type_index type) const {
  if (info.type == type || type == std::type_index(typeid(Component))) return true;
  return std::any_of(info.bases.begin(), info.bases.end(), [&](std::type_index base) {
    const ComponentTypeInfo* baseInfo = registry_.find(base);
    return base == type || (baseInfo && isA(*baseInfo, type));
  });
}

}  // namespace sg
