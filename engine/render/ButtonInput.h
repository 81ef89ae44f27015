#pragma once

#include <memory>

#include "engine/core/Backends.h"
#include "engine/render/CanvasLayout.h"
#include "game/platform/drawing.h"

namespace sg {

/// Presses UI buttons with pointer button 0. Wraps the input backend the app chose: after it fills
/// the frame's input, a press going down over a button (the front-most element under the pointer,
/// or its nearest ancestor, that is an active, enabled, interactable Button) arms that button, and
/// going up over the same button presses it once. Works the same headless and in a window.
class ButtonInput : public InputBackend {
 public:
  /// `source` fills the input state; this object owns it.
  explicit ButtonInput(std::unique_ptr<InputBackend> source) : source_(std::move(source)) {}

  /// Polls `source`, then presses a button if this frame's pointer edges call for it (Engine::runFrame).
  bool poll(long frame, InputState& state) override;
  /// Whether the press in progress (or released this frame) went down on a button (EventSystem).
  static bool pressOnButton() { return pressOnButton_; }

 private:
  Button* buttonAt(const World& world, Vec2 screen, int width, int height);

  std::unique_ptr<InputBackend> source_;
  CanvasLayout layout_;
  Ref<Button> armed_;
  static inline bool pressOnButton_ = false;
};

}  // namespace sg
