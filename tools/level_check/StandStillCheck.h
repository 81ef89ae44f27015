#pragma once
// A level left alone stands still: for six seconds after it starts, with no input, no bottle
// breaks and no brick or bottle moves more than a settling stack does. Things that rest on a
// kinematic mover (a moving lid, a spinning plank), directly or on top of each other, ride
// with it and are not counted as moving.

#include <string>
#include <vector>

namespace sg {

class LevelRun;

struct StandStillCheck {
  static constexpr float Seconds = 6;
  /// A stack settles by a few centimetres; a brick or bottle that tips or slides moves much further.
  static constexpr float Settling = 0.15f;

  /// `run` has run its first frame and no input; it runs on for Seconds.
  static std::vector<std::string> problems(LevelRun& run);
};

}  // namespace sg
