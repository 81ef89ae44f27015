#include "game/level/GameManager.h"

#include <optional>
#include <string>

#include "game/ads/AdsManager.h"
#include "game/level/Constants.h"
#include "game/level/SwitchLooks.h"
#include "game/menus/LevelProgress.h"
#include "game/menus/MenuReturn.h"
#include "game/menus/ProgressKeys.h"
#include "game/platform/audio.h"
#include "game/platform/input.h"
#include "game/platform/log.h"
#include "game/platform/physics.h"
#include "game/platform/prefs.h"
#include "game/platform/tween.h"
#include "game/slingshot/Bird.h"
#include "game/slingshot/SlingShot.h"

namespace sg {

Ref<GameManager> GameManager::instance;
// Static, so the value outlives a scene load; start() has to set it back.
GameState GameManager::CurrentGameState = GameState::Start;

namespace {
constexpr int MainMenuScene = 0;
constexpr const char* BirdNamePrefix = "redBird";

// The sprite of ball look `look` in the store's list, or nothing when the list has no such look.
std::optional<std::string> lookSprite(const Ref<GameObject>& looks, int look) {
  // The picture sits two levels below the look's entry, and a gap at any step gives nothing.
  if (!looks) return std::nullopt;
  Ref<GameObject> picture = looks->child(look);
  if (picture) picture = picture->child(0);
  if (picture) picture = picture->child(0);
  Ref<Image> image = picture ? picture->getComponent<Image>() : Ref<Image>();
  if (!image) return std::nullopt;
  return image->sprite;
}

bool anyMoving(const std::vector<Ref<GameObject>>& objects, KeptComponents<Rigidbody2D>& bodies) {
  for (std::size_t place = 0; place < objects.size(); ++place) {
    const GameObject* object = objects[place].tryGet();
    if (!object) continue;
    const Ref<Rigidbody2D>& body = bodies.of(place, *object);
    if (body && body->velocity().sqrMagnitude() > Constants::MinVelocity) return true;
  }
  return false;
}

void showOnce(const Ref<GameObject>& panel) {
  if (!panel->activeSelf()) panel->setActive(true);
}
}  // namespace

void GameManager::awake() {
  if (!instance) instance = self<GameManager>();
}

// The order matters: the tag search fixes how many birds there are, the look goes onto those found
// objects, and only then are the entries replaced by lookups by name. The slingshot stays disabled
// until birdArrived().
void GameManager::start() {
  CurrentGameState = GameState::Start;
  slingshot->setEnabled(false);
  Onetime = false;
  Ref<GameObject> content = Scene::find("Content");
  BallContener = content ? content->child(0) : Ref<GameObject>();
  Bricks = Scene::findWithTag("Brick");
  Birds = Scene::findWithTag("Bird");
  Pigs = Scene::findWithTag("Pig");
  // Unsubscribing first keeps a single subscription if start() runs again.
  slingshot->BirdThrown.unsubscribe(*this, &GameManager::Slingshot_BirdThrown);
  slingshot->BirdThrown.subscribe(*this, &GameManager::Slingshot_BirdThrown);
  temp = 1;
  ballnum = Prefs::getInt(ProgressKeys::BallNum);
  giveBirdsChosenLook();
  queueBirdsByName();
  if (!Prefs::hasKey(ProgressKeys::SummerPanel)) Prefs::setInt(ProgressKeys::SummerPanel, 0);
  SwitchLooks::matchStored(ProgressKeys::Sound, left, right);
  SwitchLooks::matchStored(ProgressKeys::Music, Musicleft, Musicright);
}

void GameManager::giveBirdsChosenLook() {
  // A look the level's list does not have (a stored index out of range) keeps the scene's pictures.
  std::optional<std::string> sprite = lookSprite(BallContener, ballnum);
  if (!sprite) return;
  for (const Ref<GameObject>& bird : Birds) bird->getComponent<SpriteRenderer>()->sprite = *sprite;
}

// Only the size of the tagged list is used; the names set the order. With temp at 1, entry 0
// becomes "redBird1" and entry 1 "redBird2". Empty entries are dropped later by pruneQueue().
void GameManager::queueBirdsByName() {
  for (std::size_t i = 0; i < Birds.size(); ++i)
    Birds[i] = Scene::find(BirdNamePrefix + std::to_string(static_cast<int>(i) + temp));
  temp += 1;
}

void GameManager::update() {
  keepMusicMatchingSetting();
  Scene::findWithTag("Bird", BirdCount);
  Scene::findWithTag("Pig", PigCount);
  pruneQueue();
  scheduleOutcome();
  switch (CurrentGameState) {
    case GameState::Start:
      // A tap on a button (a switch, the pause button) does not start the level.
      if (Input::getMouseButtonUp(Input::PrimaryButton) && !isGamePaused && !EventSystem::isPressOnButton())
        AnimateBirdToSlingshot();
      break;
    case GameState::Playing:
      endTurnWhenSettled();
      break;
    case GameState::BirdMovingToSlingshot:
    case GameState::Won:
    case GameState::Lost:
      break;
  }
  if (AdRewarded) {
    if (instance) instance->SkipLevel();
    AdRewarded = false;
  }
}

void GameManager::keepMusicMatchingSetting() {
  const Ref<AudioSource>& music = music_.of(0, gameObject());
  int setting = Prefs::getInt(ProgressKeys::Music);
  if (setting == 1 && !music->isPlaying()) music->play();
  if (setting == 0) music->stop();
}

void GameManager::pruneQueue() {
  // A bird that slides into position p by a removal is looked at again next frame.
  for (std::size_t p = 0; p < Birds.size(); ++p) {
    if (Birds[p] && queuedBirds_.of(p, *Birds[p])->State() == BirdState::Thrown) Birds.erase(Birds.begin() + p);
    if (p < Birds.size() && !Birds[p]) Birds.erase(Birds.begin() + p);
  }
}

// Pigs are tested first, so a last bird that takes the last pig with it counts as a win.
void GameManager::scheduleOutcome() {
  // Scheduled anew every frame the condition holds; the steps repeat harmlessly once shown.
  if (PigCount.empty()) {
    invoke(this, &GameManager::WinCode, WinDelay);
  } else if (BirdCount.empty()) {
    invoke(this, &GameManager::LossCode, LossDelay);
  }
}

void GameManager::endTurnWhenSettled() {
  if (slingshot->slingshotState != SlingshotState::BirdFlying) return;
  // The next bird comes only once the thrown one has left the scene. While it has not and the
  // slingshot is off already, settled or not makes no difference: the walk over every object is
  // not needed, nor is it once the turn has timed out.
  bool birdStillThere = Birds.size() != BirdCount.size();
  if (birdStillThere && !slingshot->enabled()) return;
  bool timedOut = Time::time() - slingshot->TimeSinceThrown > TurnTimeout;
  if (!timedOut && !BricksBirdsPigsStoppedMoving()) return;
  slingshot->setEnabled(false);
  if (birdStillThere) return;
  AnimateCameraToStartPosition();
  CurrentGameState = GameState::BirdMovingToSlingshot;
}

bool GameManager::BricksBirdsPigsStoppedMoving() const {
  return !anyMoving(Bricks, brickBodies_) && !anyMoving(Birds, birdBodies_) && !anyMoving(Pigs, pigBodies_);
}

void GameManager::AnimateCameraToStartPosition() {
  slingshot->slingshotState = SlingshotState::Idle;
  if (currentBirdIndex < static_cast<int>(BirdCount.size())) AnimateBirdToSlingshot();
}

// The state changes before the carry starts, so further taps cannot start a second one.
void GameManager::AnimateBirdToSlingshot() {
  CurrentGameState = GameState::BirdMovingToSlingshot;
  Ref<GameObject> bird = queuedBird();
  if (!bird) return;
  Vec3 wait = slingshot->BirdWaitPosition->position();
  // A tenth of the bird's position, not the position: the carry takes a tenth of that distance in seconds.
  float seconds = distance2D(bird->position() * 0.1f, wait) / 10.0f;
  // With the bird at x = -10 and the wait point at x = -5, the distance is from -1 to -5, so the
  // carry lasts 0.4 seconds. The callback checks its reference because the controller may be gone
  // by then.
  moveTo(bird, wait, seconds, [self = self<GameManager>()] {
    if (self) self->birdArrived();
  });
}

void GameManager::birdArrived() {
  CurrentGameState = GameState::Playing;
  slingshot->setEnabled(true);
  slingshot->BirdToThrow = queuedBird();
}

// Gives an empty reference when the index is outside the queue, so callers must test the result
// before using it.
Ref<GameObject> GameManager::queuedBird() const {
  bool inQueue = currentBirdIndex >= 0 && currentBirdIndex < static_cast<int>(Birds.size());
  return inQueue ? Birds[static_cast<std::size_t>(currentBirdIndex)] : Ref<GameObject>();
}

void GameManager::Slingshot_BirdThrown(SlingShot&, const EventArgs&) {
  // The turn is followed through the slingshot's state and the bird queue; nothing to do here.
}

void GameManager::onGUI() { AutoResize(ReferenceScreenWidth, ReferenceScreenHeight); }

void GameManager::onDestroy() {
  if (slingshot) slingshot->BirdThrown.unsubscribe(*this, &GameManager::Slingshot_BirdThrown);
}

// --- Outcome -------------------------------------------------------------------

void GameManager::WinCode() {
  // WinCode() runs once for each frame that scheduled it; Onetime limits the interstitial to the
  // first run.
  if (!Onetime) {
    if (AdsManager::instance) AdsManager::instance->ShowInterstitial();
    Onetime = true;
  }
  showOnce(WinPanel);
  LevelNum->text = Scene::activeName();
}

void GameManager::LossCode() {
  // The last pig may have gone during the loss delay; the win then stands and no loss panel opens.
  if (PigCount.empty()) return;
  showOnce(LossPanel);
  LNum->text = Scene::activeName();
}

// Only asks for the video. The level changes when AdRewarded is set and update() calls
// SkipLevel().
void GameManager::skip() {
  if (AdsManager::instance) AdsManager::instance->ShowRewardVideo();
  Onetime = false;
}

// Loads by build index, which relies on level n standing at index n, with the menu at 0. From
// level 12 it loads index 13 and records 12 and 13 as cleared. A scene without a number changes
// nothing but the log.
void GameManager::SkipLevel() {
  std::optional<int> level = LevelProgress::activeLevel();
  if (!level) {
    Log::write("SkipLevel: scene " + Scene::activeName() + " is not a numbered level");
    return;
  }
  Scene::load(*level + 1);
  LevelProgress::openAfter(*level);
}

// Unlike SkipLevel(), this writes nothing to the saved record.
void GameManager::next() {
  std::optional<int> level = LevelProgress::activeLevel();
  if (level) {
    Scene::load(*level + 1);
  } else {
    Log::write("next: scene " + Scene::activeName() + " is not a numbered level");
  }
  Onetime = false;
}

void GameManager::Retry() {
  Scene::load(Scene::activeName());
  Onetime = false;
}

void GameManager::BackToHome() {
  // The menu then opens on this level's world map; the hint lives in memory only.
  if (std::optional<int> level = LevelProgress::activeLevel()) MenuReturn::leavingLevel(*level);
  Scene::load(MainMenuScene);
}

// --- In-level buttons ------------------------------------------------------------

void GameManager::OnPauseButtonClick() {
  isGamePaused = true;
  pausePanel->setActive(true);
}

// The panel closes at once, but isGamePaused stays true until wait() ends, so the tap that resumes
// the game does not also send the first bird.
void GameManager::OnPausePlayButtonClicked() {
  pausePanel->setActive(false);
  startRoutine(*this, wait());
}

Routine GameManager::wait() {
  co_await WaitSeconds{ResumeDelay};
  isGamePaused = false;
}

void GameManager::PauseGamePlay() { Time::setTimeScale(0); }

void GameManager::StartGamePlay() { Time::setTimeScale(1); }

void GameManager::OnLeftButtonClick() {
  SwitchLooks::applyOff(left, right);
  Prefs::setInt(ProgressKeys::Sound, 0);
}

void GameManager::OnRightButtonClick() {
  SwitchLooks::applyOn(left, right);
  Prefs::setInt(ProgressKeys::Sound, 1);
}

void GameManager::OnMusicLeftButtonClick() {
  SwitchLooks::applyOff(Musicleft, Musicright);
  Prefs::setInt(ProgressKeys::Music, 0);
}

void GameManager::OnMusicRightButtonClick() {
  SwitchLooks::applyOn(Musicleft, Musicright);
  Prefs::setInt(ProgressKeys::Music, 1);
}

// Scales each axis on its own: a 1600 x 720 screen against 800 x 480 gives 2 across and 1.5 down,
// so the layout fills the screen but may stretch.
void GameManager::AutoResize(int screenWidth, int screenHeight) {
  Vec3 scale(static_cast<float>(Screen::width()) / static_cast<float>(screenWidth),
             static_cast<float>(Screen::height()) / static_cast<float>(screenHeight), 1);
  GUI::setMatrix(Matrix4::trs(Vec3(), 0, scale));
}

}  // namespace sg
