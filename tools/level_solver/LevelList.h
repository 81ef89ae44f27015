#pragma once
// The levels of the build: the scenes of content/scenes/index.json named by a level number.

#include <filesystem>
#include <vector>

namespace sg {

struct LevelList {
  /// Level numbers in the scene list's order; throws std::runtime_error naming the file when it
  /// cannot be read.
  static std::vector<int> read(const std::filesystem::path& content);
};

}  // namespace sg
