#pragma once
// What a search from one turn of a level found: the shots that win it with three stars, if
// any, and the figures a level author reads to judge how hard the level is.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/level_solver/Shot.h"

namespace sg {

struct SearchResult {
  bool solved = false;
  std::vector<Shot> shots;            ///< the winning shots, first to last
  std::vector<ShotOutcome> outcomes;  ///< what each of them did
  int firstShotsTried = 0;            ///< the first turn's coarse grid
  int firstShotsBreaking = 0;         ///< of those, shots that broke at least one bottle
  int firstShotsWinning = 0;          ///< of those, shots that won the level (any stars)
  float winningPullLow = 0;           ///< pulls (metres) of the three-star shots tried at the winning turn
  float winningPullHigh = 0;
  int fewestBallsToWin = 0;  ///< the fewest shots seen to win at all (0: none won)
  long shotsTried = 0;
  std::string failure;  ///< why nothing was found

  /// Takes in the figures of a search that went on from one of this search's turns.
  void countIn(const SearchResult& deeper);
};

nlohmann::json toJson(const SearchResult& result);
SearchResult searchResultFromJson(const nlohmann::json& json);

}  // namespace sg
