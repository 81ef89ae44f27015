/*
 * Draws a world map in passes over one list of buttons, where a button's place plus the map's
 * first level gives its level number. Locks and stars come from the saved record, and a last pass
 * overrides the locks of levels that have no scene.
 */
#include "game/menus/WorldMap.h"

#include "game/menus/LevelProgress.h"
#include "game/menus/ProgressKeys.h"
#include "game/platform/drawing.h"
#include "game/platform/prefs.h"

namespace sg::WorldMap {

namespace {
constexpr int FirstStarChild = 1;
constexpr int LockChild = 4;

// Skips an empty log line, since calling an empty std::function throws.
template <class Line, class... Args>
void write(const Line& line, Args&&... args) {
  if (line) line(std::forward<Args>(args)...);
}

Ref<GameObject> lockOf(const Ref<GameObject>& button) { return button->child(LockChild); }
// Switches only the lock's picture; the lock object stays as active as it was.
void showLockPicture(const Ref<GameObject>& button, bool shown) {
  lockOf(button)->getComponent<Image>()->setEnabled(shown);
}

// Order matters: if the first group has 10 buttons, the second group's first child lands at
// position 10 and stands for level firstLevel + 10.
void appendButtons(std::vector<Ref<GameObject>>& buttons, const Ref<GameObject>& one, const Ref<GameObject>& two) {
  for (const Ref<GameObject>& group : {one, two})
    for (int i = 0; i < group->childCount(); ++i) buttons.push_back(group->child(i));
}

void drawLocks(const std::vector<Ref<GameObject>>& buttons, int firstLevel, const WorldMapLog& log) {
  for (std::size_t p = 0; p < buttons.size(); ++p) {
    int position = static_cast<int>(p);
    int level = firstLevel + position;
    std::string key = ProgressKeys::levelCleared(level);
    if (p == 0) {
      write(log.beforeFirstLevel);
      if (!Prefs::hasKey(key) || Prefs::getInt(key) == 1) {
        write(log.firstLevelOpen);
        showLockPicture(buttons[p], false);
      }
      continue;
    }
    std::int32_t cleared = Prefs::getInt(key);
    if (cleared == 1) {
      write(log.levelOpen, level, position);
      // Here the whole lock object goes inactive, while the first level's lock only loses its
      // picture.
      lockOf(buttons[p])->setActive(false);
    } else if (cleared == 0) {
      write(log.levelClosed, level, position);
      showLockPicture(buttons[p], true);
    }
  }
}

void drawStars(const std::vector<Ref<GameObject>>& buttons, int firstLevel, const std::string& markedSprite,
               std::int32_t& levelStar, const WorldMapLog& log) {
  for (std::size_t p = 0; p < buttons.size(); ++p) {
    int position = static_cast<int>(p);
    int level = firstLevel + position;
    write(log.beforeStars, level);
    std::string key = ProgressKeys::levelStar(level);
    // This is the caller's variable, so after the loop it holds the value read for the last
    // button.
    levelStar = Prefs::getInt(key);
    if (!Prefs::hasKey(key)) continue;
    write(log.starsFound, position, levelStar);
    if (levelStar < 1 || levelStar > 3) continue;
    // Two stars mark children 1 and 2 and leave child 3 with its own sprite.
    for (int star = 0; star < levelStar; ++star)
      buttons[p]->child(FirstStarChild + star)->getComponent<Image>()->sprite = markedSprite;
    if (levelStar < 3) write(log.someStarsMarked);
  }
}

void shutMissingLevels(const std::vector<Ref<GameObject>>& buttons, int firstLevel) {
  for (std::size_t p = 0; p < buttons.size(); ++p) {
    if (LevelProgress::exists(firstLevel + static_cast<int>(p))) continue;
    // Both calls are needed, because drawLocks() may have deactivated the lock object or, on the
    // first button, disabled its picture.
    lockOf(buttons[p])->setActive(true);
    showLockPicture(buttons[p], true);
  }
}

}  // namespace

void draw(std::vector<Ref<GameObject>>& buttons, const Ref<GameObject>& one, const Ref<GameObject>& two, int firstLevel,
          const std::string& markedSprite, std::int32_t& levelStar, const WorldMapLog& log) {
  // Appends without clearing, so the list must arrive empty for positions to match levels.
  appendButtons(buttons, one, two);
  drawLocks(buttons, firstLevel, log);
  drawStars(buttons, firstLevel, markedSprite, levelStar, log);
  // Has to follow drawLocks(), which would otherwise open these locks again.
  shutMissingLevels(buttons, firstLevel);
}

}  // namespace sg::WorldMap
