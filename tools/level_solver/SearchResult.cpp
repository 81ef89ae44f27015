/*
 * Merges the figures of a search that went one turn further into the search it started from, and
 * turns a result into a JSON object and back. The two converters mirror each other key by key.
 * Reading goes through at(), so a key missing from the object throws instead of leaving a default.
 */
#include "tools/level_solver/SearchResult.h"

namespace sg {

// Shots tried add up, while the fewest shots to win takes the smaller number and skips 0, which
// means no win. With 0 here and 4 deeper it becomes 4; with 3 here and 0 deeper it stays 3.
void SearchResult::countIn(const SearchResult& deeper) {
  shotsTried += deeper.shotsTried;
  if (deeper.fewestBallsToWin && (!fewestBallsToWin || deeper.fewestBallsToWin < fewestBallsToWin))
    fewestBallsToWin = deeper.fewestBallsToWin;
}

nlohmann::json toJson(const SearchResult& r) {
  nlohmann::json shots = nlohmann::json::array(), outcomes = nlohmann::json::array();
  for (const Shot& shot : r.shots) shots.push_back(toJson(shot));
  for (const ShotOutcome& outcome : r.outcomes) outcomes.push_back(toJson(outcome));
  return {{"solved", r.solved},
          {"shots", shots},
          {"outcomes", outcomes},
          {"firstShotsTried", r.firstShotsTried},
          {"firstShotsBreaking", r.firstShotsBreaking},
          {"firstShotsWinning", r.firstShotsWinning},
          {"winningPull", {r.winningPullLow, r.winningPullHigh}},
          {"fewestBallsToWin", r.fewestBallsToWin},
          {"shotsTried", r.shotsTried},
          {"failure", r.failure}};
}

SearchResult searchResultFromJson(const nlohmann::json& json) {
  SearchResult r;
  r.solved = json.at("solved").get<bool>();
  for (const auto& shot : json.at("shots")) r.shots.push_back(shotFromJson(shot));
  for (const auto& outcome : json.at("outcomes")) r.outcomes.push_back(outcomeFromJson(outcome));
  r.firstShotsTried = json.at("firstShotsTried").get<int>();
  r.firstShotsBreaking = json.at("firstShotsBreaking").get<int>();
  r.firstShotsWinning = json.at("firstShotsWinning").get<int>();
  // Index 0 is the low end and 1 the high end, as toJson writes the pair.
  r.winningPullLow = json.at("winningPull").at(0).get<float>();
  r.winningPullHigh = json.at("winningPull").at(1).get<float>();
  r.fewestBallsToWin = json.at("fewestBallsToWin").get<int>();
  r.shotsTried = json.at("shotsTried").get<long>();
  r.failure = json.at("failure").get<std::string>();
  return r;
}

}  // namespace sg
