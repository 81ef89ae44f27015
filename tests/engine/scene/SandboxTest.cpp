// The sandbox scene with the whole engine wired in: bodies fall onto the ground, the spawner's routine
// drops its balls, the timer's delayed call fires and the trigger zone reports what enters it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/StateDump.h"
#include "engine/setup/GameEngine.h"
#include "game/platform/log.h"
#include "tests/engine/prefs/TemporaryDirectory.h"

namespace sg::testing {
namespace {

TEST(SandboxTest, RunsItsBodiesRoutineDelayedCallAndTrigger) {
  TemporaryDirectory saves;
  GameEngineOptions options;
  options.saveDir = saves.path();
  std::unique_ptr<Engine> engine = makeGameEngine(options);
  std::size_t logStart = Log::lines().size();
  engine->loadSceneNow("sandbox");
  constexpr int kTwoSeconds = 120;
  for (int frame = 0; frame < kTwoSeconds; ++frame) engine->runFrame(1.0f / 60);

  std::vector<std::string> log(Log::lines().begin() + static_cast<long>(logStart), Log::lines().end());
  std::vector<std::string> spawned;
  std::copy_if(log.begin(), log.end(), std::back_inserter(spawned),
               [](const std::string& line) { return line.rfind("spawned", 0) == 0; });
  EXPECT_EQ(spawned, (std::vector<std::string>{"spawned1", "spawned2", "spawned3"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "one second of game time"), 1);
  EXPECT_NE(std::find(log.begin(), log.end(), "entered Ball"), log.end());
  Ref<GameObject> ball = engine->world().findActive("Ball");
  ASSERT_TRUE(ball);
  EXPECT_LT(ball->position().y, 1.0f) << "fell from 4";
  EXPECT_GT(ball->position().y, -0.6f) << "rests on the ground";
  EXPECT_NE(dumpFrame(engine->world(), kTwoSeconds, {}).find(R"("velocity":[)"), std::string::npos)
      << "bodies dump their velocity";
}

}  // namespace
}  // namespace sg::testing
