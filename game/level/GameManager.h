#pragma once
// The level controller: queues the birds by name, carries each to the slingshot in turn, ends
// a turn when the world has settled, schedules the win or the loss by counting what is left,
// and holds the level's outcome operations and in-level buttons (pause, sound, music).

#include <cstdint>
#include <vector>

#include "game/level/GameState.h"
#include "game/level/KeptComponents.h"
#include "game/platform/audio.h"
#include "game/platform/drawing.h"
#include "game/platform/physics.h"
#include "game/platform/scene.h"
#include "game/platform/time.h"
#include "game/slingshot/EventArgs.h"

namespace sg {

class Bird;
class SlingShot;

class GameManager : public Component {
 public:
  /// A turn ends at the latest this many seconds after the release.
  static constexpr float TurnTimeout = 5.0f;
  /// Delays from the frame that saw no bottle (win) or no bird (loss) to the outcome step.
  static constexpr float WinDelay = 1.7f;
  static constexpr float LossDelay = 2.0f;
  /// Seconds after a resume during which the level still counts as paused.
  static constexpr float ResumeDelay = 0.5f;
  /// The screen size the immediate-mode layer is laid out for.
  static constexpr int ReferenceScreenWidth = 800;
  static constexpr int ReferenceScreenHeight = 480;

  /// The registered level controller: the first one created while none is alive.
  static Ref<GameManager> instance;
  static GameState CurrentGameState;

  std::int32_t currentBirdIndex = 0;  ///< queue position of the next bird
  Ref<SlingShot> slingshot;
  std::vector<Ref<GameObject>> Birds;      ///< the queue, "redBird1", "redBird2", ...
  std::vector<Ref<GameObject>> BirdCount;  ///< every "Bird" in the scene, this frame
  std::vector<Ref<GameObject>> PigCount;   ///< every "Pig" in the scene, this frame
  Ref<GameObject> WinPanel;
  Ref<GameObject> LossPanel;
  Ref<GameObject> pausePanel;
  Ref<GameObject> BallContener;
  Ref<Text> LevelNum;          ///< level number on the win panel
  Ref<Text> LNum;              ///< level number on the loss panel
  Ref<GameObject> left;        ///< sound off
  Ref<GameObject> right;       ///< sound on
  Ref<GameObject> Musicleft;   ///< music off
  Ref<GameObject> Musicright;  ///< music on
  bool isGamePaused = false;
  bool Onetime = false;     ///< the win has asked for its interstitial
  bool AdRewarded = false;  ///< a rewarded video paid out: skip the level next frame
  std::int32_t temp = 0;
  std::int32_t ballnum = 0;

  void awake() override;
  void start() override;
  void update() override;
  void onGUI() override;
  void onDestroy() override;

  void AnimateBirdToSlingshot();
  void AnimateCameraToStartPosition();
  bool BricksBirdsPigsStoppedMoving() const;
  void Slingshot_BirdThrown(SlingShot& sender, const EventArgs& args);

  // Leaving the level.
  void SkipLevel();
  void skip();
  void next();
  void Retry();
  void BackToHome();

  // In-level buttons.
  void OnPauseButtonClick();
  void OnPausePlayButtonClicked();
  void PauseGamePlay();
  void StartGamePlay();
  void OnLeftButtonClick();
  void OnRightButtonClick();
  void OnMusicLeftButtonClick();
  void OnMusicRightButtonClick();
  static void AutoResize(int screenWidth, int screenHeight);

 private:
  friend struct LevelPlayComponents;
  void giveBirdsChosenLook();
  void queueBirdsByName();
  void keepMusicMatchingSetting();
  void pruneQueue();
  void scheduleOutcome();
  void endTurnWhenSettled();
  void birdArrived();
  Ref<GameObject> queuedBird() const;
  void WinCode();
  void LossCode();
  Routine wait();

  std::vector<Ref<GameObject>> Bricks;
  std::vector<Ref<GameObject>> Pigs;
  // Looked up once per object rather than every frame.
  mutable KeptComponents<Rigidbody2D> brickBodies_, birdBodies_, pigBodies_;
  KeptComponents<Bird> queuedBirds_;
  KeptComponents<AudioSource> music_;
};

}  // namespace sg
