/*
 * Polls the key in update() and reloads by scene index.
 */
#include "game/menus/Reset.h"

#include "game/platform/input.h"

namespace sg {

void Reset::update() {
  if (Input::getKeyDown("r")) Scene::load(Scene::activeIndex());
}

}  // namespace sg
