#pragma once
// The slingshot: holds the bird on its wait position, lets the player drag it within reach of
// the rest point between the two band origins, draws the bands and the flight preview during
// the pull, and on release throws the bird (or, for a short pull, slides it back).

#include "game/platform/drawing.h"
#include "game/platform/scene.h"
#include "game/platform/tween.h"
#include "game/slingshot/Event.h"
#include "game/slingshot/EventArgs.h"
#include "game/slingshot/SlingshotState.h"

namespace sg {

class SlingShot : public Component {
 public:
  /// How far from the rest point the bird can be pulled.
  static constexpr float PullReach = 1.5f;
  /// A release at this pull or less slides the bird back instead of throwing it.
  static constexpr float ShortestThrow = 1.0f;
  /// Seconds the slide back takes per metre of pull.
  static constexpr float ReturnSecondsPerMetre = 0.1f;
  /// The bands meet this far behind the bird's centre, and never farther than BandReach from the rest point.
  static constexpr float BandOvershoot = 0.3f;
  static constexpr float BandFullStretch = 1.4f;
  static constexpr float BandReach = 1.8f;
  /// The preview shows this many points, this many physics steps apart.
  static constexpr int PreviewPoints = 5;
  static constexpr int PreviewStepsApart = 5;

  SlingshotState slingshotState = SlingshotState::Idle;
  Ref<GameObject> LeftSlingshotOrigin;
  Ref<GameObject> RightSlingshotOrigin;
  Ref<LineRenderer> SlingshotLineRenderer1;  ///< left band
  Ref<LineRenderer> SlingshotLineRenderer2;  ///< right band
  Ref<LineRenderer> TrajectoryLineRenderer;
  Ref<GameObject> BirdToThrow;
  Ref<GameObject> BirdWaitPosition;
  float ThrowSpeed = 0;
  float TimeSinceThrown = 0;  ///< game time of the latest release, seconds
  /// Raised once per throw, after the bird's launch velocity is set.
  Event<SlingShot, EventArgs> BirdThrown;

  void start() override;
  void update() override;

 private:
  friend struct LevelPlayComponents;
  bool blockedByPause() const;
  void pullTowardsPointer();
  void release();
  void InitializeBird();
  void DisplayStaringSlingshotLineRenderers();
  void DisplaySlingshotLineRenderers();
  void SetSlingshotLineRenderersActive(bool active);
  void ThrowBird(float distance);
  void DisplayTrajectoryLineRenderer2(float distance);
  void SetTrajectoryLineRenderesActive(bool active);
  /// The rest point to the bird.
  Vec3 pull() const;

  Vec3 SlingshotMiddleVector;
  bool OnetimeAudio = false;
  Tween returnSlide;  // the slide back after a short release, while it runs
};

}  // namespace sg
