#pragma once
// The ad manager: connects the game to the advertising service. It loads one rewarded video and
// one interstitial when it starts, shows them when asked (or starts a load when nothing has
// loaded), logs the service's notifications, and passes a reward on as a flag: to the ball store
// while one is alive, else to the level controller, which then skips the level.
//
// The first ad manager created while none is alive registers itself in `instance` and survives
// scene loads; a later one (the menu scene loaded again) still starts and subscribes to the one
// shared rewarded video, so each of its notifications is logged once per live ad manager.

#include <memory>
#include <optional>
#include <string>

#include "game/platform/ads.h"
#include "game/platform/scene.h"

namespace sg {

class AdsManager : public Component {
 public:
  /// The registered ad manager, or empty when there is none alive.
  static Ref<AdsManager> instance;

  std::string rewardIdAndroid;        ///< ad unit of the rewarded video (a scene setting)
  std::string interstitialIdAndroid;  ///< ad unit of the interstitial (a scene setting)
  std::string applicationId;          ///< the game's identifier with the service (a scene setting)

  void awake() override;
  void start() override;
  void onDestroy() override;

  /// Shows a loaded rewarded video, or requests one and shows nothing now.
  void ShowRewardVideo();
  /// Shows a loaded interstitial, or requests one and shows nothing now.
  void ShowInterstitial();

  // Notifications of the service.
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoRewarded(const std::string& kind, double amount);
  void HandleRewardBasedVideoLeftApplication();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

 private:
  void RequestRewardBasedVideo();
  void RequestInterstitial();

  Ads::RewardedVideo* rewardBasedVideo = nullptr;
  std::shared_ptr<Ads::Interstitial> interstitial;
  std::optional<Ads::Subscription> subscription_;
};

}  // namespace sg
