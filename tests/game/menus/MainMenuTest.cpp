// The main menu's buttons: the sound switch, the desert world's lock, starting a level, share and quit.

#include "game/menus/MainPanelScript.h"
#include "game/menus/ShareSettings.h"
#include "game/platform/log.h"
#include "tests/game/menus/MenuFixture.h"

namespace sg {
namespace {

// The tests start the menu on a chosen saved record, press its buttons by path, and check the
// panels, pictures, saved values, log lines and active scene that result. Where log lines matter,
// the log's length is noted first so that older lines are not mistaken for new ones. A scene
// change or its absence is checked only after a further frame, since a requested scene is not yet
// active when the press returns.
class MainMenuTest : public MenuFixture {
 protected:
  MainPanelScript& menu() const { return component<MainPanelScript>("Menu"); }
  std::string soundPicture() const { return component<Image>("Canvas/MainPanel/SoundButton/Icon").sprite; }
  // The menu is loaded twice: the value is stored after the first load, and openMenu then loads
  // again and runs start-up, which reads it.
  void openMenuWith(std::string_view key, int value) {
    load("menu");
    Prefs::setInt(key, value);
    openMenu();
  }
};

TEST_F(MainMenuTest, AFreshRecordTurnsSoundOnAndTheButtonFlipsIt) {
  std::size_t from = Log::lines().size();
  openMenu();
  EXPECT_EQ(Log::lines().at(from), "Icon");  // the sound button's picture, named once on a fresh record
  EXPECT_EQ(Prefs::getInt("Sound"), 1);
  EXPECT_EQ(soundPicture(), "ui/sound_on");
  press("Canvas/MainPanel/SoundButton");
  EXPECT_EQ(Prefs::getInt("Sound"), 0);
  EXPECT_EQ(soundPicture(), "ui/sound_off");
  press("Canvas/MainPanel/SoundButton");
  EXPECT_EQ(Prefs::getInt("Sound"), 1);
  EXPECT_EQ(soundPicture(), "ui/sound_on");
}

TEST_F(MainMenuTest, AStoredSoundValueSetsThePictureAndAnUnknownOneChangesNothing) {
  struct Case {
    int stored;
    const char* picture;
  };
  // The values 0 and 1 set the picture and flip on a press, as 1 - stored. With 5 the scene's own
  // picture remains, and the press leaves the 5 in place.
  for (Case c : {Case{0, "ui/sound_off"}, Case{1, "ui/sound_on"}, Case{5, "ui/sound_on"}}) {
    engine.reset();
    openMenuWith("Sound", c.stored);
    EXPECT_EQ(soundPicture(), c.picture) << c.stored;
    press("Canvas/MainPanel/SoundButton");
    EXPECT_EQ(Prefs::getInt("Sound"), c.stored == 5 ? 5 : 1 - c.stored) << c.stored;
  }
}

TEST_F(MainMenuTest, TheDesertWorldOpensOnlyOnceItsLockIsLifted) {
  for (int summer : {0, 1}) {
    engine.reset();
    openMenuWith("summerPanel", summer);
    press("Canvas/MainPanel/PlayButton");
    EXPECT_EQ(object("Canvas/MissionPanel/DesertWorld/Lock")->activeSelf(), summer == 0);
    // Noted after the play button, so only lines from the press on the desert world count. The
    // size test also keeps an older last line from passing as the new one.
    std::size_t from = Log::lines().size();
    press("Canvas/MissionPanel/DesertWorld");
    EXPECT_EQ(active("Canvas/DesertMap"), summer == 1) << summer;
    EXPECT_EQ(active("Canvas/MissionPanel"), summer == 0) << summer;
    EXPECT_EQ(Log::lines().size() > from && Log::lines().back() == "desertLock", summer == 1) << summer;
  }
}

TEST_F(MainMenuTest, ALevelStartsOnlyWhileItsLockEntryIsInactive) {
  openMenuWith("Level3Cleared", 1);
  std::size_t from = Log::lines().size();
  // Level3Cleared opens level 3 itself, not level 4. The direct call goes round the button, yet
  // the lock still holds: the call logs its line but loads nothing.
  menu().gamePlay(4);
  frames(1);
  EXPECT_EQ(engine->activeSceneName(), "menu");
  EXPECT_EQ(Log::lines().at(from), "**4");
  press("Canvas/MainPanel/PlayButton");
  press("Canvas/MissionPanel/ForestWorld");
  press(button(3));
  frames(1);
  EXPECT_EQ(engine->activeSceneName(), "3");
}

TEST_F(MainMenuTest, ShareHandsTheRequestWithTheLinkFromTheSceneToTheShareSheet) {
  openMenu();
  // The link is changed after start-up, so the expected text also shows that it is read when the
  // button is pressed.
  component<ShareSettings>("Menu").link = "https://example.org/slingshot";
  press("Canvas/MainPanel/ShareButton");
  EXPECT_EQ(Log::lines().back(),
            "Share: text \"Check Out this cool game!\" attachment \"https://example.org/slingshot\" subject \"\" "
            "type \"text/html\" chooser not forced \"Select sharing app\"");
  EXPECT_EQ(engine->activeSceneName(), "menu");
}

TEST_F(MainMenuTest, QuitAsksFirstAndStayKeepsTheGameRunning) {
  openMenu();
  press("Canvas/MainPanel/QuitButton");
  EXPECT_TRUE(active("Canvas/QuitPanel"));
  press("Canvas/QuitPanel/Card/StayButton");
  EXPECT_FALSE(active("Canvas/QuitPanel"));
  EXPECT_FALSE(engine->quitRequested());
  press("Canvas/MainPanel/QuitButton");
  press("Canvas/QuitPanel/Card/QuitButton");
  EXPECT_TRUE(engine->quitRequested());
}

}  // namespace
}  // namespace sg
