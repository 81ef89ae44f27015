/*
 * Lets the player pick a ball look, keeping the locks and the choice in Prefs and drawing them on
 * the children of BallContener. The start method fills in missing records, and update redraws from
 * Prefs each frame. Pressing an unlocked look chooses it at once; pressing a locked one records it
 * under NewSelect and asks for a reward video. Once AdBallRewarded is set, update unlocks and
 * chooses the recorded look.
 */
#include "game/store/StorePanel.h"

#include <charconv>
#include <optional>

#include "game/ads/AdsManager.h"
#include "game/menus/ProgressKeys.h"
#include "game/platform/drawing.h"
#include "game/platform/log.h"
#include "game/platform/prefs.h"

namespace sg {

Ref<StorePanel> StorePanel::Sp;

namespace {
// Child positions inside one look's entry; reordering those children breaks showLock, lockShown
// and setSign.
constexpr int Lock = 1;
constexpr int Sign = 2;
constexpr int Locked = 1;
constexpr int Unlocked = 0;
constexpr int Chosen = 1;
constexpr int NotChosen = 0;

// The number a look button is named by ("1" for look 0), or nothing for another name.
std::optional<int> buttonNumber(const std::string& name) {
  int number = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole name must parse: "3" gives 3, while "3a" or an empty name gives nothing.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return number;
}
}  // namespace

void StorePanel::start() {
  Sp = self<StorePanel>();
  if (!Prefs::hasKey(ProgressKeys::BallNum)) Prefs::setInt(ProgressKeys::BallNum, 0);
  for (int look = 0; look < BallContener->childCount(); ++look) {
    std::string locked = ProgressKeys::ballLocked(look);
    // Defaults are written only where no record exists, so opening the store again keeps earlier
    // unlocks.
    if (!Prefs::hasKey(locked)) Prefs::setInt(locked, look == 0 ? Unlocked : Locked);
    int lockState = Prefs::getInt(locked);
    if (lockState == Locked) showLock(look, true);
    if (lockState != Unlocked) continue;
    showLock(look, false);
    std::string selected = ProgressKeys::ballSelected(look);
    if (!Prefs::hasKey(selected)) Prefs::setInt(selected, look == 0 ? Chosen : NotChosen);
    showSelection(look);
  }
}

void StorePanel::update() {
  if (AdBallRewarded) {
    // Cleared so that one reward runs the unlock once, not every frame.
    AdBallRewarded = false;
    BallUnlocked();
  }
  // Look 0 is never locked; its sign changes only with a choice.
  for (int look = 1; look < BallContener->childCount(); ++look) {
    int lockState = Prefs::getInt(ProgressKeys::ballLocked(look));
    if (lockState != Unlocked) {
      if (lockState == Locked) showLock(look, true);
      continue;
    }
    showLock(look, false);
    showSelection(look);
  }
}

void StorePanel::OnSelectBall() {
  Ref<GameObject> button = EventSystem::currentSelectedGameObject();
  std::optional<int> number = button ? buttonNumber(button->name()) : std::nullopt;
  if (!number) {
    Log::write("OnSelectBall: the pressed button is not named by a look's number");
    return;
  }
  // Names count from 1 and looks from 0: button "3" is look 2.
  newselect = *number - 1;
  if (lockShown(newselect)) {
    // Kept in Prefs as well as in newselect, which a press on an unlocked look would overwrite
    // before the reward arrives.
    Prefs::setInt(ProgressKeys::NewSelect, newselect);
    Log::write("SetBallLock" + std::to_string(newselect));
    if (AdsManager::instance) AdsManager::instance->ShowRewardVideo();
    return;
  }
  choose(newselect);
}

void StorePanel::BallUnlocked() {
  newselect = Prefs::getInt(ProgressKeys::NewSelect);
  Log::write("GetBallLock" + std::to_string(newselect));
  showLock(newselect, false);
  Prefs::setInt(ProgressKeys::ballLocked(newselect), Unlocked);
  choose(newselect);
}

void StorePanel::choose(int look) {
  oldselect = Prefs::getInt(ProgressKeys::BallNum);
  // The old look is cleared before the new one is marked, so choosing the current look again
  // leaves it chosen. An old flag left at Chosen could make showSelection write BallNum back to
  // that look.
  setSign(oldselect, VideoSign_Image);
  Prefs::setInt(ProgressKeys::ballSelected(oldselect), NotChosen);
  setSign(look, rightSign_Image);
  Prefs::setInt(ProgressKeys::ballSelected(look), Chosen);
  Prefs::setInt(ProgressKeys::BallNum, look);
}

void StorePanel::showSelection(int look) {
  int selection = Prefs::getInt(ProgressKeys::ballSelected(look));
  if (selection == Chosen) {
    setSign(look, rightSign_Image);
    ballnum = look;
    Prefs::setInt(ProgressKeys::BallNum, look);
  } else if (selection == NotChosen) {
    setSign(look, VideoSign_Image);
  }
}

// A stored look that this list does not have (a record from a longer list) has no pictures to change.
void StorePanel::showLock(int look, bool shown) {
  Ref<GameObject> entry = BallContener->child(look);
  if (!entry) return;
  Ref<GameObject> lock = entry->child(Lock);
  lock->getComponent<Image>()->setEnabled(shown);
  lock->child(0)->getComponent<Image>()->setEnabled(shown);
}

bool StorePanel::lockShown(int look) const {
  Ref<GameObject> entry = BallContener->child(look);
  return entry && entry->child(Lock)->getComponent<Image>()->enabled();
}

void StorePanel::setSign(int look, const std::string& sprite) {
  Ref<GameObject> entry = BallContener->child(look);
  if (entry) entry->child(Sign)->getComponent<Image>()->sprite = sprite;
}

}  // namespace sg
