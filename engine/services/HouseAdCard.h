#pragma once
// A house ad on screen: a full-screen canvas kept across scene loads, built when the ad opens and
// removed when it closes. An interstitial shows its picture and texts; its close button appears
// after a moment. A rewarded video plays a few seconds (an actor crossing its stage, a progress bar
// and a countdown) and pays out when it runs to the end; its close button is there from the start
// and closing it early pays nothing. The link button opens the ad's link in the browser.
//
// The advertising service ticks the card by real time: while it is up the game under it stands
// still (Engine: OverlayBackend), so the card gets none of the game's moments.

#include <functional>
#include <string>

#include "engine/services/AdCatalogue.h"
#include "game/platform/scene.h"

namespace sg {

enum class AdKind { Interstitial, RewardedVideo };

class HouseAdCard : public Component {
 public:
  struct Setup {
    AdKind kind = AdKind::Interstitial;
    HouseAd ad;
    float closeButtonSeconds = 0;              ///< interstitials: until the close button appears
    float videoSeconds = 0;                    ///< videos: the length of the video
    bool finishButton = false;                 ///< videos: a button that plays the video to its end at once
    std::function<void()> followLink;          ///< the player pressed the link
    std::function<void(bool watched)> closed;  ///< the card went; `watched`: a video ran to its end
  };

  /// Builds the card's objects and returns the card.
  static Ref<HouseAdCard> open(Setup setup);
  /// Advances the card by `realSeconds`; Escape closes it once its close button shows.
  void tick(float realSeconds, bool escapePressed);

  // Its buttons.
  void Close();
  void Follow();
  void Finish();

  float elapsed = 0;  ///< runtime: seconds on screen

 private:
  void build();
  void animate();
  void end(bool watched);

  Setup setup_;
  bool ended_ = false;
  Ref<GameObject> close_, countdown_, progress_, actor_;
};

/// Registers the card's component (its buttons call it by name).
void registerHouseAdCard(ComponentRegistry& registry);

}  // namespace sg
