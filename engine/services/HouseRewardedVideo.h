#pragma once
// The one rewarded-video object of the house-ads service. It keeps a load in flight at most once,
// is loaded from its "loaded" notification until it is shown, and tells every subscribed set of
// handlers each notification: loaded or failed, opened and started when its card opens, rewarded
// when the video ran to its end, closed, left the application when its link was followed.

#include <string>
#include <utility>
#include <vector>

#include "game/platform/ads.h"

namespace sg {

class AdsService;

class HouseRewardedVideo : public Ads::RewardedVideo {
 public:
  /// The kind and amount a finished video pays.
  static constexpr const char* RewardKind = "reward";
  static constexpr double RewardAmount = 1;

  explicit HouseRewardedVideo(AdsService& service) : service_(service) {}

  Ads::Subscription subscribe(Ads::RewardedVideoHandlers handlers) override;
  void unsubscribe(Ads::Subscription subscription) override;
  void load(const Ads::Request& request, const std::string& adUnitId) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;

 private:
  /// Calls `member` of every subscribed set that has it, with `args`.
  template <class Member, class... Args>
  void notify(Member member, const Args&... args);

  AdsService& service_;
  std::vector<std::pair<Ads::Subscription, Ads::RewardedVideoHandlers>> handlers_;
  Ads::Subscription nextSubscription_ = 1;
  bool loading_ = false;
  bool loaded_ = false;
};

}  // namespace sg
