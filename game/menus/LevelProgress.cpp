/*
 * Reads level numbers from scene names and records progress in the preferences.
 */
#include "game/menus/LevelProgress.h"

#include <charconv>
#include <string>

#include "game/menus/ProgressKeys.h"
#include "game/platform/prefs.h"
#include "game/platform/scene.h"

namespace sg::LevelProgress {

std::optional<int> levelNumber(std::string_view sceneName) {
  int level = 0;
  const char* end = sceneName.data() + sceneName.size();
  auto [stop, error] = std::from_chars(sceneName.data(), end, level);
  // The whole name must be used up: "12a" stops at the "a" and gives nothing.
  if (sceneName.empty() || error != std::errc() || stop != end) return std::nullopt;
  return level;
}

std::optional<int> activeLevel() { return levelNumber(Scene::activeName()); }

// Zero is refused, as index 0 is not a level.
bool exists(int level) { return level > 0 && Scene::nameAt(level) == std::to_string(level); }

void openAfter(int level) {
  // Level 30 sets SummerPanel instead of marking 31; level 12 marks 13 and 12.
  if (level == LastForestLevel) {
    Prefs::setInt(ProgressKeys::levelCleared(level), 1);
    Prefs::setInt(ProgressKeys::SummerPanel, 1);
    return;
  }
  Prefs::setInt(ProgressKeys::levelCleared(level + 1), 1);
  Prefs::setInt(ProgressKeys::levelCleared(level), 1);
}

}  // namespace sg::LevelProgress
