#pragma once
// The advertising service as the game sees it: interstitials and rewarded videos.
// The desktop build ships a house-ads service; tests install a scripted one.
// Notifications arrive on the game thread between frames.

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

/// The one rewarded-video object the service keeps for the whole process.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  /// Adds a set of handlers; each notification goes to every set subscribed.
  virtual void subscribe(RewardedVideoHandlers handlers) = 0;
  virtual void load(const Request& request, const std::string& adUnitId) = 0;
  virtual bool isLoaded() const = 0;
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

}  // namespace sg::Ads
