#pragma once
// Whether the game code is running inside the level-editing tools rather than in play. The tools
// switch it on before they bake or delete fragments; play never does.

namespace sg::LevelEditor {

/// True while a level-editing tool drives the scene.
bool isRunning();
/// Called by the level-editing tools when they start and stop working on a scene.
void setRunning(bool running);

}  // namespace sg::LevelEditor
