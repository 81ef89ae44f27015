// The road from the menu into a level and back: the menu opens on the map of the level's world,
// drawn afresh from the record, and the hint that takes it there is never saved.

#include "game/menus/MenuReturn.h"
#include "tests/game/menus/MenuFixture.h"

namespace sg {
namespace {

class MenuRoadTest : public MenuFixture {
 protected:
  void winWithAllBirdsLeft() {
    frames(1);
    destroyTagged("Pig");
    ASSERT_TRUE(frameUntil([&] { return active("Canvas/WinPanel"); }));
  }
};

TEST_F(MenuRoadTest, WinningLevelOneOpensLevelTwoOnTheForestMapWeComeBackTo) {
  openMenu();
  press("Canvas/MainPanel/PlayButton");
  press("Canvas/MissionPanel/ForestWorld");
  EXPECT_TRUE(showsClosed(2));
  press(button(1));
  frames(1);
  ASSERT_EQ(engine->activeSceneName(), "1");
  winWithAllBirdsLeft();
  int stars = Prefs::getInt("Level1Star");
  press("Canvas/WinPanel/Card/MenuButton");
  frames(2);
  ASSERT_EQ(engine->activeSceneName(), "menu");
  EXPECT_TRUE(active("Canvas/ForestMap"));
  EXPECT_FALSE(active("Canvas/MainPanel"));
  EXPECT_FALSE(showsClosed(2));
  EXPECT_EQ(starsOf(1), std::string(static_cast<std::size_t>(stars), '*') + std::string(3 - stars, '.'));
  EXPECT_FALSE(Scene::find(MenuReturn::ObjectName)) << "the hint is gone once read";
}

TEST_F(MenuRoadTest, TheMenuOpensOnThePageAndWorldOfTheLevelLeft) {
  struct Case {
    int level;
    int summer;
    const char* shown;
  };
  std::filesystem::path content = contentWithLevels({40});
  for (Case c : {Case{20, 0, "Canvas/ForestMap/Levels2"}, Case{4, 0, "Canvas/ForestMap/Levels1"},
                 Case{33, 1, "Canvas/DesertMap/Levels1"}, Case{33, 0, "Canvas/MissionPanel"}}) {
    engine.reset();
    load("menu", content);
    Prefs::setInt("summerPanel", c.summer);
    MenuReturn::leavingLevel(c.level);
    engine->loadSceneNow("menu");
    frames(1);
    EXPECT_TRUE(active(c.shown)) << c.level;
    EXPECT_FALSE(active("Canvas/MainPanel")) << c.level;
    // The hint is used once: the next start of the menu opens on the main panel.
    engine->loadSceneNow("menu");
    frames(1);
    EXPECT_TRUE(active("Canvas/MainPanel")) << c.level;
  }
}

}  // namespace
}  // namespace sg
