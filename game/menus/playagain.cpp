/*
 * Looks up the active scene's name at each call, so it replays whichever scene is running.
 */
#include "game/menus/playagain.h"

namespace sg {

void playagain::Again() { Scene::load(Scene::activeName()); }

}  // namespace sg
