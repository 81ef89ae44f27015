/*
 * Runs the main menu's buttons against the saved record and the scene's lock objects. The sound
 * switch keeps its state in the record alone: start() stores a 1 when the key is missing, so that
 * a later click has a value to flip, and showSound() changes picture and stored value together.
 * The level and desert buttons go by whether a lock object is active.
 */
#include "game/menus/MainPanelScript.h"

#include "game/menus/LevelProgress.h"
#include "game/menus/ProgressKeys.h"
#include "game/menus/ShareSettings.h"
#include "game/platform/drawing.h"
#include "game/platform/log.h"
#include "game/platform/prefs.h"
#include "game/platform/share.h"

namespace sg {

void MainPanelScript::start() {
  if (!Prefs::hasKey(ProgressKeys::Sound)) {
    Log::write(SoundImage->name());
    showSound(soundOn, 1);
    return;
  }
  std::int32_t sound = Prefs::getInt(ProgressKeys::Sound);
  // A stored value other than 0 or 1 leaves the picture as the scene set it.
  if (sound == 1) showSound(soundOn, 1);
  if (sound == 0) showSound(soundOff, 0);
}

void MainPanelScript::OnSoundButtonClicked() {
  std::int32_t sound = Prefs::getInt(ProgressKeys::Sound);
  if (sound == 1) {
    showSound(soundOff, 0);
  } else if (sound == 0) {
    showSound(soundOn, 1);
  }
}

void MainPanelScript::showSound(const std::string& sprite, int value) {
  SoundImage->getComponent<Image>()->sprite = sprite;
  Prefs::setInt(ProgressKeys::Sound, value);
}

void MainPanelScript::gamePlay(int levelNum) {
  Log::write("**" + std::to_string(levelNum));
  // Level 1 gives entry 0. Level 0 would wrap to a huge index, but the test below returns before
  // it is used.
  std::size_t entry = static_cast<std::size_t>(levelNum - 1);
  if (levelNum < 1 || entry >= LockBg.size()) return;
  if (LockBg[entry]->activeSelf()) return;
  // A level the build does not hold yet stays shut whatever its lock says.
  if (!LevelProgress::exists(levelNum)) return;
  Scene::load(levelNum);
}

void MainPanelScript::desertLock() {
  if (DesertWorldLock->activeSelf()) return;
  Log::write("desertLock");
  DesertWorldPanel->setActive(true);
  MissionPanel->setActive(false);
}

void MainPanelScript::Quit() { Scene::quit(); }

void MainPanelScript::Share() {
  Share::Request request;
  request.text = ShareMessage;
  request.attachmentPath = getComponent<ShareSettings>()->link;
  request.contentType = ShareContentType;
  request.forceChooser = false;
  request.chooserTitle = ShareChooserTitle;
  Share::share(request);
}

}  // namespace sg
