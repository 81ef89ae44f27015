/*
 * Passes load and show requests to the ads service and turns its callbacks into handler
 * notifications. A successful load sets loaded_, and show() uses it up, so another show needs
 * another load.
 */
#include "engine/services/HouseInterstitial.h"

#include "engine/services/AdsService.h"

namespace sg {

template <class Member, class... Args>
void HouseInterstitial::notify(Member member, const Args&... args) {
  // Walks a copy, since a handler may subscribe another set and so reallocate the vector.
  const auto sets = handlers_;
  for (const auto& handlers : sets)
    if (handlers.*member) (handlers.*member)(args...);
}

template <class Call>
auto HouseInterstitial::whileHeld(Call call) {
  // Holds a weak reference, so a waiting callback does not keep the ad alive. The ad must be owned
  // by a shared_ptr, or lock() yields nothing and the callback is dropped.
  return [held = weak_from_this(), call](auto... args) {
    if (auto self = held.lock()) call(*self, args...);
  };
}

void HouseInterstitial::load(const Ads::Request&) {
  service_.startLoad(AdKind::Interstitial, adUnitId_,
                     whileHeld([](HouseInterstitial& ad, std::optional<std::string> failure) {
                       ad.loaded_ = !failure;
                       if (failure) {
                         ad.notify(&Ads::InterstitialHandlers::failedToLoad, *failure);
                       } else {
                         ad.notify(&Ads::InterstitialHandlers::loaded);
                       }
                     }));
}

void HouseInterstitial::show() {
  if (!loaded_) return;
  loaded_ = false;
  service_.queueShow(AdKind::Interstitial,
                     {whileHeld([](HouseInterstitial& ad) { ad.notify(&Ads::InterstitialHandlers::opened); }),
                      whileHeld([](HouseInterstitial& ad) { ad.notify(&Ads::InterstitialHandlers::leftApplication); }),
                      whileHeld([](HouseInterstitial& ad, bool) { ad.notify(&Ads::InterstitialHandlers::closed); })});
}

}  // namespace sg
