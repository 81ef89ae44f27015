#pragma once

#include "game/platform/drawing.h"

namespace sg {

/// How a button's own Image shows its state: darker while the pointer holds it down, greyed and
/// half transparent while it cannot be pressed, as it is otherwise.
namespace ButtonLook {
/// The button the pointer holds down now, or none (ButtonInput, every frame it changes).
void setHeld(const Ref<Button>& button);
/// The tint to multiply into the Image on `object` (CanvasPass); white for an object without a Button.
Color tintOf(const GameObject& object);
}  // namespace ButtonLook

}  // namespace sg
