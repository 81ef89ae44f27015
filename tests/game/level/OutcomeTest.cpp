// Win and loss by counting what is left, and the operations that leave a level.

#include <algorithm>

#include "game/platform/log.h"
#include "tests/game/support/GameFixture.h"

namespace sg {
namespace {

// The tests remove the objects tagged Pig, Bird or both, run a frame so that the controller can
// count what is left, then step to just before and just after a delay to pin down when a panel
// appears. The others leave the level by a reward or a win panel button, and check the active
// scene together with the saved keys or the guard flag.
class OutcomeTest : public GameFixture {
 protected:
  bool shown(const char* panel) const { return object(std::string("Canvas/") + panel)->activeSelf(); }
  std::string number(const char* panel) const {
    return component<Text>(std::string("Canvas/") + panel + "/Card/LevelNumber").text;
  }
};

TEST_F(OutcomeTest, WhenTheLastBottleAndBirdGoInOneFrameTheWinComesAndTheLossNever) {
  load("2");
  frames(1);
  destroyTagged("Pig");
  destroyTagged("Bird");
  frames(1);
  seconds(GameManager::WinDelay - 0.1f);
  EXPECT_FALSE(shown("WinPanel"));
  seconds(0.2f);
  EXPECT_TRUE(shown("WinPanel"));
  EXPECT_EQ(number("WinPanel"), "2");
  EXPECT_TRUE(level().Onetime);
  // Runs on past the moment when a loss would have shown, so a loss that was merely late would be
  // caught.
  seconds(1);
  EXPECT_FALSE(shown("LossPanel"));
}

TEST_F(OutcomeTest, TheLossPanelShowsTheLevelTwoSecondsAfterTheLastBirdWhileBottlesRemain) {
  load("3");
  frames(1);
  destroyTagged("Bird");
  frames(1);
  seconds(GameManager::LossDelay - 0.1f);
  EXPECT_FALSE(shown("LossPanel"));
  seconds(0.2f);
  EXPECT_TRUE(shown("LossPanel"));
  EXPECT_EQ(number("LossPanel"), "3");
  EXPECT_FALSE(shown("WinPanel"));
}

TEST_F(OutcomeTest, PendingLossStepsFindTheBottlesGoneAndTheWinFollowsThem) {
  load("3");
  frames(1);
  destroyTagged("Bird");
  frames(1);
  // Counted from the loss of the birds, the pigs go at 1 s and the first check comes at 2.5 s. The
  // loss due at 2 s has been dropped, and the win, counted from 1 s, is still pending; it shows by
  // 2.8 s.
  seconds(1);
  destroyTagged("Pig");
  frames(1);
  seconds(1.5f);
  EXPECT_FALSE(shown("LossPanel"));
  EXPECT_FALSE(shown("WinPanel"));
  seconds(0.3f);
  EXPECT_TRUE(shown("WinPanel"));
  EXPECT_FALSE(shown("LossPanel"));
}

TEST_F(OutcomeTest, ARewardSkipsTheLevelOnceWritingTheClearedKeysButNoStar) {
  load("4");
  frames(1);
  level().AdRewarded = true;
  frames(1);
  EXPECT_EQ(engine->activeSceneName(), "5");
  // More frames give the reward a chance to act twice, which would move on to scene 6 and write
  // Level6Cleared.
  frames(5);
  EXPECT_EQ(engine->activeSceneName(), "5");
  EXPECT_EQ(Prefs::getInt("Level5Cleared"), 1);
  EXPECT_EQ(Prefs::getInt("Level4Cleared"), 1);
  EXPECT_FALSE(Prefs::hasKey("Level4Star"));
  EXPECT_FALSE(Prefs::hasKey("Level6Cleared"));
}

TEST_F(OutcomeTest, SkippingTheLastForestLevelOpensTheDesertWorldAndAsksForTheNextSceneOnce) {
  load("30", contentWithLevels({30}));  // no scene 31 yet: the request is logged and the level stays
  frames(1);
  std::size_t logStart = Log::lines().size();
  level().AdRewarded = true;
  // The level stays loaded because the request finds no scene, so three frames offer three chances
  // to ask again; the count of one shows that it asks once.
  frames(3);
  std::vector<std::string> log(Log::lines().begin() + static_cast<long>(logStart), Log::lines().end());
  EXPECT_EQ(std::count(log.begin(), log.end(), "no scene at index 31"), 1);
  EXPECT_EQ(Prefs::getInt("Level30Cleared"), 1);
  EXPECT_EQ(Prefs::getInt("summerPanel"), 1);
  EXPECT_FALSE(Prefs::hasKey("Level31Cleared"));
}

TEST_F(OutcomeTest, TheWinPanelButtonsGoOnRetryOrGoHome) {
  struct Case {
    const char* button;
    const char* scene;
    bool clearsGuard;
  };
  for (const Case& c :
       {Case{"NextButton", "3", true}, Case{"RetryButton", "2", true}, Case{"MenuButton", "menu", false}}) {
    engine.reset();
    load("2");
    frames(1);
    // The handle turns false once its object is destroyed. This proves the reload for RetryButton,
    // where the scene name is 2 before and after.
    Ref<GameObject> oldController = object("GameController");
    destroyTagged("Pig");
    ASSERT_TRUE(frameUntil([&] { return shown("WinPanel"); }));
    press(std::string("Canvas/WinPanel/Card/") + c.button);
    // Read before the next frame, while the old controller still exists: next and retry clear the
    // flag, and the way to the menu leaves it set.
    EXPECT_EQ(level().Onetime, !c.clearsGuard) << c.button;
    frames(1);
    EXPECT_EQ(engine->activeSceneName(), c.scene) << c.button;
    EXPECT_FALSE(oldController) << c.button;
  }
}

}  // namespace
}  // namespace sg
