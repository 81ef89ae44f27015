// When a turn ends: everything watched has stopped, or five seconds passed since the release,
// and in either case only once the thrown bird has left the scene.

#include "game/platform/physics.h"
#include "game/slingshot/Bird.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

class EndOfTurnTest : public GameFixture {
 protected:
  /// Lets the level settle, then throws the first bird with a full pull.
  Ref<GameObject> throwFirstBird() {
    load("1");
    seconds(1);
    bringFirstBird();
    pullTo({-9.5f, -2.14f});
    pointer->release();
    frames(1);
    EXPECT_EQ(slingshot().slingshotState, SlingshotState::BirdFlying);
    return object("redBird1");
  }
  /// Holds a thrown bird still in the air, where it neither falls nor removes itself.
  static void holdStill(const Ref<GameObject>& bird) {
    bird->getComponent<Bird>()->setEnabled(false);
    bird->getComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
    bird->getComponent<Rigidbody2D>()->setVelocity({0, 0});
  }
  bool nextBirdComing() const { return GameManager::CurrentGameState == GameState::BirdMovingToSlingshot; }
};

TEST_F(EndOfTurnTest, WaitsWithTheSlingshotOffUntilTheStoppedBirdHasLeftTheScene) {
  Ref<GameObject> thrown = throwFirstBird();
  holdStill(thrown);
  seconds(1);
  EXPECT_FALSE(slingshot().enabled());
  EXPECT_EQ(GameManager::CurrentGameState, GameState::Playing);
  EXPECT_EQ(level().Birds.size(), 2u);
  Scene::destroy(thrown);
  frames(2);
  EXPECT_TRUE(nextBirdComing());
  EXPECT_EQ(slingshot().slingshotState, SlingshotState::Idle);
  ASSERT_TRUE(frameUntil([] { return GameManager::CurrentGameState == GameState::Playing; }));
  EXPECT_EQ(slingshot().BirdToThrow, object("redBird2"));
}

TEST_F(EndOfTurnTest, EndsFiveSecondsAfterTheReleaseWhileABrickStillMoves) {
  Ref<GameObject> thrown = throwFirstBird();
  Scene::destroy(thrown);
  Ref<Rigidbody2D> plank = object("wood_plank1")->getComponent<Rigidbody2D>();
  plank->bodyType = BodyType::Kinematic;
  plank->setVelocity({0, 0.4f});
  ASSERT_TRUE(frameUntil([&] { return nextBirdComing(); }, 400));
  float sinceRelease = now() - slingshot().TimeSinceThrown;
  EXPECT_GT(sinceRelease, GameManager::TurnTimeout);
  EXPECT_LT(sinceRelease, GameManager::TurnTimeout + 2 * FrameTime);
}

TEST_F(EndOfTurnTest, AfterTheLastBirdTheStateStaysAndTheSlingshotStaysOff) {
  load("1");
  frames(1);
  for (const char* name : {"redBird2", "redBird3"}) Scene::destroy(object(name));
  bringFirstBird();
  pullTo({-9.5f, -2.14f});
  pointer->release();
  frames(1);
  Scene::destroy(object("redBird1"));
  seconds(1);
  EXPECT_TRUE(nextBirdComing());
  EXPECT_FALSE(slingshot().enabled());
  EXPECT_EQ(slingshot().slingshotState, SlingshotState::Idle);
  EXPECT_TRUE(level().Birds.empty());
}

}  // namespace
}  // namespace sg
