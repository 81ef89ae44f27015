#pragma once
// The solver's hands: it taps to bring the first bird, and takes a shot as a player does (press
// on the bird, drag it back, let go), then watches the turn to its end.

#include "tools/level_solver/LevelRun.h"
#include "tools/level_solver/Shot.h"

namespace sg {

class Player {
 public:
  /// Game seconds a turn may take before the solver gives up on it: far beyond the game's own
  /// limits (a turn ends 5 s after the release, the win panel follows the last bottle by 1.7 s).
  static constexpr float TurnLimitSeconds = 20;

  /// Taps the screen and waits until the first bird waits in the slingshot; false when it never does.
  static bool bringFirstBird(LevelRun& run);
  /// Pulls the waiting bird back as `shot` aims, lets go and plays on until the win or loss panel
  /// shows or the next bird waits in the slingshot.
  static ShotOutcome shoot(LevelRun& run, const Shot& shot);

 private:
  static void waitForOutcome(LevelRun& run, ShotOutcome& outcome);
};

}  // namespace sg
