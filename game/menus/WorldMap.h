#pragma once
// What the two world maps share: gathering the level buttons from their two groups, and drawing
// each button's lock and stars from the saved record. A button's children: 0 its number (left
// alone), 1 to 3 its stars, 4 its lock. The maps differ only in their first level and in the lines
// they write to the debug log, which each map hands in as a WorldMapLog.

#include <cstdint>
#include <string>
#include <vector>

#include "game/menus/WorldMapLog.h"
#include "game/platform/scene.h"

namespace sg {

namespace WorldMap {

/// A map's whole start-up. Appends the children of `one`, then those of `two`, to `buttons`. Opens or
/// shuts each lock by its level's "Cleared" key: the first level counts as open while its key is
/// missing, and only its lock's picture is hidden. Marks as many stars as the level's "Star" key
/// holds (1 to 3) with `markedSprite`. Last, shows the lock of every level the build has no scene
/// for, so that it can never be started.
void draw(std::vector<Ref<GameObject>>& buttons, const Ref<GameObject>& one, const Ref<GameObject>& two, int firstLevel,
          const std::string& markedSprite, std::int32_t& levelStar, const WorldMapLog& log);
}  // namespace WorldMap

}  // namespace sg
