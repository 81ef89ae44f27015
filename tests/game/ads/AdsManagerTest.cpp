// The ad manager over the house-ads service: loads, shows, rewards and their routing, failures,
// a second ad manager, and the rules that keep ads from getting in the player's way.

#include "engine/prefs/PrefsStore.h"
#include "game/platform/audio.h"
#include "game/platform/prefs.h"
#include "game/slingshot/SlingShot.h"
#include "tests/game/ads/AdsFixture.h"

namespace sg {
namespace {

// The tests play through the menu and levels by pressing buttons and removing tagged objects, then
// judge the ads by log lines, the card on screen, the saved preferences and the active scene.
// startOnMenu picks the service's mode and brings up the ad manager, which stays alive when
// Scene::load moves on to a level. Loads, shows and rewards take effect as frames run, so frames()
// or a bounded wait follows each action. Log counts run from the start of the test, not from the
// last step.
class AdsManagerTest : public AdsFixture {
 protected:
  /// From the menu into level `n` and on to its loss panel (its balls gone, its bottles standing).
  void loseLevel(int n) {
    Scene::load(n);
    frames(2);
    destroyTagged("Bird");
    ASSERT_TRUE(frameUntil([&] { return object("Canvas/LossPanel")->activeSelf(); }, 300));
  }
  void winLevel() {
    destroyTagged("Pig");
    ASSERT_TRUE(frameUntil([&] { return object("Canvas/WinPanel")->activeSelf(); }, 300));
  }
  void skip() { press("Canvas/LossPanel/Card/SkipButton"); }
};

TEST_F(AdsManagerTest, SkipBeforeTheVideoLoadsOnlyLoadsOneAndTheWatchedVideoSkipsTheLevel) {
  // Loading takes 4 seconds here in place of the shipped 1.5, so the video is still on its way
  // when the loss panel appears.
  startOnMenu(AdsMode::House, false, "4");
  loseLevel(3);
  ASSERT_EQ(logged(Loaded), 0) << "the house load takes longer than reaching the loss panel";
  skip();
  frames(3);
  EXPECT_FALSE(cardUp());
  ASSERT_TRUE(untilLogged(Loaded));
  EXPECT_EQ(logged(Loaded), 1) << "the second request joins the load in flight";

  // The clip would end before the video if it kept running, so finding it still playing afterwards
  // proves that it was held.
  Ref<AudioSource> fanfare = Scene::createObject("Fanfare")->addComponent<AudioSource>();
  fanfare->clip = "audio/win";  // 2.1 s, shorter than the video
  fanfare->play();
  skip();
  ASSERT_TRUE(frameUntil([&] { return cardUp(); }, 5));
  EXPECT_EQ(logged(Opened), 1);
  EXPECT_EQ(logged("HandleRewardBasedVideoStarted event received"), 1);
  // The game under the card stands still and its buttons do not answer.
  float before = now();
  press("Canvas/LossPanel/Card/RetryButton");
  // Sixty frames would move a running game clock on by about a second, so the exact comparison
  // below is a real test of the stop.
  frames(60);
  EXPECT_EQ(now(), before);
  EXPECT_EQ(Scene::activeName(), "3");
  EXPECT_EQ(logged("RetryButton: press skipped while an advertisement is on screen"), 1);

  ASSERT_TRUE(frameUntil([&] { return !cardUp(); }, 400));  // the video runs to its end
  EXPECT_EQ(logged(Closed), 1);
  EXPECT_TRUE(fanfare->isPlaying()) << "the game's sound waited under the card";
  frames(2);
  EXPECT_EQ(Scene::activeName(), "4");
  // The reward marks the level it opens: skipping 3 writes Level4Cleared.
  EXPECT_EQ(Prefs::getInt("Level4Cleared"), 1);
  EXPECT_EQ(Prefs::getInt("Level3Cleared"), 1);
}

TEST_F(AdsManagerTest, AVideoClosedEarlyPaysNothingAndItsLinkReportsLeavingTheGame) {
  startOnMenu(AdsMode::Instant);
  loseLevel(2);
  skip();
  ASSERT_TRUE(frameUntil([&] { return cardUp(); }, 5));
  // Following the link leaves the card up, so the video still has to be closed, and closing it
  // early brings neither the reward nor the next level.
  pressCard("Link");
  frames(1);
  EXPECT_EQ(logged("HandleRewardBasedVideoLeftApplication event received"), 1);
  pressCard("Close");
  frames(3);
  EXPECT_FALSE(cardUp());
  EXPECT_FALSE(level().AdRewarded);
  EXPECT_EQ(Scene::activeName(), "2");
  EXPECT_FALSE(Prefs::hasKey("Level3Cleared"));
}

TEST_F(AdsManagerTest, AShownInterstitialIsNotReplacedSoEverySecondWinShowsOne) {
  startOnMenu(AdsMode::Instant);
  // The first win needs an advertisement that is already loaded; without this wait the counts
  // could shift by one.
  ASSERT_TRUE(untilLogged(AdLoaded));
  std::vector<long> shown;
  for (int win = 1; win <= 4; ++win) {
    Scene::load(2);
    frames(2);
    winLevel();
    frames(3);
    // The counts are running totals. Win 1 shows the loaded card, win 2 finds none ready and adds
    // nothing, win 3 shows the next and win 4 again none, which gives 1, 1, 2, 2.
    shown.push_back(logged(AdOpened));
    if (cardUp()) {
      EXPECT_EQ(Prefs::getInt("Level3Cleared"), 1) << "the win is in the record before the card holds the game";
      // Checked while the card is still up: a player who quits at this point keeps the win.
      EXPECT_FALSE(engine->prefs().hasUnsavedChanges()) << "and on disk";
    }
    if (cardUp()) pressCard("Close");
    frames(2);
  }
  EXPECT_EQ(shown, (std::vector<long>{1, 1, 2, 2}));
  EXPECT_EQ(logged("HandleAdClosed event received"), 2);
}

TEST_F(AdsManagerTest, AnInterstitialWaitsForThePullAndTheFlightToEnd) {
  startOnMenu(AdsMode::Instant);
  ASSERT_TRUE(untilLogged(AdLoaded));
  Scene::load(1);
  frames(2);
  bringFirstBird();
  Vec3 wait = slingshot().BirdWaitPosition->position();
  // Pulls the ball 1.2 back and 0.4 down from its waiting place, so letting go sends it into
  // flight.
  pullTo({wait.x - 1.2f, wait.y - 0.4f});
  // Asked for once, in the middle of the pull. The card that appears later comes from this same
  // call, so the request is kept and not dropped.
  AdsManager::instance->ShowInterstitial();
  frames(5);
  EXPECT_FALSE(cardUp()) << "not during a pull";
  pointer->release();
  frames(5);
  ASSERT_EQ(slingshot().slingshotState, SlingshotState::BirdFlying);
  EXPECT_FALSE(cardUp()) << "not during a flight";
  ASSERT_TRUE(frameUntil([&] { return cardUp(); }, 900)) << "once the turn is over";
  EXPECT_EQ(slingshot().slingshotState, SlingshotState::Idle);
}

TEST_F(AdsManagerTest, AStoreAliveInTheLevelTakesTheRewardAndTheLevelGoesOn) {
  startOnMenu(AdsMode::Instant, true);
  loseLevel(2);
  frames(1);
  // Names the look the reward is meant for. With a store alive in the level, the reward unlocks
  // and selects look 4 and the level is not skipped.
  Prefs::setInt("newselect", 4);
  skip();
  ASSERT_TRUE(frameUntil([&] { return cardUp(); }, 5));
  // Ends the video as fully watched, without running its whole length.
  pressCard("Finish");
  frames(3);
  EXPECT_EQ(Scene::activeName(), "2");
  EXPECT_FALSE(Prefs::hasKey("Level3Cleared"));
  EXPECT_EQ(Prefs::getInt("Ball4Locked"), 0);
  EXPECT_EQ(Prefs::getInt("BallNum"), 4);
}

TEST_F(AdsManagerTest, AFailedLoadOfEitherKindLogsItsMessageOnceAndIsNotRetried) {
  startOnMenu(AdsMode::Fail);
  const std::string video =
      "HandleRewardBasedVideoFailedToLoad event received with message: no fill: house ads are set to fail";
  const std::string interstitial =
      "HandleFailedToReceiveAd event received with message: no fill: house ads are set to fail";
  ASSERT_TRUE(untilLogged(video));
  ASSERT_TRUE(untilLogged(interstitial));
  // Five seconds give a second attempt time to show up in the log, if there were one.
  seconds(5);
  EXPECT_EQ(logged(video), 1);
  EXPECT_EQ(logged(interstitial), 1);
}

TEST_F(AdsManagerTest, IdentifiersTheServiceDoesNotKnowFailTheLoadNamingThem) {
  adsMode = AdsMode::Instant;
  // Starts in a level, without the menu and its ad manager, so the manager built below is the one
  // whose identifiers count.
  load("1");
  Ref<GameObject> holder = Scene::createObject("Ads");
  Ref<AdsManager> manager = holder->addComponent<AdsManager>();
  // The identifiers are set before the first frame runs, since the loads asked for in those frames
  // must use them.
  manager->applicationId = "house-app-0000000000";
  manager->rewardIdAndroid = "someone-elses-unit";
  manager->interstitialIdAndroid = "house-interstitial-0000000002";
  frames(2);
  EXPECT_EQ(logged("HandleRewardBasedVideoFailedToLoad event received with message: no rewarded video ad unit "
                   "'someone-elses-unit'"),
            1);
  // The interstitial's identifier is known and loads as usual: a bad identifier for one kind does
  // not spoil the other.
  EXPECT_EQ(logged(AdLoaded), 1);
}

TEST_F(AdsManagerTest, ASecondAdManagerLogsEachVideoNotificationOnceMoreAndStaysUnregistered) {
  startOnMenu(AdsMode::Instant);
  ASSERT_TRUE(untilLogged(Loaded));
  Ref<AdsManager> first = AdsManager::instance;
  Scene::load(0);  // the menu again: its new ad manager starts beside the kept one
  frames(3);
  press("Canvas/MainPanel/StoreButton");
  EXPECT_EQ(AdsManager::instance, first);
  // One line comes from the first load, heard by one manager, and two from the second load, heard
  // by both: 1 + 2 = 3.
  EXPECT_EQ(logged(Loaded), 3) << "the first load, then the second manager's load heard by both";
  tapLook(1);
  ASSERT_TRUE(frameUntil([&] { return cardUp(); }, 5));
  frames(1);
  // A single video was opened; the second line is the other manager hearing the same event.
  EXPECT_EQ(logged(Opened), 2);
  pressCard("Close");
  frames(2);
  EXPECT_EQ(logged(Closed), 2);
  Scene::load(1);  // the second manager goes with its scene; the first one stays and hears alone
  frames(2);
  AdsManager::instance->ShowRewardVideo();
  ASSERT_TRUE(untilLogged(Loaded, 4));
  // One manager adds one line, 3 + 1 = 4. A second manager still listening would have made it 5.
  EXPECT_EQ(logged(Loaded), 4);
}

TEST_F(AdsManagerTest, WithTheServiceOffNothingLoadsOrShowsAndTheSkipDoesNothing) {
  startOnMenu(AdsMode::Off);
  loseLevel(2);
  skip();
  frames(5);
  // A first press may do no more than ask for a video, so the second one shows that none became
  // ready in between.
  skip();
  frames(5);
  EXPECT_FALSE(cardUp());
  EXPECT_EQ(logged(Loaded), 0);
  EXPECT_EQ(Scene::activeName(), "2");
}

}  // namespace
}  // namespace sg
