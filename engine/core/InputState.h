#pragma once
// This frame's pointer, touch, wheel and key state; filled by an InputBackend.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/platform/input.h"

namespace sg {

struct InputState {
  bool pointerDown = false;  // went down this frame
  bool pointerHeld = false;
  bool pointerUp = false;  // went up this frame
  Vec2 pointer;            // pixels, bottom-left origin
  std::vector<Touch> touches;
  Vec2 wheel;
  std::set<std::string, std::less<>> keysDown;  // pressed this frame, lower-case names (asked by string_view)

  /// Clears the per-frame edges, keeping what is held and where the pointer is.
  void beginFrame() {
    pointerDown = pointerUp = false;
    wheel = {};
    keysDown.clear();
    touches.clear();
  }
};

}  // namespace sg
