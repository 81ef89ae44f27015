#pragma once
// The ad manager as the level reaches it: the registered manager, if a scene holds one, shows
// an interstitial after a win and a rewarded video for a skip. The ad manager's own work fills
// in how; until then no scene holds one and `instance` stays empty.

#include "game/platform/scene.h"

namespace sg {

class AdsManager : public Component {
 public:
  /// The live ad manager, or empty when there is none.
  static Ref<AdsManager> instance;

  /// Shows a loaded interstitial, or requests one and shows nothing now.
  void ShowInterstitial();
  /// Shows a loaded rewarded video, or requests one and shows nothing now.
  void ShowRewardVideo();
};

}  // namespace sg
