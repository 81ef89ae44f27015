/*
 * Turns objects into slash-joined name paths by climbing the parents recursively, and resolves
 * such paths by walking down from the roots one name at a time.
 */
#include "engine/core/ObjectPath.h"

namespace sg {

namespace {
GameObject* childNamed(const GameObject& parent, std::string_view name) {
  for (int i = 0; i < parent.childCount(); ++i)
    if (GameObject* child = parent.child(i).tryGet(); child && child->name() == name) return child;
  return nullptr;
}

GameObject* rootNamed(const World& world, std::string_view name) {
  for (GameObject* root : world.roots())
    if (root->name() == name) return root;
  return nullptr;
}
}  // namespace

std::string objectPath(const GameObject& object) {
  Ref<GameObject> parent = object.parent();
  return parent ? objectPath(*parent) + "/" + object.name() : object.name();
}

GameObject* findObjectByPath(const World& world, std::string_view path) {
  std::size_t slash = path.find('/');
  GameObject* object = rootNamed(world, path.substr(0, slash));
  // For "A/B" the root lookup takes "A"; the prefix is then cut, no slash remains, and substr with
  // npos takes all of "B". A missing name makes object null and ends the walk.
  while (object && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    object = childNamed(*object, path.substr(0, slash));
  }
  return object;
}

}  // namespace sg
