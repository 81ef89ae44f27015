/*
 * Presents the outcome of a level's search as a line to print, or as JSON that can be read back.
 * The two JSON functions mirror each other, so a new field has to go into both, with the same key
 * and, inside the small arrays, the same position.
 */
#include "tools/level_solver/LevelReport.h"

#include <cstdio>

namespace sg {

namespace {
// Adding half of whole rounds to the nearest percent in integer arithmetic: 1 of 8 gives (100 + 4)
// / 8 = 13. With no shots tried the answer is 0 instead of a division by zero.
int percent(int part, int whole) { return whole ? (part * 100 + whole / 2) / whole : 0; }
}  // namespace

std::string LevelReport::line() const {
  char figures[256];
  std::snprintf(figures, sizeof figures, "first shots: %d%% break a bottle, %d%% win; %ld shots in %.1f s",
                percent(firstShotsBreaking, firstShotsTried), percent(firstShotsWinning, firstShotsTried), shotsTried,
                seconds);
  std::string head = "level " + std::to_string(level) + ": ";
  if (!solved) return head + "NOT SOLVED: " + problem + "; " + figures;
  char pulls[64];
  std::snprintf(pulls, sizeof pulls, "winning pull %.2f-%.2f m", winningPullLow, winningPullHigh);
  return head + "solved with " + std::to_string(balls) + " of " + std::to_string(birds) + " balls, " +
         std::to_string(stars) + " stars; " + pulls + "; " + figures;
}

// The inner lists start with a number, not a string, so the JSON library makes arrays of them and
// not objects.
nlohmann::json toJson(const LevelReport& r) {
  return {{"level", r.level},
          {"solved", r.solved},
          {"stars", r.stars},
          {"balls", r.balls},
          {"birds", r.birds},
          {"shotsTried", r.shotsTried},
          {"seconds", r.seconds},
          {"firstShots", {r.firstShotsTried, r.firstShotsBreaking, r.firstShotsWinning}},
          {"winningPull", {r.winningPullLow, r.winningPullHigh}},
          {"problem", r.problem}};
}

// Uses at() throughout, so a missing key throws instead of leaving a default in the report.
LevelReport levelReportFromJson(const nlohmann::json& json) {
  LevelReport r;
  r.level = json.at("level").get<int>();
  r.solved = json.at("solved").get<bool>();
  r.stars = json.at("stars").get<int>();
  r.balls = json.at("balls").get<int>();
  r.birds = json.at("birds").get<int>();
  r.shotsTried = json.at("shotsTried").get<long>();
  r.seconds = json.at("seconds").get<double>();
  r.firstShotsTried = json.at("firstShots").at(0).get<int>();
  r.firstShotsBreaking = json.at("firstShots").at(1).get<int>();
  r.firstShotsWinning = json.at("firstShots").at(2).get<int>();
  r.winningPullLow = json.at("winningPull").at(0).get<float>();
  r.winningPullHigh = json.at("winningPull").at(1).get<float>();
  r.problem = json.at("problem").get<std::string>();
  return r;
}

}  // namespace sg
