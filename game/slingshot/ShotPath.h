#pragma once
// The previous shot's path: dots laid behind the thrown ball at even spacing along its flight, left
// on screen until the next throw clears them. The dots are particles of the ParticleRenderer on the
// same object, every other one smaller.

#include "game/platform/scene.h"
#include "game/slingshot/EventArgs.h"

namespace sg {

class SlingShot;

class ShotPath : public Component {
 public:
  /// Size of every other dot against the first.
  static constexpr float SmallDot = 0.6f;

  Ref<SlingShot> slingshot;
  float dotSpacing = 0.45f;  ///< metres along the flight from one dot to the next

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void onBirdThrown(SlingShot& sender, const EventArgs& args);
  void layDot(Vec2 at);

  Ref<GameObject> ball_;  // the ball in flight while its path is being laid
  Vec2 lastDot_;
  int dots_ = 0;
};

}  // namespace sg
