#include "game/menus/DesertWorldScript.h"

#include "game/menus/LevelProgress.h"
#include "game/menus/WorldMap.h"
#include "game/platform/log.h"

namespace sg {

namespace {
// The desert map numbers its lines by the button's place on the map, not by its level.
WorldMapLog desertLog() {
  WorldMapLog log;
  log.beforeFirstLevel = [] { Log::write(std::to_string(LevelProgress::FirstDesertLevel)); };
  log.levelOpen = [](int, int position) { Log::write("Cleared" + std::to_string(position)); };
  log.levelClosed = [](int, int position) { Log::write("UnCleared" + std::to_string(position)); };
  log.starsFound = [](int position, int stars) {
    Log::write("Already Cleared" + std::to_string(position + 1) + std::to_string(stars));
    Log::write("i:" + std::to_string(position + 1));
  };
  // The name of the scene the star belongs to: the menu's.
  log.someStarsMarked = [] { Log::write(Scene::activeName()); };
  return log;
}
}  // namespace

void DesertWorldScript::start() {
  WorldMap::draw(levels, one, two, LevelProgress::FirstDesertLevel, markedSprite, levelStar, desertLog());
}

}  // namespace sg
