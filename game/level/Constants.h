#pragma once
// Numbers that the level controller and the birds share.

namespace sg {

struct Constants {
  /// A squared speed (m²/s²) at or below which a body counts as stopped (about 0.224 m/s).
  static constexpr float MinVelocity = 0.05f;
  /// The bird's collider radius in flight, and while it waits (a larger, easier target for the queue).
  static constexpr float BirdColliderRadiusNormal = 0.235f;
  static constexpr float BirdColliderRadiusBig = 0.5f;
};

}  // namespace sg
