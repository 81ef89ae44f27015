#pragma once
// No two things of a level lie inside each other when it starts: a brick sunk into another or
// into the ground jumps apart at the first physics step. Pairs that Box2D never lets collide
// (two bodies neither of which is dynamic, triggers, filtered pairs) are left alone.

#include <string>
#include <vector>

namespace sg {

class LevelRun;

struct OverlapCheck {
  /// How deep one shape may sit in another: the settling of a stack placed by hand, metres.
  static constexpr float Tolerance = 0.02f;

  /// `run` has run its first frame.
  static std::vector<std::string> problems(LevelRun& run);
};

}  // namespace sg
