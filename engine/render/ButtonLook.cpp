/*
 * Remembers the one held button and picks a tint from it and the button's own state.
 */
#include "engine/render/ButtonLook.h"

namespace sg::ButtonLook {

namespace {
constexpr Color kNormal{1, 1, 1, 1};
constexpr Color kHeld{0.78f, 0.78f, 0.78f, 1};
constexpr Color kLocked{0.78f, 0.78f, 0.78f, 0.5f};

Ref<Button> held;
}  // namespace

void setHeld(const Ref<Button>& button) { held = button; }

Color tintOf(const GameObject& object) {
  auto button = object.getComponent<Button>();
  if (!button || !button->enabled()) return kNormal;
  // Tested before the held state, so a button locked during a press looks locked.
  if (!button->interactable) return kLocked;
  return button == held ? kHeld : kNormal;
}

}  // namespace sg::ButtonLook
