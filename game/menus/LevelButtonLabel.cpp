/*
 * Copies the level number from a button's first click binding to its face.
 */
#include "game/menus/LevelButtonLabel.h"

#include <string>

#include "game/platform/drawing.h"

namespace sg {

void LevelButtonLabel::awake() {
  Ref<Button> button = getComponent<Button>();
  Ref<GameObject> face = gameObject().child(0);
  // Without a binding, argument or face, the template's text stays.
  if (!button || button->onClick.empty() || !button->onClick.front().argument || !face) return;
  if (Ref<Text> number = face->getComponent<Text>()) number->text = std::to_string(*button->onClick.front().argument);
}

}  // namespace sg
