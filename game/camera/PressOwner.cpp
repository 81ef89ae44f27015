#include "game/camera/PressOwner.h"

#include "game/level/GameManager.h"
#include "game/platform/drawing.h"
#include "game/slingshot/SlingShot.h"

namespace sg::PressOwner {

namespace {

bool levelPaused(const GameManager& level) {
  return level.isGamePaused || (level.pausePanel && level.pausePanel->activeSelf());
}

/// The slingshot starts or resumes a pull on any press while it is enabled with a bird in it.
bool slingshotTakesPresses(const GameManager& level) {
  const SlingShot* slingshot = level.slingshot.tryGet();
  if (!slingshot || !slingshot->isActiveAndEnabled() || !slingshot->BirdToThrow) return false;
  return slingshot->slingshotState == SlingshotState::Idle || slingshot->slingshotState == SlingshotState::UserPulling;
}

}  // namespace

bool takenElsewhere() {
  if (EventSystem::isPressOnButton()) return true;
  const GameManager* level = GameManager::instance.tryGet();
  return level && (levelPaused(*level) || slingshotTakesPresses(*level));
}

}  // namespace sg::PressOwner
