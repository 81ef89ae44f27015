#pragma once
// Which level is running, and what winning or skipping it opens in the saved record.

#include <optional>
#include <string_view>

namespace sg::LevelProgress {

/// The last level of the forest world; clearing it opens the desert world.
inline constexpr int LastForestLevel = 30;

/// A scene name read as a level number ("12" -> 12); nothing for a name that is not plain decimal.
std::optional<int> levelNumber(std::string_view sceneName);
/// The running level's number, from the active scene's name.
std::optional<int> activeLevel();
/// Marks `level` cleared and opens what follows it: the next level, or after the last forest level
/// the desert world, whose first level counts as open while its key is missing.
void openAfter(int level);
}  // namespace sg::LevelProgress
