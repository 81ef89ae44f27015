/*
 * Takes the hint once at start and turns the level into a 0-based place on its world's map.
 * Without a hint it changes nothing.
 */
#include "game/menus/ReturnToWorldMap.h"

#include "game/menus/LevelProgress.h"
#include "game/menus/MenuReturn.h"
#include "game/menus/ProgressKeys.h"
#include "game/platform/prefs.h"

namespace sg {

void ReturnToWorldMap::start() {
  std::optional<int> level = MenuReturn::takeLevel();
  if (!level || *level < LevelProgress::FirstForestLevel) return;
  if (*level < LevelProgress::FirstDesertLevel) {
    open(forestMap, *level - LevelProgress::FirstForestLevel);
  } else if (Prefs::getInt(ProgressKeys::SummerPanel) == 1) {
    open(desertMap, *level - LevelProgress::FirstDesertLevel);
  } else {
    mainPanel->setActive(false);
    missionPanel->setActive(true);
  }
}

void ReturnToWorldMap::open(const Ref<MapPages>& map, int position) {
  mainPanel->setActive(false);
  map->gameObject().setActive(true);
  // MapPages::start() shows the page already active, so the choice made here holds even if that
  // runs later.
  map->showPageHolding(position);
}

}  // namespace sg
