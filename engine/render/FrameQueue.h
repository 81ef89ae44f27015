#pragma once

#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace sg {

/// Items asked for during one frame and drawn by the renderer at its end. Pushing in a new
/// frame drops what an earlier frame left, so a run without a renderer keeps nothing.
template <class T>
class FrameQueue {
 public:
  /// Adds `item` to this frame's queue (game code, tools and services call this through their APIs).
  void push(T item) {
    long frame = currentFrame();
    if (frame != frame_) {
      items_.clear();
      frame_ = frame;
    }
    items_.push_back(std::move(item));
  }
  /// This frame's items in push order, leaving the queue empty (the renderer, once a frame).
  std::vector<T> take() {
    if (frame_ != currentFrame()) return {};
    return std::exchange(items_, {});
  }

 private:
  static long currentFrame() { return Engine::hasCurrent() ? Engine::current().clock().frame : 0; }

  long frame_ = -1;
  std::vector<T> items_;
};

}  // namespace sg
