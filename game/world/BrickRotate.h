#pragma once
// A block that spins at a steady rate about its own position, worn by contacts like a Brick.

#include "game/world/Brick.h"

namespace sg {

class BrickRotate : public Brick {
 public:
  float rotSpeed = 60;  ///< degrees per second, counter-clockwise

  /// Turns the object by rotSpeed × frame time, on its placement rather than through its body.
  void update() override;
};

}  // namespace sg
