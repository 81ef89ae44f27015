/*
 * Steps one bird through three states in update: Idle pins it to the wait position, UserPulling
 * ties it to the pointer, BirdFlying leaves it alone. Drag, bands, preview and launch all measure
 * from SlingshotMiddleVector, so start must run before update. A long enough pull ends in
 * ThrowBird and the BirdThrown event; a shorter one ends in a tween whose callback returns the
 * state to Idle.
 */
#include "game/slingshot/SlingShot.h"

#include "game/level/GameManager.h"
#include "game/menus/SoundSetting.h"
#include "game/platform/audio.h"
#include "game/platform/input.h"
#include "game/platform/physics.h"
#include "game/platform/time.h"
#include "game/slingshot/Bird.h"

namespace sg {

namespace {
bool gamePaused() { return GameManager::instance && GameManager::instance->isGamePaused; }
}  // namespace

void SlingShot::start() {
  for (const Ref<LineRenderer>& line : {SlingshotLineRenderer1, SlingshotLineRenderer2, TrajectoryLineRenderer})
    line->sortingLayerName = "Foreground";
  slingshotState = SlingshotState::Idle;
  SlingshotLineRenderer1->setPositionCount(2);
  SlingshotLineRenderer2->setPositionCount(2);
  Vec3 left = LeftSlingshotOrigin->position();
  Vec3 right = RightSlingshotOrigin->position();
  // Point 0 of each band stays on its origin; only point 1 moves later.
  SlingshotLineRenderer1->setPosition(0, left);
  SlingshotLineRenderer2->setPosition(0, right);
  DisplayStaringSlingshotLineRenderers();  // at rest until the first bird arrives
  SlingshotMiddleVector = Vec3((left.x + right.x) * 0.5f, (left.y + right.y) * 0.5f, 0);
}

void SlingShot::update() {
  if (blockedByPause() || !BirdToThrow) return;
  switch (slingshotState) {
    case SlingshotState::Idle:
      // Repeated every idle frame, so a newly assigned BirdToThrow is placed and the bands hidden
      // by the last throw reappear.
      InitializeBird();
      OnetimeAudio = true;
      DisplayStaringSlingshotLineRenderers();
      // A press on a button (pause, the switches) belongs to the interface, not to the pull.
      if (Input::getMouseButtonDown(Input::PrimaryButton) && !EventSystem::isPressOnButton())
        slingshotState = SlingshotState::UserPulling;
      break;
    case SlingshotState::UserPulling:
      // The bands follow the bird as it stood at the start of this frame.
      DisplaySlingshotLineRenderers();
      if (Input::getMouseButton(Input::PrimaryButton)) {
        pullTowardsPointer();
      } else {
        release();
      }
      break;
    // Nothing in update leaves this state; slingshotState has to be changed from elsewhere.
    case SlingshotState::BirdFlying:
      break;
  }
}

bool SlingShot::blockedByPause() const {
  Ref<GameManager> level = GameManager::instance;
  return level && ((level->pausePanel && level->pausePanel->activeSelf()) || level->isGamePaused);
}

void SlingShot::pullTowardsPointer() {
  Vec3 pointer = Camera::main()->screenToWorldPoint(Input::mousePosition());
  pointer.z = 0;
  // The flag drops only when the sound plays: at most once per pull, yet still heard if sound is
  // switched on midway.
  if (OnetimeAudio && SoundSetting::on()) {
    getComponent<AudioSource>()->play();
    OnetimeAudio = false;
  }
  returnSlide.kill();  // a press during the slide back takes the bird from it
  Vec3 offset = pointer - SlingshotMiddleVector;
  bool beyondReach = offset.magnitude() > PullReach;
  BirdToThrow->setPosition(beyondReach ? SlingshotMiddleVector + offset.normalized() * PullReach : pointer);
  DisplayTrajectoryLineRenderer2(pull().magnitude());
}

void SlingShot::release() {
  SetTrajectoryLineRenderesActive(false);
  TimeSinceThrown = Time::time();
  float distance = pull().magnitude();
  if (distance > ShortestThrow) {
    SetSlingshotLineRenderersActive(false);
    // Set before ThrowBird, so BirdThrown handlers see BirdFlying and a state they set is not
    // overwritten.
    slingshotState = SlingshotState::BirdFlying;
    ThrowBird(distance);
    return;
  }
  // The release steps repeat every frame the pointer stays up, but the slide starts once: a new
  // slide each frame would start from where the last one just put the bird and pin it there.
  if (returnSlide.running()) return;
  // The state stays UserPulling during the slide, so a new press resumes the pull. Returning from
  // 0.8 m takes 0.08 s.
  returnSlide =
      moveTo(BirdToThrow, BirdWaitPosition->position(), distance * ReturnSecondsPerMetre, [self = self<SlingShot>()] {
        if (self) self->InitializeBird();
      });
}

void SlingShot::InitializeBird() {
  // The tween's callback arrives here without passing update's pause check; when paused, bird and
  // state stay as they are.
  if (gamePaused()) return;
  BirdToThrow->setPosition(BirdWaitPosition->position());
  slingshotState = SlingshotState::Idle;
  SetSlingshotLineRenderersActive(true);
}

void SlingShot::DisplayStaringSlingshotLineRenderers() {
  SlingshotLineRenderer1->setPosition(1, LeftSlingshotOrigin->position());
  SlingshotLineRenderer2->setPosition(1, RightSlingshotOrigin->position());
}

void SlingShot::DisplaySlingshotLineRenderers() {
  Vec3 offset = pull();
  float distance = offset.magnitude();
  // A pull of 1.0 m puts the meeting point at 1.3 m; beyond 1.4 m it stays at 1.8 m.
  float reach = distance > BandFullStretch ? BandReach : distance + BandOvershoot;
  Vec3 meeting = SlingshotMiddleVector + offset.normalized() * reach;
  SlingshotLineRenderer1->setPosition(1, meeting);
  SlingshotLineRenderer2->setPosition(1, meeting);
}

void SlingShot::SetSlingshotLineRenderersActive(bool active) {
  SlingshotLineRenderer1->setEnabled(active);
  SlingshotLineRenderer2->setEnabled(active);
}

void SlingShot::ThrowBird(float distance) {
  Vec3 towardsRest = SlingshotMiddleVector - BirdToThrow->position();
  BirdToThrow->getComponent<Bird>()->OnThrow();
  // towardsRest is already as long as the pull, so speed grows with the pull's square: 1.2 m gives
  // 1.44 × ThrowSpeed, 1.5 m gives 2.25 ×.
  BirdToThrow->getComponent<Rigidbody2D>()->setVelocity(towardsRest.xy() * ThrowSpeed * distance);
  if (BirdThrown.hasSubscribers()) BirdThrown.raise(*this, EventArgs::Empty);
}

void SlingShot::DisplayTrajectoryLineRenderer2(float distance) {
  SetTrajectoryLineRenderesActive(true);
  Vec3 towardsRest = SlingshotMiddleVector - BirdToThrow->position();
  Vec2 start = BirdToThrow->position().xy();
  // Must match the velocity in ThrowBird, or the preview departs from the real flight.
  Vec2 launch = towardsRest.xy() * ThrowSpeed * distance;
  Vec2 halfGravity = Physics2D::gravity() * 0.5f;
  TrajectoryLineRenderer->setPositionCount(PreviewPoints);
  for (int k = 0; k < PreviewPoints; ++k) {
    // Point 0 is the bird itself; with a 0.02 s physics step the points lie 0.1 s apart, the last
    // 0.4 s ahead.
    float t = Time::fixedDeltaTime() * static_cast<float>(k) * PreviewStepsApart;
    Vec2 point = (start + launch * t) + halfGravity * (t * t);
    TrajectoryLineRenderer->setPosition(k, Vec3(point.x, point.y, 0));
  }
}

void SlingShot::SetTrajectoryLineRenderesActive(bool active) { TrajectoryLineRenderer->setEnabled(active); }

Vec3 SlingShot::pull() const { return BirdToThrow->position() - SlingshotMiddleVector; }

}  // namespace sg
