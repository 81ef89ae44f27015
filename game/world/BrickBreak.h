#pragma once
// A block that bursts into fragments the moment a bird touches it, at any speed.

#include "game/platform/physics.h"
#include "game/platform/scene.h"

namespace sg {

class Explodable;

class BrickBreak : public Component {
 public:
  float Health = 70;  ///< kept for the level data; a bursting brick has no wear
  Ref<Explodable> _explodable;

  /// A BrickBreak always comes with an Explodable; one is added when the object has none.
  void awake() override;
  void start() override;
  /// Breaks the brick when the other object is a bird.
  void onCollisionEnter(const Collision& collision) override;
};

}  // namespace sg
