// The level controller's start-up and the carry of each bird to the slingshot.

#include "game/slingshot/Bird.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

// The tests load a scene and, where they alter it or the saved record, do so before the first
// frame, because start-up runs in that frame and works from what it finds then. The checks compare
// the controller's queue, the slingshot, the sprites and the game state with the scene's own
// objects. The last test goes on from start-up to a tap and follows one bird to its waiting place.
class BirdQueueTest : public GameFixture {};

TEST_F(BirdQueueTest, QueuesBirdsByNameWhateverTheirOrderInTheScene) {
  load("1");
  Ref<GameObject> first = object("redBird1"), second = object("redBird2"), third = object("redBird3");
  // Swapping two names sets name order against scene order: the handles first, second, third are
  // now named redBird3, redBird2, redBird1, so a queue sorted by name must read third, second,
  // first.
  first->setName("redBird3");
  third->setName("redBird1");
  frames(1);
  EXPECT_EQ(level().Birds, (std::vector<Ref<GameObject>>{third, second, first}));
  EXPECT_EQ(slingshot().BirdThrown.subscriberCount(), 2) << "the level controller's handler, once, and the shot path's";
  EXPECT_EQ(GameManager::CurrentGameState, GameState::Start);
  EXPECT_FALSE(slingshot().enabled());
}

TEST_F(BirdQueueTest, EveryBallOfEveryLevelIsWhollyOnScreenAtTheStart) {
  load("menu");
  std::vector<std::string> levels = engine->scenes()->sceneNames();
  std::erase(levels, "menu");
  for (const std::string& name : levels) {
    load(name);
    frames(1);
    for (const Ref<GameObject>& bird : Scene::findWithTag("Bird")) {
      const float radius = 0.25f;  // the ball picture's, not the larger collider before the throw
      Vec3 low = Camera::main()->worldToScreenPoint(bird->position() - Vec3(radius, radius));
      Vec3 high = Camera::main()->worldToScreenPoint(bird->position() + Vec3(radius, radius));
      EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= Screen::width() && high.y <= Screen::height())
          << "level " << name << ": " << bird->name() << " is cut off";
    }
  }
}

TEST_F(BirdQueueTest, GivesEveryBirdTheChosenLookOrKeepsTheSceneLookForOneTheLevelLacks) {
  struct Case {
    int stored;
    std::string sprite;
  };
  // The level has a look for 4, so it is applied; 40 and -1 match none, and the birds keep the
  // balls/ball0 that the scene gave them.
  for (const Case& c : {Case{4, "balls/ball4"}, Case{40, "balls/ball0"}, Case{-1, "balls/ball0"}}) {
    engine.reset();
    load("2");
    Prefs::setInt("BallNum", c.stored);
    frames(1);
    for (const Ref<GameObject>& bird : Scene::findWithTag("Bird"))
      EXPECT_EQ(bird->getComponent<SpriteRenderer>()->sprite, c.sprite) << c.stored;
  }
}

TEST_F(BirdQueueTest, AReleaseCarriesTheFirstBirdToTheWaitPositionInATenthOfItsScaledDistance) {
  load("1");
  object("redBird1")->setPosition({-8, -2});
  object("Slingshot/WaitPosition")->setPosition({-6, -1});
  frames(1);
  tap({3, 3});
  float carryStart = now();
  EXPECT_EQ(GameManager::CurrentGameState, GameState::BirdMovingToSlingshot);
  ASSERT_TRUE(frameUntil([] { return GameManager::CurrentGameState == GameState::Playing; }));
  // The state is looked at only between frames, so the measured time may miss the true end of the
  // carry; the tolerance of one and a half frames allows for that.
  EXPECT_NEAR(now() - carryStart, 0.526f, 1.5f * FrameTime);
  EXPECT_EQ(object("redBird1")->position(), Vec3(-6, -1));
  EXPECT_TRUE(slingshot().enabled());
  EXPECT_EQ(slingshot().BirdToThrow, object("redBird1"));
}

}  // namespace
}  // namespace sg
