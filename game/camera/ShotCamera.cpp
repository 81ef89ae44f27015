/*
 * Chooses a view of the level each frame and moves the camera towards it. start collects the
 * balls, targets and slingshot parts and jumps to the whole level. After that, update lets the
 * pointer and then the slingshot's state change the mode, wantedView turns the mode into a view of
 * the current framing, and show clamps that view and closes part of the distance. In Player mode
 * no view is produced, so the camera is left to whatever else moves it.
 */
#include "game/camera/ShotCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/camera/PanZoom.h"
#include "game/camera/PressOwner.h"
#include "game/platform/input.h"
#include "game/platform/physics.h"
#include "game/platform/time.h"
#include "game/slingshot/Bird.h"
#include "game/slingshot/SlingShot.h"

namespace sg {

namespace {

// An object without a collider counts as no trigger, so start keeps it among the targets.
bool isTrigger(const GameObject& object) {
  Ref<Collider2D> collider = object.getComponent<Collider2D>();
  return collider && collider->isTrigger;
}

/// The fraction of the way a smoothed value closes in `seconds` of game time.
float closing(float seconds, float smoothing) { return smoothing <= 0 ? 1 : 1 - std::exp(-seconds / smoothing); }

}  // namespace

// The order matches the values of ShotCameraMode, so a mode's number is the index of its name.
const std::vector<std::string>& shotCameraModeNames() {
  static const std::vector<std::string> names{"Overview", "ToSlingshot", "Following", "Player"};
  return names;
}

void ShotCamera::start() {
  camera_ = getComponent<Camera>();
  bounds_ = getComponent<PanZoom>();
  for (const Ref<GameObject>& ball : Scene::findWithTag("Bird"))
    if (Ref<Bird> bird = ball->getComponent<Bird>()) balls_.push_back(bird);
  for (const char* tag : {"Pig", "Brick"})
    for (const Ref<GameObject>& found : Scene::findWithTag(tag))
      if (!isTrigger(*found)) targets_.push_back(found);
  removalsSeen_.reset();  // the lists are new: what is left of them is taken at the first framing
  // Measured once from the slingshot and its direct children; deeper descendants are not taken in.
  if (slingshot) {
    GameObject& frame = slingshot->gameObject();
    include(slingshotRect_, WorldRect::around(frame.position().xy(), margin));
    for (int i = 0; i < frame.childCount(); ++i)
      include(slingshotRect_, WorldRect::around(frame.child(i)->position().xy(), margin));
  }
  // A smoothing of 0 makes show jump, so the level opens already framed. lastAspect is set here so
  // that the first update does not mistake the initial shape for a change.
  overviewLeft = overviewSeconds;
  ShotFraming now = framing();
  lastAspect = now.aspect;
  show(now.whole(), 0);
}

void ShotCamera::update() {
  watchThePointer();
  followTheTurn();
  // Placed after the two calls above so that the release into flight is still noticed. The
  // overview's countdown also stands still during a pull.
  if (slingshot && slingshot->slingshotState == SlingshotState::UserPulling) return;
  if (mode == ShotCameraMode::Overview) {
    overviewLeft -= Time::deltaTime();
    if (overviewLeft <= 0) mode = ShotCameraMode::ToSlingshot;
  }
  if (mode == ShotCameraMode::Player) return;
  // A window that changed shape is framed afresh at once rather than glided into.
  ShotFraming now = framing();
  bool reshaped = now.aspect != lastAspect;
  lastAspect = now.aspect;
  std::optional<CameraView> view = wantedView(now);
  if (view) show(*view, reshaped ? 0 : (mode == ShotCameraMode::Following ? followSmoothing : glideSmoothing));
}

void ShotCamera::watchThePointer() {
  Vec2 pointer = Input::mousePosition().xy();
  if (Input::getMouseButtonDown(Input::PrimaryButton)) {
    pressStart = pointer;
    // Decided once as the press goes down. Asking later could give another answer, since the
    // slingshot's state changes during the press.
    pressIsFree = !PressOwner::takenElsewhere();
  }
  bool dragged =
      Input::getMouseButton(Input::PrimaryButton) && pressIsFree && (pointer - pressStart).magnitude() > DragPixels;
  if (dragged || Input::touchCount() == 2 || Input::mouseScrollDelta().y != 0) {
    mode = ShotCameraMode::Player;
    intro = false;
  }
  bool tapped = Input::getMouseButtonUp(Input::PrimaryButton) && !EventSystem::isPressOnButton();
  // intro stays true when the overview runs out, so a tap during the glide that follows also jumps
  // straight to the slingshot. A press that became a drag has already set Player mode and cleared
  // intro above.
  if (intro && tapped && mode != ShotCameraMode::Player) {
    mode = ShotCameraMode::ToSlingshot;
    intro = false;
    show(framing().atSlingshot(), 0);
  }
}

void ShotCamera::followTheTurn() {
  if (!slingshot) return;
  bool flying = slingshot->slingshotState == SlingshotState::BirdFlying;
  // The comparison with followed lets each ball take the camera once. If the player drags during
  // the flight, the mode stays Player, because the ball in the slingshot is still the one already
  // followed.
  if (flying && slingshot->BirdToThrow && followed != slingshot->BirdToThrow) {
    followed = slingshot->BirdToThrow;
    followedBody_ = followed->getComponent<Rigidbody2D>();
    mode = ShotCameraMode::Following;
    intro = false;
  } else if (!flying && mode == ShotCameraMode::Following) {
    mode = ShotCameraMode::ToSlingshot;
  }
}

std::optional<CameraView> ShotCamera::wantedView(const ShotFraming& now) const {
  switch (mode) {
    case ShotCameraMode::Overview:
      return now.whole();
    case ShotCameraMode::ToSlingshot:
      return now.ballsWaiting ? now.atSlingshot() : now.whole();
    case ShotCameraMode::Following:
      return followView(now);
    case ShotCameraMode::Player:
      break;
  }
  return std::nullopt;
}

CameraView ShotCamera::followView(const ShotFraming& now) const {
  // The followed ball can be gone before the turn ends. The view then keeps the remaining targets,
  // or the whole level when there are none.
  if (!followed) return now.targets ? now.following(*now.targets, std::nullopt, largestSize()) : now.whole();
  Vec2 at = followed->position().xy();
  // Where the ball will be once the smoothing has caught up, so that the view does not trail it.
  Vec2 ahead = followedBody_ ? at + followedBody_->velocity() * followSmoothing : at;
  WorldRect ball = WorldRect::around(at, margin).united(WorldRect::around(ahead, margin));
  return now.following(ball, now.targets, largestSize());
}

float ShotCamera::aspect() const {
  // The height is raised to at least 1 so that a window of no height does not divide by zero.
  return static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
}

ShotFraming ShotCamera::framing() const {
  ShotFraming f;
  f.aspect = aspect();
  f.preferredSize = preferredSize;
  f.wholeLevelSize = wholeLevelSize;
  // Must run before the loops below, which follow plain pointers that are only good for the
  // current removal count.
  takeStockAfterRemovals();
  std::optional<WorldRect> atSlingshot = slingshotRect_;
  for (const Bird* ball : ballsLeft_) {
    // Thrown balls are left out, so they neither widen the slingshot's view nor count as waiting.
    if (ball->State() != BirdState::BeforeThrown) continue;
    include(atSlingshot, WorldRect::around(ball->gameObject().position().xy(), margin));
    f.ballsWaiting = true;
  }
  if (!targetsLeft_.empty()) {
    // Grown in a local rather than in the optional, whose store each step would wait on.
    WorldRect targets = WorldRect::around(targetsLeft_.front()->position().xy(), margin);
    for (std::size_t i = 1; i < targetsLeft_.size(); ++i)
      targets = targets.united(WorldRect::around(targetsLeft_[i]->position().xy(), margin));
    f.targets = targets;
  }
  std::optional<WorldRect> level = atSlingshot;
  if (f.targets) include(level, *f.targets);
  Vec2 here = gameObject().position().xy();
  // With no slingshot, waiting ball or target, the level shrinks to a point at the camera, so the
  // views stay centred where it already is.
  f.level = level.value_or(WorldRect::around(here, 0));
  f.slingshot = atSlingshot.value_or(f.level);
  return f;
}

void ShotCamera::takeStockAfterRemovals() const {
  std::uint64_t removals = Scene::removals();
  // An empty removalsSeen_ equals no count, so the first call after start fills the lists even
  // when nothing has been removed yet.
  if (removalsSeen_ == removals) return;
  removalsSeen_ = removals;
  ballsLeft_.clear();
  for (const Ref<Bird>& ball : balls_)
    if (const Bird* left = ball.tryGet()) ballsLeft_.push_back(left);
  targetsLeft_.clear();
  for (const Ref<GameObject>& target : targets_)
    if (const GameObject* standing = target.tryGet()) targetsLeft_.push_back(standing);
}

float ShotCamera::largestSize() const { return bounds_ ? bounds_->zoomOutMax : std::numeric_limits<float>::max(); }

CameraView ShotCamera::clampedToLimits(CameraView view) const {
  // The limits bound the centre of the view, not its edges, and the size is clamped separately.
  if (!bounds_) return view;
  Vec3 centre = bounds_->clampToLimits(Vec3(view.centre));
  return {centre.xy(), bounds_->clampSize(view.size)};
}

void ShotCamera::show(CameraView view, float smoothing) {
  const Ref<Camera>& camera = camera_;
  if (!camera) return;
  // Clamped before the step, so the camera glides towards a place it can reach instead of pushing
  // against the limits.
  view = clampedToLimits(view);
  // The step is 1 - exp(-seconds / smoothing): a frame of 1/60 s with a smoothing of 0.2 closes
  // about 8 percent. Two half frames close as much as one whole frame, so the pace does not depend
  // on the frame rate.
  float step = closingFraction(Time::deltaTime(), smoothing);
  Vec3 position = gameObject().position();
  Vec2 centre = position.xy() + (view.centre - position.xy()) * step;
  gameObject().setPosition({centre.x, centre.y, position.z});
  camera->orthographicSize += (view.size - camera->orthographicSize) * step;
}

// The initial entry, 0 seconds and 0 smoothing with fraction 1, is what closing returns for those
// inputs, so the first call needs no special case.
float ShotCamera::closingFraction(float seconds, float smoothing) {
  // Equal inputs give equal fractions; +0 and -0, equal here, give the same fraction too.
  if (seconds != lastClosing_.seconds || smoothing != lastClosing_.smoothing)
    lastClosing_ = {seconds, smoothing, closing(seconds, smoothing)};
  return lastClosing_.fraction;
}

}  // namespace sg
