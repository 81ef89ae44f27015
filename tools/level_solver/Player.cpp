#include "tools/level_solver/Player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sg {

namespace {

using Json = nlohmann::json;

Json pointer(long frame, const char* type, Vec2 world) {
  return {{"frame", frame}, {"type", type}, {"world", {world.x, world.y}}};
}

long framesFor(float seconds) { return std::lround(seconds / LevelRun::FrameTime); }

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;
/// A bottle that moved this far or more counts fully towards the disturbance of a shot.
constexpr float FullDisturbance = 2;

}  // namespace

bool Player::bringFirstBird(LevelRun& run) {
  // A tap where the bird will wait: clear of the interface's buttons.
  Vec2 tap = run.restPoint();
  long frame = run.frame();
  run.act(Json::array({pointer(frame, "down", tap), pointer(frame + 1, "up", tap)}));
  long limit = frame + framesFor(TurnLimitSeconds);
  while (run.frame() < limit) {
    run.frames(1);
    if (run.readyToShoot()) return true;
  }
  return false;
}

ShotOutcome Player::shoot(LevelRun& run, const Shot& shot) {
  ShotOutcome outcome;
  std::vector<Ref<GameObject>> bottles = run.bottles();
  std::vector<Vec2> placed;
  for (const Ref<GameObject>& bottle : bottles) placed.push_back(bottle->position().xy());
  outcome.bottlesBefore = static_cast<int>(bottles.size());

  Ref<GameObject> bird = run.birdInSlingshot();
  Vec2 rest = run.restPoint();
  Vec2 launch{std::cos(shot.angle * RadiansPerDegree), std::sin(shot.angle * RadiansPerDegree)};
  Vec2 target = rest - launch * shot.pull;
  long frame = run.frame();
  // Press on the bird, drag it back and hold it there a moment, let go.
  run.act(Json::array({pointer(frame, "down", bird->position().xy()), pointer(frame + 1, "move", target),
                       pointer(frame + 2, "move", target), pointer(frame + 3, "up", target)}));
  run.frames(3);
  Vec2 back = rest - bird->position().xy();
  outcome.pull = back.magnitude();
  outcome.angle = std::atan2(back.y, back.x) / RadiansPerDegree;

  waitForOutcome(run, outcome);
  std::vector<Ref<GameObject>> standing = run.bottles();
  outcome.bottlesLeft = static_cast<int>(standing.size());
  for (std::size_t i = 0; i < bottles.size(); ++i)
    if (bottles[i])
      outcome.disturbance += std::min((bottles[i]->position().xy() - placed[i]).magnitude(), FullDisturbance);
  outcome.endFrame = run.frame() - 1;
  return outcome;
}

void Player::waitForOutcome(LevelRun& run, ShotOutcome& outcome) {
  long limit = run.frame() + framesFor(TurnLimitSeconds);
  while (run.frame() < limit) {
    run.frames(1);
    if (run.winShown()) {
      outcome.result = ShotResult::Won;
      outcome.stars = run.stars();
      return;
    }
    if (run.lossShown()) {
      outcome.result = ShotResult::Lost;
      return;
    }
    // With no bottle left the win panel is on its way, even if the next bird is already waiting.
    if (run.readyToShoot() && !run.bottles().empty()) {
      outcome.result = ShotResult::Going;
      return;
    }
  }
  outcome.result = ShotResult::Stuck;
}

}  // namespace sg
