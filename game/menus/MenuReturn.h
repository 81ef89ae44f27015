#pragma once
// The level a player just left for the main menu, so that the menu opens on that level's world
// map. Held in memory for the next menu start only; never written to the saved record.

#include <optional>

namespace sg::MenuReturn {

/// Called by the level controller as it goes back to the menu.
void leavingLevel(int level);
/// The level left last, once: the hint is gone after this call.
std::optional<int> takeLevel();

}  // namespace sg::MenuReturn
