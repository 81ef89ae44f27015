/*
 * Works in two passes, hiding first, so the order of the loops matters.
 */
#include "game/menus/PanelSwitch.h"

namespace sg {

void PanelSwitch::Switch() {
  for (const Ref<GameObject>& object : hide) object->setActive(false);
  for (const Ref<GameObject>& object : show) object->setActive(true);
}

}  // namespace sg
