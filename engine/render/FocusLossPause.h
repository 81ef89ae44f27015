#pragma once

namespace sg {

class World;

/// Called by the app when the game window loses the focus: presses a level's pause button
/// ("Canvas/PauseButton") as a click would, so the level pauses through its own operations. Only a
/// button that can be pressed counts: the menu has none and a paused level hides it, and then nothing
/// happens.
void pauseForFocusLoss(World& world);

}  // namespace sg
