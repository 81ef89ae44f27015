#include "game/slingshot/Bird.h"

#include "game/level/Constants.h"
#include "game/menus/SoundSetting.h"
#include "game/platform/audio.h"
#include "game/platform/drawing.h"
#include "game/world/DustCloud.h"

namespace sg {

void Bird::awake() {
  // A bird is always a body; one given without a rigid body gets a default one.
  if (!getComponent<Rigidbody2D>()) gameObject().addComponent<Rigidbody2D>();
}

void Bird::start() {
  getComponent<TrailRenderer>()->setEnabled(false);
  getComponent<TrailRenderer>()->sortingLayerName = "Foreground";
  getComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  getComponent<CircleCollider2D>()->radius = Constants::BirdColliderRadiusBig;
  state_ = BirdState::BeforeThrown;
}

void Bird::OnThrow() {
  playIfSoundOn(Whoosh);
  getComponent<TrailRenderer>()->setEnabled(true);
  getComponent<Rigidbody2D>()->bodyType = BodyType::Dynamic;
  getComponent<CircleCollider2D>()->radius = Constants::BirdColliderRadiusNormal;
  state_ = BirdState::Thrown;
}

void Bird::fixedUpdate() {
  // Every step at rest starts one more removal; the first to finish wins and the rest end with the bird.
  if (state_ == BirdState::Thrown && body()->velocity().sqrMagnitude() <= Constants::MinVelocity)
    startRoutine(*this, DestroyAfter(RestRemovalDelay));
}

const Ref<Rigidbody2D>& Bird::body() {
  if (!body_) body_ = getComponent<Rigidbody2D>();
  return body_;
}

void Bird::onCollisionEnter(const Collision& collision) {
  DustCloud::impact(collision);
  const std::string& tag = collision.other->tag();
  if (tag == "Ground") {
    playIfSoundOn(BallDrop);
    Scene::destroy(object(), GroundRemovalDelay);
  } else if (tag == "Brick" || tag == "Box") {
    playIfSoundOn(BallDrop);
  }
}

Routine Bird::DestroyAfter(float seconds) {
  co_await WaitSeconds{seconds};
  Scene::destroy(object());
}

void Bird::playIfSoundOn(const std::string& clip) {
  if (!SoundSetting::on()) return;
  Ref<AudioSource> audio = getComponent<AudioSource>();
  audio->clip = clip;
  audio->play();
}

}  // namespace sg
