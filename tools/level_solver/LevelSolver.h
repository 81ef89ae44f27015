#pragma once
// Solves one level: searches it (in child processes), plays the shots found once more from the
// level's start to record them as an input script, writes the solution file, and replays the
// file as `slingshot --input` would to make sure it earns three stars.

#include <cstdint>
#include <filesystem>

#include "tools/level_solver/LevelReport.h"
#include "tools/level_solver/SearchSettings.h"

namespace sg {

class JobTokens;
struct SearchResult;

class LevelSolver {
 public:
  LevelSolver(std::filesystem::path content, std::filesystem::path solutions, std::uint64_t seed, JobTokens& tokens,
              const SearchSettings& settings)
      : content_(std::move(content)),
        solutions_(std::move(solutions)),
        seed_(seed),
        tokens_(tokens),
        settings_(settings) {}

  /// Never throws for a level that cannot be solved or loaded: the report says what went wrong.
  LevelReport solve(int level);

 private:
  void record(int level, LevelReport& report, const SearchResult& found);

  std::filesystem::path content_;
  std::filesystem::path solutions_;
  std::uint64_t seed_;
  JobTokens& tokens_;
  const SearchSettings& settings_;
};

}  // namespace sg
