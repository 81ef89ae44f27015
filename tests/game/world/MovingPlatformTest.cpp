// The moving platform: steady steps toward each end, the turn within reach of it, and the cases
// where it stays put.

#include "game/world/MovingPlatform.h"
#include "tests/game/world/WorldFixture.h"

namespace sg {
namespace {

// Steps a platform at a fixed frame time and compares its local position and current destination
// with hand-computed values. The component sits on a parent rig and moves one child between that
// child's starting place and a marker, swapping destinations when it comes close enough. The same
// builder serves the moving cases and the table of cases where the platform must not move.
class MovingPlatformTest : public WorldFixture {
 protected:
  /// A platform whose child starts at `start` and whose marker sits at `marker`, both under one parent.
  MovingPlatform& platform(float speed, Vec3 start, Vec3 marker) {
    GameObject& rig = object("Rig", {5, 5});
    GameObject& child = object("Platform", {});
    GameObject& end = object("End", {});
    child.setParent(rig.self(), false);
    end.setParent(rig.self(), false);
    // Set after parenting, so start and marker count from the rig at (5, 5) and not from the world
    // origin.
    child.setLocalPosition(start);
    end.setLocalPosition(marker);
    MovingPlatform& moving = *rig.addComponent<MovingPlatform>();
    moving.speed = speed;
    moving.childTransform = child.self();
    moving.transformB = end.self();
    return moving;
  }
  static constexpr float Frame = 0.02f;
};

TEST_F(MovingPlatformTest, StepsSteadilyAndTurnsOnceWithinReachOfTheEnd) {
  MovingPlatform& moving = platform(2, {0, 0, 0}, {1, 0, 0});
  std::vector<float> xs;
  for (int i = 0; i < 30; ++i) {
    frames(1, Frame);
    xs.push_back(moving.childTransform->localPosition().x);
  }
  EXPECT_NEAR(xs[0], 0.04f, 1e-5) << "2 m/s × 0.02 s";
  // Frame 22 ends at 22 × 0.04 = 0.88, still 0.12 short, and the platform goes on; frame 23 ends
  // at 0.92 and turns it.
  EXPECT_NEAR(xs[22], 0.92f, 1e-4) << "0.08 short of the end: within reach, so it turns";
  EXPECT_NEAR(xs[23], 0.88f, 1e-4) << "and heads back";
  EXPECT_EQ(moving.nexpos, moving.posA);
  EXPECT_LE(*std::max_element(xs.begin(), xs.end()), 0.92f + 1e-4f);
}

TEST_F(MovingPlatformTest, ALongStepLandsOnTheEndAndTurnsInTheSameFrame) {
  // One frame allows 100 × 0.02 = 2 m, but the end is about 1.12 m away, so the step has to be cut
  // short there.
  MovingPlatform& moving = platform(100, {0, 0, 0}, {1, 0.5f, 0});
  frames(1, Frame);
  EXPECT_EQ(moving.childTransform->localPosition(), Vec3(1, 0.5f, 0));
  EXPECT_EQ(moving.nexpos, moving.posA);
}

struct StillCase {
  const char* name;
  float speed;
  Vec3 start, marker;
  float timeScale;
};
void PrintTo(const StillCase& c, std::ostream* out) { *out << c.name; }

class StillPlatformTest : public MovingPlatformTest, public ::testing::WithParamInterface<StillCase> {};

TEST_P(StillPlatformTest, StaysWhereItIs) {
  const StillCase& c = GetParam();
  MovingPlatform& moving = platform(c.speed, c.start, c.marker);
  Time::setTimeScale(c.timeScale);
  for (int i = 0; i < 10; ++i) {
    frames(1, Frame);
    // Checked after each frame, so a platform that moves away and comes back is caught too.
    EXPECT_EQ(moving.childTransform->localPosition(), c.start);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StillPlatformTest,
                         ::testing::Values(StillCase{"SpeedZero", 0, {0, 0, 0}, {1, 0, 0}, 1},
                                           StillCase{"SpeedZeroBesideTheMarker", 0, {0.95f, 0, 0}, {1, 0, 0}, 1},
                                           StillCase{"EndsTheSame", 3, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, 1},
                                           StillCase{"TimeStopped", 3, {0, 0, 0}, {1, 0, 0}, 0},
                                           StillCase{"NegativeSpeed", -2, {0, 0, 0}, {1, 0, 0}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovingPlatformTest, BesideTheMarkerAtSpeedZeroTheDestinationFlipsEveryFrame) {
  MovingPlatform& moving = platform(0, {0.95f, 0, 0}, {1, 0, 0});
  // The platform is 0.05 from the marker, within reach, so it turns toward posA. That is where it
  // already stands, so the next frame turns it back toward posB.
  frames(1, Frame);
  EXPECT_EQ(moving.nexpos, moving.posA);
  frames(1, Frame);
  EXPECT_EQ(moving.nexpos, moving.posB);
}

}  // namespace
}  // namespace sg
