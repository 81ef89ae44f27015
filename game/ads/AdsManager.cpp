#include "game/ads/AdsManager.h"

namespace sg {

Ref<AdsManager> AdsManager::instance;

// Not reachable yet: AdsManager is not a registered component, so no scene holds one and every
// caller finds `instance` empty. The ad manager's own work replaces these with the real service.
void AdsManager::ShowInterstitial() {}
void AdsManager::ShowRewardVideo() {}

}  // namespace sg
