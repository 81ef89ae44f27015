// Headless simulation speed of a shipped level against raw Box2D on the same bodies, in the same run.
//
// The level is the highest-numbered one with a solution (content/solutions/<level>.json), played by
// its solution as the replay test plays it. Each iteration loads the level, plays it up to the frame
// after the solution's last release (untimed), copies every Box2D body and fixture of that moment
// into a fresh b2World, and then times two things on one core:
//   game: the game playing on to its win panel, every component, contact report, break, delayed call
//         and the saved record included, at the headless frame time of 1/60 s;
//   raw:  the copy stepped by Box2D alone for as many 0.02 s steps, with nothing around it.
// Figures (medians of the iterations): game seconds per wall second for each, and the game's wall
// time over raw Box2D's for the same game time. Limits: the game must run at least MinSpeedUp times
// faster than real time on one core, and take at most MaxRatio times raw Box2D's time.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "bench/support/Verdicts.h"
#include "engine/physics/PhysicsWorld.h"
#include "tools/level_solver/LevelList.h"
#include "tools/level_solver/LevelRun.h"
#include "tools/level_solver/SolutionFile.h"

namespace sg {
namespace {

constexpr double MinSpeedUp = 200;  // game seconds per wall second, one core
constexpr double MaxRatio = 6;      // game wall time / raw Box2D wall time
const std::filesystem::path Content = SLINGSHOT_CONTENT_DIR;

struct Benched {
  int level = 0;
  SolutionFile solution;
  long lastRelease = 0;  // the frame of the solution's last "up"
};

Benched pickLevel() {
  Benched b;
  for (int level : LevelList::read(Content))
    if (level > b.level && std::filesystem::exists(SolutionFile::pathFor(Content / "solutions", level)))
      b.level = level;
  if (!b.level) throw std::runtime_error("no level has a solution in content/solutions");
  b.solution = SolutionFile::read(SolutionFile::pathFor(Content / "solutions", b.level));
  for (const auto& event : b.solution.events)
    if (event.at("type") == "up") b.lastRelease = event.at("frame").get<long>();
  return b;
}

/// Every body and fixture of `source` as it is now, in its creation order, in `copy`.
void copyWorld(b2World& source, b2World& copy) {
  std::vector<b2Body*> bodies;
  for (b2Body* body = source.GetBodyList(); body; body = body->GetNext()) bodies.push_back(body);
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
    b2Body* from = *it;
    b2BodyDef def;
    def.type = from->GetType();
    def.position = from->GetPosition();
    def.angle = from->GetAngle();
    def.linearVelocity = from->GetLinearVelocity();
    def.angularVelocity = from->GetAngularVelocity();
    def.linearDamping = from->GetLinearDamping();
    def.angularDamping = from->GetAngularDamping();
    def.gravityScale = from->GetGravityScale();
    def.fixedRotation = from->IsFixedRotation();
    def.bullet = from->IsBullet();
    def.awake = from->IsAwake();
    def.allowSleep = from->IsSleepingAllowed();
    def.enabled = from->IsEnabled();
    b2Body* to = copy.CreateBody(&def);
    for (b2Fixture* f = from->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fixture;
      fixture.shape = f->GetShape();
      fixture.density = f->GetDensity();
      fixture.friction = f->GetFriction();
      fixture.restitution = f->GetRestitution();
      fixture.restitutionThreshold = f->GetRestitutionThreshold();
      fixture.isSensor = f->IsSensor();
      fixture.filter = f->GetFilterData();
      to->CreateFixture(&fixture);
    }
    if (def.type == b2_dynamicBody) {
      b2MassData mass;
      from->GetMassData(&mass);
      to->SetMassData(&mass);
    }
  }
}

void levelAgainstRawBox2D(benchmark::State& state) {
  Benched b = pickLevel();
  std::vector<double> gameSpeeds, rawSpeeds, ratios;
  double span = 0;
  for (auto _ : state) {
    LevelRun run(Content, b.level, b.solution.seed);
    run.act(b.solution.events);
    run.frames(static_cast<int>(b.lastRelease + 1));
    auto& physics = *dynamic_cast<PhysicsWorld*>(run.engine().physics());
    physics.synchronize();
    b2World raw(physics.box2d().GetGravity());
    copyWorld(physics.box2d(), raw);

    const EngineClock& clock = run.engine().clock();
    double startTime = clock.time, startBacklog = clock.stepAccumulator;
    double gameWall = bench::secondsOf([&] { run.frames(static_cast<int>(b.solution.frames - run.frame())); });
    double gameSeconds = clock.time - startTime;
    span = gameSeconds;
    int steps =
        static_cast<int>(std::lround((gameSeconds + startBacklog - clock.stepAccumulator) / Engine::kPhysicsStep));
    double rawWall = bench::secondsOf([&] {
      for (int i = 0; i < steps; ++i)
        raw.Step(Engine::kPhysicsStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
    });
    state.SetIterationTime(gameWall + rawWall);
    gameSpeeds.push_back(gameSeconds / gameWall);
    rawSpeeds.push_back(steps * Engine::kPhysicsStep / rawWall);
    ratios.push_back(gameWall / rawWall * (steps * Engine::kPhysicsStep / gameSeconds));
  }
  double game = bench::median(gameSpeeds), raw = bench::median(rawSpeeds), ratio = bench::median(ratios);
  state.counters["level"] = b.level;
  state.counters["game_seconds_timed"] = span;
  state.counters["game_s_per_wall_s"] = game;
  state.counters["raw_box2d_s_per_wall_s"] = raw;
  state.counters["game_over_raw"] = ratio;
  std::string level = "level " + std::to_string(b.level);
  // Verdicts read "at most": the speed-up as wall milliseconds per game second.
  bench::verdicts().push_back(
      {level + ": wall time per game second, headless game, one core", 1e3 / game, 1e3 / MinSpeedUp, "ms"});
  bench::verdicts().push_back({level + ": headless game / raw Box2D, same bodies and steps", ratio, MaxRatio, "x"});
}

BENCHMARK(levelAgainstRawBox2D)
    ->Name("LevelHeadless/solution")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

}  // namespace
}  // namespace sg

int main(int argc, char** argv) { return sg::bench::runAndReport(argc, argv); }
