// A thrown bird leaves the scene after coming to rest or touching the ground; a waiting one stays.

#include "game/platform/physics.h"
#include "game/slingshot/Bird.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

class BirdTest : public GameFixture {
 protected:
  /// Throws the first bird of level 1 and returns it.
  Ref<GameObject> thrownBird() {
    load("1");
    frames(1);
    EXPECT_EQ(object("redBird1")->getComponent<Rigidbody2D>()->bodyType, BodyType::Kinematic);
    EXPECT_EQ(object("redBird1")->getComponent<CircleCollider2D>()->radius, 0.5f);
    bringFirstBird();
    pullTo({-9.5f, -2.14f});
    pointer->release();
    frames(1);
    return object("redBird1");
  }
};

TEST_F(BirdTest, AThrownBirdAtRestIsRemovedFourTenthsOfASecondLater) {
  Ref<GameObject> bird = thrownBird();
  bird->setPosition({0, 3});
  bird->getComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  bird->getComponent<Rigidbody2D>()->setVelocity({0, 0});
  frames(1);
  seconds(Bird::RestRemovalDelay - 0.05f);
  EXPECT_TRUE(bird);
  seconds(0.1f);
  EXPECT_FALSE(bird);
  EXPECT_TRUE(object("redBird2"));  // waiting birds are at rest all along, and stay
}

TEST_F(BirdTest, ABirdRollingOnTheGroundIsRemovedOneAndAHalfSecondsAfterItFirstTouched) {
  Ref<GameObject> bird = thrownBird();
  bird->setPosition({0, -3.7f});
  bird->getComponent<Rigidbody2D>()->setVelocity({4, -1});
  ASSERT_TRUE(frameUntil([&] { return bird->position().y < -3.755f; }, 10));
  float touched = now();
  ASSERT_TRUE(frameUntil([&] { return !bird; }, 200));
  EXPECT_NEAR(now() - touched, Bird::GroundRemovalDelay, 3 * FrameTime);
}

}  // namespace
}  // namespace sg
