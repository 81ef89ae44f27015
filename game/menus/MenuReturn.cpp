/*
 * Carries a level number across a scene load on one object found by its name, which leavingLevel()
 * creates or reuses.
 */
#include "game/menus/MenuReturn.h"

#include <utility>

namespace sg {

void MenuReturn::leavingLevel(int level) {
  Ref<GameObject> hint = Scene::find(ObjectName);
  if (!hint) {
    hint = Scene::createObject(ObjectName);
    Scene::keepAcrossLoads(hint);
    hint->addComponent<MenuReturn>();
  }
  hint->getComponent<MenuReturn>()->level = level;
}

std::optional<int> MenuReturn::takeLevel() {
  Ref<GameObject> hint = Scene::find(ObjectName);
  Ref<MenuReturn> left = hint ? hint->getComponent<MenuReturn>() : Ref<MenuReturn>();
  if (!left || left->level == 0) return std::nullopt;
  Scene::destroy(hint);
  // Zeroed as well as destroyed, so a second call that still finds the object gets nothing.
  return std::exchange(left->level, 0);
}

}  // namespace sg
