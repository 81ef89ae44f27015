/*
 * Draws the forest world's map at start-up by handing its buttons, star sprite and log lines to
 * the shared WorldMap::draw().
 */
#include "game/menus/ForestWorldLevelScript.h"

#include "game/menus/LevelProgress.h"
#include "game/menus/WorldMap.h"
#include "game/platform/log.h"

namespace sg {

namespace {
// These lines use the level number and ignore the button's position, unlike the desert map's.
// Hooks not set here keep their defaults.
WorldMapLog forestLog() {
  WorldMapLog log;
  log.firstLevelOpen = [] { Log::write("Cleared" + std::to_string(LevelProgress::FirstForestLevel)); };
  log.levelOpen = [](int level, int) { Log::write("Cleared" + std::to_string(level)); };
  log.levelClosed = [](int level, int) { Log::write("UnCleared" + std::to_string(level)); };
  log.beforeStars = [](int level) { Log::write(std::to_string(level)); };
  return log;
}
}  // namespace

void ForestWorldLevelScript::start() {
  WorldMap::draw(totalLevels, one, two, LevelProgress::FirstForestLevel, markedSprite, levelStar, forestLog());
}

}  // namespace sg
