/*
 * Holds one flag for the whole program, false until setRunning() changes it.
 */
#include "game/world/LevelEditor.h"

namespace sg::LevelEditor {

namespace {
bool running = false;
}

bool isRunning() { return running; }

void setRunning(bool value) { running = value; }

}  // namespace sg::LevelEditor
