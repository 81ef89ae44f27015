#pragma once
// The level buttons of the level list: each opens its level's scene.

#include "game/platform/scene.h"

namespace sg {

class LevelSelect : public Component {
 public:
  /// Opens level `level` (the scene named by its number).
  void gamePlay(int level);
};

}  // namespace sg
