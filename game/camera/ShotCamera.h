#pragma once
// The camera's own framing of a level. At the start it shows the whole level, then glides to the
// slingshot (a tap skips the wait). After a throw it follows the ball smoothly and keeps it and the
// structures in view, widening up to the level's zoom bound, through the impact until the turn ends;
// then it glides back to the slingshot for the next ball, or to the whole level when none is left.
// A drag, a pinch or the wheel hands the camera to the player until the next throw. It stands still
// while the player pulls, so the ball stays under the finger. It sits on the camera's object, after
// PanZoom, and keeps every view inside PanZoom's limits and zoom bounds.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/camera/ShotFraming.h"
#include "game/platform/drawing.h"
#include "game/platform/physics.h"
#include "game/platform/scene.h"

namespace sg {

class Bird;
class PanZoom;
class SlingShot;

enum class ShotCameraMode { Overview = 0, ToSlingshot = 1, Following = 2, Player = 3 };
const std::vector<std::string>& shotCameraModeNames();

class ShotCamera : public Component {
 public:
  /// A free press that moves this many pixels is a drag: the player takes the camera.
  static constexpr float DragPixels = 10;

  Ref<SlingShot> slingshot;
  // The two sizes hold on 16:9 and wider screens; a narrower screen keeps the width they show.
  float preferredSize = 6;       ///< orthographic size at the slingshot, unless the level needs more
  float wholeLevelSize = 8;      ///< up to this size the view at the slingshot shows the whole level
  float margin = 1;              ///< metres kept round every ball, brick, bottle and the slingshot
  float overviewSeconds = 1.5f;  ///< how long the start shows the whole level before the glide
  float followSmoothing = 0.2f;  ///< seconds for the follow to close most of its distance
  float glideSmoothing = 0.45f;  ///< the same for the glides to the slingshot

  void start() override;
  void update() override;

  ShotCameraMode currentMode() const { return mode; }
  /// The framing of the level as it stands, on the current screen.
  ShotFraming framing() const;

 private:
  friend struct CameraComponents;
  void watchThePointer();
  void followTheTurn();
  void takeStockAfterRemovals() const;
  std::optional<CameraView> wantedView(const ShotFraming& now) const;
  CameraView followView(const ShotFraming& now) const;
  float aspect() const;
  void show(CameraView view, float smoothing);
  /// The fraction of the way `smoothing` closes in `seconds`, worked out again only when either changed.
  float closingFraction(float seconds, float smoothing);
  CameraView clampedToLimits(CameraView view) const;
  float largestSize() const;

  ShotCameraMode mode = ShotCameraMode::Overview;
  float overviewLeft = 0;
  bool intro = true;  // from the start until the first view of the slingshot is reached or skipped
  Ref<GameObject> followed;
  Ref<Rigidbody2D> followedBody_;
  // Found once at start-up: what the views take in. Bricks and bottles are never made during play
  // (their fragments carry no tag), so the lists only lose members.
  std::vector<Ref<Bird>> balls_;
  std::vector<Ref<GameObject>> targets_;  // bricks and bottles, triggers left out
  // The members of the two lists still in the scene, taken again after each removal: framing reads
  // them every frame without a look at each handle's lifeline.
  mutable std::vector<const Bird*> ballsLeft_;
  mutable std::vector<const GameObject*> targetsLeft_;
  mutable std::optional<std::uint64_t> removalsSeen_;
  std::optional<WorldRect> slingshotRect_;  // the slingshot and its parts, which never move
  Ref<Camera> camera_;
  Ref<PanZoom> bounds_;
  Vec2 pressStart;
  bool pressIsFree = false;  // the press that is down is neither the slingshot's nor the interface's
  float lastAspect = 0;      // the screen's shape in the previous frame
  // The last closing fraction and what it was worked out from: the frame time and the smoothing
  // mostly stay as they were, and the exponential's tables would be read for nothing every frame.
  struct Closing {
    float seconds = 0, smoothing = 0, fraction = 1;  // no smoothing closes the whole way
  } lastClosing_;
};

}  // namespace sg
