/*
 * Takes a rewarded video and an interstitial through the same cycle of load, show and notify.
 * start() sets the service up, subscribes and asks for a first load of each. A show call then
 * either shows what has loaded or starts another load, so it may take a second call before
 * anything appears. Notifications come back through handlers that log them, apart from the reward
 * handler, which sets a flag on the store or the level.
 */
#include "game/ads/AdsManager.h"

#include "game/level/GameManager.h"
#include "game/platform/log.h"
#include "game/slingshot/SlingShot.h"
#include "game/store/StorePanel.h"

namespace sg {

Ref<AdsManager> AdsManager::instance;

namespace {
// An advertisement waits while the player pulls a ball or a thrown ball is still in play.
bool noPullOrFlight() {
  Ref<GameManager> level = GameManager::instance;
  Ref<SlingShot> slingshot = level ? level->slingshot : Ref<SlingShot>();
  // Without a level or a slingshot there is no throw to disturb, so the answer is yes; otherwise
  // any state but Idle holds the advertisement back.
  return !slingshot || slingshot->slingshotState == SlingshotState::Idle;
}

// A handler that reaches the ad manager only while it exists.
template <class... Args>
auto whileAlive(Ref<AdsManager> manager, void (AdsManager::*handler)(Args...)) {
  // Args comes from the handler's own signature, so one helper fits handlers with no argument, a
  // message, or a kind and an amount. The manager is tested at each call, not once at
  // subscription.
  return [manager, handler](Args... args) {
    if (manager) (manager.get().*handler)(args...);
  };
}
}  // namespace

void AdsManager::awake() {
  // A later manager leaves here, before it is kept across loads, so `instance` goes on naming the
  // first.
  if (instance) return;
  instance = self<AdsManager>();
  Scene::keepAcrossLoads(object());
}

void AdsManager::start() {
  Ads::initialise(applicationId);
  // The function is passed, not its result, so the slingshot's state is read when the function is
  // called.
  Ads::setReadyToShow(noPullOrFlight);
  rewardBasedVideo = &Ads::rewardedVideo();
  Ref<AdsManager> me = self<AdsManager>();
  // The rewarded video is shared between managers, so the subscription is kept for onDestroy() to
  // give back.
  subscription_ = rewardBasedVideo->subscribe({
      .loaded = whileAlive(me, &AdsManager::HandleRewardBasedVideoLoaded),
      .failedToLoad = whileAlive(me, &AdsManager::HandleRewardBasedVideoFailedToLoad),
      .opened = whileAlive(me, &AdsManager::HandleRewardBasedVideoOpened),
      .started = whileAlive(me, &AdsManager::HandleRewardBasedVideoStarted),
      .rewarded = whileAlive(me, &AdsManager::HandleRewardBasedVideoRewarded),
      .closed = whileAlive(me, &AdsManager::HandleRewardBasedVideoClosed),
      .leftApplication = whileAlive(me, &AdsManager::HandleRewardBasedVideoLeftApplication),
  });
  RequestRewardBasedVideo();
  RequestInterstitial();
}

void AdsManager::onDestroy() {
  if (rewardBasedVideo && subscription_) rewardBasedVideo->unsubscribe(*subscription_);
}

void AdsManager::RequestRewardBasedVideo() { rewardBasedVideo->load(Ads::Request{}, rewardIdAndroid); }

void AdsManager::RequestInterstitial() {
  // Each request replaces the previous interstitial with a new object, which needs handlers of its
  // own; that is why subscribing happens here and not once in start().
  interstitial = Ads::createInterstitial(interstitialIdAndroid);
  interstitial->load(Ads::Request{});
  Ref<AdsManager> me = self<AdsManager>();
  interstitial->subscribe({
      .loaded = whileAlive(me, &AdsManager::HandleOnAdLoaded),
      .failedToLoad = whileAlive(me, &AdsManager::HandleOnAdFailedToLoad),
      .opened = whileAlive(me, &AdsManager::HandleOnAdOpened),
      .closed = whileAlive(me, &AdsManager::HandleOnAdClosed),
      .leftApplication = whileAlive(me, &AdsManager::HandleOnAdLeavingApplication),
  });
}

// A manager that has not started yet has nothing to show and nothing to load with.
void AdsManager::ShowRewardVideo() {
  if (!rewardBasedVideo) return;
  if (rewardBasedVideo->isLoaded()) {
    rewardBasedVideo->show();
  } else {
    RequestRewardBasedVideo();
  }
}

void AdsManager::ShowInterstitial() {
  if (!interstitial) return;
  if (interstitial->isLoaded()) {
    interstitial->show();
  } else {
    RequestInterstitial();
  }
}

void AdsManager::HandleRewardBasedVideoLoaded() { Log::write("HandleRewardBasedVideoLoaded event received"); }

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Log::write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdsManager::HandleRewardBasedVideoOpened() { Log::write("HandleRewardBasedVideoOpened event received"); }
void AdsManager::HandleRewardBasedVideoStarted() { Log::write("HandleRewardBasedVideoStarted event received"); }
void AdsManager::HandleRewardBasedVideoClosed() { Log::write("HandleRewardBasedVideoClosed event received"); }

// Kind and amount are ignored: a reward is a flag, not a count, so setting it again while it is
// still true changes nothing.
void AdsManager::HandleRewardBasedVideoRewarded(const std::string&, double) {
  // A store alive in this scene takes every reward; otherwise the level skips.
  if (StorePanel::Sp) {
    StorePanel::Sp->AdBallRewarded = true;
  } else if (GameManager::instance) {
    GameManager::instance->AdRewarded = true;
  }
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
  Log::write("HandleRewardBasedVideoLeftApplication event received");
}

void AdsManager::HandleOnAdLoaded() { Log::write("HandleAdLoaded event received"); }

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
  Log::write("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleOnAdOpened() { Log::write("HandleAdOpened event received"); }
void AdsManager::HandleOnAdClosed() { Log::write("HandleAdClosed event received"); }
void AdsManager::HandleOnAdLeavingApplication() { Log::write("HandleAdLeavingApplication event received"); }

}  // namespace sg
