// A desert pit: whatever falls into the gap in the sand is removed, and a bottle removed there
// counts as broken, so that a bottle knocked into a pit can win the level.

#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

class DesertPitTest : public GameFixture {
 protected:
  bool won() const { return object("Canvas/WinPanel")->activeSelf(); }
};

TEST_F(DesertPitTest, BottlesAndBricksThatFallInAreGoneAndTheLevelIsWon) {
  load("32");  // the plank bridge: bottles on a plank across a pit
  frames(1);
  Ref<GameObject> pit = object("Pit");
  ASSERT_TRUE(pit) << "level 32 has a pit";
  Vec3 gap = pit->position();
  float y = -1;
  for (const Ref<GameObject>& bottle : Scene::findWithTag("Pig")) bottle->setPosition({gap.x, y += 1.2f});
  Ref<GameObject> plank = object("wood_plank1");
  ASSERT_TRUE(plank);
  plank->setPosition({gap.x + 3, -3.5f});  // off the bridge, out of the way

  EXPECT_TRUE(frameUntil([&] { return Scene::findWithTag("Pig").empty(); }, 300)) << "every bottle fell into the pit";
  EXPECT_TRUE(frameUntil([&] { return won(); }, 300));

  Ref<GameObject> block = object("sand_block1");
  ASSERT_TRUE(block);
  block->setPosition({gap.x, -3});
  EXPECT_TRUE(frameUntil([&] { return !block; }, 120)) << "a brick that falls in is gone too";
  EXPECT_TRUE(object("Ground")) << "the sand either side stays";
}

}  // namespace
}  // namespace sg
