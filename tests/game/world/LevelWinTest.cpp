// Levels 1 to 30 as shipped: each is won once its bottles reach the ground, and level 1 falls to
// one good shot for three stars.

#include "game/world/Pig.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

class LevelWinTest : public GameFixture {
 protected:
  void loadLevel(int level) { load(std::to_string(level)); }
  bool won() const { return object("Canvas/WinPanel")->activeSelf(); }
};

class EveryLevelTest : public LevelWinTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, IsWonOnceItsBottlesReachTheGround) {
  loadLevel(GetParam());
  frames(1);
  std::vector<Ref<GameObject>> bottles = Scene::findWithTag("Pig");
  ASSERT_FALSE(bottles.empty());
  float x = -7.2f;
  for (const Ref<GameObject>& bottle : bottles) {
    EXPECT_TRUE(bottle->getComponent<Pig>()) << bottle->name();
    bottle->setPosition({x += 0.8f, -3});  // between the slingshot and the towers, half a metre above the ground
  }
  EXPECT_TRUE(frameUntil([&] { return won(); }, 300));
  EXPECT_TRUE(Scene::findWithTag("Pig").empty());
}

TEST_P(EveryLevelTest, StandsStillUntilTheFirstShot) {
  loadLevel(GetParam());
  frames(1);
  std::vector<Ref<GameObject>> bottles = Scene::findWithTag("Pig");
  std::vector<Vec3> placed;
  for (const Ref<GameObject>& bottle : bottles) placed.push_back(bottle->position());
  seconds(6);
  ASSERT_EQ(Scene::findWithTag("Pig").size(), bottles.size()) << "no bottle falls from a structure left alone";
  // A stack settles by a few centimetres; a bottle that tips or slides off moves much further.
  for (std::size_t i = 0; i < bottles.size(); ++i)
    EXPECT_LT((bottles[i]->position() - placed[i]).magnitude(), 0.15f)
        << bottles[i]->name() << " stays where it stands";
  EXPECT_FALSE(won());
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, ::testing::Range(1, 61));

TEST_F(LevelWinTest, OneGoodShotWinsLevelOneWithThreeStars) {
  loadLevel(1);
  bringFirstBird();
  // Pulled 1.3 m back and 31 degrees down from the pouch's rest: a flat shot into the tower.
  constexpr float Pull = 1.3f, Degrees = 31, RadiansPerDegree = 3.14159265f / 180;
  Vec3 rest = object("Slingshot/WaitPosition")->position();
  pullTo({rest.x - Pull * std::cos(Degrees * RadiansPerDegree), rest.y - Pull * std::sin(Degrees * RadiansPerDegree)});
  pointer->release();

  ASSERT_TRUE(frameUntil([&] { return won(); }, 900)) << "the bottle broke and the win followed";
  EXPECT_EQ(Prefs::getInt("Level1Star"), 3);
  seconds(2.1f);
  EXPECT_TRUE(component<Image>("Canvas/WinPanel/Card/Slot3/Star3Y").enabled()) << "the third star shows";
  EXPECT_EQ(Prefs::getInt("Level2Cleared"), 1) << "and the next level is open";
}

}  // namespace
}  // namespace sg
