/*
 * Awards the stars in onEnable() and opens the next level in start(). The first star shows at
 * once, and routines bring the later ones. If there is no active level number, the stars still
 * show but nothing is stored.
 */
#include "game/menus/WinPanel.h"

#include <optional>

#include "game/level/GameManager.h"
#include "game/menus/LevelProgress.h"
#include "game/menus/ProgressKeys.h"
#include "game/menus/SoundSetting.h"
#include "game/platform/audio.h"
#include "game/platform/prefs.h"

namespace sg {

void WinPanel::awake() { StarSound = StarSoundClip; }

void WinPanel::onEnable() {
  birdCount = static_cast<std::int32_t>(GameManager::instance->BirdCount.size());
  // Must come before showStar(), which uses the star objects and animations gathered here.
  findStars();
  std::optional<int> number = LevelProgress::activeLevel();
  level = number.value_or(0);
  // Two birds left earn three stars, one earns two, none still earns one; more than two, none.
  int stars = birdCount <= 2 ? birdCount + 1 : 0;
  if (stars == 0) return;
  showStar(1);
  if (stars == 2) startRoutine(*this, wait());
  // With three stars, the second shows after one second and the third after two, as
  // waitforsecond() starts waitforsecondd() when it is done.
  if (stars == 3) startRoutine(*this, waitforsecond());
  // Stored at once, without waiting for the later stars to show.
  if (number) Prefs::setInt(ProgressKeys::levelStar(level), stars);
}

void WinPanel::start() {
  std::optional<int> number = LevelProgress::activeLevel();
  if (!number) return;
  level = *number;
  LevelProgress::openAfter(level);
}

void WinPanel::findStars() {
  yellowStars = {Scene::find("Star1Y"), Scene::find("Star2Y"), Scene::find("Star3Y")};
  anim1 = yellowStars[0]->getComponent<Animation>();
  anim2 = yellowStars[1]->getComponent<Animation>();
  anim3 = yellowStars[2]->getComponent<Animation>();
  // Each animation has to wait for showStar() to play it.
  for (const Ref<Animation>& anim : {anim1, anim2, anim3}) anim->playAutomatically = false;
  for (const Ref<GameObject>& star : yellowStars) star->getComponent<Image>()->setEnabled(false);
}

// Takes a star number from 1 to 3; star 1 is entry 0.
void WinPanel::showStar(int star) {
  const Ref<GameObject>& object = yellowStars[static_cast<std::size_t>(star - 1)];
  object->getComponent<Image>()->setEnabled(true);
  (star == 1 ? anim1 : star == 2 ? anim2 : anim3)->play();
  object->addComponent<AudioSource>();
  // With sound off, the star still appears and animates, and its new source stays without a clip.
  if (!SoundSetting::on()) return;
  Ref<AudioSource> sound = object->getComponent<AudioSource>();
  sound->clip = StarSound;
  sound->play();
}

Routine WinPanel::wait() {
  co_await WaitSeconds{StarInterval};
  showStar(2);
}

Routine WinPanel::waitforsecond() {
  co_await WaitSeconds{StarInterval};
  showStar(2);
  startRoutine(*this, waitforsecondd());
}

Routine WinPanel::waitforsecondd() {
  co_await WaitSeconds{StarInterval};
  showStar(3);
}

}  // namespace sg
