#pragma once
// Writes a level button's number on its face (the Text of child 0), from the level number its
// first click binding passes, so that a map's buttons can share one template.

#include "game/platform/scene.h"

namespace sg {

class LevelButtonLabel : public Component {
 public:
  void awake() override;
};

}  // namespace sg
