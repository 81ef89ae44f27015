#pragma once
// The search for shots that win a level with three stars, from a turn at which a bird waits in
// the slingshot. Every candidate shot is played for real, to the end of its turn, in a child
// process forked from the waiting level: first a coarse grid of launch angles and pulls, then
// finer grids around the best shots. Among three-star shots it keeps the one whose close
// neighbours win too, so the solution does not hang on a hair. When this turn cannot win with
// three stars (more than three birds still wait), it follows the most promising turns, each in
// a process of its own, and searches on from there.

#include <cstddef>
#include <vector>

#include "tools/level_solver/LevelRun.h"
#include "tools/level_solver/SearchResult.h"
#include "tools/level_solver/SearchSettings.h"

namespace sg {

class JobTokens;

class ShotSearch {
 public:
  /// `run` waits at a turn with a bird in the slingshot; it is left as it is (shots play in children).
  ShotSearch(LevelRun& run, JobTokens& tokens, const SearchSettings& settings)
      : run_(run), tokens_(tokens), settings_(settings) {}

  /// Searches from this turn, the `turn`-th of the level (1 for the first shot).
  SearchResult search(int turn);

 private:
  struct Tried {
    Shot shot;
    ShotOutcome outcome;
  };

  std::vector<Shot> coarseGrid() const;
  void tryShots(const std::vector<Shot>& shots);
  void refine();
  const Tried* mostRobustThreeStarShot();
  std::vector<const Tried*> bestFirst(double (*rank)(const ShotOutcome&)) const;
  bool triedAlready(const Shot& shot) const;
  SearchResult followTurn(const Tried& tried, int turn);

  LevelRun& run_;
  JobTokens& tokens_;
  const SearchSettings& settings_;
  std::vector<Tried> tried_;  // this turn's shots, in the order they were tried
};

}  // namespace sg
