/*
 * Adds button presses to a wrapped input source. On frames with a pointer edge, poll lays out the
 * canvases and finds the button under the pointer, arms it on down, and presses it on up if it is
 * still the same one.
 */
#include "engine/render/ButtonInput.h"

#include "engine/core/Engine.h"
#include "engine/render/ButtonLook.h"

namespace sg {

bool ButtonInput::poll(long frame, InputState& state) {
  bool open = source_->poll(frame, state);
  // Cleared only when the pointer is idle, so the flag still holds during the release frame.
  if (!state.pointerHeld && !state.pointerUp) pressOnButton_ = false;
  if (!state.pointerDown && !state.pointerUp) return open;
  Engine& engine = Engine::current();
  Button* under = buttonAt(engine.world(), state.pointer, engine.screenWidth(), engine.screenHeight());
  // A click within one frame (down and up together) arms and presses at once.
  if (state.pointerDown) {
    armed_ = under ? under->self<Button>() : Ref<Button>();
    pressOnButton_ = under != nullptr;
  }
  if (state.pointerUp) {
    Button* armed = armed_.tryGet();
    armed_ = {};
    if (armed && armed == under) armed->press();
  }
  ButtonLook::setHeld(armed_);
  return open;
}

Button* ButtonInput::buttonAt(const World& world, Vec2 screen, int width, int height) {
  layout_.build(world, width, height);
  const UiElement* element = layout_.hit(screen);
  for (GameObject* o = element ? element->object : nullptr; o; o = o->parent().tryGet()) {
    auto button = o->getComponent<Button>();
    // The nearest active, enabled button ends the search, so a non-interactable one blocks the
    // press instead of passing it to an ancestor.
    if (button && button->isActiveAndEnabled()) return button->interactable ? button.tryGet() : nullptr;
  }
  return nullptr;
}

}  // namespace sg
