#pragma once
// Which level is running, and what winning or skipping it opens in the saved record.

#include <optional>
#include <string_view>

namespace sg::LevelProgress {

/// The first and last levels of the forest world; clearing the last opens the desert world.
inline constexpr int FirstForestLevel = 1;
inline constexpr int LastForestLevel = 30;
/// The first level of the desert world.
inline constexpr int FirstDesertLevel = 31;

/// A scene name read as a level number ("12" -> 12); nothing for a name that is not plain decimal.
std::optional<int> levelNumber(std::string_view sceneName);
/// The running level's number, from the active scene's name.
std::optional<int> activeLevel();
/// True when the build's scene list holds level `level` at its index, named by its number.
bool exists(int level);
/// Marks `level` cleared and opens what follows it: the next level, or after the last forest level
/// the desert world, whose first level counts as open while its key is missing.
void openAfter(int level);
}  // namespace sg::LevelProgress
