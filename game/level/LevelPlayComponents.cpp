/*
 * Describes the level's components to the engine's registry: for each type a name, its fields and
 * the operations that can be called by name. registerLevelPlayComponents() is the entry point and
 * runs the larger registrations through LevelPlayComponents, whose friendship with the components
 * opens their private members. The registered names are plain strings, separate from the C++
 * identifiers, so renaming a member does not rename its entry.
 */
#include "game/level/LevelPlayComponents.h"

#include "game/level/GameManager.h"
#include "game/menus/Reset.h"
#include "game/menus/WinPanel.h"
#include "game/menus/playagain.h"
#include "game/slingshot/Bird.h"
#include "game/slingshot/ShotPath.h"
#include "game/slingshot/SlingShot.h"

namespace sg {

// Bricks and Pigs are private and filled by start(), and are listed as runtime values. Some plain
// fields are overwritten too: start() sets temp, ballnum and Onetime, and update() refills
// BirdCount and PigCount every frame, so a value given to them beforehand does not last.
// CurrentGameState is a static member, so its entry points at one value shared by all controllers.
// SkipLevel() is not among the operations; it is reached through AdRewarded in update().
void LevelPlayComponents::gameManager(ComponentRegistry& registry) {
  registry.add<GameManager>("GameManager")
      .field("currentBirdIndex", &GameManager::currentBirdIndex)
      .enumeration("CurrentGameState", &GameManager::CurrentGameState, gameStateNames())
      .field("slingshot", &GameManager::slingshot)
      .runtime("Bricks", &GameManager::Bricks)
      .field("Birds", &GameManager::Birds)
      .runtime("Pigs", &GameManager::Pigs)
      .field("BirdCount", &GameManager::BirdCount)
      .field("PigCount", &GameManager::PigCount)
      .field("WinPanel", &GameManager::WinPanel)
      .field("LossPanel", &GameManager::LossPanel)
      .field("pausePanel", &GameManager::pausePanel)
      .field("BallContener", &GameManager::BallContener)
      .field("LevelNum", &GameManager::LevelNum)
      .field("LNum", &GameManager::LNum)
      .field("left", &GameManager::left)
      .field("right", &GameManager::right)
      .field("Musicleft", &GameManager::Musicleft)
      .field("Musicright", &GameManager::Musicright)
      .field("isGamePaused", &GameManager::isGamePaused)
      .field("Onetime", &GameManager::Onetime)
      .field("AdRewarded", &GameManager::AdRewarded)
      .field("temp", &GameManager::temp)
      .field("ballnum", &GameManager::ballnum)
      .operation("skip", &GameManager::skip)
      .operation("next", &GameManager::next)
      .operation("Retry", &GameManager::Retry)
      .operation("BackToHome", &GameManager::BackToHome)
      .operation("OnPauseButtonClick", &GameManager::OnPauseButtonClick)
      .operation("OnPausePlayButtonClicked", &GameManager::OnPausePlayButtonClicked)
      .operation("PauseGamePlay", &GameManager::PauseGamePlay)
      .operation("StartGamePlay", &GameManager::StartGamePlay)
      .operation("OnLeftButtonClick", &GameManager::OnLeftButtonClick)
      .operation("OnRightButtonClick", &GameManager::OnRightButtonClick)
      .operation("OnMusicLeftButtonClick", &GameManager::OnMusicLeftButtonClick)
      .operation("OnMusicRightButtonClick", &GameManager::OnMusicRightButtonClick);
}

// The slingshot state is marked RuntimeOnly, unlike the level state above. BirdToThrow belongs
// with the runtime values because GameManager::birdArrived() assigns it for each turn.
void LevelPlayComponents::slingShot(ComponentRegistry& registry) {
  registry.add<SlingShot>("SlingShot")
      .enumeration("slingshotState", &SlingShot::slingshotState, slingshotStateNames(), FieldUse::RuntimeOnly)
      .field("LeftSlingshotOrigin", &SlingShot::LeftSlingshotOrigin)
      .field("RightSlingshotOrigin", &SlingShot::RightSlingshotOrigin)
      .field("SlingshotLineRenderer1", &SlingShot::SlingshotLineRenderer1)
      .field("SlingshotLineRenderer2", &SlingShot::SlingshotLineRenderer2)
      .field("TrajectoryLineRenderer", &SlingShot::TrajectoryLineRenderer)
      .runtime("BirdToThrow", &SlingShot::BirdToThrow)
      .field("BirdWaitPosition", &SlingShot::BirdWaitPosition)
      .field("ThrowSpeed", &SlingShot::ThrowSpeed)
      .runtime("TimeSinceThrown", &SlingShot::TimeSinceThrown)
      .runtime("SlingshotMiddleVector", &SlingShot::SlingshotMiddleVector)
      .runtime("OnetimeAudio", &SlingShot::OnetimeAudio);
}

// The entry "State" is bound to the member state_, while other code reads it through State(). The
// two sounds are registered as audio assets rather than as plain fields.
void LevelPlayComponents::bird(ComponentRegistry& registry) {
  registry.add<Bird>("Bird")
      .asset("Whoosh", &Bird::Whoosh, AssetKind::Audio)
      .asset("BallDrop", &Bird::BallDrop, AssetKind::Audio)
      .enumeration("State", &Bird::state_, birdStateNames(), FieldUse::RuntimeOnly);
}

// Every entry here is a runtime value; no plain field or operation is registered for this panel.
void LevelPlayComponents::winPanel(ComponentRegistry& registry) {
  registry.add<WinPanel>("WinPanel")
      .runtime("yellowStars", &WinPanel::yellowStars)
      .runtime("anim1", &WinPanel::anim1)
      .runtime("anim2", &WinPanel::anim2)
      .runtime("anim3", &WinPanel::anim3)
      .runtime("birdCount", &WinPanel::birdCount)
      .runtime("level", &WinPanel::level)
      .runtime("StarSound", &WinPanel::StarSound);
}

// The last three types are registered directly. This free function does not share the friendship
// of LevelPlayComponents, so a private member added to one of their lists would need a method in
// that struct.
void registerLevelPlayComponents(ComponentRegistry& registry) {
  LevelPlayComponents::gameManager(registry);
  LevelPlayComponents::slingShot(registry);
  LevelPlayComponents::bird(registry);
  LevelPlayComponents::winPanel(registry);
  registry.add<playagain>("playagain").operation("Again", &playagain::Again);
  registry.add<Reset>("Reset");
  registry.add<ShotPath>("ShotPath")
      .field("slingshot", &ShotPath::slingshot)
      .field("dotSpacing", &ShotPath::dotSpacing);
}

}  // namespace sg
