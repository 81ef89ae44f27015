#pragma once
// Pointer, touches, wheel and keys as this frame saw them.
// Screen positions are pixels with the origin at the bottom-left, y up.

#include <string_view>

#include "game/platform/scene.h"

namespace sg {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;       ///< pixels
  Vec2 deltaPosition;  ///< pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

namespace Input {
/// The primary mouse button; a single touch drives it too.
constexpr int PrimaryButton = 0;
bool getMouseButtonDown(int button);
bool getMouseButton(int button);
bool getMouseButtonUp(int button);
/// The pointer's position in pixels (z = 0).
Vec3 mousePosition();
int touchCount();
/// Touch by index in [0, touchCount()).
Touch getTouch(int index);
/// Wheel movement this frame (y: positive away from the user).
Vec2 mouseScrollDelta();
/// A key pressed in this frame, by name: "r", "escape", "space", "f11", "left", ...
bool getKeyDown(std::string_view key);
/// Whether any key was pressed in this frame (most frames press none).
bool anyKeyDown();
}  // namespace Input

}  // namespace sg
