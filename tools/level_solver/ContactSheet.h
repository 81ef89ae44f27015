#pragma once
// A picture of every level's start frame (its first frame, before any input), drawn by the game's
// own renderer, scaled down side by side with the level numbers: docs/levels.png.

#include <filesystem>
#include <vector>

namespace sg {

struct ContactSheet {
  static constexpr int FrameWidth = 1280, FrameHeight = 720;  ///< each start frame as drawn
  static constexpr int TileWidth = 320, TileHeight = 180;     ///< and as shown on the sheet
  static constexpr int Columns = 5;
  static constexpr int Gap = 6;  ///< pixels between tiles and round the sheet

  /// Draws `levels` from `content` and writes the sheet to `path` as PNG; throws std::runtime_error
  /// naming the file or the level that fails.
  static void write(const std::filesystem::path& content, const std::vector<int>& levels,
                    const std::filesystem::path& path);
};

}  // namespace sg
