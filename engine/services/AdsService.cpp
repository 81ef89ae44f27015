/*
 * Serves loads and ad cards through three queues: timed_ for load results, pending_ for requested
 * shows and posted_ for notifications. update moves the clock on, posts the results that are due,
 * ticks the open card, opens a waiting one if none is open, and only then delivers, so callbacks
 * run when its own steps are done. Live services are chained through previous_, and current
 * returns the newest.
 */
#include "engine/services/AdsService.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/HouseInterstitial.h"
#include "engine/services/HouseRewardedVideo.h"

namespace sg {

namespace {
AdsService* newest = nullptr;
}  // namespace

AdsService::AdsService(AdCatalogue catalogue, AdsMode mode, LinkOpener openLink)
    : catalogue_(std::move(catalogue)),
      mode_(mode),
      openLink_(std::move(openLink)),
      rewardedVideo_(std::make_unique<HouseRewardedVideo>(*this)),
      previous_(newest) {
  newest = this;
}

// Does not enter the chain, so its end at program exit leaves `newest` alone.
AdsService::AdsService(Detached) : mode_(AdsMode::Off), rewardedVideo_(std::make_unique<HouseRewardedVideo>(*this)) {
  attached_ = false;
}

AdsService::~AdsService() {
  // Puts back the service that was newest at construction, so services must be destroyed in the
  // reverse order of their creation.
  if (attached_) newest = previous_;
}

AdsService& AdsService::current() {
  if (newest) return *newest;
  static AdsService none{Detached{}};
  return none;
}

void AdsService::initialise(const std::string& applicationId) { applicationId_ = applicationId; }

Ads::RewardedVideo& AdsService::rewardedVideo() { return *rewardedVideo_; }

std::shared_ptr<Ads::Interstitial> AdsService::createInterstitial(const std::string& adUnitId) {
  return std::make_shared<HouseInterstitial>(*this, adUnitId);
}

std::optional<std::string> AdsService::loadFailure(AdKind kind, const std::string& adUnitId) const {
  // Tested first, so in this mode even a game that never called initialise gets the same message.
  if (mode_ == AdsMode::Fail) return "no fill: house ads are set to fail";
  if (!applicationId_) return "the advertising service is not initialised";
  if (*applicationId_ != catalogue_.applicationId) return "unknown application identifier '" + *applicationId_ + "'";
  bool video = kind == AdKind::RewardedVideo;
  if (adUnitId != (video ? catalogue_.rewardedVideoUnit : catalogue_.interstitialUnit))
    return std::string("no ") + (video ? "rewarded video" : "interstitial") + " ad unit '" + adUnitId + "'";
  return std::nullopt;
}

void AdsService::startLoad(AdKind kind, const std::string& adUnitId,
                           std::function<void(std::optional<std::string>)> done) {
  if (mode_ == AdsMode::Off) return;
  double wait = mode_ == AdsMode::Instant ? 0.0 : catalogue_.loadSeconds;
  // The failure is worked out now, not when the load is due, so a later initialise does not rescue
  // a load already started. With the clock at 10 and loadSeconds 1 the result is due at 11; in
  // Instant mode it is due at 10 and goes out in the next update.
  timed_.push_back({clock_ + wait, [done = std::move(done), failure = loadFailure(kind, adUnitId)] { done(failure); }});
}

void AdsService::queueShow(AdKind kind, CardEvents events) {
  if (mode_ == AdsMode::Off) return;
  pending_.push_back({kind, std::move(events), Engine::current().clock().frame});
}

void AdsService::post(std::function<void()> notify) { posted_.push_back(std::move(notify)); }

const GameObject* AdsService::holdingObject() const { return card_ ? &card_->gameObject() : nullptr; }

void AdsService::update(float realSeconds) {
  clock_ += realSeconds;
  deliverDue();
  InputState& input = Engine::current().input();
  if (card_) card_->tick(realSeconds, input.keysDown.count("escape") > 0);
  // One card at a time: later requests wait in order. Closing a card empties card_, which lets the
  // next one through.
  if (!card_ && !pending_.empty() && gameReadyFor(pending_.front())) {
    PendingCard next = std::move(pending_.front());
    pending_.pop_front();
    openCard(std::move(next));
  }
  deliverPosted();
}

bool AdsService::gameReadyFor(const PendingCard& pending) {
  Engine& engine = Engine::current();
  // A show requested in frame 10 can open from frame 11 on.
  if (engine.clock().frame <= pending.requestFrame) return false;
  if (engine.input().pointerHeld) return false;
  // With no callback set, the game counts as ready.
  return !ready_ || ready_();
}

void AdsService::openCard(PendingCard pending) {
  bool video = pending.kind == AdKind::RewardedVideo;
  bool instant = mode_ == AdsMode::Instant;
  HouseAdCard::Setup setup;
  setup.kind = pending.kind;
  setup.ad = nextAd(pending.kind);
  setup.closeButtonSeconds = instant ? 0.0f : catalogue_.closeButtonSeconds;
  setup.videoSeconds = catalogue_.videoSeconds;
  setup.finishButton = instant && video;
  CardEvents events = std::move(pending.events);
  // Link and callback are copied into the closure, because `setup` is moved away below and
  // `events` ends with this function while the card is still open.
  setup.followLink = [this, link = setup.ad.link, left = events.leftApplication] {
    if (!openLink_) {
      Log::info("house ad: " + link + " (no browser in this run)");
    } else if (std::optional<std::string> error = openLink_(link)) {
      // Leaves before the post below: when the browser fails, the game is not told that the player
      // left. Without an opener it is told, so a headless run behaves like one with a browser.
      return Log::warning("house ad: could not open " + link + ": " + *error);
    }
    if (left) post(left);
  };
  setup.closed = [this, closed = events.closed](bool watched) {
    // Ends the hold on the game, as holdingObject returns null from here on. The callback is only
    // posted, so it runs after this.
    card_ = {};
    if (closed) post([closed, watched] { closed(watched); });
  };
  card_ = HouseAdCard::open(std::move(setup));
  if (events.opened) post(events.opened);
}

const HouseAd& AdsService::nextAd(AdKind kind) {
  bool video = kind == AdKind::RewardedVideo;
  const std::vector<HouseAd>& ads = video ? catalogue_.videos : catalogue_.interstitials;
  std::size_t& next = video ? nextVideo_ : nextInterstitial_;
  // The counter only grows and the modulo wraps it: three ads are shown as 0, 1, 2, 0.
  const HouseAd& ad = ads[next % ads.size()];
  ++next;
  return ad;
}

void AdsService::deliverDue() {
  // A delivered call may start another load: take the due ones out first.
  std::vector<Timed> due;
  // The stable partition keeps results that fall due in the same update in the order their loads
  // were started.
  auto notDue = std::stable_partition(timed_.begin(), timed_.end(), [&](const Timed& t) { return t.due <= clock_; });
  std::move(timed_.begin(), notDue, std::back_inserter(due));
  timed_.erase(timed_.begin(), notDue);
  for (Timed& t : due) post(std::move(t.call));
}

void AdsService::deliverPosted() {
  World& world = Engine::current().world();
  while (!posted_.empty()) {
    // Callbacks may post again, which would disturb a vector being looped over. Swapping it out
    // first sends new entries to a fresh one, which the while loop delivers in the same call.
    std::vector<std::function<void()>> now = std::exchange(posted_, {});
    for (auto& notify : now) world.guard("advertising service", Moment::DelayedCall, notify);
  }
}

}  // namespace sg
