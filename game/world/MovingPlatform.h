#pragma once
// Shuttles one child object between its starting point and a marker at a steady speed, moving
// it by its placement every frame. The marker is expected to share the child's parent: both ends
// are local positions.

#include "game/platform/scene.h"

namespace sg {

class MovingPlatform : public Component {
 public:
  /// A destination counts as reached within this distance, in metres.
  static constexpr float ArrivalDistance = 0.1f;
  /// Two points closer than this squared distance (m²) are the same point.
  static constexpr float SamePointSqrDistance = 1e-10f;

  Vec3 posA;                       ///< the child's local position at the start
  Vec3 posB;                       ///< the marker's local position
  Vec3 nexpos;                     ///< where the child is heading: posA or posB
  float speed = 1;                 ///< metres per second
  Ref<GameObject> childTransform;  ///< the object that moves
  Ref<GameObject> transformB;      ///< the marker at the far end

  void start() override;
  void update() override;
  /// Steps the child toward nexpos by speed × frame time, turning around once it is within reach.
  void Move();
  /// Heads for the other end.
  void changeDestination();
};

}  // namespace sg
