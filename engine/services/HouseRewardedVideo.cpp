/*
 * Runs the load and show cycle of a rewarded video and passes each step on to the subscribed
 * handlers. A load sets loading_ until the service answers, the answer decides loaded_, and show()
 * clears it again. The callbacks capture this object directly, so it must outlive the loads and
 * shows it has given to the service.
 */
#include "engine/services/HouseRewardedVideo.h"

#include <algorithm>

#include "engine/services/AdsService.h"

namespace sg {

template <class Member, class... Args>
void HouseRewardedVideo::notify(Member member, const Args&... args) {
  // A handler may subscribe or unsubscribe: walk a copy.
  const auto sets = handlers_;
  for (const auto& [subscription, handlers] : sets)
    if (handlers.*member) (handlers.*member)(args...);
}

Ads::Subscription HouseRewardedVideo::subscribe(Ads::RewardedVideoHandlers handlers) {
  handlers_.emplace_back(nextSubscription_, std::move(handlers));
  // Returns the number just stored and moves on, so numbers start at 1 and one given back by
  // unsubscribe is not handed out again.
  return nextSubscription_++;
}

void HouseRewardedVideo::unsubscribe(Ads::Subscription subscription) {
  std::erase_if(handlers_, [&](const auto& entry) { return entry.first == subscription; });
}

void HouseRewardedVideo::load(const Ads::Request&, const std::string& adUnitId) {
  if (loading_) return;  // the load in flight answers this request too
  loading_ = true;
  service_.startLoad(AdKind::RewardedVideo, adUnitId, [this](std::optional<std::string> failure) {
    // Both flags are settled before the handlers run, so a handler can start a new load after a
    // failure or call show() as soon as it hears "loaded".
    loading_ = false;
    loaded_ = !failure;
    if (failure) {
      notify(&Ads::RewardedVideoHandlers::failedToLoad, *failure);
    } else {
      notify(&Ads::RewardedVideoHandlers::loaded);
    }
  });
}

void HouseRewardedVideo::show() {
  if (!loaded_) return;
  // Cleared when the show is queued, not when the card opens, so a second call cannot queue the
  // same ad twice.
  loaded_ = false;
  service_.queueShow(AdKind::RewardedVideo, {[this] {
                                               notify(&Ads::RewardedVideoHandlers::opened);
                                               notify(&Ads::RewardedVideoHandlers::started);
                                             },
                                             [this] { notify(&Ads::RewardedVideoHandlers::leftApplication); },
                                             [this](bool watched) {
                                               // The reward is announced before the close, so by
                                               // the time a closed handler runs the rewarded
                                               // handlers have been called.
                                               if (watched)
                                                 notify(&Ads::RewardedVideoHandlers::rewarded, std::string(RewardKind),
                                                        RewardAmount);
                                               notify(&Ads::RewardedVideoHandlers::closed);
                                             }});
}

}  // namespace sg
