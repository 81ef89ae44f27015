#pragma once
// The panel shown once a level is won: awards one to three stars by the birds left, shows them
// one second apart with an animation and a sound each, stores the count for the world map and
// opens the next level in the saved record.

#include <cstdint>
#include <string>
#include <vector>

#include "game/platform/drawing.h"
#include "game/platform/scene.h"
#include "game/platform/time.h"

namespace sg {

class WinPanel : public Component {
 public:
  /// Seconds between one star and the next.
  static constexpr float StarInterval = 1.0f;
  static constexpr const char* StarSoundClip = "audio/star";

  std::vector<Ref<GameObject>> yellowStars;  ///< star 1 to 3
  Ref<Animation> anim1, anim2, anim3;
  std::int32_t birdCount = 0;
  std::int32_t level = 0;
  std::string StarSound;

  void awake() override;
  void onEnable() override;
  void start() override;

 private:
  void findStars();
  void showStar(int star);
  Routine wait();
  Routine waitforsecond();
  Routine waitforsecondd();
};

}  // namespace sg
