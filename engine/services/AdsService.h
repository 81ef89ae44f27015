#pragma once
// The desktop advertising service behind game/platform/ads.h: it serves the game's own house ads
// (content/ads/ads.json) as full-screen cards over the game.
//
// Everything happens on the game thread. A load completes (or fails) after the catalogue's load
// time, counted in real seconds by the engine's overlay step, so no frame waits for it. A shown ad
// waits until the game has run one more frame after the request (what the request's frame wrote
// reaches the record first), no press is in progress and the game says it is ready (no pull or
// flight); then its card opens and holds the game still until it closes. Notifications go out in
// the overlay step, after the frame's moments.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Backends.h"
#include "engine/services/AdCatalogue.h"
#include "engine/services/AdsMode.h"
#include "engine/services/HouseAdCard.h"
#include "game/platform/ads.h"

namespace sg {

class HouseRewardedVideo;
class HouseInterstitial;

/// Opens a link in the browser; returns the error text when it could not.
using LinkOpener = std::function<std::optional<std::string>(const std::string& link)>;

class AdsService : public OverlayBackend {
 public:
  /// What a shown ad hears back from its card.
  struct CardEvents {
    std::function<void()> opened;
    std::function<void()> leftApplication;
    std::function<void(bool watched)> closed;
  };

  /// A service in `mode` serving `catalogue`. `openLink` empty: links are logged, not opened (headless).
  /// The newest service is the one game/platform/ads.h reaches until it goes.
  AdsService(AdCatalogue catalogue, AdsMode mode, LinkOpener openLink);
  ~AdsService() override;
  AdsService(const AdsService&) = delete;
  AdsService& operator=(const AdsService&) = delete;

  /// The service game/platform/ads.h uses: the newest live one, else one that serves nothing.
  static AdsService& current();

  void update(float realSeconds) override;
  const GameObject* holdingObject() const override;

  // game/platform/ads.h.
  void initialise(const std::string& applicationId);
  Ads::RewardedVideo& rewardedVideo();
  std::shared_ptr<Ads::Interstitial> createInterstitial(const std::string& adUnitId);
  void setReadyToShow(std::function<bool()> ready) { ready_ = std::move(ready); }

  // For the ad objects.
  /// Starts a load of `kind` for `adUnitId`; `done` hears, after the load time, nothing (loaded) or
  /// the failure's message. In mode Off nothing is ever heard.
  void startLoad(AdKind kind, const std::string& adUnitId, std::function<void(std::optional<std::string>)> done);
  /// Puts the next card of `kind` on screen as soon as the game allows.
  void queueShow(AdKind kind, CardEvents events);
  /// Calls `notify` in this frame's overlay step (or the next one, when called from it).
  void post(std::function<void()> notify);

 private:
  struct Timed {
    double due;
    std::function<void()> call;
  };
  struct PendingCard {
    AdKind kind;
    CardEvents events;
    long requestFrame;
  };
  struct Detached {};
  AdsService(Detached);

  std::optional<std::string> loadFailure(AdKind kind, const std::string& adUnitId) const;
  bool gameReadyFor(const PendingCard& pending);
  void openCard(PendingCard pending);
  const HouseAd& nextAd(AdKind kind);
  void deliverDue();
  void deliverPosted();

  AdCatalogue catalogue_;
  AdsMode mode_;
  LinkOpener openLink_;
  std::optional<std::string> applicationId_;
  std::unique_ptr<HouseRewardedVideo> rewardedVideo_;
  std::function<bool()> ready_;
  double clock_ = 0;  // real seconds seen by update
  std::vector<Timed> timed_;
  std::vector<std::function<void()>> posted_;
  std::deque<PendingCard> pending_;
  Ref<HouseAdCard> card_;
  std::size_t nextInterstitial_ = 0, nextVideo_ = 0;
  AdsService* previous_ = nullptr;
  bool attached_ = true;
};

}  // namespace sg
