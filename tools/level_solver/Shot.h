#pragma once
// One shot as the solver aims it, and what came of it.

#include <nlohmann/json.hpp>

namespace sg {

/// Aim: the launch direction in degrees above the horizontal (to the right) and how far the bird
/// is pulled back from the rest point, in metres.
struct Shot {
  float angle = 0;
  float pull = 0;
  friend bool operator==(const Shot&, const Shot&) = default;
};

enum class ShotResult { Won, Lost, Going, Stuck };

struct ShotOutcome {
  ShotResult result = ShotResult::Stuck;
  int stars = 0;          ///< the record's stars for the level, when won
  int bottlesBefore = 0;  ///< bottles standing when the shot was taken
  int bottlesLeft = 0;
  float disturbance = 0;  ///< metres the standing bottles were moved, each counted up to 2 m
  float pull = 0;         ///< the pull the game threw with: rest point to bird at the release, metres
  float angle = 0;        ///< the launch direction the game threw with, degrees
  long endFrame = 0;      ///< the frame in which the outcome showed (the win panel, the next bird)

  bool wonWithThreeStars() const { return result == ShotResult::Won && stars == 3; }
  int bottlesBroken() const { return bottlesBefore - bottlesLeft; }
};

nlohmann::json toJson(const Shot& shot);
Shot shotFromJson(const nlohmann::json& json);
nlohmann::json toJson(const ShotOutcome& outcome);
ShotOutcome outcomeFromJson(const nlohmann::json& json);

}  // namespace sg
