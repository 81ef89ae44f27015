#pragma once
// Touches as they last from frame to frame, and the pointer that a lone touch drives.
// SdlInput feeds it finger events and ScriptedInput its scripted touches. The touch that
// goes down while no other touch is down holds pointer button 0 until it lifts; touches
// that join it do not move the pointer.

#include <optional>
#include <vector>

#include "engine/core/InputState.h"

namespace sg {

class TouchTracker {
 public:
  /// Starts a frame (before any report): ended touches go, the rest stand still until moved.
  void beginFrame();
  /// Finger `fingerId` is at `position` (pixels) in `phase`; `delta` replaces the movement measured
  /// since the previous frame. Presses, moves and releases pointer button 0 in `state`.
  void report(int fingerId, Vec2 position, TouchPhase phase, InputState& state, std::optional<Vec2> delta = {});
  /// Writes this frame's touches into `state`, in the order they went down.
  void publish(InputState& state) const;
  /// Whether a touch of this frame, ended ones included, has this finger id.
  bool uses(int fingerId) const;

 private:
  struct Tracked {
    Touch touch;
    Vec2 frameStart;  // where this frame found it
    std::optional<Vec2> delta;
  };
  Tracked* find(int fingerId);
  int downCount() const;
  void drivePointer(const Tracked& tracked, bool wentDown, InputState& state);

  std::vector<Tracked> touches_;
  std::optional<int> pointerFinger_;
};

}  // namespace sg
