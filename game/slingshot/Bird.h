#pragma once
// A projectile. It waits kinematic with a large collider and no trail; once thrown it is a
// dynamic body with its flight collider and a trail, and it removes itself shortly after it
// comes to rest or touches the ground. Contacts with the ground and with blocks make a drop sound.

#include <string>

#include "game/platform/physics.h"
#include "game/platform/time.h"
#include "game/slingshot/BirdState.h"

namespace sg {

class Bird : public Component {
 public:
  /// Seconds a thrown bird stays after the first physics step in which it was at rest.
  static constexpr float RestRemovalDelay = 0.4f;
  /// Seconds a bird stays after touching the ground.
  static constexpr float GroundRemovalDelay = 1.5f;

  std::string Whoosh;    ///< throw sound
  std::string BallDrop;  ///< contact sound

  BirdState State() const { return state_; }
  /// The slingshot calls this just before it sets the launch velocity.
  void OnThrow();

  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision& collision) override;

 private:
  friend struct LevelPlayComponents;
  Routine DestroyAfter(float seconds);
  /// The object's first rigid body, found once: it stays the first while it lives.
  const Ref<Rigidbody2D>& body();
  void playIfSoundOn(const std::string& clip);

  BirdState state_ = BirdState::BeforeThrown;
  Ref<Rigidbody2D> body_;
};

}  // namespace sg
