#pragma once
// The advertising service as the game sees it: interstitials and rewarded videos.
// The desktop build ships a house-ads service (engine/services/AdsService.h); a run
// without one ("--ads off") finds nothing loaded and shows nothing.
// Notifications arrive on the game thread, after the frame's moments.

#include <functional>
#include <memory>
#include <string>

namespace sg::Ads {

/// The handlers an ad subscribes; empty ones are skipped.
struct RewardedVideoHandlers {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> started;
  std::function<void(const std::string& kind, double amount)> rewarded;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

struct InterstitialHandlers {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> leftApplication;
};

/// An advertisement request with default options.
struct Request {};

/// Names one set of handlers so that its owner can take it back when it goes.
using Subscription = int;

/// The one rewarded-video object the service keeps for the whole process.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  /// Adds a set of handlers; each notification goes to every set subscribed.
  virtual Subscription subscribe(RewardedVideoHandlers handlers) = 0;
  /// Takes a set back; its handlers are not called again.
  virtual void unsubscribe(Subscription subscription) = 0;
  /// Starts loading a video for the ad unit; "loaded" or "failed to load" follows, never at once.
  virtual void load(const Request& request, const std::string& adUnitId) = 0;
  virtual bool isLoaded() const = 0;
  /// Puts the loaded video on screen (once no pull or flight is in the way); it is then no longer loaded.
  virtual void show() = 0;
};

class Interstitial {
 public:
  virtual ~Interstitial() = default;
  virtual void subscribe(InterstitialHandlers handlers) = 0;
  virtual void load(const Request& request) = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

/// Initialises the service with the game's application identifier.
void initialise(const std::string& applicationId);
/// The shared rewarded-video object.
RewardedVideo& rewardedVideo();
/// A new interstitial for an ad unit; the caller owns it.
std::shared_ptr<Interstitial> createInterstitial(const std::string& adUnitId);
/// Asked before an advertisement goes on screen: while it returns false the shown ad waits.
/// The game sets it (no advertisement during a pull or a flight); empty: always ready.
void setReadyToShow(std::function<bool()> ready);

}  // namespace sg::Ads
