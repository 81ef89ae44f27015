// The game-facing calls of input.h, on the current engine's input state.

#include "game/platform/input.h"
#include "engine/core/Engine.h"

namespace sg::Input {

namespace {
const InputState& state() { return Engine::current().input(); }
}  // namespace

// The primary button is the only one the game reads; touches drive it too.
bool getMouseButtonDown(int button) { return button == PrimaryButton && state().pointerDown; }
bool getMouseButton(int button) { return button == PrimaryButton && state().pointerHeld; }
bool getMouseButtonUp(int button) { return button == PrimaryButton && state().pointerUp; }
Vec3 mousePosition() { return state().pointer; }
int touchCount() { return static_cast<int>(state().touches.size()); }

Touch getTouch(int index) {
  const auto& touches = state().touches;
  return index >= 0 && index < touchCount() ? touches[static_cast<std::size_t>(index)] : Touch{};
}

Vec2 mouseScrollDelta() { return state().wheel; }
bool getKeyDown(std::string_view key) { return state().keysDown.contains(key); }
bool anyKeyDown() { return !state().keysDown.empty(); }

}  // namespace sg::Input
