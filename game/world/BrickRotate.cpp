#include "game/world/BrickRotate.h"

#include "game/platform/time.h"

namespace sg {

void BrickRotate::update() {
  // Frame time is game time: the spin follows the clock, not the frame rate, and stops at time scale 0.
  gameObject().setRotation(gameObject().rotation() + rotSpeed * Time::deltaTime());
}

}  // namespace sg
