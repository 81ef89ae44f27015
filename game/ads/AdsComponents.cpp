/*
 * Ties the ad manager's three settings and its two show calls to text names, so that they can be
 * reached through the component registry.
 */
#include "game/ads/AdsComponents.h"

#include "game/ads/AdsManager.h"

namespace sg {

void registerAdsComponents(ComponentRegistry& registry) {
  registry.add<AdsManager>("AdsManager")
      .field("rewardIdAndroid", &AdsManager::rewardIdAndroid)
      .field("interstitialIdAndroid", &AdsManager::interstitialIdAndroid)
      .field("applicationId", &AdsManager::applicationId)
      .operation("ShowRewardVideo", &AdsManager::ShowRewardVideo)
      .operation("ShowInterstitial", &AdsManager::ShowInterstitial);
}

}  // namespace sg
