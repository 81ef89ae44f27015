/*
 * Finds the pause button by path and calls press directly, without pointer input, so ButtonInput's
 * arming plays no part in it.
 */
#include "engine/render/FocusLossPause.h"

#include "engine/core/ObjectPath.h"
#include "engine/core/World.h"
#include "game/platform/drawing.h"

namespace sg {

void pauseForFocusLoss(World& world) {
  GameObject* object = findObjectByPath(world, "Canvas/PauseButton");
  Ref<Button> button = object ? object->getComponent<Button>() : Ref<Button>();
  if (button && button->isActiveAndEnabled() && button->interactable) button->press();
}

}  // namespace sg
