/*
 * Builds an object's path by recursing through its parents to the top.
 */
#include "engine/physics/ObjectPath.h"

namespace sg {

std::string objectPath(const GameObject& object) {
  Ref<GameObject> parent = object.parent();
  return parent ? objectPath(*parent) + "/" + object.name() : object.name();
}

}  // namespace sg
