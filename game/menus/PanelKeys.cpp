#include "game/menus/PanelKeys.h"

#include <utility>

#include "game/platform/input.h"
#include "game/platform/time.h"

namespace sg {

namespace {
// The panel that answered keys last, and in which frame. A Ref, so that a new scene (or a new
// engine) never sees an answer from the old one.
struct Answer {
  Ref<Component> panel;
  long frame = -1;
};
Answer& lastAnswer() {
  static Answer answer;
  return answer;
}

bool pressable(const Ref<Button>& button) { return button && button->interactable && button->isActiveAndEnabled(); }
}  // namespace

void PanelKeys::update() {
  Answer& last = lastAnswer();
  if (last.panel && last.frame == Time::frameCount()) return;
  // Most frames press no key at all: the keys are then not asked about one by one.
  if (Input::anyKeyDown() && answerKeys()) last = {self(), Time::frameCount()};
}

bool PanelKeys::answerKeys() const {
  const std::pair<const char*, const Ref<Button>*> keys[] = {
      {"escape", &back}, {"return", &confirm}, {"space", &confirm}, {"left", &previous}, {"right", &next}};
  for (const auto& [key, button] : keys) {
    if (!Input::getKeyDown(key)) continue;
    // Only a key pressed this frame asks which panel is in front: most frames press none.
    if (!frontmost()) return false;
    if (pressable(*button)) (*button)->press();
    return true;
  }
  return false;
}

bool PanelKeys::frontmost() const {
  Ref<GameObject> parent = gameObject().parent();
  if (!parent) return true;
  bool behindUs = true;
  for (int i = 0; i < parent->childCount(); ++i) {
    Ref<GameObject> sibling = parent->child(i);
    if (sibling.tryGet() == &gameObject()) {
      behindUs = false;
    } else if (!behindUs && sibling->activeInHierarchy() && sibling->getComponent<PanelKeys>()) {
      return false;
    }
  }
  return true;
}

}  // namespace sg
