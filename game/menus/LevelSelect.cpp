/*
 * Loads a level's scene by name: 12 loads "12".
 */
#include "game/menus/LevelSelect.h"

#include <string>

namespace sg {

void LevelSelect::gamePlay(int level) { Scene::load(std::to_string(level)); }

}  // namespace sg
