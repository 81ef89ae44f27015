#pragma once
// An interstitial of the house-ads service: one load and at most one show. Its notifications go
// to the handlers subscribed on it while it exists; a dropped interstitial hears nothing more.

#include <memory>
#include <string>
#include <vector>

#include "game/platform/ads.h"

namespace sg {

class AdsService;

class HouseInterstitial : public Ads::Interstitial, public std::enable_shared_from_this<HouseInterstitial> {
 public:
  HouseInterstitial(AdsService& service, std::string adUnitId) : service_(service), adUnitId_(std::move(adUnitId)) {}

  void subscribe(Ads::InterstitialHandlers handlers) override { handlers_.push_back(std::move(handlers)); }
  void load(const Ads::Request& request) override;
  bool isLoaded() const override { return loaded_; }
  void show() override;

 private:
  template <class Member, class... Args>
  void notify(Member member, const Args&... args);
  /// Runs `call` on this interstitial if it still exists when the service gets to it.
  template <class Call>
  auto whileHeld(Call call);

  AdsService& service_;
  std::string adUnitId_;
  std::vector<Ads::InterstitialHandlers> handlers_;
  bool loaded_ = false;
};

}  // namespace sg
