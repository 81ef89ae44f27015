#pragma once

#include <functional>

namespace sg {

/// The debug lines of one map, by the moment they are written; an empty one writes nothing.
/// `level` is the level number, `position` its 0-based place on the map.
struct WorldMapLog {
  std::function<void()> beforeFirstLevel;
  std::function<void()> firstLevelOpen;
  std::function<void(int level, int position)> levelOpen;
  std::function<void(int level, int position)> levelClosed;
  std::function<void(int level)> beforeStars;
  std::function<void(int position, int stars)> starsFound;
  std::function<void()> someStarsMarked;  ///< after the first of one or two stars is marked
};

}  // namespace sg
