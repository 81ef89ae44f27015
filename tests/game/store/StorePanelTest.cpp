// The ball store: its first start, choosing an unlocked look, unlocking a locked one with a video.

#include "game/platform/prefs.h"
#include "game/slingshot/Bird.h"
#include "tests/game/ads/AdsFixture.h"

namespace sg {
namespace {

constexpr const char* Chosen = "ui/checkmark";
// Also the sign of a look that is unlocked but not chosen, as look 5 shows below.
constexpr const char* NotChosen = "ui/video_badge";
constexpr int Looks = 8;

// startOnMenu leaves the store panel open, so tests can tap looks at once. They compare what the
// panel shows (lock and sign) with what it saves: BallNum for the chosen look, plus a Locked and a
// Selected entry per look number.
class StorePanelTest : public AdsFixture {
 protected:
  std::string birdSprite(int n) const {
    return object("redBird" + std::to_string(n))->getComponent<SpriteRenderer>()->sprite;
  }
};

// Looks 1 to 7 get a Locked entry of 1 but no Selected entry, so a missing Selected key is a
// normal state for a look that was never chosen.
TEST_F(StorePanelTest, FirstStartOpensAndChoosesLookZeroAndLocksTheRest) {
  startOnMenu(AdsMode::Off);
  EXPECT_FALSE(lockShown(0));
  EXPECT_EQ(look(0, "Sign").sprite, Chosen);
  for (int i = 1; i < Looks; ++i) {
    EXPECT_TRUE(lockShown(i)) << "look " << i;
    EXPECT_EQ(Prefs::getInt("Ball" + std::to_string(i) + "Locked"), 1);
    EXPECT_FALSE(Prefs::hasKey("Ball" + std::to_string(i) + "Selected"));
  }
  // The key check proves that the zero was really saved, not just read back for a missing entry.
  EXPECT_TRUE(Prefs::hasKey("BallNum"));
  EXPECT_EQ(Prefs::getInt("BallNum"), 0);
  EXPECT_EQ(Prefs::getInt("Ball0Locked"), 0);
  EXPECT_EQ(Prefs::getInt("Ball0Selected"), 1);
}

TEST_F(StorePanelTest, TheMenusStoreButtonOpensTheStoreAndItsCloseButtonClosesIt) {
  startOnMenu(AdsMode::Off);
  EXPECT_TRUE(object("Canvas/StorePanel")->activeSelf());
  // The static Sp must point at the panel in the current scene.
  EXPECT_EQ(StorePanel::Sp, object("Canvas/StorePanel")->getComponent<StorePanel>());
  press("Canvas/StorePanel/Card/CloseButton");
  frames(1);
  EXPECT_FALSE(object("Canvas/StorePanel")->activeSelf());
  EXPECT_TRUE(object("Canvas/MainPanel")->activeSelf());
}

TEST_F(StorePanelTest, ChoosingAnUnlockedLookMovesTheSignAndEveryBallOfTheNextLevelWearsIt) {
  startOnMenu(AdsMode::Off);
  // Writing the entry directly while the store is open is enough: the panel picks the change up
  // within a frame, without being reopened.
  Prefs::setInt("Ball5Locked", 0);  // unlocked earlier
  frames(1);
  EXPECT_FALSE(lockShown(5));
  EXPECT_EQ(look(5, "Sign").sprite, NotChosen);
  // Choosing must also clear the previous look's Selected entry, so that 0 and 5 are not both
  // marked.
  tapLook(5);
  frames(1);
  EXPECT_EQ(look(5, "Sign").sprite, Chosen);
  EXPECT_EQ(look(0, "Sign").sprite, NotChosen);
  EXPECT_EQ(Prefs::getInt("BallNum"), 5);
  EXPECT_EQ(Prefs::getInt("Ball0Selected"), 0);
  EXPECT_EQ(Prefs::getInt("Ball5Selected"), 1);
  EXPECT_EQ(component<StorePanel>("Canvas/StorePanel").ballnum, 5);

  // Loads by index: the menu comes first in the scene list, so index 1 is level "1". The look
  // number also names the picture, 5 giving balls/ball5.
  Scene::load(1);
  frames(2);
  EXPECT_EQ(Scene::activeName(), "1");
  EXPECT_EQ(birdSprite(1), "balls/ball5");
  EXPECT_EQ(birdSprite(2), "balls/ball5");
}

// Here the old and the new look are the same one. Clearing the old entry after setting the new one
// would leave nothing chosen.
TEST_F(StorePanelTest, TappingTheChosenLookZeroKeepsItChosen) {
  startOnMenu(AdsMode::Off);
  tapLook(0);
  frames(1);
  EXPECT_EQ(look(0, "Sign").sprite, Chosen);
  EXPECT_EQ(Prefs::getInt("BallNum"), 0);
  EXPECT_EQ(Prefs::getInt("Ball0Selected"), 1);
}

// The tap saves the wanted look in newselect and logs SetBallLock3, then the video card comes up.
// Finishing it logs GetBallLock3, which goes with unlocking look 3 and choosing it in one go.
TEST_F(StorePanelTest, ALockedLookAsksForAVideoAndOpensChosenWhenItPaysOut) {
  startOnMenu(AdsMode::Instant);
  // The video has to be loaded before the tap, or there may be none to show.
  ASSERT_TRUE(untilLogged(Loaded));
  tapLook(3);
  EXPECT_EQ(Prefs::getInt("newselect"), 3);
  EXPECT_EQ(logged("SetBallLock3"), 1);
  ASSERT_TRUE(frameUntil([&] { return cardUp(); }, 5));
  pressCard("Finish");
  frames(2);
  EXPECT_FALSE(cardUp());
  EXPECT_EQ(logged("GetBallLock3"), 1);
  EXPECT_FALSE(lockShown(3));
  EXPECT_EQ(look(3, "Sign").sprite, Chosen);
  EXPECT_EQ(look(0, "Sign").sprite, NotChosen);
  EXPECT_EQ(Prefs::getInt("Ball3Locked"), 0);
  EXPECT_EQ(Prefs::getInt("BallNum"), 3);
}

TEST_F(StorePanelTest, AVideoClosedEarlyLeavesTheLookLocked) {
  startOnMenu(AdsMode::Instant);
  ASSERT_TRUE(untilLogged(Loaded));
  tapLook(2);
  ASSERT_TRUE(frameUntil([&] { return cardUp(); }, 5));
  pressCard("Close");
  // Leaves a few frames in which a reward wrongly given would show up.
  frames(3);
  EXPECT_FALSE(cardUp());
  EXPECT_EQ(logged(Closed), 1);
  EXPECT_EQ(logged("GetBallLock2"), 0);
  EXPECT_TRUE(lockShown(2));
  EXPECT_EQ(Prefs::getInt("BallNum"), 0);
}

// The request is saved and logged before an ad manager is needed, so the tap must cope with its
// absence and leave the lock in place.
TEST_F(StorePanelTest, WithoutAnAdManagerALockedTapOnlyRemembersTheLook) {
  startOnMenu(AdsMode::Instant);
  Scene::destroy(object("AdsManager"));
  frames(1);
  tapLook(6);
  frames(3);
  EXPECT_EQ(Prefs::getInt("newselect"), 6);
  EXPECT_EQ(logged("SetBallLock6"), 1);
  EXPECT_FALSE(cardUp());
  EXPECT_TRUE(lockShown(6));
}

// A look is saved as its number, so both lists must agree on the order or the same number would
// mean different balls.
TEST_F(StorePanelTest, TheLevelsListTheStoresLooksInTheSameOrder) {
  startOnMenu(AdsMode::Off);
  // The store's pictures are gathered first, because loading the level replaces the menu scene.
  std::vector<std::string> store;
  for (int i = 0; i < object("Canvas/StorePanel/Card/Balls")->childCount(); ++i)
    store.push_back(look(i, "Picture/Ball").sprite);
  Scene::load(1);
  frames(1);
  Ref<GameObject> list = Scene::find("Content")->child(0);
  std::vector<std::string> level;
  for (int i = 0; i < list->childCount(); ++i)
    level.push_back(list->child(i)->child(0)->child(0)->getComponent<Image>()->sprite);
  EXPECT_EQ(level, store);
  // Two empty lists would also be equal; this makes sure there was something to compare.
  EXPECT_GE(store.size(), 8u);
}

}  // namespace
}  // namespace sg
