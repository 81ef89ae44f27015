// The frame order, start-up and moment delivery, seen through a counting component.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/platform/log.h"
#include "game/platform/time.h"
#include "tests/support/CoreFixture.h"

namespace sg {
namespace {

// Drives the engine through the fixture's runFrames and checks which moments reach a component, in
// what order and how often. Probes record moment names in a trace, and their onUpdate hooks let a
// test add its own work inside a frame. A test sets up objects first, runs whole frames, then
// reads the counts, since nothing is checked while a frame is running.
class FrameOrderTest : public CoreFixture {};

TEST_F(FrameOrderTest, MomentsRunInTheDocumentedOrder) {
  auto& probe = addProbe("probe");
  runFrames(2);
  // Frame 0: start-up, then one physics step is not due yet at 1/60 s, then update, then onGUI.
  // Frame 1: 2/60 s > 0.02 s, so one step runs before update.
  EXPECT_EQ(probe.trace, (std::vector<std::string>{"awake", "onEnable", "start", "update", "onGUI", "fixedUpdate",
                                                   "update", "onGUI"}));
}

TEST_F(FrameOrderTest, StartWaitsForEnableAndRunsOnce) {
  auto& probe = addProbe("probe");
  probe.setEnabled(false);
  runFrames(2);
  EXPECT_EQ(probe.count("start"), 0);
  probe.setEnabled(true);
  runFrames(2);
  EXPECT_EQ(probe.count("start"), 1);
  // Four frames have run, but the two spent disabled add no update, so the count is 2.
  EXPECT_EQ(probe.count("update"), 2);
}

TEST_F(FrameOrderTest, InactiveObjectGetsNoMomentsUntilActivated) {
  GameObject& parent = engine.world().create("parent");
  parent.setActive(false);
  auto& probe = addProbe("child");
  probe.gameObject().setParent(parent.self());
  runFrames(1);
  // The probe is added while its object is still active, so awake and onEnable may already have
  // run, with onDisable following from the move under the inactive parent. An empty trace is
  // accepted too.
  EXPECT_TRUE(probe.trace.empty() || probe.trace == std::vector<std::string>({"awake", "onEnable", "onDisable"}));
  EXPECT_EQ(probe.count("update"), 0);
  parent.setActive(true);
  runFrames(1);
  EXPECT_EQ(probe.count("start"), 1);
  EXPECT_EQ(probe.count("update"), 1);
}

TEST_F(FrameOrderTest, EveryFrameMomentsFollowCreationOrder) {
  std::vector<std::string> order;
  auto& a = addProbe("a");
  auto& b = addProbe("b");
  a.onUpdate = [&] { order.push_back("a"); };
  b.onUpdate = [&] { order.push_back("b"); };
  runFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(FrameOrderTest, PhysicsStepsFollowGameTimeAndStopAtTimeScaleZero) {
  auto& probe = addProbe("probe");
  runFrames(60);  // one second at 1/60 s
  // One second of game time holds 1 / 0.02 = 50 steps, fewer than the 60 frames.
  EXPECT_EQ(probe.count("fixedUpdate"), 50);
  Time::setTimeScale(0);
  runFrames(60);
  EXPECT_EQ(probe.count("fixedUpdate"), 50);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(FrameOrderTest, EmptyRefDereferenceIsLoggedAndTheFrameGoesOn) {
  auto& broken = addProbe("broken");
  auto& after = addProbe("after");
  broken.onUpdate = [] {
    Ref<GameObject> nothing;
    nothing->setName("x");
  };
  std::size_t before = Log::lines().size();
  runFrames(1);
  // An assertion that stops the test, because the next line indexes the log at the old size and
  // would read past its end if nothing had been added.
  ASSERT_GT(Log::lines().size(), before);
  EXPECT_EQ(Log::lines()[before], "broken: Probe.update: empty reference to sg::GameObject");
  EXPECT_EQ(after.count("update"), 1);
}

}  // namespace
}  // namespace sg
