#pragma once
// One line of the solver's progress: how a level went.

#include <nlohmann/json.hpp>
#include <string>

namespace sg {

struct LevelReport {
  int level = 0;
  bool solved = false;
  int stars = 0;
  int balls = 0;  ///< shots of the solution
  int birds = 0;  ///< birds the level gives
  long shotsTried = 0;
  double seconds = 0;  ///< wall-clock time of the level's search
  int firstShotsTried = 0, firstShotsBreaking = 0, firstShotsWinning = 0;
  float winningPullLow = 0, winningPullHigh = 0;
  std::string problem;  ///< why it is not solved

  /// "level 3: solved with 1 ball, 3 stars; ..." on one line.
  std::string line() const;
};

nlohmann::json toJson(const LevelReport& report);
LevelReport levelReportFromJson(const nlohmann::json& json);

}  // namespace sg
