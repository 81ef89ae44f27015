#pragma once
// The house ads the desktop service serves, read from content/ads/ads.json: the identifiers it
// answers to, its timings, and the cards themselves.

#include <filesystem>
#include <string>
#include <vector>

namespace sg {

/// One card: a picture (for a video, a stage with an actor moving across it), texts and a link.
struct HouseAd {
  std::string picture;  ///< sprite
  std::string actor;    ///< sprite moving across the picture (videos only; empty for none)
  std::string title;
  std::string message;
  std::string link;       ///< an https:// address, opened in the browser
  std::string linkLabel;  ///< the text on the link's button
};

struct AdCatalogue {
  std::string applicationId;
  std::string rewardedVideoUnit;
  std::string interstitialUnit;
  float loadSeconds = 1;         ///< how long a load takes
  float closeButtonSeconds = 2;  ///< how long an interstitial shows before its close button appears
  float videoSeconds = 5;        ///< how long a rewarded video plays
  std::vector<HouseAd> interstitials;
  std::vector<HouseAd> videos;

  /// Reads `contentDir`/ads/ads.json; throws std::runtime_error naming the file, the place in it
  /// and what was expected (a missing sprite, a link that is not https://, ...).
  static AdCatalogue read(const std::filesystem::path& contentDir);
};

}  // namespace sg
