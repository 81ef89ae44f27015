// game/platform/ads.h on the newest advertising service (AdsService::current).

#include "engine/services/AdsService.h"
#include "game/platform/ads.h"

namespace sg::Ads {

// Each call asks for the current service afresh, so a newer service takes over at once. A rewarded
// video or interstitial obtained earlier stays tied to the service that made it.
void initialise(const std::string& applicationId) { AdsService::current().initialise(applicationId); }
RewardedVideo& rewardedVideo() { return AdsService::current().rewardedVideo(); }
std::shared_ptr<Interstitial> createInterstitial(const std::string& adUnitId) {
  return AdsService::current().createInterstitial(adUnitId);
}
void setReadyToShow(std::function<bool()> ready) { AdsService::current().setReadyToShow(std::move(ready)); }

}  // namespace sg::Ads
