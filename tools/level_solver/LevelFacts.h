#pragma once
// What a level is made of, read from the level as the game loads it: its balls, bottles, brick
// materials and the mechanics it uses, for the table of levels.

#include <filesystem>
#include <string>
#include <vector>

namespace sg {

struct LevelFacts {
  int level = 0;
  int balls = 0;
  int bottles = 0;
  std::vector<std::string> materials;  ///< of the bricks, from their pictures: "wood", "stone", "ice", ...
  std::vector<std::string> mechanics;  ///< "bursting blocks", "spinning planks", ... in a fixed order
  float width = 0;                     ///< metres from the slingshot to the farthest brick or bottle

  /// Loads `level` from `content`; throws when it does not load.
  static LevelFacts of(const std::filesystem::path& content, int level);
  /// "wood, stone; bursting blocks, wide" or "-".
  std::string summary() const;
};

}  // namespace sg
