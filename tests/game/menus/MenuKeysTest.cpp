// Escape goes back one panel, Enter and Space press a panel's default button, the arrows turn a
// map's pages; in a level Escape pauses and resumes through the pause buttons.

#include "game/platform/time.h"
#include "tests/game/menus/MenuFixture.h"

namespace sg {
namespace {

class MenuKeysTest : public MenuFixture {
 protected:
  void key(const char* name) {
    pointer->key(name);
    frames(1);
  }
};

TEST_F(MenuKeysTest, EscapeWalksBackFromAMapToTheQuitQuestion) {
  openMenu();
  key("return");
  EXPECT_TRUE(active("Canvas/MissionPanel"));
  key("space");
  EXPECT_TRUE(active("Canvas/ForestMap"));
  key("escape");
  EXPECT_TRUE(active("Canvas/MissionPanel"));
  EXPECT_FALSE(active("Canvas/ForestMap"));
  key("escape");
  EXPECT_TRUE(active("Canvas/MainPanel"));
  EXPECT_FALSE(active("Canvas/MissionPanel"));
  key("escape");
  EXPECT_TRUE(active("Canvas/QuitPanel"));
  key("escape");  // answered by the question, not by the main panel under it
  EXPECT_FALSE(active("Canvas/QuitPanel"));
  EXPECT_FALSE(engine->quitRequested());
  key("escape");
  key("return");
  EXPECT_TRUE(engine->quitRequested());
}

TEST_F(MenuKeysTest, TheArrowsTurnTheMapsPagesAndStopAtEitherEnd) {
  openMenu();
  press("Canvas/MainPanel/PlayButton");
  press("Canvas/MissionPanel/ForestWorld");
  frames(1);
  EXPECT_FALSE(active("Canvas/ForestMap/PreviousPage"));
  key("right");
  EXPECT_TRUE(active(button(16)));
  EXPECT_FALSE(active(button(1)));
  EXPECT_FALSE(active("Canvas/ForestMap/NextPage"));
  EXPECT_EQ(component<Text>("Canvas/ForestMap/PageLabel").text, "2 / 2");
  key("right");
  EXPECT_TRUE(active(button(16)));
  key("left");
  EXPECT_TRUE(active(button(1)));
  EXPECT_EQ(component<Text>("Canvas/ForestMap/PageLabel").text, "1 / 2");
}

TEST_F(MenuKeysTest, InALevelEscapePausesAndResumes) {
  load("1");
  frames(1);
  key("escape");
  EXPECT_TRUE(active("Canvas/PausePanel"));
  EXPECT_TRUE(level().isGamePaused);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  key("escape");
  EXPECT_FALSE(active("Canvas/PausePanel"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace sg
