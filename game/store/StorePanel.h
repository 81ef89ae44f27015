#pragma once
// The ball store: the list of ball looks, each locked or unlocked, one of them chosen. Tapping an
// unlocked look chooses it; tapping a locked one asks for a rewarded video, whose reward unlocks
// and chooses it. The pictures follow the saved record every frame.
//
// Look i is child i of `BallContener`; its children are 0 the picture, 1 the lock (an image with a
// second image as its child 0) and 2 the sign. Its button is named i + 1.

#include <cstdint>
#include <string>

#include "game/platform/scene.h"

namespace sg {

class StorePanel : public Component {
 public:
  /// The store that started last; the ad manager gives it rewards while it is alive.
  static Ref<StorePanel> Sp;

  Ref<GameObject> BallContener;
  std::string rightSign_Image;  ///< sprite of the sign on the chosen look
  std::string VideoSign_Image;  ///< sprite of the sign on an unlocked look that is not chosen
  std::int32_t ballnum = 0;     ///< the chosen look, as the latest start-up or refresh found it
  std::int32_t newselect = 0;   ///< the look tapped last, or the look being unlocked
  std::int32_t oldselect = 0;   ///< the look chosen before the current change
  bool AdBallRewarded = false;  ///< a rewarded video paid out: unlock in the next frame

  void start() override;
  void update() override;

  /// Target of every look's button: the look is the selected button's name, counted from 1.
  void OnSelectBall();
  /// Unlocks and chooses the look stored under "newselect".
  void BallUnlocked();

 private:
  void showLock(int look, bool shown);
  bool lockShown(int look) const;
  void setSign(int look, const std::string& sprite);
  /// Gives a look's sign the picture its stored "Selected" flag calls for; records a chosen look.
  void showSelection(int look);
  /// Moves the choice from the stored "BallNum" to `look`.
  void choose(int look);
};

}  // namespace sg
