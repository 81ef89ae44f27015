/*
 * Keeps touches from frame to frame and lets a lone finger act as pointer button 0. A frame runs
 * beginFrame(), then report() for each change, then publish(), which replaces the state's touch
 * list. An ended touch stays listed until the next beginFrame(), so its last phase is still
 * published. pointerFinger_ remembers which finger drives the pointer until that finger lifts.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace sg {

void TouchTracker::beginFrame() {
  // Must come before the loop, which would otherwise turn ended touches into stationary ones that
  // stay.
  std::erase_if(touches_, [](const Tracked& t) { return t.touch.phase == TouchPhase::Ended; });
  for (Tracked& t : touches_) {
    t.touch.phase = TouchPhase::Stationary;
    t.frameStart = t.touch.position;
    t.delta.reset();
  }
}

void TouchTracker::report(int fingerId, Vec2 position, TouchPhase phase, InputState& state, std::optional<Vec2> delta) {
  Tracked* tracked = find(fingerId);
  bool wentDown = !tracked || phase == TouchPhase::Began;
  if (!tracked) {
    touches_.push_back({Touch{fingerId, position, {}, phase}, position, {}});
    tracked = &touches_.back();
  } else if (phase == TouchPhase::Began) {
    tracked->touch.phase = phase;
    tracked->frameStart = position;
  } else if (tracked->touch.phase != TouchPhase::Began || phase == TouchPhase::Ended) {
    tracked->touch.phase = phase;  // a touch that began this frame shows as began until it ends
  }
  // A touch that began at (10, 10) and moved to (14, 10) in one frame is published as began, with
  // a delta of (4, 0) unless one was given.
  tracked->touch.position = position;
  if (delta) tracked->delta = delta;
  drivePointer(*tracked, wentDown, state);
}

void TouchTracker::drivePointer(const Tracked& tracked, bool wentDown, InputState& state) {
  int fingerId = tracked.touch.fingerId;
  // The finger is already in the list, so a count of 1 means it is alone. One that stays down
  // after the pointer finger lifts does not take over, since it did not just go down.
  if (!pointerFinger_ && wentDown && downCount() == 1) {
    pointerFinger_ = fingerId;
    state.pointerDown = state.pointerHeld = true;
  }
  if (pointerFinger_ != fingerId) return;
  state.pointer = tracked.touch.position;
  if (tracked.touch.phase == TouchPhase::Ended) {
    state.pointerUp = true;
    state.pointerHeld = false;
    pointerFinger_.reset();
  }
}

void TouchTracker::publish(InputState& state) const {
  state.touches.clear();
  for (const Tracked& t : touches_) {
    Touch touch = t.touch;
    touch.deltaPosition = t.delta.value_or(t.touch.position - t.frameStart);
    state.touches.push_back(touch);
  }
}

bool TouchTracker::uses(int fingerId) const {
  return std::any_of(touches_.begin(), touches_.end(), [&](const Tracked& t) { return t.touch.fingerId == fingerId; });
}

TouchTracker::Tracked* TouchTracker::find(int fingerId) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [&](const Tracked& t) { return t.touch.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

int TouchTracker::downCount() const {
  // Ended touches do not count, so a finger landing in the frame another lifted can still be
  // alone.
  return static_cast<int>(std::count_if(touches_.begin(), touches_.end(),
                                        [](const Tracked& t) { return t.touch.phase != TouchPhase::Ended; }));
}

}  // namespace sg
