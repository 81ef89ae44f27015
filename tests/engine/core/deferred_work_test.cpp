// Removal timing, routines, delayed calls and tweens, with and without game time running.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "game/platform/time.h"
#include "game/platform/tween.h"
#include "tests/support/CoreFixture.h"

namespace sg {
namespace {

class DeferredWorkTest : public CoreFixture {};

/// A routine that records each resumption into `log`.
Routine waitThenMark(std::vector<std::string>* log, float seconds) {
  // Runs inside startRoutine, before any frame passes, because the routine first pauses at the
  // wait below. The log is held by pointer and must outlive the routine.
  log->push_back("began");
  co_await WaitSeconds{seconds};
  log->push_back("after wait");
  co_await WaitPhysicsStep{};
  log->push_back("after step");
}

TEST_F(DeferredWorkTest, RemovalTakesEffectAtTheEndOfTheFrameWithChildren) {
  auto& parent = addProbe("parent");
  auto& child = addProbe("child");
  child.gameObject().setParent(parent.object());
  Ref<GameObject> parentRef = parent.object(), childRef = child.object();
  bool seenDuringFrame = false;
  parent.onUpdate = [&] {
    Scene::destroy(parentRef);
    // Looked up after the removal was requested in the same update, so finding the child shows
    // that removal waits for the frame's end. The parent's removal takes the child with it.
    seenDuringFrame = static_cast<bool>(Scene::find("child"));
  };
  runFrames(1);
  EXPECT_TRUE(seenDuringFrame);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
}

TEST_F(DeferredWorkTest, DelayedRemovalCountsGameTime) {
  auto& probe = addProbe("doomed");
  Ref<GameObject> doomed = probe.object();
  Scene::destroy(doomed, 0.5f);
  // At 60 frames a second, 29 frames are 0.483 s, just short of the delay, and two more make 0.517
  // s. Frame 30 is left unchecked because it falls right on the limit.
  runFrames(29);
  EXPECT_TRUE(doomed);
  runFrames(2);
  EXPECT_FALSE(doomed);
}

TEST_F(DeferredWorkTest, RoutineWaitsGameTimeThenOnePhysicsStep) {
  auto& probe = addProbe("owner");
  std::vector<std::string> log;
  startRoutine(probe, waitThenMark(&log, 0.1f));
  EXPECT_EQ(log, std::vector<std::string>{"began"});
  runFrames(5);  // 5/60 s < 0.1 s
  EXPECT_EQ(log.size(), 1u);
  // Seven frames make 0.117 s, past the wait of 0.1 s.
  runFrames(2);
  EXPECT_EQ(log.back(), "after wait");
  runFrames(2);
  EXPECT_EQ(log.back(), "after step");
}

TEST_F(DeferredWorkTest, TimeScaleZeroStopsRoutinesAndDelayedCalls) {
  auto& probe = addProbe("owner");
  std::vector<std::string> log;
  int calls = 0;
  startRoutine(probe, waitThenMark(&log, 0.1f));
  invoke(probe, 0.1f, [&] { ++calls; });
  Time::setTimeScale(0);
  // At normal speed these frames would be 2 s, twenty times the delay; with game time stopped,
  // none of it counts.
  runFrames(120);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(calls, 0);
  Time::setTimeScale(1);
  runFrames(7);
  // The two entries are "began" and "after wait", so the routine has resumed once and is still
  // waiting for its physics step.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(calls, 1);
}

TEST_F(DeferredWorkTest, RemovingTheOwnerEndsItsRoutinesAndCallsWithoutRunningThem) {
  auto& probe = addProbe("owner");
  std::vector<std::string> log;
  int calls = 0;
  startRoutine(probe, waitThenMark(&log, 0.05f));
  invoke(probe, 0.05f, [&] { ++calls; });
  // Removal happens at the end of the first frame, while both 0.05 s delays need about three. The
  // ten frames then leave ample time for anything left behind to show itself.
  Scene::destroy(probe.object());
  runFrames(10);
  EXPECT_EQ(log, std::vector<std::string>{"began"});
  EXPECT_EQ(calls, 0);
}

TEST_F(DeferredWorkTest, EachDelayedCallFiresOnceAfterItsOwnDelay) {
  auto& probe = addProbe("owner");
  std::vector<long> firedAt;
  probe.onUpdate = [&] {
    // Updates in frames 0, 1 and 2 each schedule a call, and 0.5 s is 30 frames, so they fire in
    // frames 30, 31 and 32. Calls for the same owner must not replace one another.
    if (Time::frameCount() < 3) invoke(probe, 0.5f, [&] { firedAt.push_back(Time::frameCount()); });
  };
  runFrames(40);
  EXPECT_EQ(firedAt, (std::vector<long>{30, 31, 32}));
}

// Calls made every frame with three delays fall due out of the order they were made, and every
// fourth makes another call when it runs: each fires once, in the frame its delay ends, and calls
// due in the same frame fire in the order they were made.
TEST_F(DeferredWorkTest, CallsDueOutOfOrderOrMadeInsideCallsFireOnceInTheirFrameInTheOrderMade) {
  auto& probe = addProbe("owner");
  using Firing = std::pair<long, int>;  // frame, the call's number in the order made
  std::vector<Firing> fired, expected;
  int made = 0;
  std::function<void(float, long)> make = [&](float delay, long framesOn) {
    int number = made++;
    expected.push_back({Time::frameCount() + framesOn, number});
    invoke(probe, delay, [&, number] {
      fired.push_back({Time::frameCount(), number});
      if (number % 4 == 0) make(0, 1);  // made during the walk, so run by the next one
    });
  };
  probe.onUpdate = [&] {
    long frame = Time::frameCount();
    if (frame < 60) make(0.055f + 0.1f * static_cast<float>(frame % 3), 4 + 6 * (frame % 3));
  };
  runFrames(90);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(fired, expected);
}

TEST_F(DeferredWorkTest, TweenArrivesExactlyAndCompletesOnce) {
  auto& probe = addProbe("mover");
  probe.gameObject().setPosition({-8, -2, 0});
  int completions = 0;
  Vec3 atCompletion;
  moveTo(probe.object(), {-6, -1, 0}, 0.5f, [&] {
    ++completions;
    atCompletion = probe.gameObject().position();
  });
  // Fifteen frames are 0.25 s, half the tween, so the object has moved but not arrived.
  runFrames(15);
  EXPECT_EQ(completions, 0);
  EXPECT_GT(probe.gameObject().position().x, -8.0f);
  // The total is now 0.75 s, well past the end, so a second completion would be counted.
  runFrames(30);
  EXPECT_EQ(completions, 1);
  // Compared exactly, and as seen from inside the callback: the object must be set on the target
  // before completion is reported.
  EXPECT_EQ(atCompletion, Vec3(-6, -1, 0));
}

}  // namespace
}  // namespace sg
