// The replay button and the R key start the level afresh; the record stays.

#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

// The tests restart a level by key or button and tell a real reload from an untouched scene by
// object handles, which turn false once their object is destroyed, or by objects that are back.
// The scene name alone cannot show this, as it stays the same.
class ReplayTest : public GameFixture {};

TEST_F(ReplayTest, TheRKeyReloadsTheLevelOncePerPress) {
  load("2");
  frames(1);
  Ref<GameObject> before = object("GameController");
  pointer->key("r");
  frames(1);
  EXPECT_FALSE(before);
  Ref<GameObject> reloaded = object("GameController");
  EXPECT_EQ(engine->activeSceneName(), "2");
  // If one press acted again in later frames, this second controller would be destroyed too and
  // its handle would turn false.
  frames(3);
  EXPECT_TRUE(reloaded);
}

TEST_F(ReplayTest, RAfterPauseReloadsARunningLevel) {
  load("1");
  frames(1);
  press("Canvas/PauseButton");
  frames(1);
  ASSERT_EQ(Time::timeScale(), 0);
  pointer->key("r");
  frames(1);
  // Bringing a bird needs a running level, so this fails if the pause outlives the reload.
  bringFirstBird();
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(ReplayTest, ReplayingAWonLevelRestartsItAndKeepsItsKeys) {
  load("2");
  frames(1);
  for (const Ref<GameObject>& bird : Scene::findWithTag("Bird"))  // two balls left: a three-star win
    if (bird->name() != "redBird1" && bird->name() != "redBird2") Scene::destroy(bird);
  destroyTagged("Pig");
  ASSERT_TRUE(frameUntil([&] { return object("Canvas/WinPanel")->activeSelf(); }));
  frames(1);
  press("Canvas/PausePanel/Card/RetryButton");
  frames(1);
  EXPECT_EQ(engine->activeSceneName(), "2");
  EXPECT_FALSE(object("Canvas/WinPanel")->activeSelf());
  EXPECT_EQ(Scene::findWithTag("Pig").size(), 2u);
  EXPECT_EQ(Prefs::getInt("Level2Cleared"), 1);
  EXPECT_EQ(Prefs::getInt("Level2Star"), 3);
}

}  // namespace
}  // namespace sg
