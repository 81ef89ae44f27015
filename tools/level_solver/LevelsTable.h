#pragma once
// docs/levels.md: one row per level with what it is made of and what its solution shows of its
// difficulty, so the curve through each world can be read at a glance.

#include <filesystem>
#include <vector>

namespace sg {

struct LevelsTable {
  /// Writes the table of `levels` (content/scenes and the solutions under `solutions`) to `path`,
  /// with `picture` (a file name next to it) as the contact sheet. Throws std::runtime_error naming
  /// the file that cannot be read or written.
  static void write(const std::filesystem::path& content, const std::filesystem::path& solutions,
                    const std::vector<int>& levels, const std::filesystem::path& path, const std::string& picture);
};

}  // namespace sg
