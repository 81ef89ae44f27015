#pragma once
// Puffs of dust where hard knocks land and where things break. The contact handlers of balls, bricks
// and bottles and the break itself report to the level's one DustCloud, which raises the puff in the
// ParticleRenderer on its own object. Only a picture: nothing here touches a body or the engine's
// random numbers.

#include <cstdint>
#include <vector>

#include "game/platform/physics.h"
#include "game/platform/scene.h"

namespace sg {

class DustCloud : public Component {
 public:
  /// The level's dust cloud: the first that woke while none was alive; empty in a scene without one.
  static Ref<DustCloud> instance;
  /// Puffs raised in one frame closer together than this are one puff (both sides of a contact report it).
  static constexpr float SamePuffDistance = 0.3f;

  float hardImpactSpeed = 4;         ///< closing speed, m/s, from which a contact raises dust
  float fullImpactSpeed = 12;        ///< closing speed of the fullest impact puff
  std::int32_t impactParticles = 6;  ///< particles of the fullest impact puff; half as many at the threshold
  std::int32_t breakParticles = 10;  ///< particles of the puff where something breaks
  float breakScale = 1.5f;           ///< size of a break puff's particles against an impact puff's

  void awake() override;
  /// Raises dust where `contact` began, if it closed hard enough. Any contact handler may call it.
  static void impact(const Collision& contact);
  /// Raises the large puff of a break at `position` (metres), whatever was raised there already.
  static void burst(Vec2 position);

 private:
  /// Whether a puff was raised within SamePuffDistance of `at` in this frame; notes `at` as raised.
  bool raisedNear(Vec2 at);

  long frame_ = -1;
  std::vector<Vec2> puffsThisFrame_;
};

}  // namespace sg
