// Keyframed animations: the clock, looping, and the pose the renderer draws.

#include <gtest/gtest.h>

#include "engine/render/AnimationPose.h"
#include "tests/engine/render/RenderFixture.h"

namespace sg {
namespace {

class AnimationTest : public RenderFixture {
 protected:
  Animation& animated(bool automatically, bool loop) {
    GameObject& o = object("star");
    // Automatic play starts when the component becomes active, so the object stays inactive until
    // the keys and flags are set.
    o.setActive(false);
    Animation& a = add<Animation>(o);
    // Each key holds its time, scale, rotation and alpha.
    a.keys = {{0, {0, 0, 1}, 0, 0}, {0.5f, {2, 2, 1}, 90, 1}, {1, {1, 1, 1}, 0, 1}};
    a.playAutomatically = automatically;
    a.loop = loop;
    o.setActive(true);
    return a;
  }
  void runSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number does
    // not lose one. A quarter second is 25 frames.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) engine.runFrame(0.01f);
  }
};

TEST_F(AnimationTest, PoseEasesLinearlyBetweenKeys) {
  Animation& a = animated(false, false);
  EXPECT_EQ(AnimationPose::sample(a).alpha, 1) << "never played: at rest";
  a.play();
  struct Case {
    float at, scale, rotation, alpha;
  };
  // At 0.75 the clock is halfway between the last two keys: scale 2 to 1 gives 1.5 and rotation 90
  // to 0 gives 45. A time of 3 lies past the end and gives the last key.
  for (Case c : {Case{0, 0, 0, 0}, Case{0.25f, 1, 45, 0.5f}, Case{0.75f, 1.5f, 45, 1}, Case{3, 1, 0, 1}}) {
    a.elapsed = c.at;
    AnimationPose pose = AnimationPose::sample(a);
    EXPECT_FLOAT_EQ(pose.scale.x, c.scale) << "at " << c.at;
    EXPECT_FLOAT_EQ(pose.rotation, c.rotation) << "at " << c.at;
    EXPECT_FLOAT_EQ(pose.alpha, c.alpha) << "at " << c.at;
  }
}

TEST_F(AnimationTest, PlaysAutomaticallyWhenEnabledAndStopsOnTheLastKey) {
  Animation& a = animated(true, false);
  EXPECT_TRUE(a.isPlaying());
  runSeconds(0.25f);
  EXPECT_NEAR(a.elapsed, 0.25f, 1e-4);
  runSeconds(1);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_FLOAT_EQ(AnimationPose::of(a.gameObject()).scale.x, 1) << "holds the last key";
}

TEST_F(AnimationTest, LoopsWrapAround) {
  Animation& a = animated(true, true);
  runSeconds(1.25f);
  EXPECT_TRUE(a.isPlaying());
  // 1.25 seconds less one full second leaves 0.25. The tolerance is wider because rounding adds up
  // over 125 frames.
  EXPECT_NEAR(a.elapsed, 0.25f, 1e-3);
}

TEST_F(AnimationTest, WaitsForPlayWithoutAutomaticPlay) {
  Animation& a = animated(false, false);
  runSeconds(0.5f);
  EXPECT_FALSE(a.isPlaying());
  a.play();
  runSeconds(0.5f);
  // The half second before play is not counted, or this would be 1.
  EXPECT_NEAR(a.elapsed, 0.5f, 1e-4);
}

}  // namespace
}  // namespace sg
