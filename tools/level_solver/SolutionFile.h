#pragma once
// A level's solution: the input script that wins it with three stars, loadable by
// `slingshot --input` (frame time, seed and pointer events), and under "solver" what the solver
// found on the way. content/solutions/<level>.json.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tools/level_solver/SearchResult.h"

namespace sg {

struct SolutionFile {
  std::uint64_t seed = 1;
  float frameTime = 0;
  nlohmann::json events = nlohmann::json::array();
  int level = 0;
  int birds = 0;    ///< birds the level gives
  int stars = 0;    ///< stars the script earns
  long frames = 0;  ///< frames to run for the record to hold them
  SearchResult search;

  /// `<solutions>/<level>.json`
  static std::filesystem::path pathFor(const std::filesystem::path& solutions, int level);
  /// Throws std::runtime_error naming the file when it cannot be written.
  void write(const std::filesystem::path& path) const;
  /// Throws std::runtime_error naming the file and what is wrong when it cannot be read.
  static SolutionFile read(const std::filesystem::path& path);
};

}  // namespace sg
