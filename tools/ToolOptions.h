#pragma once
// The command lines of the level-author and asset tools. Each parse returns an exit code when the
// tool should stop at once (0 after --help, non-zero after a bad flag, with its message printed), and
// nothing when the options are filled and the tool should run.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/level_solver/SearchSettings.h"

namespace sg {

struct LevelSolverOptions {
  std::vector<int> levels;  ///< empty: every level of content/scenes/index.json
  std::string content = SLINGSHOT_CONTENT_DIR;
  std::string solutions;  ///< empty: <content>/solutions
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::uint64_t seed = 1;
  SearchSettings settings;
  std::string docs;  ///< where levels.md and levels.png go; empty: not written
  bool noSolve = false;
};
std::optional<int> parseLevelSolverOptions(int argc, char** argv, LevelSolverOptions& options);

struct LevelCheckOptions {
  std::vector<int> levels;  ///< empty: every level of content/scenes/index.json
  std::string content = SLINGSHOT_CONTENT_DIR;
};
std::optional<int> parseLevelCheckOptions(int argc, char** argv, LevelCheckOptions& options);

struct FragmentToolOptions {
  std::string command;  ///< bake, delete or view
  std::string scene;
  std::vector<std::string> objects;  ///< empty: every Explodable the scene file lists
  std::filesystem::path view;
  std::filesystem::path content = SLINGSHOT_CONTENT_DIR;
  std::uint64_t seed = 1;
};
std::optional<int> parseFragmentToolOptions(int argc, char** argv, FragmentToolOptions& options);

struct MakeSoundsOptions {
  std::string outputDir = std::string(SLINGSHOT_CONTENT_DIR) + "/audio";
};
std::optional<int> parseMakeSoundsOptions(int argc, char** argv, MakeSoundsOptions& options);

struct SpriteSheetOptions {
  std::string spritesDir = std::string(SLINGSHOT_CONTENT_DIR) + "/sprites";
  std::string sheetPath = "sprite_sheet.png";
  std::string levelPath;  ///< empty: no mock level
  std::string menuPath;   ///< empty: no mock menu
  std::string world = "forest";
};
std::optional<int> parseSpriteSheetOptions(int argc, char** argv, SpriteSheetOptions& options);

}  // namespace sg
