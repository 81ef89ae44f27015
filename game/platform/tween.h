#pragma once
// Tweens: move an object to an absolute position over a duration of game time.

#include <functional>
#include <memory>

#include "game/platform/scene.h"

namespace sg {

struct TweenState;

/// A running tween. It belongs to the object it moves and dies with it.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
  /// True until the tween has completed or been killed.
  bool running() const;
  /// Puts the object at the target at once and ends the tween (no completion call if already completing).
  void finish();
  /// Ends the tween where it stands, without its completion call.
  void kill();

 private:
  std::weak_ptr<TweenState> state_;
};

/// Moves `object` to `target` (all three coordinates) over `seconds`; calls `onComplete` once, then the
/// tween is finished and released. The object stands exactly at `target` when the call runs.
Tween moveTo(const Ref<GameObject>& object, Vec3 target, float seconds, std::function<void()> onComplete = {});

}  // namespace sg
