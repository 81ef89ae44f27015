#pragma once
// A bottle that keeps its own body dynamic: it is made dynamic before the first frame (so a
// bottle the level made kinematic falls at once) and again whenever a bird or bottle touches it.

#include "game/world/Pig.h"

namespace sg {

class PigMove : public Pig {
 public:
  Ref<Rigidbody2D> body;
  /// A bottle the level names alongside this one; the game keeps it for the level and acts on it nowhere.
  Ref<GameObject> redBottle;

  void start() override;
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace sg
